#pragma once
// The sect screen, one of the main windows. Outside a sect: the find-sect button with its cool-down timer,
// the guide figure and the candidate sects. Inside: the sect's name, level, entries and stand-point panel,
// the player's contribution, the leave button, the facility buttons with their houses, and the tokens of
// running sect missions. It is made once, hidden, with the main screens and kept, because it also hears
// the sect's yearly messages (the growth roll and events, the record trimming) while it is closed.
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"
#include "game/common/SignalLink.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace Halvoran {

class HarmonicsUI;
class MissionLogic;
class PreviousSectUI;
class SectFacilityLogic;

class SectWnd : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 9000;
    static constexpr int kNewSectCount = 5;
    static constexpr int kDetachedSectCount = 3;
    static constexpr int kRestoreLimit = 4;
    static constexpr double kRefreshRenown = 100;
    static constexpr float kCheckSeconds = 2;
    static constexpr int kShownLevelCap = 4;
    static constexpr float kTokenStartX = -600;
    static constexpr float kTokenMaxY = 70;
    static constexpr float kReadyStartX = -230;
    static constexpr float kReadyStep = 170;
    static constexpr float kFindButtonY = -229;
    static constexpr float kFindButtonHiddenY = -458;

    // Registers this window and the sect hall.
    static void RegisterType();

    std::vector<HarmonicsUI*> curHarmonicsUis;
    std::vector<PreviousSectUI*> previousSectUIs;
    bool isInChooseSect = false;

    // Outside face.
    engine::RectTransform* m_OutSect = nullptr;
    engine::RectTransform* m_InSect = nullptr;
    engine::Button* m_FindSectButton = nullptr;
    engine::Image* m_FindSectImage = nullptr;
    engine::Image* m_FindSectRing = nullptr;
    engine::Image* m_RefreshTimerImage = nullptr;
    engine::Text* m_TimeDesText = nullptr;
    engine::Text* m_TimerText = nullptr;
    engine::Image* m_TimerRing = nullptr;
    engine::ScrollRect* m_PreviousSView = nullptr;
    engine::RectTransform* m_PreviousContent = nullptr;
    engine::Button* m_RefreshSectButton = nullptr;
    engine::RectTransform* m_Character = nullptr;
    engine::Text* m_CharacterText = nullptr;
    // Inside face.
    engine::Image* m_LeftInfoBkg = nullptr;
    engine::Text* m_NameText = nullptr;
    engine::Text* m_ContributionText = nullptr;
    engine::Text* m_BuffInfoText = nullptr;
    engine::Image* m_SectImg = nullptr;
    engine::Text* m_SectLvText = nullptr;
    engine::Button* m_DefectionButton = nullptr;
    engine::Text* m_EffectText = nullptr;
    engine::Button* m_btnLibraryButton = nullptr;
    engine::Text* m_LibraryLvText = nullptr;
    engine::Image* m_LibraryBuild = nullptr;
    engine::Button* m_btnMissionButton = nullptr;
    engine::Text* m_MissionLvText = nullptr;
    engine::Image* m_MissionBuild = nullptr;
    engine::Button* m_btnChallengeButton = nullptr;
    engine::Text* m_ChallengeLvText = nullptr;
    engine::Image* m_ChallengeBuild = nullptr;
    engine::Button* m_btnSecretAreaButton = nullptr;
    engine::Text* m_SecretAreaLvText = nullptr;
    engine::Image* m_SecretBuild = nullptr;
    engine::Button* m_btnFairylandButton = nullptr;
    engine::RectTransform* m_ReadyArea = nullptr;
    engine::RectTransform* m_DoArea = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnRelease() override;

    // ---- The faces ----
    void ChangeInfo(const bool& inSect);
    void LoadSect();
    void RefreshInfo();
    void RefreshContribution();
    void RefreshSectFacilityLv();
    void RefreshSectLvByPara(const std::shared_ptr<SectFacilityLogic>& facility);

    // ---- Outside: find-sect button, timer, figure ----
    void ShowFindSectButton();
    void HideFindSectButton();
    void RefreshFindSectButton();
    void RefreshFindSectInfo();
    void SetCharacterState(bool show);
    void FindSect();
    // What the search animation runs when it ends.
    void FoundSect();

    // ---- Candidates ----
    void AutoRefreshSect(bool isNewSect);
    engine::Task<> CreateRandSectByCount(int count);
    engine::Task<> CreateRandDetachedSect();
    engine::Task<> RestoreSavedSects();
    void OnCreateRandDetachedSect() { CreateRandDetachedSect().Forget(); }
    void RefreshSectByRenown();
    // One check of the place routine; true when the routine is to end.
    bool CheckPlaces();

    // ---- The yearly sect messages ----
    void SectEventTrigger(const float& cd);
    void DeleteOffSectInRecordDic();

    // ---- Mission tokens ----
    void SpawnHarmonics(const std::shared_ptr<MissionLogic>& mission);
    void FlyToReadyArea(HarmonicsUI* const& token);
    void RemoveReadyTrans(const std::shared_ptr<MissionLogic>& mission);
    void HideTip();
    void ResetSectHarmonic();
    // The x of the next free ready slot beside the other finished tokens.
    static float FreeReadyX(const std::vector<float>& finishedXs);

    // ---- The buttons ----
    void Defect();
    void OpenLibrary();
    void OpenFairyland();
    // The secret area's form is the pet finding.
    void OpenFindPet();
    void OpenHall();
    void OpenMission();
    void OpenRefreshDialog();

private:
    void InitMission();
    void Button(engine::Button* button, std::function<void()> action, bool sound = true);
    void StartPlaceCheck();
    static engine::Routine PlaceCheck(std::weak_ptr<UIBase> self);
    engine::Task<> SpawnToken(std::shared_ptr<MissionLogic> mission);
    engine::Task<PreviousSectUI*> MakeRow(bool isDetached, bool isNewSect,
                                          std::shared_ptr<class SectLogic> sect);
    void ClearRows();
    bool Alive() const { return !IsDestroyed(); }

    SignalLink contributionLink_;
    int rowsMade_ = 0;
    bool restoring_ = false;
};

}  // namespace Halvoran

#pragma once
// The tutorial guide: one modal form above the form stack with a root per guide type. Opened with a
// GuidePara it pauses game time, shows that guide's root and walks its pages; a guide that ends is
// recorded in the player's finished list (kept across lives) and saved, and the form closes or goes
// straight on with the follow-up guide. The sender's continuation runs once: at the hand-over or when
// the form closes. The pages and controls of each guide are in GuidePanelScripts.cpp.
#include <any>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "framework/ui/game/UIFormRoot.h"
#include "game/common/SignalLink.h"
#include "game/missions/GuidePara.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

namespace Halvoran {

class PlayerLogic;

class GuidePanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 12900;
    static constexpr int kGuideCount = 27;
    static constexpr int kCloudGameCount = 9;  // games 2 to 10
    // Experience the practice page of the art guide asks for.
    static constexpr double kPracticeExp = 10;

    static void RegisterType();
    static bool IsFinished(const PlayerLogic& player, GuideType type);
    // What a sender does: a guide the player has finished runs the continuation at once; otherwise the form
    // opens with the request.
    static void Request(GuideType type, std::function<void()> finish = {},
                        std::vector<engine::RectTransform*> trans = {});
    // The form whatever the list says (the tree form's instructions, shown every time).
    static void Show(const GuidePara& para);
    // A guide shows, or its form is coming up: what opens over it now would take its taps.
    static bool Shows();

    // Shared background, under the roots.
    engine::RectTransform* m_BkgRectTransform = nullptr;
    // MonsterFight, Dance, Inspiration
    engine::Button* m_StartMonsterFightButton = nullptr;
    engine::Button* m_StartDanceButton = nullptr;
    engine::Button* m_StartInspirationButton = nullptr;
    // LearnXinfa
    std::array<engine::RectTransform*, 6> m_XinfaStepRectTransforms{};
    engine::Button* m_LearnXinfaNextButton = nullptr;
    engine::Button* m_ClickPracticeButton = nullptr;
    engine::RectTransform* m_ClickScreenTipRectTransform = nullptr;
    engine::Text* m_ClickScreenTextText = nullptr;
    engine::Button* m_OpenLearnXinfaButton = nullptr;
    engine::Button* m_StartLearnButton = nullptr;
    // CatchPet
    engine::RectTransform* m_PetStep0RectTransform = nullptr;
    engine::RectTransform* m_PetStep1RectTransform = nullptr;
    engine::Button* m_FindPetNextPageButton = nullptr;
    engine::Text* m_FindPetNextInfoText = nullptr;
    // MainFunc
    std::array<engine::RectTransform*, 5> m_MainFuncStepRectTransforms{};
    engine::Button* m_NextMainFuncButton = nullptr;
    engine::Button* m_OpenXinfaButton = nullptr;
    engine::Image* m_XinfaEnterMaskImage = nullptr;
    // Home
    engine::RectTransform* m_HomeStep_0RectTransform = nullptr;
    engine::RectTransform* m_HomeStep_1RectTransform = nullptr;
    engine::Button* m_HomeNextStepButton = nullptr;
    // Survive
    engine::Button* m_StartSurviveButton = nullptr;
    engine::Toggle* m_FinishSurviveTogToggle = nullptr;
    // InSect
    std::array<engine::RectTransform*, 3> m_InSectStepRectTransforms{};
    engine::Button* m_InSectNextPageButton = nullptr;
    // FindSect
    engine::Button* m_FindSectNextButton = nullptr;
    // Equip
    std::array<engine::RectTransform*, 4> m_EquipStepRectTransforms{};
    engine::Button* m_AirBagButton = nullptr;
    engine::Button* m_FirstEquipButton = nullptr;
    engine::Button* m_RefineButton = nullptr;
    engine::Button* m_HomeEnterButton = nullptr;
    engine::Button* m_EquipClickAreaButton = nullptr;
    // Tree
    std::array<engine::RectTransform*, 3> m_TreeStepRectTransforms{};
    engine::Button* m_TreeNextStepButton = nullptr;
    engine::Text* m_NextTreeInfoText = nullptr;
    // FindTree
    engine::Button* m_OpenTreePanelButton = nullptr;
    // Fishing
    std::array<engine::RectTransform*, 3> m_FishingStepRectTransforms{};
    engine::Button* m_FishingNextPageButton = nullptr;
    engine::Text* m_FishingNextInfoText = nullptr;
    // FindSacrifice, SacrificeTip
    engine::Button* m_OpenSacrificePanelButton = nullptr;
    engine::Button* m_StartSacrificeButton = nullptr;
    // FishingExtra
    engine::RectTransform* m_FishingExtraStep0RectTransform = nullptr;
    engine::RectTransform* m_FishingExtraStep1RectTransform = nullptr;
    engine::Button* m_NextFishingExtraFuncButton = nullptr;
    engine::Button* m_FishingExtraMask2Button = nullptr;
    // CloudGame_2 to CloudGame_10, by game number - 2
    std::array<engine::Button*, kCloudGameCount> m_StartCloudGameButtons{};
    std::array<engine::Toggle*, kCloudGameCount> m_FinishCloudGameToggles{};
    // CardBattle
    engine::RectTransform* m_CardBattleStep_0RectTransform = nullptr;
    engine::RectTransform* m_CardBattleStep_1RectTransform = nullptr;
    engine::Button* m_CardBattleNextStepButton = nullptr;
    engine::Text* m_CardBattleNextStepInfoText = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;
    void OnRelease() override;

    void ShowGuide(GuideType type);
    void NextStep(GuideType type);
    void SetFinshGuide(GuideType type, bool isOver);
    void StartCloudGameGuide(GuideType type, engine::Toggle* toggle);
    void ClosePanelByType();
    engine::RectTransform* GetTransParentByType(GuideType type) const;
    void SetStepTrans(GuideType type);
    void SetBkgState(GuideType type);
    static GuideStepPara GetStepPara(engine::RectTransform* trans, bool useNormal, std::function<void()> ac);
    void OnExp(double exp);

    GuideType CurGuideType() const { return curGuideType; }
    int CurStep() const { return curStep; }
    const std::vector<GuideStepPara>& CurGuideTrans() const { return curGuideTrans; }
    const std::vector<engine::RectTransform*>& AimTrans() const { return aimTrans; }
    bool ListensToExp() const { return expLink.Connected(); }

private:
    // Pages, opening extras and controls of each guide.
    void BindGuides();
    void BindControls();
    void ShowExtras(GuideType type);
    // The general next button of a guide that has one.
    engine::Button* NormalNext(GuideType type) const;
    void EndGuide(GuideType type);
    void HandOver(GuideType finished, GuideType next);
    // A guide without its layout: nothing to show or press, so it ends unrecorded.
    void CloseWithoutGuide(const std::string& why);
    void SetPracticePrompt(double exp);
    void StopListeningToExp();
    void CloseSelf();

    std::array<engine::RectTransform*, kGuideCount> roots{};
    GuideType curGuideType = GuideType::Dance;
    int curStep = 0;
    std::vector<GuideStepPara> curGuideTrans;
    std::function<void()> finishAc;
    std::vector<engine::RectTransform*> aimTrans;
    SignalLink expLink;
};

}  // namespace Halvoran

#pragma once
// The secret area of the player's sect: an entry view with the cool-down or the price, then, once paid,
// a search that shows one wild creature of the cycle's pool at a time. Feeding, fighting and luring move
// its tameness (each may make it run off), sending it away looks for another, and a tame one is caught.
// When the visit ends the caught creatures become the player's pets and the cool-down starts again.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"
#include "framework/ui/game/UIRoot.h"
#include "game/home/CatchPetLogic.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

enum class PetEmojiType : int32_t { Angry = 0, Happy = 1, Disappointed = 2, Normal = 3 };

// A reaction bubble over the wild creature: it pops up, stays a second, fades and goes.
class PetEmoji : public UIRoot {
public:
    static std::string SpriteName(PetEmojiType type);
    void Init(PetEmojiType type);
};

class FindPetPanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 12700;
    static constexpr int kUsesPerVisit = 10;
    static constexpr int kMaxPets = 16;
    // From this many pets on the secret area lets nobody in.
    static constexpr int kEntryPetLimit = 14;

    // Entry view.
    engine::RectTransform* m_EntryRectTransform = nullptr;
    engine::Image* m_EntryBkgImage = nullptr;
    engine::Text* m_TitleText = nullptr;
    engine::RectTransform* m_QuaRimRectTransform = nullptr;
    engine::Text* m_CdText = nullptr;
    engine::Button* m_EnterButton = nullptr;
    engine::Button* m_EntryBackButton = nullptr;
    // Find part.
    engine::RectTransform* m_FindPartRectTransform = nullptr;
    engine::RectTransform* m_SearchAniRectTransform = nullptr;
    engine::Text* m_SearchText = nullptr;
    engine::RectTransform* m_PetPartRectTransform = nullptr;
    engine::Text* m_PetNameText = nullptr;
    engine::Image* m_TameBarImage = nullptr;
    engine::RectTransform* m_EmojiAnchorRectTransform = nullptr;
    engine::RectTransform* m_ShadowRectTransform = nullptr;
    engine::Image* m_PetIconImage = nullptr;
    engine::Image* m_FoodImage = nullptr;
    engine::Image* m_RoleImage = nullptr;
    engine::Image* m_CloudImage = nullptr;
    engine::Image* m_HandImage = nullptr;
    engine::RectTransform* m_ButtonPartRectTransform = nullptr;
    engine::Button* m_FeedButton = nullptr;
    engine::Button* m_FightButton = nullptr;
    engine::Button* m_ChangeButton = nullptr;
    engine::Button* m_AbductButton = nullptr;
    engine::Button* m_CatchButton = nullptr;
    engine::Button* m_FindBackButton = nullptr;
    engine::Text* m_FeedCountText = nullptr;
    engine::Text* m_FightCountText = nullptr;
    engine::Text* m_AbductCountText = nullptr;

    float findSuccessRate = 0;
    std::vector<int32_t> canFoundIds;
    std::map<FindPetOperate, int32_t> operateCount;
    std::shared_ptr<CatchPetLogic> curPetLogic;
    std::vector<std::string> infos;
    std::vector<std::shared_ptr<CatchPetLogic>> tamedPets;
    bool isShowInteract = false;

    static void RegisterType();

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void RefreshCanFoundPets();
    void Enter();
    void StartFind();
    void ShowCatchPet();
    // An action on the shown creature; Feed, Fight and Abduct animate first.
    void Operate(FindPetOperate op);
    // What an action does once its animation reports.
    void ApplyOperate(FindPetOperate op);
    void OverChoose();
    void FindBack();
    void RefreshCdTime();
    void RefreshEntry();
    void ShowEmoji(PetEmojiType type);

private:
    engine::Task<> FindPetAni(int run);
    engine::Task<> MakeEmoji(PetEmojiType type);
    void DropPet();
    void ShowTame();
    void RefreshCounts();
    void ResetInteractImages();
    void AfterCatch();
    void RestartCd();

    int findRun_ = 0;
    bool poolBuilt_ = false;
};

}  // namespace Halvoran

#pragma once
// The pet window: one of the player's pets with its level, experience, entries, mood and personality,
// and the buttons that feed, walk, carry, mark and release it; the list at the top switches between all
// pets. Game time is paused while it is open.
#include <any>
#include <array>
#include <functional>
#include <memory>

#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class Button;
class Dropdown;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace Halvoran {

class MoodInfo;
class PetEntryInfo;
class PetLogic;

class PetInfoPanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 10100;
    static constexpr int kEntryLines = 5;
    // Feeding stops at this level (shown one higher).
    static constexpr int kMaxFeedLv = 11;

    engine::Button* m_ReturnButton = nullptr;
    engine::Text* m_LvText = nullptr;
    engine::Image* m_IconImage = nullptr;
    engine::Image* m_ExpBarImage = nullptr;
    engine::Button* m_FeedButton = nullptr;
    engine::Button* m_FreeButton = nullptr;
    engine::Button* m_WalkButton = nullptr;
    engine::Text* m_MoodText = nullptr;
    engine::Text* m_DescText = nullptr;
    engine::Text* m_StateText = nullptr;
    engine::Text* m_ProgressText = nullptr;
    engine::Button* m_ChangeNameButton = nullptr;
    engine::Button* m_CarryButton = nullptr;
    engine::Button* m_HeartButton = nullptr;
    engine::Image* m_HeartImage = nullptr;
    engine::Text* m_PersonalityText = nullptr;
    engine::RectTransform* m_MoodPartRectTransform = nullptr;
    engine::Image* m_MoodBarImage = nullptr;
    MoodInfo* m_LowMoodInfo = nullptr;
    MoodInfo* m_LowestMoodInfo = nullptr;
    MoodInfo* m_HighMoodInfo = nullptr;
    MoodInfo* m_HighestMoodInfo = nullptr;
    engine::Button* m_PersonalityBkgButton = nullptr;
    engine::Text* m_CarryText = nullptr;
    engine::Button* m_MoodPartButton = nullptr;
    std::array<PetEntryInfo*, kEntryLines> petEntryInfos{};
    engine::Text* m_FeedCostText = nullptr;
    // The pet list (PetDropDown).
    engine::Dropdown* m_PetDropDown = nullptr;
    std::shared_ptr<PetLogic> curPetLogic;

    static void RegisterType();
    // What a feed of the pet costs in years of life.
    static double FeedCost(const PetLogic& pet);

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void RefreshPetInfo(const std::shared_ptr<PetLogic>& pet);
    void RefreshDropDown();
    void Feed();
    void FreePet();
    void WalkPet();
    void ChangeHeart();
    void ChangeCarry();
    void OpenMoodPart();

private:
    void RefreshExp();
    void RefreshEntries();
    void RefreshHeart();
    void RefreshCarry();
    void RefreshFeedCost();
    void OnDropDown(int index);

    std::array<std::shared_ptr<engine::Sprite>, 2> heartSprites_{};
};

}  // namespace Halvoran

/*
 * Declares the form a player passes through before a card battle, and the widget used for one row
 * of its level list. The form keeps separate pages for the street battle, the level list and a
 * level's detail, each with its own closing method, and holds one back-key entry for pages. Levels
 * come from a coroutine task and are kept as engine references, with flags for loading and loaded.
 * Run numbers sit beside the state of the street sequence and the progress display.
 */
#pragma once
// The card battle's home: the card library, street battles against a passer-by and, while the life's
// card-battle window is open, the battle field's paid levels with their streak rewards. BFLevelUI is one
// level of the list.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "config/tables/CardEnums.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"
#include "framework/ui/game/UIRoot.h"
#include "game/cards/CardFormSteps.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

namespace Config {
// Named only by reference in this header, so the forward declaration is enough; code that reads
// its fields must include the table's own header.
struct BFLevelItemData;
}  // namespace Config

class PlayerItemSlot;

class BFLevelUI : public UIRoot {
public:
    engine::Text* txtLevel = nullptr;
    engine::Text* txtCost = nullptr;
    engine::Button* btnClickArea = nullptr;
    engine::RectTransform* txtExtralTip = nullptr;
    // Starts as Primary, so this field alone cannot tell a row that was never set up from a real
    // Primary row.
    Config::BFLevelType bfLevel = Config::BFLevelType::Primary;

    void Init(const Config::BFLevelItemData& levelItemData);
    void RefreshUI();
    void OnClick();
};

class CardBattleField : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 1000;
    static constexpr int kRewardSlots = 5;

    engine::Button* m_BattleFieldButton = nullptr;
    engine::Button* m_StreetBattleButton = nullptr;
    engine::Button* m_CardPackButton = nullptr;
    engine::Button* m_BtnCloseButton = nullptr;
    engine::RectTransform* m_StreetBattleLoadPageRectTransform = nullptr;
    engine::RectTransform* m_BFLevelContentRectTransform = nullptr;
    engine::RectTransform* m_BattleFieldLoadPageRectTransform = nullptr;
    engine::Button* m_SBLoadPageCloseButton = nullptr;
    engine::Button* m_BFLoadPageCloseButton = nullptr;
    engine::RectTransform* m_ChooseBFLevelPageRectTransform = nullptr;
    engine::RectTransform* m_BFLevelPageDetailPageRectTransform = nullptr;
    engine::Button* m_BFDetailCloseButton = nullptr;
    engine::Button* m_BeginBattleButton = nullptr;
    engine::Image* m_BFPlayerRoleImage = nullptr;
    engine::Image* m_SBPlayerRoleImage = nullptr;
    engine::Text* m_SBLoadTipInfoText = nullptr;
    // Valid indexes are 0 to 4, and all five entries start null until they are bound.
    PlayerItemSlot* m_CardBattleRewardSlots[kRewardSlots] = {};
    engine::RectTransform* m_ChooseBFLevelSVRectTransform = nullptr;
    engine::RectTransform* m_BFCloseTipInfoRectTransform = nullptr;
    engine::RectTransform* m_OpenTipRectTransform = nullptr;
    engine::RectTransform* m_CloseTipRectTransform = nullptr;
    engine::Image* m_WinCountFillImage = nullptr;
    engine::Text* m_WinCountInfoText = nullptr;
    engine::Text* m_RewardCoinInfoText = nullptr;
    engine::Text* m_TitleInfoText = nullptr;
    engine::RectTransform* m_FlagsBallsRectTransform = nullptr;

    std::vector<engine::Ref<BFLevelUI>> createBfLevels;

    static void RegisterType();
    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void EnterBFLevelDetailPage(const Config::BFLevelType& level);
    void UpdateWinCountProcess(const Config::BFLevelType& level);
    // What the detail page shows (the streak bar's aim, the lit markers and claimable rewards).
    float BarTarget() const { return barTarget_; }
    int LitMarkers() const { return litMarkers_; }
    // Both parts must hold: while streetRun_ is still 0 the answer is false whatever the flag
    // says, and a later run counts only as long as streetRunning_ stays set.
    bool StreetLoading() const { return streetRun_ > 0 && streetRunning_; }

private:
    engine::Task<> LoadLevels();
    void MakeLevels();
    void OpenBattleFieldPage();
    void CloseBattleFieldPage();
    void OpenStreetPage();
    void CloseStreetPage();
    void StreetStep(int run, int step);
    void CloseDetailPage();
    void BackToLevelList();
    void SetPortrait(engine::Image* image) const;
    // Takes the closing method as a member pointer, so one helper can serve any page whose close
    // method has no arguments and returns nothing.
    void PushPageBackKey(void (CardBattleField::*close)());
    void PopPageBackKey();

    engine::Ref<engine::GameObject> levelTemplate_;
    bool levelsLoading_ = false;
    bool levelsLoaded_ = false;
    bool isOpen_ = false;
    int streetRun_ = 0;
    bool streetRunning_ = false;
    int progressRun_ = 0;
    float barTarget_ = 0;
    int litMarkers_ = 0;
    FormBackKey pageBackKey_;
};

}  // namespace Halvoran

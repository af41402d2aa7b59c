#pragma once
// The achievement window, opened from the title page: the account's achievements in one recycled list
// (unreached first, then by id), the trophies collected and what the next trophy level still needs; a
// sub-panel lists what that level unlocks. It keeps no state: every opening and every
// "AchieveWndRefreshInfo" redraws it from the account record and the tables.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Context.h"
#include "framework/ui/game/UIFormRoot.h"
#include "framework/ui/game/UiGroupRoot.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/mainui/RecycleScrollView.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine
namespace Halvoran::Config {
class ItemData;
struct AchieveLvData;
}  // namespace Halvoran::Config

namespace Halvoran {

class AchieveLogic;

// One entry of the next level's unlock list.
class UnlockInfoLogic {
public:
    UnlockItemType ItemType() const { return itemType; }
    int32_t Id() const { return id; }

    void Init(UnlockItemType t, int32_t itemId);
    // The talent, equipment or super-equipment row of the id; null when the table has none.
    std::shared_ptr<Config::ItemData> GetItemData() const;
    // The localized kind label; empty for a kind it does not know.
    std::string GetName() const;
    // The entries a reward tier unlocks: its talents, then its equipment, then its super equipment.
    static std::vector<UnlockInfoLogic> EntriesOf(const std::vector<int32_t>& talents,
                                                  const std::vector<int32_t>& equips,
                                                  const std::vector<int32_t>& superEquips);

private:
    UnlockItemType itemType = UnlockItemType::Talent;
    int32_t id = 0;
};

class AchieveCell : public engine::ListViewCell<std::shared_ptr<AchieveLogic>, Context> {
public:
    engine::Text* m_NameText = nullptr;
    engine::Text* m_InfoText = nullptr;
    engine::Text* m_CountText = nullptr;
    engine::GameObject* m_FinishMask = nullptr;

    // What the info text's {0} receives: the need once reached, else the statistic against the need.
    static std::string Progress(const AchieveLogic& achieve);
    // The row's info with {0} filled; without a row the progress alone.
    static std::string InfoText(const AchieveLogic& achieve);

    void Initialize() override;
    void UpdateContent(const std::shared_ptr<AchieveLogic>& achieve) override;
};

class UnlockInfoCell : public engine::ListViewCell<UnlockInfoLogic, Context> {
public:
    engine::Image* m_ItemIconImage = nullptr;
    engine::Image* m_RimImage = nullptr;
    engine::Text* m_NameText = nullptr;

    void Initialize() override;
    void UpdateContent(const UnlockInfoLogic& entry) override;
    // An icon that arrives for an earlier entry of this recycled cell is dropped.
    void ShowLoadedIcon(int ticket, const std::shared_ptr<engine::Sprite>& sprite);
    int IconTicket() const { return iconTicket; }

private:
    int iconTicket = 0;
};

class AchieveSView : public RecycleScrollView<std::shared_ptr<AchieveLogic>, Context> {};
class UnlockInfoSView : public RecycleScrollView<UnlockInfoLogic, Context> {};

class AchieveWnd;

namespace AchieveWndNS {

class NextInfoUIGroup : public UiGroupRoot {
public:
    static constexpr float kFadeSeconds = 0.3f;

    AchieveWnd* m_Parent = nullptr;
    UnlockInfoSView* m_UnlockInfoPartUnlockInfoSView = nullptr;
    engine::CanvasGroup* m_NextInfoCanvasGroup = nullptr;
    engine::Button* m_NextBkgButton = nullptr;
    bool isShowAni = false;

    void BindParent(AchieveWnd* window) { m_Parent = window; }
    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void Open(const std::any& userData) override;
    void RefreshInfo();
    void ShowAni(bool isOpen);
    void GenerateCells(std::vector<UnlockInfoLogic> list);
    // The entries of a level: its talents, then equipment, then super equipment.
    static std::vector<UnlockInfoLogic> EntriesOf(const Config::AchieveLvData& level);

private:
    bool closed_ = true;
};

}  // namespace AchieveWndNS

class AchieveWnd : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 13460;

    static void RegisterType();
    // Unreached before reached, each group by ascending id; missing entries last.
    static void SortAchieves(std::vector<std::shared_ptr<AchieveLogic>>& achieves);

    std::shared_ptr<AchieveWndNS::NextInfoUIGroup> m_NextInfoUIGroup;
    AchieveSView* m_ItemPartAchieveSView = nullptr;
    engine::Text* m_NextNeedText = nullptr;
    engine::Button* m_CheckNextButton = nullptr;
    engine::Button* m_CloseButton = nullptr;
    engine::Text* m_CurCountText = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void RefreshInfo();
    void GenerateCells(const std::vector<std::shared_ptr<AchieveLogic>>& list);
};

}  // namespace Halvoran

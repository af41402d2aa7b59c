#pragma once
// The item handbook: every configured equipment or super equipment as a grid of slots, marking which
// ones the account ever owned and keeping limited pieces locked until the account unlocks them; an owned
// slot shows its details. Ownership is account-wide, so the handbook outlasts lives.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/content/AsyncOperationHandle.h"
#include "engine/core/Math.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"
#include "framework/ui/game/UIRoot.h"
#include "framework/ui/game/UiGroupRoot.h"
#include "game/items/ManualType.h"

namespace Halvoran::Config {
class ItemData;
struct EquipItemData;
struct FishData;
enum class ItemQuality : int;
}  // namespace Halvoran::Config
namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace Halvoran {

class ManualSlotPara {
public:
    const std::shared_ptr<Config::EquipItemData>& Data() const { return data; }
    const std::shared_ptr<Config::FishData>& Fish() const { return fish; }
    bool HasGot() const { return hasGot; }
    ManualSlotPara& SetData(std::shared_ptr<Config::EquipItemData> value);
    ManualSlotPara& SetFish(std::shared_ptr<Config::FishData> value);
    ManualSlotPara& SetGotState(bool value);

private:
    std::shared_ptr<Config::EquipItemData> data;
    std::shared_ptr<Config::FishData> fish;
    bool hasGot = false;
};

class ManualInfoPara {
public:
    ManualType CurType() const { return curType; }
    int32_t Id() const { return id; }
    engine::Vector2 Pos() const { return pos; }
    ManualInfoPara& SetId(int32_t value);
    ManualInfoPara& SetType(ManualType value);
    ManualInfoPara& SetPos(engine::Vector2 value);

private:
    ManualType curType = ManualType::Equip;
    int32_t id = 0;
    engine::Vector2 pos{};
};

class ManualSlot : public UIRoot {
public:
    // Limited by achievement, archery or (for the named ids) the dragon-boat festival.
    static bool IsLimited(const Config::EquipItemData& row);

    engine::Image* rimImage = nullptr;
    engine::Button* button = nullptr;
    engine::RectTransform* lockIcon = nullptr;
    engine::Image* itemIcon = nullptr;

    Config::ItemQuality CurQuality() const { return curQuality; }
    int32_t Id() const { return id; }
    bool HasGot() const { return hasGot; }
    bool IsLocked() const;

    // Binds the children ("LockIcon", "ItemIcon") and the click; false (logged) when one is missing.
    bool Init();
    void RefreshInfo(const Config::EquipItemData& data, bool got);
    // A fish kind: its list picture in its quality's rim, dark until the account caught one.
    void RefreshFishInfo(const Config::FishData& data, bool got);
    void Refresh(const ManualSlotPara& para);
    void OnClickSlot();

private:
    Config::ItemQuality curQuality{};
    int32_t id = 0;
    bool hasGot = false;
};

namespace ItemManualNS {

class FishManualInfoUIGroup;

class ManualInfoUIGroup : public UiGroupRoot {
public:
    static std::string GetManualTypeName(ManualType type);

    engine::RectTransform* m_BkgRimRect = nullptr;
    engine::Image* m_QuaRimImage = nullptr;
    engine::Image* m_IconImage = nullptr;
    engine::Text* m_NameText = nullptr;
    engine::Text* m_QualityText = nullptr;
    engine::Text* m_DescText = nullptr;
    engine::Button* m_Button = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void RefreshInfo(int32_t id, ManualType type);
    void ShowInfo(const ManualInfoPara& para);
};

}  // namespace ItemManualNS

class ItemManual : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 13460;
    // Qualities highest first, the table's order kept among equals.
    static std::vector<std::shared_ptr<Config::EquipItemData>> SortedRows(
        std::vector<std::shared_ptr<Config::EquipItemData>> rows);
    // Where the info box goes for a slot at (x, y), with v the scroll's vertical position and h the
    // container's height.
    static engine::Vector2 InfoPosition(engine::Vector2 slotPos, float v, float h);

    static void RegisterType();

    std::shared_ptr<ItemManualNS::ManualInfoUIGroup> m_ManualInfoUIGroup;
    std::shared_ptr<ItemManualNS::FishManualInfoUIGroup> m_FishManualInfoUIGroup;
    engine::RectTransform* m_ContentRect = nullptr;
    engine::Button* m_CloseButton = nullptr;
    engine::Button* m_EquipButton = nullptr;
    engine::Image* m_EquipImage = nullptr;
    engine::Button* m_SuperEquipButton = nullptr;
    engine::Image* m_SuperEquipImage = nullptr;
    engine::ScrollRect* m_ScrollViewScrollRect = nullptr;
    engine::Text* m_CountText = nullptr;
    engine::Image* m_TitleImage = nullptr;

    ManualType CurType() const { return curType; }
    const std::vector<ManualSlot*>& Slots() const { return slots; }

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    void RefreshManualByType(ManualType type);
    void ChangeBtnState(ManualType type);
    void SetBtnStateByManualType(ManualType type);
    void ClearSlotHelp(int count);
    // Every fish kind, best first, lit where the account caught one.
    void RefreshFishPage();
    void RefreshSlotInfo(const ManualSlotPara& para, int index);
    void ShowItemInfo(ManualSlot* const& slot);

private:
    // Makes the missing slots one after the other, each shown with what its index wants when it arrives:
    // overlapping refreshes so make one slot per index.
    engine::Task<> FillSlots();

    std::vector<ManualSlot*> slots;
    std::vector<engine::AsyncOperationHandle<engine::GameObject*>> handles;
    std::vector<ManualSlotPara> wanted;
    ManualType curType = ManualType::Equip;
    // Clearing the slots starts a new generation; a slot of an older one that arrives late is dropped.
    int generation_ = 0;
    bool filling_ = false;
};

}  // namespace Halvoran

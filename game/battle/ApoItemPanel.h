/*
 * Declares the bag's panel, its slots, the detail form and the parameter object that a slot hands
 * to that form. The panel alone creates and destroys slots; a slot reaches it only by message, and
 * the form reaches the slot only through the callback in the parameter. The form keeps the item's
 * id rather than a pointer to the item, so its data is looked up afresh by id.
 */
#pragma once
// The duel bag: a strip of slots, one per kind of duel item the player holds, and the detail form of one
// item with its use and abandon buttons. It follows the player's items by messages.
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "config/tables/ApoEnums.h"
#include "engine/core/Math.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran::Config {
struct ApoEquipData;
}

namespace Halvoran {

class ApoItemSlot;

class ApoItemPanel : public UIFormRoot {
public:
    // One above the duel window's 12801 and one below the detail form's 12803, which keeps the
    // three in that order; change them together.
    static constexpr int kSortingOrder = 12802;
    static void RegisterType();

    engine::RectTransform* m_ItemContentRectTransform = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    void RefreshItem();
    // The count is how many slots to keep, not how many to remove; the surplus goes from the end.
    void ClearExtraSlots(std::size_t count);
    void ClearItem();
    void RemoveItem(ApoItemSlot* const& slot);
    const std::vector<ApoItemSlot*>& ItemSlots() const { return itemSlots; }

private:
    engine::Task<> Refresh(int run);
    // Plain pointers to components on live objects: a slot has to leave this list whenever its
    // object is released.
    std::vector<ApoItemSlot*> itemSlots;
    // A newer refresh makes an older one that still waits for a slot give up.
    int refresh_ = 0;
};

// OnInit must run once before RefreshId, as it finds the widgets and adds the click listener that
// later ids reuse.
class ApoItemSlot : public UIRoot {
public:
    engine::Button* m_ApoItemSlotButton = nullptr;
    engine::Image* m_ApoItemSlotImage = nullptr;
    engine::Image* m_ItemIconImage = nullptr;
    engine::Text* m_CountText = nullptr;
    engine::Image* m_InfoRimImage = nullptr;

    void OnInit(int id);
    void RefreshId(int t);
    void RefreshInfo();
    void Click();
    Config::ApoItemType CurType() const { return curType; }
    int Id() const { return id; }

private:
    void TypeFromRow();
    Config::ApoItemType curType = Config::ApoItemType::Hp;
    int id = 0;
};

// Travels inside a std::any, so it must stay copyable, and the receiver has to ask for exactly
// this type. The setters return the object itself to allow chaining.
class ApoInfoPara {
public:
    int Id() const { return id; }
    const engine::Vector3& Pos() const { return pos; }
    const std::function<void()>& UseAc() const { return useAc; }
    ApoInfoPara& SetId(int v) {
        id = v;
        return *this;
    }
    ApoInfoPara& SetPos(engine::Vector3 v) {
        pos = v;
        return *this;
    }
    ApoInfoPara& SetUseAc(std::function<void()> v) {
        useAc = std::move(v);
        return *this;
    }

private:
    int id = 0;
    engine::Vector3 pos{};
    std::function<void()> useAc;
};

// One form serves whichever item was clicked: OnOpen takes over the id and callback, and OnClose
// drops both so that nothing carries over to the next opening.
class ApoItemInfo : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 12803;
    static void RegisterType();

    engine::Image* m_QuaRimImage = nullptr;
    engine::Image* m_IconImage = nullptr;
    engine::Text* m_NameText = nullptr;
    engine::Text* m_DescText = nullptr;
    engine::Text* m_QuaInfoText = nullptr;
    engine::Text* m_TypeinfoText = nullptr;
    engine::RectTransform* m_RimRectTransform = nullptr;
    engine::Button* m_UseButton = nullptr;
    engine::Button* m_AbandonButton = nullptr;
    engine::Button* m_BkgButton = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void RefreshInfo();
    static bool JudgeShowUseBtn(const Config::ApoEquipData& row);
    // Where the panel stands for a slot at x.
    static engine::Vector2 PanelPos(float slotX);
    int CurId() const { return curId; }

private:
    // -1 means that no item is shown.
    int curId = -1;
    // Run after a use, not after abandoning; it may be empty.
    std::function<void()> useAc;
};

}  // namespace Halvoran

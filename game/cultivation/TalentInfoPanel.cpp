/*
 * Fills a detail panel with one item's name and description and shows the item through one of two
 * child widgets. Init finds the children, joins the widgets and wires the background tap;
 * RefreshTalent then picks the widget by the item's type. Init has to come first, since
 * RefreshTalent works on the pointers it stores.
 */
#include "game/cultivation/TalentInfoPanel.h"

#include "config/model/ConfigEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/character/CharacterWidgets.h"
#include "game/common/WidgetChild.h"
#include "game/cultivation/TalentTag.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/HasSameAttrItemLogic.h"

namespace Halvoran {
namespace {

using Fmt = CorvaneUtility::Runtime::RuntimeUtilities::Text;

// The template holds engine components only: the game widgets join their objects here.
template <typename T>
T* WidgetOn(const engine::Component* owner, const char* path) {
    engine::GameObject* child = owner->gameObject()->Find(path);
    if (!child) {
        WidgetChild<engine::Transform>(owner, path);  // logs the missing child
        return nullptr;
    }
    T* widget = child->GetComponent<T>();
    // A widget already on the object is reused, so a repeated lookup does not stack a second one.
    return widget ? widget : child->AddComponent<T>();
}

}  // namespace

void TalentInfoPanel::Init(const std::shared_ptr<HasSameAttrItemLogic>& talent) {
    btnBkg = WidgetChild<engine::Button>(this, "Bkg");
    txtTalentName = WidgetChild<engine::Text>(this, "Rim/TalentName");
    txtTalentDesc = WidgetChild<engine::Text>(this, "Rim/TalentDesc");
    talentTag = WidgetOn<TalentTag>(this, "Rim/TalentTag");
    shenqiTag = WidgetOn<Shenqi>(this, "Rim/Shenqi");
    if (talentTag) talentTag->Init(talent);
    // The cast gives null for an item that is not equipment, so a talent passes a null piece here.
    if (shenqiTag) shenqiTag->Init(std::dynamic_pointer_cast<EquipItemLogic>(talent));
    if (btnBkg) btnBkg->onClick().AddListener([this] { DestroySelf(); });
}

void TalentInfoPanel::RefreshTalent(const std::shared_ptr<HasSameAttrItemLogic>& hasSameAttrItemLogic) {
    const auto& item = hasSameAttrItemLogic;
    if (!item) return;
    // An item of another type leaves both tags as they were, but the texts below still change.
    if (item->Type() == Config::ItemType::Equip) {
        SetActive(shenqiTag, true);
        SetActive(talentTag, false);
        if (shenqiTag) shenqiTag->RefreshShenqi(std::dynamic_pointer_cast<EquipItemLogic>(item));
    } else if (item->Type() == Config::ItemType::Talent) {
        SetActive(shenqiTag, false);
        SetActive(talentTag, true);
        if (talentTag) talentTag->RefreshTalent(item);
    }
    SetText(txtTalentName, Fmt::Format("{0}", item->Name()));
    SetText(txtTalentDesc, Fmt::Format("{0}", item->Description()));
}

}  // namespace Halvoran

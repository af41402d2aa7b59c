/*
 * Fills a card that is set up by a direct Init call instead of by opening a form. Init looks up
 * the children, builds an EquipItemLogic from the row, shows it and hooks up the button. Children
 * are optional: the image, marker and button steps test their pointer, so a layout without one of
 * these still shows the rest. A click runs the stored action and then posts the card itself.
 */
#include "game/items/SuperEquipUI.h"

#include <any>
#include <string>

#include "config/tables/EquipItemData.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "game/common/UiPost.h"
#include "game/common/WidgetChild.h"
#include "game/items/EquipItemLogic.h"

namespace Halvoran {

namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;

}  // namespace

// Meant to run once per widget, since each call with a row adds another click listener and a
// second one would make a single click act twice.
void SuperEquipUI::Init(const std::shared_ptr<Config::EquipItemData>& data, std::function<void()> ac) {
    m_QuaRimImage = WidgetChild<engine::Image>(this, "QuaRim");
    m_IconImage = WidgetChild<engine::Image>(this, "QuaRim/Icon");
    m_NameText = WidgetChild<engine::Text>(this, "Name");
    m_DescText = WidgetChild<engine::Text>(this, "Desc");
    m_TipRect = WidgetChild<engine::RectTransform>(this, "Tip");
    m_ChooseTipRect = WidgetChild<engine::RectTransform>(this, "ChooseTip");
    m_Button = WidgetChild<engine::Button>(this, "");
    // Comes after the lookups because it needs the two marker pointers, and before the row check
    // so that an empty card is unmarked too.
    SetChosen(false);
    if (!data) {
        engine::Log::Error("SuperEquipUI: a card without a super-equipment row shows nothing");
        return;
    }
    finish = std::move(ac);
    curLogic = std::make_shared<EquipItemLogic>();
    curLogic->Init(*data);
    SetText(m_NameText, curLogic->Name());
    SetText(m_DescText, curLogic->Description());
    // Uses the icon the item already holds; without one the image keeps what the layout gave it.
    if (m_IconImage && curLogic->Icon()) SetSprite(m_IconImage, curLogic->Icon());
    if (ResMgr* res = ResMgr::Instance(); res && m_QuaRimImage)
        res->SetSpriteHelp(m_QuaRimImage,
                           "XinfaQuality_" + std::to_string(static_cast<int>(curLogic->Quality())));
    if (!m_Button) return;
    // The listener goes through a Ref and tests it on each click, so it does nothing once the
    // widget can no longer be reached.
    engine::Ref<SuperEquipUI> self(this);
    m_Button->onClick().AddListener([self] {
        if (SuperEquipUI* card = self.Get()) card->OnClickCard();
    });
}

void SuperEquipUI::SetChosen(bool chosen) {
    if (m_TipRect) SetActive(m_TipRect, chosen);
    if (m_ChooseTipRect) SetActive(m_ChooseTipRect, chosen);
}

void SuperEquipUI::OnClickCard() {
    PlaySound(LibSounds::NormalButton);
    if (finish) finish();
    // The payload is a raw SuperEquipUI pointer, so a receiver must any_cast to that type and does
    // not share ownership of the card.
    Post("GotSEquipPanelChooseEquip", std::any(this));
}

}  // namespace Halvoran

/*
 * Builds one choice card from the SEquipPara passed at opening, and reports clicks to the rest of
 * the UI by message. OnInit turns the row into the card's own EquipItemLogic, fills the texts and
 * images from it and only then hooks up the button. SetChosen is separate from the click: a click
 * switches no marker here, it only runs the stored action and sends the message.
 */
#include "game/items/SEquipUI.h"

#include <string>

#include "config/tables/EquipItemData.h"
#include "engine/core/Log.h"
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
#include "framework/ui/game/LiveForm.h"
#include "game/common/UiPost.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/SEquipPara.h"

namespace Halvoran {

namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;

}  // namespace

void SEquipUI::InstallField() {
    UiGroupRoot::InstallField();
    Bind(m_QuaRimImage, "QuaRim");
    Bind(m_IconImage, "QuaRim/Icon");
    Bind(m_NameText, "Name");
    Bind(m_DescText, "Desc");
    Bind(m_TipRect, "Tip");
    Bind(m_ChooseTipRect, "ChooseTip");
    Bind(m_Button, "");
}

void SEquipUI::OnInit(const std::any& userData) {
    UiGroupRoot::OnInit(userData);
    // Done before the parameter is checked, so a card left empty does not show the chosen markers
    // either.
    SetChosen(false);
    // The pointer form of any_cast gives null for an empty or differently typed parameter instead
    // of throwing.
    const auto* para = std::any_cast<SEquipPara>(&userData);
    if (!para || !para->EquipData()) {
        engine::Log::Error("SEquipUI: a card without a super-equipment row shows nothing");
        return;
    }
    finish = para->Finish();
    curLogic = std::make_shared<EquipItemLogic>();
    curLogic->Init(*para->EquipData());
    m_NameText->SetText(curLogic->Name());
    m_DescText->SetText(curLogic->Description());
    curLogic->SetIconHelp(m_IconImage, {});
    // The rim sprite is picked by the number of the quality: a quality with value 3 asks for
    // "XinfaQuality_3".
    if (ResMgr* res = ResMgr::Instance())
        res->SetSpriteHelp(m_QuaRimImage,
                           "XinfaQuality_" + std::to_string(static_cast<int>(curLogic->Quality())));
    // A weak pointer keeps the listener from owning the card, which would otherwise hold itself
    // alive through its own button.
    std::weak_ptr<UIBase> self = weak_from_this();
    m_Button->onClick().AddListener([self] {
        if (auto card = LiveForm<SEquipUI>(self)) card->OnClickCard();
    });
}

void SEquipUI::SetChosen(bool chosen) {
    if (m_TipRect) m_TipRect->gameObject()->SetActive(chosen);
    if (m_ChooseTipRect) m_ChooseTipRect->gameObject()->SetActive(chosen);
}

void SEquipUI::OnClickCard() {
    PlaySound(LibSounds::NormalButton);
    // The action runs before the message, so receivers see its effects. The message carries a
    // shared_ptr<SEquipUI>, and a receiver has to any_cast to exactly that type.
    if (finish) finish();
    if (CoreHotFix::UI)
        CoreHotFix::UI->SendUIMessage("GotSEquipPanelChooseEquip",
                                      std::any(std::static_pointer_cast<SEquipUI>(shared_from_this())));
}

}  // namespace Halvoran

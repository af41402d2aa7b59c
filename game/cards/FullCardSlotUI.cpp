/*
 * Draws a card in full on its face, or its back with an optional selection rim, and turns taps
 * into messages. Init sets the slot's number, card and scope and hooks up the tap; RefreshCardUI
 * then fills the widgets that Bind found. In the Draw scope a tap on an unconfirmed card asks the
 * draw panel to select or deselect it, and the panel's answer comes back through a callback that
 * redraws the slot. A confirmed card opens the full card view instead.
 */
#include "game/cards/FullCardSlotUI.h"

#include <any>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/CardSkillItemData.h"
#include "config/tables/CardTagItemData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/FormsByName.h"
#include "game/cards/CardLogic.h"
#include "game/cards/CardSkillLogic.h"
#include "game/common/UiPost.h"
#include "game/common/WidgetChild.h"
#include "game/items/ItemEnum.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;

// The parts of the face that change shape with the card's level: place and size of the lower part,
// and the sprite behind the practice level.
struct DownPartLayout {
    engine::Vector2 pos;
    engine::Vector2 size;
    const char* practiceBkg;
};

// Levels without a case of their own share the default layout, so a newly added level draws with
// CardType_0.
DownPartLayout LayoutOf(CardLevel level) {
    switch (level) {
        case CardLevel::Xian:
            return {{-18, 230}, {675, 428}, "CardType_2"};
        case CardLevel::You:
            return {{0, 230}, {698, 415}, "CardType_1"};
        default:
            return {{0, 215}, {726, 416}, "CardType_0"};
    }
}

}  // namespace

std::string FullCardSlotUI::GetVerticalName(const std::string& name) {
    // One character a line; a character is one UTF-8 sequence.
    std::string out;
    // The lead byte gives the length: below 0x80 one byte, 110xxxxx two, 1110xxxx three, otherwise
    // four. With 0xE5, 0xE5 >> 4 is 0xE, so three bytes are moved together. "AB" becomes "A", a
    // line break and "B", with no break at the end. substr stops at the end of the string, so a
    // cut-off last character can't read past it.
    for (std::size_t i = 0; i < name.size();) {
        const unsigned char lead = static_cast<unsigned char>(name[i]);
        const std::size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
        if (!out.empty()) out += '\n';
        out += name.substr(i, len);
        i += len;
    }
    return out;
}

// Looks the widgets up once, on the first Init or RefreshCardUI. FullCardInfo serves twice, as the
// rect that shows or hides the face and as the image of the level rim.
void FullCardSlotUI::Bind() {
    if (bound_) return;
    bound_ = true;
    const std::string face = "FullCardInfo/";
    transCardInfo = WidgetChild<engine::RectTransform>(this, "FullCardInfo");
    imgLevelRim = WidgetChild<engine::Image>(this, "FullCardInfo");
    transCardBack = WidgetChild<engine::RectTransform>(this, "CardBack");
    imgCardLvBkg = WidgetChild<engine::Image>(this, face + "PracticeLv");
    txtPracticeInfo = WidgetChild<engine::Text>(this, face + "PracticeLv/PracticeInfo");
    imgTagBkg = WidgetChild<engine::Image>(this, face + "CardTag");
    txtCardTagInfo = WidgetChild<engine::Text>(this, face + "CardTag/TagInfo");
    txtCardRoleName = WidgetChild<engine::Text>(this, face + "CardName/Name");
    txtSkillNameInfo = WidgetChild<engine::Text>(this, face + "DownPartInfo/SkillName/SkillNameInfo");
    imgSkillIcon = WidgetChild<engine::Image>(this, face + "DownPartInfo/SkillInfo/SkillIcon");
    txtSkillDesc = WidgetChild<engine::Text>(
        this, face + "DownPartInfo/SkillInfo/SkillDesc/Scroll View/Viewport/SkillDescContent");
    txtPowerValue = WidgetChild<engine::Text>(this, face + "PowerValue/Text");
    imgRoleIcon = WidgetChild<engine::Image>(this, face + "Role");
    txtCardInfoDesc = WidgetChild<engine::Text>(this, face + "DownPartInfo/CardInfo");
    rectDownPart = WidgetChild<engine::RectTransform>(this, face + "DownPartInfo");
    imgDownPartRim = WidgetChild<engine::Image>(this, face + "DownPartInfo");
    transChooseRim = WidgetChild<engine::RectTransform>(this, "CardBack/ChooseRim");
    btnClickArea = WidgetChild<engine::Button>(this, "ClickArea");
}

// Stores the card without drawing it; RefreshCardUI does that. Init has to come before the first
// RefreshCardUI, because that call binds too and the tap listener is added just when Init finds
// the slot unbound.
void FullCardSlotUI::Init(std::shared_ptr<CardLogic> tmpCardLogic, CardUseScope useScope, int id) {
    slotId = id;
    curCardLogic = std::move(tmpCardLogic);
    curUseScope = useScope;
    // Read before Bind, which sets bound_; a repeated Init therefore adds no second listener and a
    // tap isn't handled twice.
    const bool first = !bound_;
    Bind();
    if (first && btnClickArea) {
        engine::Ref<FullCardSlotUI> self(this);
        btnClickArea->onClick().AddListener([self] {
            if (FullCardSlotUI* slot = self.Get()) slot->OnClick();
        });
    }
}

void FullCardSlotUI::SetCurCardLogic(std::shared_ptr<CardLogic> card) {
    curCardLogic = std::move(card);
    if (!curCardLogic) engine::Log::Debug("当前卡槽卡牌置为null");
}

void FullCardSlotUI::SetIsConfirmed(bool value) {
    isConfirmed = value;
    engine::Log::Debug("ID ：" + std::to_string(slotId) + " 被翻开：" + (value ? "True" : "False"));
}

void FullCardSlotUI::SetButtonState(bool tmpState) {
    if (btnClickArea) btnClickArea->SetInteractable(tmpState);
}

// The unnamed fourth argument has no effect here; SetButtonState is what switches the tap on and
// off.
void FullCardSlotUI::RefreshCardUI(std::shared_ptr<CardLogic> tmpCardLogic, bool isBack, bool isChoose, bool,
                                   bool confirmed) {
    Bind();
    // In the Draw scope a null card means "keep the one you hold", which lets the tap callback
    // redraw the back without passing the card again. In other scopes null empties the slot.
    if (!(curUseScope == CardUseScope::Draw && !tmpCardLogic)) SetCurCardLogic(std::move(tmpCardLogic));
    isChoosed = isChoose;
    SetIsConfirmed(confirmed);
    SetActive(transCardBack, isBack);
    SetActive(transCardInfo, !isBack);
    // The back shows nothing of the card, so the face isn't filled until the slot is refreshed
    // with isBack false.
    if (isBack) {
        SetActive(transChooseRim, isChoose);
        return;
    }
    SetActive(transChooseRim, false);
    const std::shared_ptr<CardLogic>& card = curCardLogic;
    if (!card) return;
    // The cast drops the fraction: a power of 12.9 shows as 12.
    SetText(txtPowerValue, std::to_string(static_cast<long long>(card->PowerValue())));
    SetText(txtPracticeInfo, ConfigDataMgr::GetPracticeLvNameByLv(card->RoleHighLv(), card->RoleCloudLv()) +
                                 "  " + ItemEnum::GetCardTypeName(card->CurCardtype()));
    SetText(txtCardRoleName, GetVerticalName(card->RoleName()));
    // A card whose tag or skill has no table row gets empty texts, so nothing of the card drawn
    // before stays readable.
    const Config::CardTagItemData* tag = ConfigDataMgr::GetAimTagDataByTagId(card->TagId());
    SetText(txtCardTagInfo, tag ? GetVerticalName(tag->Name) : std::string());
    SetText(txtCardInfoDesc, tag ? tag->Desc : std::string());
    const auto& skill = card->CardSkill();
    auto row = skill ? ConfigDataMgr::GetCardSkillItemDataById(skill->SkillId()) : nullptr;
    SetText(txtSkillDesc, row ? row->Description : std::string());
    SetText(txtSkillNameInfo, skill ? skill->SkillName() : std::string());
    if (imgRoleIcon) card->SetIconHelp(imgRoleIcon, {});
    const std::string lv = std::to_string(static_cast<int>(card->CurCardLevel()));
    const DownPartLayout layout = LayoutOf(card->CurCardLevel());
    if (rectDownPart) {
        rectDownPart->SetAnchoredPosition(layout.pos);
        rectDownPart->SetSizeDelta(layout.size);
    }
    if (ResMgr* res = ResMgr::Instance()) {
        if (imgLevelRim) res->SetSpriteHelp(imgLevelRim, "FullCardBeiJing" + lv);
        if (imgTagBkg) {
            // The native size is known once the sprite has arrived, hence the callback; the Ref
            // covers an image destroyed before then.
            engine::Ref<engine::Image> tagImage(imgTagBkg);
            res->SetSpriteHelp("BiaoQian_" + lv, imgTagBkg, [tagImage] {
                if (engine::Image* image = tagImage.Get()) image->SetNativeSize();
            });
        }
        if (imgDownPartRim) res->SetSpriteHelp(imgDownPartRim, "FullCardDownPartDi" + lv);
        if (imgCardLvBkg) res->SetSpriteHelp(imgCardLvBkg, std::string(layout.practiceBkg));
        if (row && imgSkillIcon && !row->IconAsset.AssetGUID().empty())
            res->SetSpriteHelp(imgSkillIcon, &row->IconAsset, {});
    }
}

// The click sound plays in any scope, but just the Draw scope acts on the tap.
void FullCardSlotUI::OnClick() {
    PlaySound(LibSounds::NormalButton);
    if (curUseScope != CardUseScope::Draw) return;
    if (!isConfirmed) {
        engine::Ref<FullCardSlotUI> self(this);
        Post("DrawCardPanelUpdatePackCards",
             std::any(UpdateCardsPara()
                          .SetIsAdd(!isChoosed)
                          .SetCarLogic(curCardLogic)
                          .SetSlotID(slotId)
                          .SetUpdateCallBack([self](bool accepted) {
                              FullCardSlotUI* slot = self.Get();
                              if (!slot) return;
                              // The panel's answer, not the tap, sets the rim and isChoosed. The
                              // null card keeps the one held, since the scope is Draw, and the
                              // card stays face down and unconfirmed.
                              slot->RefreshCardUI(nullptr, true, accepted, true, false);
                              Post("DrawCardPanelRefreshBossWords", std::any(true));
                          })));
        return;
    }
    if (curCardLogic)
        FormsByName::Open("FullCardSlotUI", "FullCardInfoPanel",
                          std::any(ShowFullCardInfoPara()
                                       .SetCurCardLogic(curCardLogic)
                                       .SetCurUseScope(CardUseScope::Draw)
                                       .SetAniType(AniType::FadeIn)));
}

}  // namespace Halvoran

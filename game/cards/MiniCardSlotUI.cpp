/*
 * Draws a small card or an empty place and answers taps according to the scope it was given. Init
 * binds the widgets, hooks up the tap and calls RefreshCardUI, which fills either the card face or
 * the empty mask. OnClick switches on the scope: it shows a tip, opens the full card view or posts
 * a message to the panel concerned, whose callbacks may then change the slot. Power changes go
 * through SetViewPowerValue, which plays an animation of the difference; the animation's closing
 * event brings the new number onto the card.
 */
#include "game/cards/MiniCardSlotUI.h"

#include <any>
#include <cmath>
#include <exception>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/CardSkillItemData.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/tween/DOVirtual.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/time/NetworkTime.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/FormsByName.h"
#include "game/cards/CardLogic.h"
#include "game/common/ConfirmPara.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/common/WidgetChild.h"
#include "game/core/GameMgrHooks.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/items/ItemEnum.h"
#include "game/mainui/ConfirmPanel.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;

// Text keys, turned into words by GameText::GS at the moment of showing. The first four label
// empty places; the others are tips and the question before buying slots.
constexpr const char* kEmptyKey = "[MiniCardSlotUI.1dd67f0d9e6a621b76c7c330cf408268]";
constexpr const char* kMergeUpEmptyKey = "[MiniCardSlotUI.31060b9b7836e3da9aefb65c841e2e07]";
constexpr const char* kDeckEmptyKey = "[MiniCardSlotUI.da49c68d07bb54cdbbe4588634bee1b7]";
constexpr const char* kHandEmptyKey = "[MiniCardSlotUI.3e44db9f963a8d35a25905fd874b3792]";
constexpr const char* kNoCardTipKey = "[MiniCardSlotUI.10863dcb6f31838bb3d0c5970558d0d7]";
constexpr const char* kBuySlotsKey = "[MiniCardSlotUI.1a0eca31ee359a185f726f10e7cad41d]";
constexpr const char* kNoStonesKey = "[MiniCardSlotUI.2b483404f45e3f39ddb72431d57455ee]";
constexpr const char* kNoNetworkKey = "[MiniCardSlotUI.9a17acda981f0cbd7405f43e09b96ea0]";
constexpr const char* kSlotsFullKey = "[MiniCardSlotUI.6a1a7cd65c9226e259b710e6d8f4588e]";
constexpr const char* kPickFromBelowKey = "[MiniCardSlotUI.f54391a79ab80e926c41de1e8a7135f4]";
constexpr const char* kAlreadyChosenKey = "[MiniCardSlotUI.0fa58273037a5d5da38489e556eb17a8]";
constexpr const char* kMergeOverKey = "[MiniCardSlotUI.df02a4e6eaea8945eed66c8d531a8fab]";
constexpr const char* kDeckSlotEmptyTipKey = "[MiniCardSlotUI.e7347198b00d7c06d9d52c88a5cb6ba2]";

void Tip(const char* key) {
    Toast(GameText::GS(key), false);
}

void OpenFullView(ShowFullCardInfoPara para) {
    FormsByName::Open("MiniCardSlotUI", "FullCardInfoPanel", std::any(std::move(para)));
}

}  // namespace

// The hook, when set, decides alone; NetworkTime is asked just when there is none.
bool CardNetworkReachable() {
    if (GameMgrHooks::hasInternet) return GameMgrHooks::hasInternet();
    return NetworkTime::GetInstance()->HasInternet();
}

// Runs its lookups once, however often Init and RefreshCardUI call it. CardInfo is used as rect,
// level rim and animator, and PVChangeAni as both text and animator.
void MiniCardSlotUI::Bind() {
    if (bound_) return;
    bound_ = true;
    transCardInfo = WidgetChild<engine::RectTransform>(this, "CardInfo");
    imgSkillIcon = WidgetChild<engine::Image>(this, "CardInfo/Skill/SkillIcon");
    imgPowerValue = WidgetChild<engine::Image>(this, "CardInfo/PowerValue");
    txtPowerValue = WidgetChild<engine::Text>(this, "CardInfo/PowerValue/Text");
    imgRoleIcon = WidgetChild<engine::Image>(this, "CardInfo/Role");
    transChooseMask = WidgetChild<engine::RectTransform>(this, "CardInfo/ChooseMask");
    btnClickArea = WidgetChild<engine::Button>(this, "ClickArea");
    transOnBatMask = WidgetChild<engine::RectTransform>(this, "OnBatMask");
    txtCardType = WidgetChild<engine::Text>(this, "CardInfo/CardType/CardTypeInfo");
    transEmptyMask = WidgetChild<engine::RectTransform>(this, "EmptyMask");
    imgEmptyMaskHuiTiao = WidgetChild<engine::Image>(this, "EmptyMask/HuiTiao");
    txtEmptyMaskInfo = WidgetChild<engine::Text>(this, "EmptyMask/HuiTiao/Text");
    transMoreSlotMask = WidgetChild<engine::RectTransform>(this, "MoreSlotMask");
    imgCardTypeBkg = WidgetChild<engine::Image>(this, "CardInfo/CardType");
    imgLevelRim = WidgetChild<engine::Image>(this, "CardInfo");
    transXianRim = WidgetChild<engine::RectTransform>(this, "CardInfo/XianRim");
    transYouRim = WidgetChild<engine::RectTransform>(this, "CardInfo/YouRim");
    txtChangePVValueInfo = WidgetChild<engine::Text>(this, "CardInfo/PowerValue/PVChangeAni");
    transEffectRim = WidgetChild<engine::RectTransform>(this, "OptionalBox_FX");
    transMonoReinforceEffect = WidgetChild<engine::RectTransform>(this, "BuffEffect/MonomerReinforcement_FX");
    transColumnReinforceEffect =
        WidgetChild<engine::RectTransform>(this, "BuffEffect/ColumnReinforcement_FX");
    transAllReinforceEffect = WidgetChild<engine::RectTransform>(this, "BuffEffect/OverallReinforcement_FX");
    transMonoWeakenEffect = WidgetChild<engine::RectTransform>(this, "BuffEffect/MonomerWeakening_FX");
    transColumnWeakenEffect = WidgetChild<engine::RectTransform>(this, "BuffEffect/ColumnWeakening_FX");
    transAllWeakenEffect = WidgetChild<engine::RectTransform>(this, "BuffEffect/OverallWeakening_FX");
    _showAnimator = WidgetChild<engine::Animator>(this, "CardInfo");
    pvChangeAnimator = WidgetChild<engine::Animator>(this, "CardInfo/PowerValue/PVChangeAni");
    // The event at the end of the power animation is received on the text's own object, so the
    // controller has to sit there. It is added if the object doesn't carry one yet, and gets a
    // pointer back to this slot.
    if (txtChangePVValueInfo && !txtChangePVValueInfo->gameObject()->GetComponent<PVChangeAniController>()) {
        auto* controller = txtChangePVValueInfo->gameObject()->AddComponent<PVChangeAniController>();
        controller->miniCardSlotUI = this;
    }
}

// Returns true just for the event it handles, so other events on the clip count as not taken.
bool PVChangeAniController::OnAnimationEvent(const std::string& function, const engine::AnimationEventArg&) {
    if (function != "OnPVChangeOver") return false;
    OnPVChangeOver();
    return true;
}

// Second half of SetViewPowerValue: the stored value reaches the power text now that the
// difference has been shown, and the text with the difference is hidden again.
void PVChangeAniController::OnPVChangeOver() {
    engine::Log::Debug("pv值变化结束");
    if (miniCardSlotUI && miniCardSlotUI->OnViewPowerValue)
        miniCardSlotUI->OnViewPowerValue(miniCardSlotUI->ViewPowerValue());
    SetActive(gameObject(), false);
}

// The show animator runs outside the scope numbers 9 to 13: 8 and 14 enable it, 9 and 13 disable
// it. The test works on the enum's numeric values, so reordering or inserting scopes shifts which
// ones it covers.
void MiniCardSlotUI::RefreshShowAnimator(CardUseScope scope) {
    const int value = static_cast<int>(scope);
    if (_showAnimator) _showAnimator->SetEnabled(value < 9 || value > 13);
}

// May be called again to give the slot another card, scope or number; a repeated call redraws it
// unselected, without masks or rim.
void MiniCardSlotUI::Init(std::shared_ptr<CardLogic> tmpCardLogic, CardUseScope tmpScope, int tmpSlotId) {
    useScope = tmpScope;
    slotId = tmpSlotId;
    // Has to be read before Bind sets bound_. RefreshCardUI binds as well, so a refresh before the
    // first Init would leave the slot without its tap listener.
    const bool first = !bound_;
    Bind();
    if (first && btnClickArea) {
        engine::Ref<MiniCardSlotUI> self(this);
        btnClickArea->onClick().AddListener([self] {
            if (MiniCardSlotUI* slot = self.Get()) slot->OnClick();
        });
    }
    RefreshCardUI(std::move(tmpCardLogic), false, false, false);
}

// Keeps the flag and the mask in step; OnClick reads the flag to refuse a card already put into
// the merge.
void MiniCardSlotUI::SetIsChoosed(bool value) {
    isChoosed = value;
    SetActive(transChooseMask, value);
}

// Redraws the slot from scratch: what an earlier card, selection or power animation left visible
// is reset first, then either the card or the empty place is filled in. A null card means an empty
// place.
void MiniCardSlotUI::RefreshCardUI(std::shared_ptr<CardLogic> tmpCardLogic, bool showCanPutMask, bool choosed,
                                   bool showEffectRim) {
    Bind();
    cardLogic = std::move(tmpCardLogic);
    SetEffectRimState(showEffectRim);
    SetActive(transOnBatMask, showCanPutMask);
    SetIsChoosed(choosed);
    SetActive(transMoreSlotMask, false);
    SetActive(txtChangePVValueInfo, false);
    if (cardLogic) {
        SetActive(imgPowerValue, true);
        SetActive(transEmptyMask, false);
        // The same handler serves the first drawing below and the end of the power animation, so
        // both write the number in one way.
        OnViewPowerValue = [this](float value) { OnPowerValue(value); };
        // Set directly rather than through SetViewPowerValue, so a newly placed card shows its
        // power at once instead of animating the difference from the card before it.
        viewPowerValue = cardLogic->PowerValue();
        OnViewPowerValue(viewPowerValue);
        SetActive(transCardInfo, true);
        if (imgRoleIcon) cardLogic->SetIconHelp(imgRoleIcon, {});
        SetText(txtCardType, ItemEnum::GetCardTypeName(cardLogic->CurCardtype()));
        const CardLevel level = cardLogic->CurCardLevel();
        SetActive(transYouRim, level == CardLevel::You);
        SetActive(transXianRim, level == CardLevel::Xian);
        const std::string lv = std::to_string(static_cast<int>(level));
        if (ResMgr* res = ResMgr::Instance()) {
            if (imgLevelRim) res->SetSpriteHelp(imgLevelRim, "CardBeiJing" + lv);
            if (imgCardTypeBkg) res->SetSpriteHelp(imgCardTypeBkg, "CardType_" + lv);
            const auto& skill = cardLogic->CardSkill();
            auto row = skill ? ConfigDataMgr::GetCardSkillItemDataById(skill->SkillId()) : nullptr;
            // A skill without a row or an icon leaves the icon image as it was.
            if (row && imgSkillIcon && !row->IconAsset.AssetGUID().empty())
                res->SetSpriteHelp(imgSkillIcon, &row->IconAsset, {});
        }
        // Takes off the grey that the slot may have kept from a card whose power had fallen to 0.
        RefreshGrayMaterial(false);
        RefreshShowAnimator(useScope);
    } else {
        SetActive(transEmptyMask, true);
        SetActive(imgEmptyMaskHuiTiao, true);
        SetActive(transCardInfo, false);
        // Stays null for scopes whose empty place has no words; the text is then cleared instead
        // of keeping an older one.
        const char* key = nullptr;
        switch (useScope) {
            case CardUseScope::None:
            case CardUseScope::LibPack:
                SetActive(imgPowerValue, false);
                key = kEmptyKey;
                break;
            case CardUseScope::LibAddSlot:
                // This scope's empty place is the offer to buy more slots, so it shows that mask
                // in place of a label.
                SetActive(transMoreSlotMask, true);
                break;
            case CardUseScope::MergeUp:
                key = kMergeUpEmptyKey;
                break;
            case CardUseScope::ChoosedToBattle:
                key = kDeckEmptyKey;
                break;
            case CardUseScope::EnemyOnBattle:
            case CardUseScope::SelfOnBattle:
                // Empty places on the battle grid stay bare, without the strip that carries the
                // label.
                SetActive(imgEmptyMaskHuiTiao, false);
                break;
            case CardUseScope::SelfOnPack:
                key = kHandEmptyKey;
                break;
            default:
                break;
        }
        SetText(txtEmptyMaskInfo, key ? GameText::GS(key) : std::string());
    }
}

// Cuts the fraction off, so 7.5 shows as 7; values that come through SetViewPowerValue are whole
// already.
void MiniCardSlotUI::OnPowerValue(float tmpPV) {
    SetText(txtPowerValue, std::to_string(static_cast<long long>(tmpPV)));
}

// Moves the shown power to a new value. The difference appears at once, while the power text keeps
// the old number until the animation event calls OnPVChangeOver.
void MiniCardSlotUI::SetViewPowerValue(float value) {
    try {
        // Rounds up and stops at 0, so a card with any power left shows at least 1. From 7, a
        // value of 4.2 becomes 5 and the difference shown is -2; a value of -3 becomes 0 and shows
        // -7.
        const float now = std::max(0.0f, std::ceil(value));
        const float difference = now - viewPowerValue;
        viewPowerValue = now;
        if (difference != 0) {
            const long long shown = static_cast<long long>(difference);
            // to_string writes the minus sign itself, so just a gain needs its sign added.
            SetText(txtChangePVValueInfo, (shown > 0 ? "+" : "") + std::to_string(shown));
            SetActive(txtChangePVValueInfo, true);
            if (pvChangeAnimator) pvChangeAnimator->Play("ChangePV", 0, 0);
        }
        // The grey look follows the new value at once, without waiting for the animation. isInGray
        // limits the material change to the moment power reaches 0 or rises above it again.
        if (now > 0 && isInGray) RefreshGrayMaterial(false);
        if (now <= 0 && !isInGray) RefreshGrayMaterial(true);
    } catch (const std::exception& e) {
        engine::Log::Debug(std::string("MiniCardSlotUI: the shown power kept its value: ") + e.what());
    }
}

// Greys the images of the card or, with a null material, takes the grey off. The flag is stored
// even when no ResMgr exists and the material stays null.
void MiniCardSlotUI::RefreshGrayMaterial(bool isDead) {
    isInGray = isDead;
    ResMgr* res = ResMgr::Instance();
    auto gray = isDead && res ? res->GetMaterial("Gray") : nullptr;
    for (engine::Image* image : {imgLevelRim, imgPowerValue, imgRoleIcon, imgSkillIcon, imgCardTypeBkg})
        if (image) image->SetMaterial(gray);
}

void MiniCardSlotUI::SetEffectRimState(bool tmpValue) {
    SetActive(transEffectRim, tmpValue);
}

// Shows one of six effects for half a second. effectScope 0 stands for the single card, 1 for all
// and 2 for the column; isReinforce chooses between strengthening and weakening. Another number
// does nothing.
void MiniCardSlotUI::ShowBuffEffect(int effectScope, bool isReinforce) {
    engine::RectTransform* effect = nullptr;
    switch (effectScope) {
        case 0:
            effect = isReinforce ? transMonoReinforceEffect : transMonoWeakenEffect;
            break;
        case 1:
            effect = isReinforce ? transAllReinforceEffect : transAllWeakenEffect;
            break;
        case 2:
            effect = isReinforce ? transColumnReinforceEffect : transColumnWeakenEffect;
            break;
        default:
            return;
    }
    if (!effect) return;
    SetActive(effect, true);
    // The slot may be destroyed within the half second, so the timer holds a Ref and checks it
    // before hiding the effect.
    engine::Ref<engine::RectTransform> shown(effect);
    engine::DOVirtual::DelayedCall(
        0.5f,
        [shown] {
            if (engine::RectTransform* e = shown.Get()) e->gameObject()->SetActive(false);
        },
        true);
}

// Runs after the player has agreed. The slot count is checked again here, since it may have
// changed while the question was open.
void MiniCardSlotUI::BuySlots() {
    auto account = GeneralInfoLogic::Instance();
    // Full: nothing is charged.
    if (account->CardSlotCount() >= GeneralInfoLogic::kMaxCardSlotCount) {
        Tip(kSlotsFullKey);
        return;
    }
    // Holding exactly kSlotPrice is enough.
    if (account->XianShiCount() < kSlotPrice) {
        Tip(kNoStonesKey);
        return;
    }
    // Hands the purchase on as a message with the number of slots to add; neither the stones nor
    // the slot count is changed in this method.
    Post("CardLibRefreshCards",
         std::any(UpdateCardLibPara().SetIsAddEmptySlot(true).SetAddCardSlotCount(kSlotsPerPurchase)));
}

// What a tap means depends on useScope alone; scopes without a case just play the sound. The
// callbacks capture self, a Ref, because the answer may come when the slot no longer exists.
void MiniCardSlotUI::OnClick() {
    PlaySound(LibSounds::NormalButton);
    engine::Ref<MiniCardSlotUI> self(this);
    switch (useScope) {
        case CardUseScope::LibPack:
            if (cardLogic)
                OpenFullView(ShowFullCardInfoPara()
                                 .SetCurCardLogic(cardLogic)
                                 .SetCurUseScope(CardUseScope::LibPack)
                                 .SetAniType(AniType::FadeIn));
            else
                Tip(kNoCardTipKey);
            break;
        case CardUseScope::LibAddSlot:
            // Both refusals come before the question, so the player isn't asked to agree to a
            // purchase that can't go ahead.
            if (!CardNetworkReachable()) {
                Tip(kNoNetworkKey);
                break;
            }
            if (GeneralInfoLogic::Instance()->CardSlotCount() >= GeneralInfoLogic::kMaxCardSlotCount) {
                Tip(kSlotsFullKey);
                break;
            }
            ConfirmPanel::Ask(GameText::GS(kBuySlotsKey), [self] {
                if (MiniCardSlotUI* slot = self.Get()) slot->BuySlots();
            });
            break;
        case CardUseScope::MergeUp:
            if (cardLogic) {
                // A tap on a filled merge place takes its card out again. The slot empties itself
                // when the callback runs, whichever answer it gets.
                Post("CardLibUpdateMergeCards",
                     std::any(UpdateCardsPara().SetIsAdd(false).SetCarLogic(cardLogic).SetUpdateCallBack(
                         [self](bool) {
                             if (MiniCardSlotUI* slot = self.Get())
                                 slot->RefreshCardUI(nullptr, false, false, false);
                         })));
            } else {
                Tip(kPickFromBelowKey);
            }
            break;
        case CardUseScope::MergeDown:
            if (!cardLogic) {
                Tip(kNoCardTipKey);
            } else if (isChoosed) {
                Tip(kAlreadyChosenKey);
            } else {
                // Held by the callback itself, so the confirm button acts on the card that was
                // opened even if the slot is redrawn with another in the meantime.
                std::shared_ptr<CardLogic> card = cardLogic;
                OpenFullView(
                    ShowFullCardInfoPara()
                        .SetCurCardLogic(card)
                        .SetCurUseScope(CardUseScope::MergeDown)
                        .SetAniType(AniType::FadeIn)
                        .SetConfirmAction([self, card] {
                            Post(
                                "CardLibUpdateMergeCards",
                                std::any(UpdateCardsPara().SetIsAdd(true).SetCarLogic(card).SetUpdateCallBack(
                                    [self](bool) {
                                        // The card stays in the list below and is marked, so the
                                        // next tap on it gets the tip instead of the view.
                                        if (MiniCardSlotUI* slot = self.Get()) slot->SetIsChoosed(true);
                                    })));
                        }));
            }
            break;
        case CardUseScope::MergeOver:
            // A tap on the finished card resets the merge page for another round; an empty place
            // has nothing to reset.
            if (cardLogic) {
                Tip(kMergeOverKey);
                Post("CardLibResetMergeCardPage");
            }
            break;
        case CardUseScope::ChooseToBattle: {
            std::shared_ptr<CardLogic> card = cardLogic;
            // Copied along with the card, so the message names the place that was tapped even if
            // the slot gets another number before the player confirms.
            const int id = slotId;
            OpenFullView(ShowFullCardInfoPara()
                             .SetCurCardLogic(card)
                             .SetCurUseScope(CardUseScope::ChooseToBattle)
                             .SetAniType(AniType::FadeIn)
                             .SetConfirmAction([self, card, id] {
                                 Post("ChooseCardPanelUpdateChooseCardSlots",
                                      std::any(UpdateCardsPara()
                                                   .SetIsAdd(true)
                                                   .SetSlotID(id)
                                                   .SetCarLogic(card)
                                                   .SetUpdateCallBack([self](bool accepted) {
                                                       MiniCardSlotUI* slot = self.Get();
                                                       if (!slot) return;
                                                       // An accepted card goes into the deck, so its place
                                                       // among the cards to choose from disappears.
                                                       if (accepted)
                                                           slot->SetActive(slot->gameObject(), false);
                                                       slot->SetIsChoosed(true);
                                                   })));
                             }));
            break;
        }
        case CardUseScope::ChoosedToBattle:
            // Tapping a card in the deck takes it out. No callback goes with the message, so this
            // slot changes nothing on itself.
            if (cardLogic)
                Post("ChooseCardPanelUpdateChooseCardSlots",
                     std::any(UpdateCardsPara().SetIsAdd(false).SetSlotID(slotId).SetCarLogic(cardLogic)));
            else
                Tip(kDeckSlotEmptyTipKey);
            break;
        // The battle decides what a tap on its slots does (CardBattle): the hand, the player's grid and
        // the opponent's grid each report the tap with the slot's place.
        case CardUseScope::SelfOnPack:
            Post("CardBattlePanelTapHand", std::any(slotId));
            break;
        case CardUseScope::SelfOnBattle:
            Post("CardBattlePanelTapOwnSlot", std::any(slotId));
            break;
        case CardUseScope::EnemyOnBattle:
            Post("CardBattlePanelTapEnemySlot", std::any(slotId));
            break;
        default:
            break;
    }
}

}  // namespace Halvoran

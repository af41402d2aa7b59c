// What the character window's interaction buttons do with another character.
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/game/LiveForm.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/character/AttributeWnd.h"
#include "game/character/CharacterMgr.h"
#include "game/character/PartnerLogic.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/items/AirBag.h"
#include "game/items/ItemInfo.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/player/PlayerLogic.h"
#include "game/social/ShuangXiu.h"
#include "game/social/TalkPanel.h"

namespace Halvoran {
namespace {

using Config::RelationshipType;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using namespace BagCommon;
using Args = std::vector<CorvaneUtility::Runtime::RuntimeUtilities::Text::Arg>;

// These are keys into the text table, not text to show. Keys whose text takes values go through
// Filled, the others through GameText::GS.
constexpr const char* kFightDeadlyKey = "[AttributeWnd.Other.d73ebd9669b24d8da59ddb28ec5d686d]";
constexpr const char* kFightKey = "[AttributeWnd.Other.67bc72a5a9dad7acb9700302a419d46f]";
constexpr const char* kNoTalkKey = "[AttributeWnd.Other.41308c4874ac6b7420bb3e010b9696d6]";
constexpr const char* kShuangXiuCdKey = "[AttributeWnd.Other.efb75dbe4aae2fa992d096b96e8a9526]";
constexpr const char* kMournKey = "[AttributeWnd.Other.4de5371c20babad1c05d55ab488a30e0]";
constexpr const char* kMournPoorKey = "[AttributeWnd.Other.3ae5364533b56e8ffd689dc7bffee5b0]";
constexpr const char* kNoLunDaoKey = "[AttributeWnd.Other.be86cf415a3f3b3ac35a0036f2d2d567]";
constexpr const char* kLunDaoKey = "[AttributeWnd.Other.2e49c0bb7902673e3a0b9b5734dc8ac1]";
constexpr const char* kMasterWeakerKey = "[AttributeWnd.Other.1259b5a1565b75d7647ff94e4e41c7d5]";
constexpr const char* kMasterFavorKey = "[AttributeWnd.Other.8304039cf3c50a9056de83a8ac9801cb]";
constexpr const char* kBrotherFavorKey = "[AttributeWnd.Other.750dd93c3ea688d47a4123e43c323002]";
constexpr const char* kApprenticeStrongerKey = "[AttributeWnd.Other.de087d24da47e44d223c974eb5a51e50]";
constexpr const char* kApprenticeFavorKey = "[AttributeWnd.Other.99813c98d5b2566de7ea32ca8b0f4dce]";
constexpr const char* kDislikeKey = "[AttributeWnd.Other.9b765423dc247786ca4ac8e518906ff3]";
constexpr const char* kBreakAskKey = "[AttributeWnd.Other.70a3d28dde2f53e650ac967c518f5586]";
constexpr const char* kBrokenKey = "[AttributeWnd.Other.0d2d5b679a077d6fcecd9c0e6901ec88]";
constexpr const char* kBreakLabelKey = "[AttributeWnd.Other.50ec697b5452372290e02bcadb729947]";
constexpr const char* kBloodBreakAskKey = "[AttributeWnd.Other.0a26ad8245741b450ac9b694c51b3c38]";
constexpr const char* kBloodAskKey = "[AttributeWnd.Other.60cf12c36d0ec5b77680bcedc4f8caa1]";
constexpr const char* kBloodHasPartnerKey = "[AttributeWnd.Other.7d6fbab281f872f2c08d350d0265782d]";
constexpr const char* kBloodSameSexKey = "[AttributeWnd.Other.8c2122476bd09042183881808cb40e1c]";
constexpr const char* kBloodFavorKey = "[AttributeWnd.Other.d286a0ad4a4a6b9176301e228bfbfc6c]";
constexpr const char* kBloodFormedKey = "[AttributeWnd.Other.f279535eddfe7a5248b24a0cc5987e8c]";
constexpr const char* kBloodOfferKey = "[AttributeWnd.Other.5e11385a9da1b5bcee29cc5f1ec0a86e]";
constexpr const char* kBloodBreakLabelKey = "[AttributeWnd.Other.0c79382d5ec2e364412635c7f5730ee5]";
constexpr const char* kShuangXiuAskKey = "[AttributeWnd.Other.d907d1da71e937a1420a7b5cdfd7dce8]";
constexpr const char* kShuangXiuDoneKey = "[AttributeWnd.Other.c638f37ad399ee106091fa0ee1383eab]";
// What stands in until fights exist.

std::string Filled(const char* key, const Args& args) {
    // Fixes the text group to this window, so callers pass just the key and its values.
    return GameText::Format("AttributeWnd", key, args);
}

// Two offer labels are kept because they are used at different moments: offerOnPage when
// SetRelationButtons lays out the buttons, offer when a bond has just been broken through the
// dialog.
struct RelationText {
    RelationshipType type;
    const char* formAsk;
    const char* formed;
    const char* offer;
    const char* offerOnPage;
};

// Dialog and toast of forming each relationship, and the offer labels of its button.
const RelationText* TextsOf(RelationshipType type) {
    // The table is static so that the returned pointer stays valid after the call. ConfirmRelation
    // captures it in an answer that may run much later. The Partner entry has no question and no
    // toast of its own, since ConfirmBloodDeed uses separate keys; only its offer labels matter.
    static const RelationText texts[] = {
        {RelationshipType::Master, "[AttributeWnd.Other.abde44e17cdb931ff62aa05572a37e2d]",
         "[AttributeWnd.Other.c904744f5ae9453f0ac502916411ba93]",
         "[AttributeWnd.Other.94ce638ef86105a8562542665d925212]",
         "[AttributeWnd.94ce638ef86105a8562542665d925212]"},
        {RelationshipType::Brother, "[AttributeWnd.Other.3a0df8198a674c19d0eabfa20945d6e2]",
         "[AttributeWnd.Other.30a5eb65408ecce730ffae4e03337dd1]",
         "[AttributeWnd.Other.29a01c005549f611199c17cab9c0dd32]",
         "[AttributeWnd.29a01c005549f611199c17cab9c0dd32]"},
        {RelationshipType::Apprentice, "[AttributeWnd.Other.a204aef45e72f081a2b6e5e7ea66c2e0]",
         "[AttributeWnd.Other.1768f5b7c6ebd992c097929fd6a514ec]",
         "[AttributeWnd.Other.edd9ad10a42637fbdbee79b2f6dd13ce]",
         "[AttributeWnd.edd9ad10a42637fbdbee79b2f6dd13ce]"},
        {RelationshipType::Partner, "", "", kBloodOfferKey,
         "[AttributeWnd.5e11385a9da1b5bcee29cc5f1ec0a86e]"},
    };
    for (const auto& t : texts)
        if (t.type == type) return &t;
    // Types that have no contract button, such as Friend or None, end here, so callers with an
    // arbitrary type must test for null.
    return nullptr;
}

// Looks for the very same object, not for an equal name or id. A missing list counts as an empty
// one, so callers can pass the player's list on without testing it.
bool Holds(CharacterLogic::CharacterList* list, const CharacterLogic* c) {
    if (!list) return false;
    for (const auto& other : *list)
        if (other.get() == c) return true;
    return false;
}

// Gives null both for a null character and for one that is not a partner-model character, so one
// test in a handler covers both cases. The result does not own the object; the shared_ptr it came
// from has to stay alive while it is used.
PartnerLogic* AsPartner(const std::shared_ptr<CharacterLogic>& c) {
    return dynamic_cast<PartnerLogic*>(c.get());
}

}  // namespace

// Sets the buttons that depend on the character's state: conclusion, dual cultivation and the look
// of the fight button. Without a character the first two are hidden and the fight button gets its
// ordinary look.
void AttributeWnd::SetSpecialStates() {
    const std::shared_ptr<CharacterLogic>& c = curCharacter;
    PartnerLogic* partner = AsPartner(c);
    // Also stands for "there is a character": the tests below put it first, so c is not
    // dereferenced when it is null.
    const bool alive = c && !c->IsDead();
    // A character that is not a partner-model one counts as unrelated, which hides the conclusion
    // button.
    const RelationshipType kind = partner ? partner->GetRelationshipWithPlayer() : RelationshipType::None;
    SetActive(m_ConclusionButton, alive && kind != RelationshipType::None &&
                                      kind != RelationshipType::Father && kind != RelationshipType::Mother);
    SetActive(m_ShuangxiuButton, alive && c->RelationshipType() == RelationshipType::Partner);
    // This one flag picks both the icon and the label, so the two always match. Characters without
    // favour are never deadly.
    const bool deadly = partner && partner->Favorability() < kFightFavor;
    if (ResMgr* res = ResMgr::Instance())
        res->SetSpriteHelp(m_FightIconImage, std::string(deadly ? "SiDou" : "XuanZhan"));
    SetText(m_FightText, GameText::GS(deadly ? kFightDeadlyKey : kFightKey));
}

// The one place that ties a contract type to its button. Types without a button give null.
engine::Button* AttributeWnd::RelationButton(RelationshipType type) const {
    switch (type) {
        case RelationshipType::Brother:
            return m_SwornButton;
        case RelationshipType::Partner:
            return m_BloodDeedButton;
        case RelationshipType::Apprentice:
            return m_ShoutuButton;
        case RelationshipType::Master:
            return m_BaishiButton;
        default:
            return nullptr;
    }
}

// Writes the label of the button that RelationButton returns for the same type; other types are
// ignored.
void AttributeWnd::SetRelationLabel(RelationshipType type, const std::string& label) {
    switch (type) {
        case RelationshipType::Brother:
            SetText(m_SwornText, label);
            break;
        case RelationshipType::Partner:
            SetText(m_BloodDeedText, label);
            break;
        case RelationshipType::Apprentice:
            SetText(m_ShoutuText, label);
            break;
        case RelationshipType::Master:
            SetText(m_BaishiText, label);
            break;
        default:
            break;
    }
}

// Lays out the contract page in one of two ways. With a contract, just the button of that bond
// stays and offers to break it; without one, all four are shown with their offers.
void AttributeWnd::SetRelationButtons() {
    static const RelationshipType order[] = {RelationshipType::Brother, RelationshipType::Partner,
                                             RelationshipType::Apprentice, RelationshipType::Master};
    PartnerLogic* partner = AsPartner(curCharacter);
    // The cast comes first because the contract can only be asked of a partner-model character;
    // the player's own page never counts as contracted.
    const bool contracted = partner && !IsShowingPlayer() &&
                            partner->GetContractRelationshipWithPlayer() != RelationshipType::None;
    for (RelationshipType type : order) {
        if (contracted) {
            // The contract is detected through GetContractRelationshipWithPlayer, but the button
            // is chosen by RelationshipType. Both have to name the same bond, otherwise no button
            // matches and all four are hidden.
            const bool own = curCharacter->RelationshipType() == type;
            SetActive(RelationButton(type), own);
            if (own)
                SetRelationLabel(type, GameText::GS(type == RelationshipType::Partner
                                                        ? "[AttributeWnd.0c79382d5ec2e364412635c7f5730ee5]"
                                                        : "[AttributeWnd.50ec697b5452372290e02bcadb729947]"));
        } else {
            SetActive(RelationButton(type), true);
            // The lookup result is used without a null test, which holds because every type in the
            // order list has an entry in the table. A type added to one must be added to the
            // other.
            SetRelationLabel(type, GameText::GS(TextsOf(type)->offerOnPage));
        }
    }
}

// Fades the old page out, swaps the pages when that is done, then fades the new one in. From 0 to
// 1, page 0 fades for half a second, page 1 is then the one active page and fades in for another
// half.
void AttributeWnd::ChangePage(int from, int to) {
    // Both numbers index three-element arrays, so anything outside 0 to 2 is dropped before it is
    // used.
    if (from < 0 || from > 2 || to < 0 || to > 2) return;
    // The tween holds a weak pointer so that it does not keep a closed window alive; the callback
    // looks the form up again and stops if it is gone.
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::DOFade(m_PageGroups[from], 0, kPageFadeSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, to] {
            auto form = LiveForm<AttributeWnd>(self);
            if (!form) return;
            // The target has to be active before its fade starts, or the fade would run on a page
            // nobody sees. Switching the others off in the same loop keeps one page active at a
            // time.
            for (int i = 0; i < 3; ++i) form->SetActive(form->m_PageRects[i], i == to);
            form->curPage = to;
            engine::DOFade(form->m_PageGroups[to], 1, kPageFadeSeconds).SetEase(engine::Ease::Linear);
        });
}

// Opens the talk form while the partner has talks left, otherwise tells how long to wait. The
// number of talks is only read here, not lowered.
void AttributeWnd::OnTalk() {
    PartnerLogic* partner = AsPartner(curCharacter);
    if (!partner) return;
    if (partner->CanTalkTimes() < 1) {
        // The dead have a cooldown of their own, so the waiting time in the message depends on
        // whether the partner is alive.
        Toast(Filled(kNoTalkKey,
                     {partner->Name(), partner->IsDead() ? partner->DeathTalkCd() : partner->TalkCd()}));
    } else if (CoreHotFix::UI) {
        TalkPanelPara para;
        // Rows are picked for the partner's own favour.
        para.SetLeftRole(PlayerLogic::Current())
            .SetRightRole(curCharacter)
            .SetFavor(partner->Favorability())
            .SetIsDead(partner->IsDead());
        // The parameters are copied into the std::any, so the talk form does not depend on this
        // local object.
        CoreHotFix::UI->Open<TalkPanel>(OpenMode::Cover, std::any(para));
    }
    // Reached after a refusal as well as after opening the form, so the shown favour is brought up
    // to date either way.
    RefreshFavourText();
}

// The flag and the target are static members of ItemInfo and so are shared by all items. Clearing
// the target when the mode ends keeps the character from staying behind as the receiver of a later
// gift.
void AttributeWnd::SetGiftMode(bool on) {
    ItemInfo::IsGift = on;
    if (on)
        ItemInfo::GiftTarget = curCharacter;
    else
        ItemInfo::GiftTarget.reset();
    SetActive(m_MaskRect, on);
}

// Prepares the bag before opening it: first what happens when it hides, then batch discarding off
// and the sort order, and only after that the open call and gift mode.
void AttributeWnd::OnGift() {
    // Only partner-model characters keep gift counts and favour.
    if (!AsPartner(curCharacter)) return;
    // Undoes the two locks set below, the gift button and batch discarding. It is wrapped in
    // Guarded because the bag may call it after this window is gone.
    auto done = Guarded([](AttributeWnd& w) {
        w.m_GiftButton->SetInteractable(true);
        Post("AirBagSetBatchAbandonBtnState", std::any(true));
    });
    // A std::any is read back by its exact type, so the receiver must ask for
    // std::function<void()>; the type is spelled out here to fix that.
    Post("AirBagSetBagHideOff", std::any(std::function<void()>(done)));
    Post("AirBagSetBatchAbandonBtnState", std::any(false));
    // Stays off until the callback above runs, so a second click cannot start the sequence again
    // while the bag is open.
    m_GiftButton->SetInteractable(false);
    Post("AirBagChangeSort", std::any(kBagAboveOrder));
    Post("AirBagOpenBag");
    SetGiftMode(true);
}

// A click on the mask ends gift choosing. It does not enable the gift button itself; that is left
// to the callback that OnGift gave to the bag.
void AttributeWnd::OnMask() {
    AirBag* bag = CoreHotFix::UI ? CoreHotFix::UI->Get<AirBag>() : nullptr;
    // While the bag reports a change in progress the click is ignored, and mask and gift mode stay
    // as they are. Without a bag form the rest still runs, so gift mode can always be left.
    if (bag && bag->IsChanging()) return;
    Post("AirBagChangeSort", std::any(kBagBelowOrder));
    Post("AirBagHideBag");
    SetGiftMode(false);
}

void AttributeWnd::ChangeMaskState(const bool& state) {
    // An inactive window must not touch the gift state, because that state is static and would
    // affect the bag although no mask is visible.
    if (!EngineObject() || !EngineObject()->activeInHierarchy()) return;
    SetGiftMode(state);
}

// Checks the cooldown, then asks. The cost is applied only after the player agrees.
void AttributeWnd::OnShuangxiu() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || !curCharacter) return;
    if (player->ShuangXiuCd() > 0) {
        Toast(Filled(kShuangXiuCdKey, {player->ShuangXiuCd()}));
        return;
    }
    // The answer must affect the character that was asked about, even if the window shows someone
    // else by then, so the pointer is copied and captured.
    std::shared_ptr<CharacterLogic> c = curCharacter;
    ConfirmPanel::Ask(Filled(kShuangXiuAskKey, {c->Name()}), Guarded([c](AttributeWnd&) {
                          // The player is fetched again because time has passed since the click
                          // and there may no longer be a current one.
                          const std::shared_ptr<PlayerLogic>& p = PlayerLogic::Current();
                          if (!p) return;
                          p->SetShuangXiuCd(kShuangXiuCd);
                          // Both sides pay the same rate on their own value: with 200 and 100, the
                          // player is set to 60 and the other to 30.
                          p->SetLifeTime(p->LifeTime() * kShuangXiuLifeRate);
                          c->SetLifeTime(c->LifeTime() * kShuangXiuLifeRate);
                          Toast(GameText::GS(kShuangXiuDoneKey));
                          if (CoreHotFix::UI) CoreHotFix::UI->Open<ShuangXiu>(OpenMode::Cover);
                      }));
}

// One button with two uses: for a dead character it mourns for money, for a living one it starts a
// battle. Mourning works for any character, the battle needs a partner-model one.
void AttributeWnd::OnBattle() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!curCharacter || !player) return;
    if (curCharacter->IsDead()) {
        // Having exactly the price is enough. With less, nothing is taken and just the refusal is
        // shown.
        if (player->Money() >= kMournCost) {
            Toast(GameText::GS(kMournKey), true);
            player->SetMoney(player->Money() - kMournCost);
        } else {
            Toast(GameText::GS(kMournPoorKey));
        }
        return;
    }
    PartnerLogic* partner = AsPartner(curCharacter);
    if (!partner) return;
    // The argument is the only thing that separates this button from OnFight, which passes false.
    partner->BattleWithPartner(true);
}

void AttributeWnd::OnFight() {
    PartnerLogic* partner = AsPartner(curCharacter);
    if (!partner) return;
    partner->BattleWithPartner(false);
}

void AttributeWnd::OnSteal() {
    if (PartnerLogic* partner = AsPartner(curCharacter)) partner->Steal();
}

// Unlike talking, the attempt is used up here: with 1 left the toast appears and the count becomes
// 0, so the next click gets the cooldown message.
void AttributeWnd::OnLundao() {
    PartnerLogic* partner = AsPartner(curCharacter);
    if (!partner) return;
    if (partner->CanLunDaoTime() < 1) {
        Toast(Filled(kNoLunDaoKey, {partner->Name(), partner->LunDaoCd()}));
        return;
    }
    Toast(Filled(kLunDaoKey, {partner->Name()}));
    partner->SetCanLunDaoTime(partner->CanLunDaoTime() - 1);
}

// Sorts a click into breaking an existing bond, asking to form a new one, or refusing with a
// reason. Master, brother and apprentice are checked before the question appears, while the
// partner bond takes its own path.
void AttributeWnd::OnRelationButton(RelationshipType type) {
    PartnerLogic* partner = AsPartner(curCharacter);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!partner || !player) return;
    if (type == RelationshipType::Partner) {
        ConfirmBloodDeed();
        return;
    }
    // The player's list for this type decides, so a bond is broken only where the player really
    // holds this character under that type.
    const bool already = Holds(player->GetCharactersByRelationshipType(type), partner);
    if (already) {
        ConfirmRelation(type, true);
        return;
    }
    const float favour = partner->Favorability();
    const bool liked = favour >= kRelationFavor;
    switch (type) {
        case RelationshipType::Master:
            // A master must have at least as much experience as the player; equal is enough. The
            // message names low favour first and the experience only when the favour is
            // sufficient.
            if (liked && partner->Exp() >= player->Exp())
                ConfirmRelation(type, false);
            else
                Toast(GameText::GS(liked ? kMasterWeakerKey : kMasterFavorKey), true);
            break;
        case RelationshipType::Brother:
            if (liked)
                ConfirmRelation(type, false);
            else
                Toast(GameText::GS(kBrotherFavorKey), true);
            break;
        case RelationshipType::Apprentice:
            // The mirror of the master test: the apprentice may have at most the player's
            // experience. With equal experience both roles are possible.
            if (liked && partner->Exp() <= player->Exp()) {
                ConfirmRelation(type, false);
            } else if (liked) {
                Toast(GameText::GS(kApprenticeStrongerKey), true);
                // Even a willing character loses favour over an unfitting request. From 10 it is
                // set to 8, which is below kRelationFavor, so the next click is refused for favour
                // instead.
                partner->SetFavorability(partner->Favorability() - 2);
            } else {
                partner->SetFavorability(partner->Favorability() - 2);
                Toast(GameText::GS(kApprenticeFavorKey), true);
                // Read again after the change, since the earlier local still holds the old favour.
                const float now = partner->Favorability();
                // Fires when whole-number favour drops below zero in steps of 2: 1 becomes -1 and
                // 0 becomes -2. The next refusal gives -3 or -4 and stays silent, so the message
                // is not repeated. The comparison is exact, so a fractional value such as -1.5
                // does not trigger it.
                if (now == -2.0f || now == -1.0f) Toast(GameText::GS(kDislikeKey), true);
            }
            break;
        default:
            break;
    }
}

// Asks first and does all changes in the answer: buttons, the relationship lists, then the
// character's own type and the toast. Types without an entry in the table are ignored.
void AttributeWnd::ConfirmRelation(RelationshipType type, bool isBreak) {
    const RelationText* texts = TextsOf(type);
    if (!texts || !curCharacter) return;
    const std::string name = curCharacter->Name();
    // The text for brothers is filled without a name, while the other questions take the
    // character's name.
    const std::string ask = isBreak                             ? Filled(kBreakAskKey, {name})
                            : type == RelationshipType::Brother ? Filled(texts->formAsk, {})
                                                                : Filled(texts->formAsk, {name});
    std::shared_ptr<CharacterLogic> c = curCharacter;
    ConfirmPanel::Ask(
        ask, Guarded([type, isBreak, c, texts, name](AttributeWnd& w) {
            // Breaking brings all four buttons back. Forming hides all four, and the line after
            // the label shows the chosen one again as the way to break the bond.
            for (RelationshipType each : {RelationshipType::Master, RelationshipType::Brother,
                                          RelationshipType::Partner, RelationshipType::Apprentice})
                w.SetActive(w.RelationButton(each), isBreak);
            w.SetRelationLabel(type, GameText::GS(isBreak ? texts->offer : kBreakLabelKey));
            w.SetActive(w.RelationButton(type), true);
            const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
            auto* partner = AsPartner(c);
            if (player) {
                if (isBreak) {
                    // Removes the bond only if the player has an entry of this type. The character
                    // is added as a friend in either case, so the two stay acquainted.
                    if (player->GotRelationship().find(type) != player->GotRelationship().end())
                        player->RemoveRelationship(c, type);
                    CharacterMgr::AddRelationship(c, player, RelationshipType::Friend, false, {}, false);
                } else {
                    // The old relationship is taken out before the new one goes in, so the
                    // character is not listed under both. A character that is not a partner-model
                    // one falls back to its own type.
                    player->RemoveRelationship(
                        c, partner ? partner->GetRelationshipWithPlayer() : c->RelationshipType());
                    CharacterMgr::AddRelationship(c, player, type, false, {}, false);
                }
            }
            // Has to come after the list changes: the removal above may read this type to find the
            // old relationship, and an early change would make it look under the new one.
            c->SetRelationshipType(isBreak ? RelationshipType::Friend : type);
            Toast(Filled(isBreak ? kBrokenKey : texts->formed, {name}), true);
        }));
}

// Breaks the bond if the player already holds this character as partner, otherwise asks to form
// it. The conditions for forming are tested after the player agrees, so they reflect the state at
// the answer and not at the click.
void AttributeWnd::ConfirmBloodDeed() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    std::shared_ptr<CharacterLogic> c = curCharacter;
    PartnerLogic* partner = AsPartner(c);
    if (!player || !partner) return;
    if (Holds(player->GetCharactersByRelationshipType(RelationshipType::Partner), partner)) {
        ConfirmPanel::Ask(GameText::GS(kBloodBreakAskKey), Guarded([c](AttributeWnd& w) {
                              // Puts the page back to its uncontracted look by hand: the offer
                              // label, the three other contract buttons shown and dual cultivation
                              // hidden. The forming branch below does the reverse, so a change to
                              // one belongs in the other.
                              w.SetText(w.m_BloodDeedText, GameText::GS(kBloodOfferKey));
                              w.SetActive(w.m_BaishiButton, true);
                              w.SetActive(w.m_SwornButton, true);
                              w.SetActive(w.m_ShoutuButton, true);
                              w.SetActive(w.m_ShuangxiuButton, false);
                              if (auto* p = AsPartner(c)) p->GetOffTheContract(PlayerLogic::Current());
                          }));
        return;
    }
    ConfirmPanel::Ask(
        GameText::GS(kBloodAskKey), Guarded([c](AttributeWnd& w) {
            const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
            auto* p = AsPartner(c);
            if (!player || !p) return;
            auto* partners = player->GetCharactersByRelationshipType(RelationshipType::Partner);
            // Looks at the first entry of the list alone, and a dead partner there does not stand
            // in the way of a new bond. The refusals are tested in order, so just the first one
            // that applies is shown.
            if (partners && !partners->empty() && partners->front() && !partners->front()->IsDead()) {
                Toast(GameText::GS(kBloodHasPartnerKey));
            } else if (p->CharacterSex() == player->CharacterSex()) {
                Toast(GameText::GS(kBloodSameSexKey));
            } else if (p->Favorability() < kRelationFavor) {
                // The same inclusive limit as for the other bonds: favour of exactly 10 passes. No
                // favour is lost by asking here.
                Toast(GameText::GS(kBloodFavorKey));
            } else {
                w.SetText(w.m_BloodDeedText, GameText::GS(kBloodBreakLabelKey));
                // The partner's own method makes the bond, so this path does not go through
                // CharacterMgr::AddRelationship as ConfirmRelation does.
                p->Contract(player, RelationshipType::Partner);
                // Dual cultivation needs a living character of type Partner, so it becomes
                // available right here without a new pass through SetSpecialStates.
                w.SetActive(w.m_ShuangxiuButton, true);
                w.SetActive(w.m_BaishiButton, false);
                w.SetActive(w.m_SwornButton, false);
                w.SetActive(w.m_ShoutuButton, false);
                Toast(Filled(kBloodFormedKey, {p->Name()}), true);
            }
        }));
}

}  // namespace Halvoran

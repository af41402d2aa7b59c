/*
 * Drives the detail panel of one item: Show stores the item in curLogic, fills the texts and lets
 * SetBtnState pick the buttons for its type, and the click handlers then act on that stored item.
 * Abandoning, using and giving refuse an item that is on sale, then usually ask through a dialog,
 * so the real work runs later in callbacks. Those callbacks own the item through a shared pointer
 * and test a guard token before touching the panel, which may be destroyed by then. Changes to the
 * bag are announced with posted messages. Gift mode and its receiver are static, so they are
 * shared by every instance of the panel.
 */
#include "game/items/ItemInfo.h"

#include <cmath>
#include <exception>
#include <sstream>
#include <string>
#include <unordered_map>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/GiftData.h"
#include "config/tables/SamsaraConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "game/archery/BowFragEventController.h"
#include "game/character/PartnerLogic.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/cultivation/SamsaraLogic.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/home/ElixirLogic.h"
#include "game/home/HerbLogic.h"
#include "game/items/BatchUsePanel.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/ItemEnum.h"
#include "game/items/ItemLogic.h"
#include "game/items/MaterialLogic.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/mainui/ProcessAni.h"
#include "game/mainui/ProcessPara.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardBoxLogic.h"
#include "game/rewards/RewardBoxTip.h"
#include "game/rewards/RewardInfoPara.h"

namespace Halvoran {

bool ItemInfo::IsGift = false;
// Held weakly, so the panel does not keep the character alive; Give locks it and must cope with a
// character that is gone.
std::weak_ptr<CharacterLogic> ItemInfo::GiftTarget;

namespace {

using Config::ItemType;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using namespace BagCommon;

// These keys are handed to GameText as they stand, so a key and its entry in the text data have to
// change together.
constexpr const char* kSamsaraQualityKey = "[ItemInfo.73bfb144d8028a2c6261170ff4fd034f]";
constexpr const char* kCostKey = "[ItemInfo.1b45b89bb7ebfff69b0d9dc4ae6e3999]";
constexpr const char* kRefinedKey = "[ItemInfo.5bf911562bc218e9c5a8db1a6441e762]";
constexpr const char* kRefineKey = "[ItemInfo.1e2834028a1be698283aac36adc1f291]";
constexpr const char* kYearsHeadKey = "[ItemInfo.354c3e6a3139206ba4d0a1e1580a7d2f]";
constexpr const char* kYearsTailKey = "[ItemInfo.465260fe80b0c3338d06194bb7a94446]";
constexpr const char* kOnSaleAbandonKey = "[ItemInfo.8c91d10d18155777412eec6ba648d544]";
constexpr const char* kAbandonAskKey = "[ItemInfo.a46e3844c74283ea9f05d2692e6d2067]";
constexpr const char* kOnSaleUseKey = "[ItemInfo.3d95d555c085e6deff115d0ac27a786b]";
constexpr const char* kOpenBoxKey = "[ItemInfo.0946b5f16d9c2960d0b0e2feb892db90]";
constexpr const char* kCannotLearnKey = "[ItemInfo.8823fba7d0a07ec8ee404bc6b75d04b1]";
constexpr const char* kLearnAskKey = "[ItemInfo.8f8c9947939a9d3f774ae9846e3fb61d]";
constexpr const char* kUseAskKey = "[ItemInfo.0fd981f240b9f5814fe478d649ee438c]";
constexpr const char* kNoSlotKey = "[ItemInfo.4f1a6f65d97931a5e1bea3ff5ec55d51]";
constexpr const char* kBoxEmptyKey = "[ItemInfo.ad0e1119c53cc4fd0b3c7e8301b8742d]";
constexpr const char* kOnSaleGiveKey = "[ItemInfo.a1114f7eb4f86653e289392d58da6a7d]";
constexpr const char* kNoGiftsKey = "[ItemInfo.8bc4789874472a5e36a6d35c41714084]";
constexpr const char* kGiveAskKey = "[ItemInfo.45636dff4137e51eeec561210a99ce2f]";
constexpr const char* kGiftLikedKey = "[ItemInfo.d9a4b891aff54ad76b2cb17c3575b645]";
constexpr const char* kGiftNoFavourKey = "[ItemInfo.e3f97c668c43ef7b19cc6c4e990ba6bd]";
constexpr const char* kRebirthAskKey = "[ItemInfo.b850536b075a7df8ca6d435307e98e36]";
constexpr const char* kRebirthNotYetKey = "[ItemInfo.bf1bff6e76600a9da073b1c44b01823c]";
constexpr const char* kSamsaraTimeKey = "[ItemInfo.ceb26888c3b60aec6e841fed022ecdde]";
constexpr const char* kSamsaraReadyKey = "[ItemInfo.1ec96cda2a2ab5400e6bf6032765003b]";
// The items whose refining the home has no room for.
constexpr int32_t kNoRefineFirstId = 49;
// Both ends belong to the range: ids 49 and 69 get no refine button, 48 and 70 can.
constexpr int32_t kNoRefineLastId = 69;
constexpr float kDescWidth = 400;

// Stores the component in the field and reports success. A missing child and a child without the
// component end the same way: null field, one logged error, false.
template <typename C>
bool Child(engine::GameObject* go, const char* path, C*& field) {
    engine::GameObject* child = go->Find(path);
    field = child ? child->GetComponent<C>() : nullptr;
    if (!field) engine::Log::Error(std::string("ItemInfo: the panel has no ") + path);
    return field != nullptr;
}

std::string Filled(const char* key,
                   const std::vector<CorvaneUtility::Runtime::RuntimeUtilities::Text::Arg>& args) {
    return GameText::Format("ItemInfo", key, args);
}

// A value is a price factor times a table price: shown in whole coins, as the shops and the harvest tip do.
std::string WholeCoins(ItemLogic& item) {
    return CorvaneUtility::Runtime::RuntimeUtilities::Text::Format("{0:0}", item.GetEvalutionValue(false));
}

// With arts learned, fewer than the character may learn; with none, any may be learned at all.
bool CanLearnMore(PlayerLogic& player) {
    const auto learnt = static_cast<int32_t>(player.LearntXinfas().size());
    return learnt > 0 ? learnt < player.GetCanLearnXinfaCount() : player.GetCanLearnXinfaCount() > 0;
}

std::string DoubleText(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Plays the process animation and runs `finish` when it is done. Without a UI, `finish` runs at
// once, so the item is still used and only the animation is lost; an empty `finish` is allowed.
void OpenProcess(ProcessAniType type, std::function<void()> finish) {
    if (!CoreHotFix::UI) {
        if (finish) finish();
        return;
    }
    ProcessPara para;
    para.SetAniType(type).SetFinishAction(std::move(finish));
    CoreHotFix::UI->Open<ProcessAni>(OpenMode::Cover, std::any(para));
}

// A stack with units left stays with the player; only a count of zero or less removes the item.
// Call it after the use has lowered the count.
void RemoveWhenUsedUp(const std::shared_ptr<ItemLogic>& item) {
    if (item->Count() <= 0)
        if (const auto& player = PlayerLogic::Current()) player->RemoveItem(item);
}

}  // namespace

// Merges records of the same reward name by adding their counts, keeping the order of first
// appearance. A×2, B×1, A×3 becomes A×5, B×1. Null records are dropped. The sum is written into
// the first record itself, which the input list shares, so the caller's records change too. Counts
// are texts: strtod reads one that does not start with a number as 0.
ItemInfo::RecordList ItemInfo::DealRealReward(const RecordList& list) {
    RecordList merged;
    std::unordered_map<std::string, std::shared_ptr<RewardInfoPara>> byName;
    for (const auto& record : list) {
        if (!record) continue;
        auto found = byName.find(record->RewardName());
        if (found == byName.end()) {
            byName.emplace(record->RewardName(), record);
            merged.push_back(record);
            continue;
        }
        const double sum = std::strtod(found->second->Count().c_str(), nullptr) +
                           std::strtod(record->Count().c_str(), nullptr);
        found->second->SetCount(DoubleText(sum));
    }
    return merged;
}

bool ItemInfo::Init() {
    engine::GameObject* go = gameObject();
    // The chain stops at the first missing child, so one run logs a single missing path and leaves
    // the fields after it unassigned.
    const bool ok = Child(go, "Name", txtName) && Child(go, "Quality", txtQuality) &&
                    Child(go, "Description", txtDescription) && Child(go, "Abandon", btnAbandon) &&
                    Child(go, "Use", btnUse) && Child(go, "Give", btnGive) &&
                    Child(go, "Samsara", btnSamsara) && Child(go, "Samsara/Text", txtSamsara) &&
                    Child(go, "Refine", btnRefine) && Child(go, "Refine/Text", txtRefine) &&
                    Child(go, "Years", txtYears) && Child(go, "Cost", txtCost) &&
                    Child(go, "QuaRim", quaRim) && Child(go, "QuaRim/Icon", icon);
    // Reset ahead of the early return, so a panel that lacks a child also starts without an item
    // and with gift mode off.
    curLogic = nullptr;
    IsGift = false;
    if (!ok) return false;
    // Wraps a handler so that the button sound plays before the action. Taking a member function
    // pointer lets the five buttons share one wrapper.
    auto sound = [](void (ItemInfo::*action)(), ItemInfo* self) {
        return [self, action] {
            PlaySound(LibSounds::NormalButton);
            (self->*action)();
        };
    };
    btnAbandon->onClick().AddListener(sound(&ItemInfo::OnClickAbandon, this));
    btnUse->onClick().AddListener(sound(&ItemInfo::OnClickUse, this));
    btnGive->onClick().AddListener(sound(&ItemInfo::OnClickGive, this));
    btnRefine->onClick().AddListener(sound(&ItemInfo::RefineEquip, this));
    btnSamsara->onClick().AddListener(sound(&ItemInfo::SamsaraClick, this));
    SetActive(gameObject(), false);
    return true;
}

// Does nothing for a null item or when Init found no name text. Otherwise the item stays in
// curLogic, even after Hide, until another Show replaces it or a finished use clears it.
void ItemInfo::Show(const std::shared_ptr<ItemLogic>& logic) {
    if (!logic || !txtName) return;
    curLogic = logic;
    SetActive(gameObject(), true);
    SetText(txtName, logic->Name());
    SetText(txtQuality,
            ItemEnum::GetItemQualityName(logic->Quality()) + ItemEnum::GetItemName(logic->Type()));
    std::string desc;
    // The description has three sources. Samsara and herb items build theirs in GetDescription, a
    // xinfa takes the text of its quality with its name filled in, and the rest use their plain
    // Description.
    if (dynamic_cast<SamsaraLogic*>(logic.get()) || dynamic_cast<HerbLogic*>(logic.get()))
        desc = logic->GetDescription();
    else if (dynamic_cast<XinfaLogic*>(logic.get()))
        desc = FillText("ItemInfo", ConfigDataMgr::GetXinfaDescByQuality(logic->Quality()), {logic->Name()});
    else
        desc = logic->Description();
    SetText(txtDescription, desc);
    // Has to come after the texts are set, because the Samsara case replaces the quality line
    // written above.
    SetBtnState();
}

void ItemInfo::Hide() {
    if (IsDestroyed()) return;
    SetActive(gameObject(), false);
}

bool ItemInfo::IsShown() const {
    return gameObject() && gameObject()->activeSelf();
}

// The height is stored negated, so 370 gives a size delta of 400 by -370; a larger argument means
// a smaller y value.
void ItemInfo::SetDescriptionHeight(float height) {
    if (auto* rect = engine::RectTransform::Of(txtDescription->gameObject()))
        rect->SetSizeDelta({kDescWidth, -height});
}

// Sets icon, rim and buttons for the current item. The same widgets serve one item after another,
// so each case must also switch off what an earlier item may have left on. Samsara and Equip
// finish inside the switch and return, while the others break out to the common settings at the
// end.
void ItemInfo::SetBtnState() {
    if (!curLogic) return;
    ItemLogic* item = curLogic.get();
    ResMgr* res = ResMgr::Instance();
    // The Samsara icon comes from the configuration row; other items set their own icon.
    if (dynamic_cast<SamsaraLogic*>(item)) {
        auto config = ConfigDataMgr::GetSamsaraConfig();
        if (res && config) res->SetSpriteHelp(icon, &config->Icon, {});
    } else {
        curLogic->SetIconHelp(icon, {});
    }
    if (res) res->SetSpriteHelp(quaRim, RimName(static_cast<int>(item->Quality())));
    // A first setting only: the Samsara case and a refined equip below hide the give button again,
    // even in gift mode.
    SetActive(btnGive, IsGift);

    switch (item->Type()) {
        case ItemType::Samsara:
            SetActive(btnSamsara, true);
            for (engine::Component* c :
                 {static_cast<engine::Component*>(btnAbandon), static_cast<engine::Component*>(btnUse),
                  static_cast<engine::Component*>(btnGive), static_cast<engine::Component*>(btnRefine),
                  static_cast<engine::Component*>(txtYears), static_cast<engine::Component*>(txtCost)})
                SetActive(c, false);
            SetText(txtQuality, GameText::GS(kSamsaraQualityKey));
            SetDescriptionHeight(370);
            // The item's button carries the remaining time as its caption, so it is refreshed each
            // time the buttons are set.
            RefreshSamsaraTime();
            return;
        case ItemType::Equip: {
            auto* equip = dynamic_cast<EquipItemLogic*>(item);
            SetDescriptionHeight(370);
            SetActive(txtYears, false);
            SetActive(txtCost, true);
            SetText(txtCost, Filled(kCostKey, {WholeCoins(*item)}));
            const auto& player = PlayerLogic::Current();
            const bool refined = equip && equip->IsRefine();
            const bool noRoom = item->Id() >= kNoRefineFirstId && item->Id() <= kNoRefineLastId;
            // Three conditions must hold together: the id lies outside 49 to 69, gift mode is off,
            // and either the player has no HomeLogic or the equip is already refined. A refined
            // one keeps the button because RefineEquip uses the same click to undo the refining.
            SetActive(btnRefine, !noRoom && (!(player && player->HomeLogic()) || refined) && !IsGift);
            // Equips of the Buff type never get a use button, whatever their refined state.
            const bool buff = equip && equip->EquipType() == Config::EquipType::Buff;
            SetActive(btnUse, !buff && !IsGift);
            if (refined) {
                SetActive(btnGive, false);
                // A refined equip keeps its use button visible but not clickable. The other branch
                // turns it on again, since the equip shown before may have been refined.
                btnUse->SetInteractable(false);
                SetText(txtRefine, GameText::GS(kRefinedKey));
                SetColorByHtmlStr(txtRefine, "#FF5E5E");
            } else {
                btnUse->SetInteractable(true);
                SetText(txtRefine, GameText::GS(kRefineKey));
                SetColorByHtmlStr(txtRefine, "#FFFFFF");
            }
            SetActive(btnSamsara, false);
            SetActive(btnAbandon, !IsGift);
            return;
        }
        case ItemType::Herb:
        case ItemType::Elixir: {
            SetDescriptionHeight(400);
            float years = 0;
            // Only one of the two casts can supply the years for a given class; if neither
            // matches, they stay 0. The result is rounded up for display, so 3.2 shows as 4.
            if (auto* herb = dynamic_cast<HerbLogic*>(item)) years = herb->CurLv();
            if (auto* elixir = dynamic_cast<ElixirLogic*>(item)) years = elixir->Years();
            SetText(txtYears, GameText::GS(kYearsHeadKey) +
                                  std::to_string(static_cast<int64_t>(std::ceil(years))) +
                                  GameText::GS(kYearsTailKey));
            SetActive(txtYears, true);
            SetActive(txtCost, true);
            SetText(txtCost, Filled(kCostKey, {WholeCoins(*item)}));
            break;
        }
        default:
            SetDescriptionHeight(370);
            SetActive(txtYears, false);
            SetActive(txtCost, false);
            break;
    }
    // Undoes the disabled state that a refined equip shown earlier may have left on the button.
    btnUse->SetInteractable(true);
    SetActive(btnRefine, false);
    SetActive(btnSamsara, false);
    SetActive(btnAbandon, !IsGift);
    SetActive(btnUse, !IsGift);
}

void ItemInfo::OnClickAbandon() {
    if (!curLogic) return;
    if (curLogic->IsOnSale()) {
        Toast(Filled(kOnSaleAbandonKey, {curLogic->Name()}));
        return;
    }
    // Abandon does not repeat the sale check, so any other caller has to make it first.
    Abandon();
}

void ItemInfo::Abandon() {
    if (!curLogic) return;
    std::shared_ptr<ItemLogic> item = curLogic;
    // The callback owns the item through its captured copy, since curLogic may name another item
    // by the time of the answer. The removal goes ahead even if the panel is gone; only Hide needs
    // the guard. Saving comes last so that it includes the removal.
    ConfirmPanel::Ask(GameText::GS(kAbandonAskKey) + item->Name(), [this, item, guard = GuardToken()] {
        item->Abandon();
        if (const auto& player = PlayerLogic::Current()) player->RemoveItem(item);
        Post("AirBagRefreshSlotInfo");
        if (!guard.expired()) Hide();
        ProfileMgr::Instance()->Save();
    });
}

void ItemInfo::OnClickUse() {
    if (!curLogic) return;
    if (curLogic->IsOnSale()) {
        Toast(Filled(kOnSaleUseKey, {curLogic->Name()}));
        return;
    }
    Use();
}

// Picks the way of using by the item's class: reward box, xinfa, things taken singly (herb,
// elixir, equip), material. Any other class only closes the panel. The panel hides as soon as the
// dialog is requested, before the player has answered.
void ItemInfo::Use() {
    std::shared_ptr<ItemLogic> item = curLogic;
    if (!item) return;
    auto guard = GuardToken();
    // Clears the selection only if it is still the used item; another may have been shown while
    // the dialog or animation ran. The guard is tested first because reading curLogic of a
    // destroyed panel would be invalid.
    auto clearIfShown = [this, guard](const std::shared_ptr<ItemLogic>& used) {
        if (!guard.expired() && curLogic == used) curLogic = nullptr;
    };
    if (auto box = std::dynamic_pointer_cast<RewardBoxLogic>(item)) {
        // A stack opens the batch panel, which returns the number to open through OnCommit; a
        // single box needs just a yes or no.
        if (box->Count() > 1) {
            BatchUsePara para;
            para.Item = box;
            para.OnCommit = [this, guard, box](int n) {
                if (!guard.expired()) UseRewardBoxLogic(box, n, true).Forget();
            };
            if (CoreHotFix::UI) CoreHotFix::UI->Open<BatchUsePanel>(OpenMode::Cover, std::any(para));
        } else {
            ConfirmPanel::Ask(FillText("ItemInfo", GameText::GS(kOpenBoxKey) + box->Name(), {}),
                              [this, guard, box] {
                                  if (!guard.expired()) UseRewardBoxLogic(box, 1, false).Forget();
                              });
        }
        Hide();
        return;
    }
    if (auto xinfa = std::dynamic_pointer_cast<XinfaLogic>(item)) {
        const auto& player = PlayerLogic::Current();
        // Tested before the question, and the panel stays open on refusal. With 3 learnt and a
        // limit of 3 the use ends here; with a limit of 4 it goes on.
        if (player && !CanLearnMore(*player)) {
            Toast(GameText::GS(kCannotLearnKey), true);
            return;
        }
        ConfirmPanel::Ask(GameText::GS(kLearnAskKey), [xinfa, clearIfShown] {
            OpenProcess(ProcessAniType::LearnBook, [xinfa, clearIfShown] {
                xinfa->Use();
                RemoveWhenUsedUp(xinfa);
                clearIfShown(xinfa);
                Post("AirBagRefreshSlotInfo");
            });
        });
        Hide();
        return;
    }
    const bool eaten = dynamic_cast<HerbLogic*>(item.get()) || dynamic_cast<ElixirLogic*>(item.get()) ||
                       dynamic_cast<EquipItemLogic*>(item.get());
    if (eaten) {
        ConfirmPanel::Ask(Filled(kUseAskKey, {item->Name()}), [item, clearIfShown] {
            auto* attrItem = dynamic_cast<HasSameAttrItemLogic*>(item.get());
            // Slots are checked after the answer, when the bag may have changed, and before Use,
            // so a full bag costs the player nothing.
            if (attrItem && !attrItem->JudgeHasEnoughSlot()) {
                Toast(GameText::Format("ItemInfo", kNoSlotKey, {attrItem->GetNeedCount()}));
                return;
            }
            OpenProcess(ProcessAniType::Eat, [item, clearIfShown] {
                item->Use();
                if (auto equip = std::dynamic_pointer_cast<EquipItemLogic>(item)) {
                    const auto& player = PlayerLogic::Current();
                    // TakeEffect runs once before and once after SetUsed(true), differing only in
                    // its second argument. Keep the three calls in this order, as the used mark
                    // changes between the two.
                    equip->TakeEffect(player.get(), false, false, false);
                    equip->SetUsed(true);
                    equip->TakeEffect(player.get(), true, false, false);
                }
                RemoveWhenUsedUp(item);
                clearIfShown(item);
                Post("AirBagRefreshSlotInfo");
            });
        });
        Hide();
        return;
    }
    if (auto material = std::dynamic_pointer_cast<MaterialLogic>(item)) {
        if (material->Count() > 1) {
            BatchUsePara para;
            para.Item = material;
            para.OnCommit = [this, guard, material](int n) {
                if (!guard.expired()) UseMaterialLogic(material, n, true);
            };
            if (CoreHotFix::UI) CoreHotFix::UI->Open<BatchUsePanel>(OpenMode::Cover, std::any(para));
        } else {
            ConfirmPanel::Ask(Filled(kUseAskKey, {material->Name()}), [this, guard, material] {
                if (!guard.expired()) UseMaterialLogic(material, 1, false);
            });
        }
        Hide();
        return;
    }
    Hide();
}

// Uses the material `useCount` times once the animation has finished. The callback captures the
// item and numbers but not the panel, so it completes even if the panel is destroyed meanwhile. A
// batch of 5 posts five slot refreshes, then one tip carrying 5.
void ItemInfo::UseMaterialLogic(const std::shared_ptr<MaterialLogic>& item, int useCount, bool isBatchUse) {
    OpenProcess(ProcessAniType::Eat, [item, useCount, isBatchUse] {
        for (int i = 0; i < useCount; ++i) {
            engine::Task<> use = item->Use(isBatchUse);
            use.Forget();
            RemoveWhenUsedUp(item);
            Post("AirBagRefreshSlotInfo");
        }
        if (isBatchUse) Post("BatchUsePanelShowBatchUseTip", std::any(useCount));
    });
}

// Opens the boxes one after another and reports the rewards once at the end. The box is taken by
// value because the callers forget the task: the coroutine can outlive them and needs its own
// share of it.
engine::Task<> ItemInfo::UseRewardBoxLogic(std::shared_ptr<RewardBoxLogic> box, int useCount,
                                           bool isBatchUse) {
    // Taken before the first suspension, while the panel surely exists; after a co_await the panel
    // may be gone.
    auto guard = GuardToken();
    try {
        int realUseCount = 0;
        for (int i = 0; i < useCount; ++i) {
            // Checked again for each box, since the one before may have filled the bag. If space
            // runs out after 3 of 5, realUseCount is 3, and the tip and both counters get 3 rather
            // than 5.
            if (!box->JudgeHasEnoughSlot()) {
                Post("AirBagRefreshSlotInfo");
                break;
            }
            engine::Task<> open = box->UseBox(isBatchUse);
            co_await open;
            ++realUseCount;
        }
        if (box->Count() <= 0)
            if (const auto& player = PlayerLogic::Current()) player->RemoveItem(box);
        RecordList list = box->RealRewards();
        if (!list.empty()) {
            if (isBatchUse) {
                // Only a batch merges its rewards, and it does so before both the batch panel and
                // the reward tip receive the list.
                list = DealRealReward(list);
                Post("BatchUsePanelReSplicingBoxRewardDesc", std::any(list));
            }
            if (CoreHotFix::UI) CoreHotFix::UI->Open<RewardBoxTip>(OpenMode::Cover, std::any(list));
            Post("AirBagRefreshSlotInfo");
            if (isBatchUse) Post("BatchUsePanelShowBatchUseTip", std::any(realUseCount));
            if (auto account = GeneralInfoLogic::Instance()) account->AddUseBoxCount(realUseCount);
            // The box fragment's must-trigger compares this count.
            if (const auto& player = PlayerLogic::Current())
                player->SetOpenBoxCount(player->OpenBoxCount() + realUseCount);
            BowFragEventController::Raise(BowFragEventController::kBoxFrag);
            if (!guard.expired() && curLogic == box) curLogic = nullptr;
        } else if (!box->JudgeHasEnoughSlot()) {
            Toast(GameText::Format("ItemInfo", kNoSlotKey, {box->GetNeedCount()}));
        } else {
            Toast(GameText::GS(kBoxEmptyKey), true);
            Post("AirBagRefreshSlotInfo");
            if (!guard.expired() && curLogic == box) curLogic = nullptr;
        }
    } catch (const std::exception& e) {
        // The callers do not wait for this task, so the error is logged here. An exception also
        // skips the removal, the tip and the counters above.
        engine::Log::Error(std::string("ItemInfo: the reward box could not be opened: ") + e.what());
    }
}

void ItemInfo::OnClickGive() {
    if (!curLogic) return;
    if (curLogic->IsOnSale()) {
        Toast(Filled(kOnSaleGiveKey, {curLogic->Name()}));
        return;
    }
    Give();
}

// Gives one unit of the item to the partner in GiftTarget. A missing receiver, a missing gift row
// or no gifts left ends the call before the question, with nothing changed.
void ItemInfo::Give() {
    std::shared_ptr<ItemLogic> item = curLogic;
    if (!item) return;
    // Only partners keep gift counts and favour; anyone else is no receiver.
    auto partner = std::dynamic_pointer_cast<PartnerLogic>(GiftTarget.lock());
    if (!partner) {
        engine::Log::Error("ItemInfo: a gift needs a partner character to receive it");
        return;
    }
    auto gift = ConfigDataMgr::GetConfigByQuality(item->Quality());
    if (!gift) {
        engine::Log::Error("ItemInfo: no gift row for the quality " +
                           std::to_string(static_cast<int>(item->Quality())) + "; nothing was given");
        return;
    }
    if (partner->CanGiveTimes() <= 0) {
        Toast(Filled(kNoGiftsKey, {partner->GiftCd()}), true);
        return;
    }
    auto guard = GuardToken();
    ConfirmPanel::Ask(
        Filled(kGiveAskKey, {item->Name(), partner->Name()}),
        [this, guard, item, partner, gift] {
            partner->SetCanGiveTimes(partner->CanGiveTimes() - 1);
            // A reference into the partner's records, kept per item quality, so the increment
            // below is stored there. With UsefulGiveTimes at 2, gifts one and two (records 0 and
            // 1) raise favour and the third does not, though it still costs a gift chance.
            int32_t& record = partner->GiftRecords()[item->Quality()];
            std::string answer;
            if (record < gift->UsefulGiveTimes) {
                partner->SetFavorability(partner->Favorability() + gift->AddFavorability);
                ++record;
                answer = GameText::GS(kGiftLikedKey);
            } else {
                answer = GameText::GS(kGiftNoFavourKey);
            }
            // Listeners run after the partner's numbers have changed but before the item is
            // removed and its count lowered.
            if (!guard.expired()) OnGive.Invoke();
            if (const auto& player = PlayerLogic::Current()) player->RemoveItem(item);
            item->SetCount(item->Count() - 1);
            Post("AirBagRefreshSlotInfo");
            Toast(answer, true);
        },
        [] {
            // This callback leaves gift mode: it posts messages for the bag and the mask and
            // clears the shared flag. The giving callback leaves the flag as it is.
            Post("AirBagChangeSort", std::any(10010));
            Post("AirBagHideBag");
            Post("AttributeWndChangeMaskState", std::any(false));
            IsGift = false;
        });
}

// Toggles the refined state: a refined equip is reset, another is refined. It runs without a
// question and saves at once, so the new state is in the profile.
void ItemInfo::RefineEquip() {
    auto equip = std::dynamic_pointer_cast<EquipItemLogic>(curLogic);
    if (!equip) return;
    if (equip->IsRefine())
        equip->ResetRefine();
    else
        equip->Refine();
    Hide();
    ProfileMgr::Instance()->Save();
}

void ItemInfo::SamsaraClick() {
    auto samsara = std::dynamic_pointer_cast<SamsaraLogic>(curLogic);
    if (!samsara || samsara->Type() != ItemType::Samsara) return;
    // A time below 1 leads to the rebirth question; from 1 upward the player only gets a message.
    if (samsara->CurSamsaraTime() < 1) {
        ConfirmPanel::Ask(GameText::GS(kRebirthAskKey), [] {
            if (const auto& player = PlayerLogic::Current()) player->ReSamsara();
        });
    } else {
        Toast(GameText::GS(kRebirthNotYetKey));
    }
}

// The time is read from the player's SamsaraLogic, not from the shown item. Without a player or
// that logic it counts as 0, which gives the ready caption.
void ItemInfo::RefreshSamsaraTime() {
    const auto& player = PlayerLogic::Current();
    const float t = player && player->SamsaraLogic() ? player->SamsaraLogic()->CurSamsaraTime() : 0;
    if (t > 0)
        SetText(txtSamsara, GameText::Format("ItemInfo", kSamsaraTimeKey, {t}));
    else
        SetText(txtSamsara, GameText::GS(kSamsaraReadyKey));
}

}  // namespace Halvoran

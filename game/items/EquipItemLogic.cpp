/*
 * Runs a piece of equipment through its life: built from a config row, worn, used up, refined into
 * a home, upgraded, abandoned, saved and loaded. SetEffect turns the row into buffs, rewards,
 * entries and special rewards; TakeEffect switches the buffs and special rewards on a character,
 * while Use grants the rewards. Refining stores a HomeLogic on the current player and marks the
 * piece with isRefine, so the two have to change together. Load expects the serialized fields to
 * be in place, because it looks up the row again by id and isSuperEquip.
 */
#include "game/items/EquipItemLogic.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "config/model/BuffData.h"
#include "config/model/ConfigDataMgr.h"
#include "config/tables/EquipItemData.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/UIComponent.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/character/BuffLogic.h"
#include "game/character/CharacterLogic.h"
#include "game/common/ConfirmPara.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/cultivation/SpecialRewardLogic.h"
#include "game/home/HomeLogic.h"
#include "game/items/SEquipEntryLogic.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardBoxTip.h"
#include "game/rewards/RewardInfoPara.h"
#include "game/rewards/RewardLogic.h"

namespace Halvoran {

using Text = CorvaneUtility::Runtime::RuntimeUtilities::Text;
namespace HotFix = Corvane::Framework::Runtime::HotFix;

namespace {

constexpr int kRewardSound = 18;

// Headless there is no window to close.
void CloseHomeWnd() {
    if (HotFix::CoreHotFix::UI) FormsByName::Close("EquipItemLogic", "HomeWnd");
}

// One and a half times, rounded up to the tenth. Values born as 32-bit floats (0.2 is 0.2000000030)
// would otherwise round a whole tenth too high.
double UpgradedBuffValue(double value) {
    // The factor is 1.5 times 10, so ceil works on tenths. 0.2 born as a float gives about
    // 3.00000004, which snaps to 3 and yields 0.3; without the snap ceil would make it 4 and the
    // result 0.4. A real fraction is still rounded up: 0.25 gives 3.75 and so 0.4.
    double scaled = value * 15;
    double whole = std::round(scaled);
    if (std::abs(scaled - whole) <= 1e-6 * std::max(1.0, std::abs(whole))) scaled = whole;
    return std::ceil(scaled) / 10;
}

}  // namespace

void EquipItemLogic::Init(const Config::EquipItemData& itemData) {
    ItemLogic::Init(itemData);
    equipType = itemData.EquipType;
    quality = itemData.EquipQuality;
    isRefine = false;
    type = Config::ItemType::Equip;
    isSuperEquip = itemData.IsSuperEquip;
    SetEffect(itemData);
    hasTriggerSpEffect = false;
    specailRewardTakeEffectAfterUsed = itemData.SpecailRewardTakeEffectAfterUsed;
}

void EquipItemLogic::SetEffect(const Config::EquipItemData& itemData) {
    description = itemData.Description;
    areaIds = itemData.AreaIds;
    // The lists are rebuilt from nothing, so a second call replaces the effects and does not stack
    // them.
    buffs.clear();
    rewards.clear();
    superEntries.clear();
    specialRewardLogic.clear();
    for (const Config::BuffData& row : itemData.BuffDatas) {
        auto buff = std::make_shared<BuffLogic>();
        buff->Init(row);
        buffs.push_back(std::move(buff));
    }
    SetReward(itemData);
    if (itemData.IsSuperEquip) {
        for (const Config::SEquipEntryData& row : itemData.EntryDatas) {
            auto entry = std::make_shared<SEquipEntryLogic>();
            entry->Init(row);
            superEntries.push_back(std::move(entry));
        }
    }
    for (const Config::SpecialRewardData& row : itemData.SpecialRewards) {
        auto special = std::make_shared<Halvoran::SpecialRewardLogic>();
        special->Init(row);
        specialRewardLogic.push_back(std::move(special));
    }
}

void EquipItemLogic::SetReward(const Config::EquipItemData& data) {
    rewards.clear();
    for (const Config::RewardData& row : data.Rewards) {
        auto reward = std::make_shared<RewardLogic>();
        reward->Init(row, Config::StandPoint::Normal);
        rewards.push_back(std::move(reward));
    }
}

bool EquipItemLogic::CanSwitchSpecialEffects() const {
    // Once hasTriggerSpEffect is set, neither on nor off reaches the special rewards any more;
    // before that, rewards that wait for use need the used flag.
    if (hasTriggerSpEffect) return false;
    return !specailRewardTakeEffectAfterUsed || used;
}

bool EquipItemLogic::IsWornBy(CharacterLogic& c) const {
    const auto& worn = c.EquipLogics();
    return std::any_of(worn.begin(), worn.end(), [this](const auto& e) { return e.get() == this; });
}

void EquipItemLogic::SwitchBuffs(CharacterLogic& c, bool isOn) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    const int weatherId = player ? player->EnvironmentId() : -1;
    for (const auto& buff : buffs) {
        if (!buff) continue;
        // Weather 0 means bound to no weather; the other numbers lie one above the environment id,
        // so weather 3 takes effect while EnvironmentId is 2. The id is the current player's,
        // whoever c is; without a player it is -1, which no weather above 0 matches.
        const int weather = static_cast<int>(buff->SpecificWeather());
        if (weather == 0) {
            buff->TakeEffect(&c, isOn);
        } else if (isOn) {
            // The weather is read only now; the next switch-off follows what this switched on.
            if (weather - 1 != weatherId) continue;
            buff->TakeEffect(&c, true);
            preEffectWeatherId = weatherId;
        } else if (weather - 1 == preEffectWeatherId) {
            // Switched off only if the character still holds the buff; one that has left the list
            // meanwhile is not ended a second time.
            const auto& held = c.Buffs();
            if (std::find(held.begin(), held.end(), buff) != held.end()) buff->TakeEffect(&c, false);
        }
    }
    // Nothing weather-bound is on any more, so a later switch-off has nothing of it to take back.
    if (!isOn) preEffectWeatherId = -1;
}

void EquipItemLogic::TakeEffect(CharacterLogic* c, bool isOn, bool, bool) {
    if (!c) return;
    // Super equipment lies on its own list; bag equipment is in effect while it is worn.
    const bool worn = isSuperEquip || IsWornBy(*c);
    if (worn) SwitchBuffs(*c, isOn);
    if (!CanSwitchSpecialEffects()) return;
    // Those that wait for use stay on once the piece is used up; the others go with wearing.
    if (!specailRewardTakeEffectAfterUsed && !worn) return;
    for (const auto& special : specialRewardLogic)
        if (special) special->TakeEffect(c, isOn);
}

void EquipItemLogic::Use() {
    ItemLogic::Use();
    std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    // Switching off has to come before the piece leaves the worn list, since TakeEffect asks
    // IsWornBy and would skip the buffs of a bag piece that is gone from it.
    TakeEffect(player.get(), false, false, false);
    GetReward(player.get()).Forget();
    if (player) {
        auto& worn = player->EquipLogics();
        worn.erase(
            std::remove_if(worn.begin(), worn.end(), [this](const auto& e) { return e.get() == this; }),
            worn.end());
    }
    Post("AirBagHideBag");
}

engine::Task<> EquipItemLogic::GetReward(CharacterLogic* c) {
    if (rewards.empty()) co_return;
    // Both stay alive while a grant waits.
    std::shared_ptr<ItemLogic> keepSelf = weak_from_this().lock();
    std::shared_ptr<CharacterLogic> keepTarget = c ? c->weak_from_this().lock() : nullptr;
    // A copy, because SetReward or Load may replace the member list while a grant is awaited,
    // which would break the loop's iterators.
    const std::vector<std::shared_ptr<RewardLogic>> list = rewards;
    std::vector<std::shared_ptr<RewardInfoPara>> got;
    for (const auto& reward : list) {
        if (!reward) continue;
        // The chance is rolled for each reward on its own: with a rate of 0.3 a roll of 0.5 skips
        // it and a roll of 0.2 grants it.
        if (engine::Random::value() > reward->Rate()) continue;
        const std::size_t before = reward->GotInfoParas().size();
        engine::Task<> grant = reward->GetReward(c, false, false, true, nullptr);
        co_await grant;
        // Only what this grant recorded; older records belong to earlier grants.
        const auto& records = reward->GotInfoParas();
        for (std::size_t i = before; i < records.size(); ++i) got.push_back(records[i]);
    }
    if (got.empty()) co_return;
    using Corvane::Framework::Runtime::CoreMain;
    PlaySound(kRewardSound);
    namespace HotFix = Corvane::Framework::Runtime::HotFix;
    if (auto* ui = HotFix::CoreHotFix::UI) ui->Open<RewardBoxTip>(HotFix::UI::OpenMode::Cover, std::any(got));
}

std::string EquipItemLogic::GetDesc() {
    std::string text = Description();
    if (!buffs.empty() || !rewards.empty()) {
        text += GameText::GS("[EquipItemLogic.696c9515ae79433088d1cb8928c9d869]");
        text += JoinEffectDescs(buffs, rewards);
    }
    if (!areaIds.empty()) {
        text += GameText::GS("[EquipItemLogic.e81b2d597a929e17642ee88c0b5d7551]") +
                std::to_string(areaIds.size()) +
                GameText::GS("[EquipItemLogic.e7e160441d4be158c8b7f9c0354ec3f5]");
    }
    return text;
}

void EquipItemLogic::Refine() {
    if (isRefine) return;
    // The dialog may be answered after the piece is gone; the weak pointer lets the action do
    // nothing then and does not keep the piece alive.
    std::weak_ptr<ItemLogic> weak = weak_from_this();
    ConfirmPara para;
    para.SetConfirmInfo(Text::Format(GameText::GS("[EquipItemLogic.2998d6960b8f0b89aadfacc88b5dd609]"),
                                     Text::Arg(Name()), Text::Arg(static_cast<int>(areaIds.size()))))
        .SetConfirmAction([weak] {
            if (auto self = std::static_pointer_cast<EquipItemLogic>(weak.lock())) self->DirectRefine();
        });
    ConfirmPanel::Ask(para);
}

void EquipItemLogic::DirectRefine() {
    isRefine = true;
    TipPara tip;
    tip.SetInfo(
           Text::Format(GameText::GS("[EquipItemLogic.d6c1df675ef29fea2c478510d071fb5c]"), Text::Arg(Name())))
        .SetNeedNote(true);
    Post("TipPanelShowTip", std::any(tip));
    // The home carries the piece's name and id and takes the place of any home the player had.
    // Without a current player just the flag, the tip and the slot refresh remain.
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current()) {
        auto home = std::make_shared<HomeLogic>();
        home->Init(Name());
        home->SetEquipId(id);
        player->SetHomeLogic(std::move(home));
    }
    Post("AirBagRefreshSlotInfo");
}

void EquipItemLogic::ResetRefine() {
    if (!isRefine) return;
    std::weak_ptr<ItemLogic> weak = weak_from_this();
    ConfirmPara para;
    para.SetConfirmInfo(GameText::GS("[EquipItemLogic.6f7fc09db2bc3e940856789984369672]"))
        .SetConfirmAction([weak] {
            if (auto self = std::static_pointer_cast<EquipItemLogic>(weak.lock())) self->FinishResetRefine();
        });
    ConfirmPanel::Ask(para);
}

void EquipItemLogic::FinishResetRefine() {
    CloseHomeWnd();
    engine::Log::Debug("ResetRefine");
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current()) {
        // The herbs are kept on the player, apart from the HomeLogic, so dropping the home alone
        // would leave them behind.
        player->HomeHerbs().clear();
        player->SetHomeLogic(nullptr);
    }
    isRefine = false;
    Post("AirBagRefreshSlotInfo");
    Post("HomeWndResetCurHomeLogic");
}

void EquipItemLogic::Upgrade() {
    if (upgradeTimes > 0) return;
    // Set before anything else, so a piece is upgraded at most once, even when no area is left to
    // add.
    upgradeTimes = 1;
    for (const auto& buff : buffs)
        if (buff) buff->SetValue(UpgradedBuffValue(buff->Value()));
    std::vector<int32_t> canAdd = GetAreaCanAdd();
    // With all nine areas present the upgrade ends here; the raised buff values stay.
    if (canAdd.empty()) return;
    int32_t area =
        canAdd[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(canAdd.size())))];
    areaIds.push_back(area);
    if (isRefine) Post("HomeWndCreateEarthArea", std::any(std::vector<int32_t>{area}));
}

std::vector<int32_t> EquipItemLogic::GetAreaCanAdd() const {
    std::vector<int32_t> ids;
    // Area ids run from 1 to 9. A piece with areas 1 and 4 leaves seven candidates, 2, 3 and 5 to
    // 9, from which Upgrade draws one.
    for (int32_t id = 1; id <= 9; ++id)
        if (std::find(areaIds.begin(), areaIds.end(), id) == areaIds.end()) ids.push_back(id);
    return ids;
}

std::shared_ptr<const Config::EquipItemData> EquipItemLogic::OwnRow() const {
    // Super equipment is looked up in its own table, so isSuperEquip has to be right before the id
    // means anything.
    if (isSuperEquip) return ConfigDataMgr::GetSuperEquipById(id);
    return ConfigDataMgr::GetEquipDataById(id);
}

void EquipItemLogic::ResetEffect() {
    // Rebuilding from the row also takes back the buff values and the area that Upgrade added;
    // with no row the piece stays as it is.
    if (auto row = OwnRow()) SetEffect(*row);
}

void EquipItemLogic::ResetSuperReward() {
    if (!isSuperEquip) return;
    auto row = OwnRow();
    // Cleared before the row is checked, so a piece whose row is missing ends up with no special
    // rewards.
    specialRewardLogic.clear();
    if (!row) return;
    for (const Config::SpecialRewardData& data : row->SpecialRewards) {
        auto special = std::make_shared<Halvoran::SpecialRewardLogic>();
        special->Init(data);
        specialRewardLogic.push_back(std::move(special));
    }
}

float EquipItemLogic::GetEvalutionValue(bool isCon) {
    return evaHelpValue * ConfigDataMgr::GetEquipCostByQuality(quality, isCon);
}

float EquipItemLogic::GetEvalutionArrorValue() {
    // Counts started ten-thousands: 25000 gives 3, 10000 gives 1, and 1 also gives 1.
    return std::ceil(GetEvalutionValue(false) / 10000.0f);
}

void EquipItemLogic::Load() {
    ItemLogic::Load();
    // Serialize leaves the rewards out, so they come from the current row on each load; a piece
    // whose row is gone has none.
    if (auto row = OwnRow())
        SetReward(*row);
    else
        rewards.clear();
    // Countdown finish actions are not saved.
    for (const auto& buff : buffs)
        if (buff) buff->Load();
    // Older saves repeated areas; the first of each stays, in order.
    std::vector<int32_t> unique;
    // Saved areas 3, 1, 3 become 3, 1. GetDesc shows the number of entries, so a repeat would be
    // counted twice there.
    for (int32_t area : areaIds)
        if (std::find(unique.begin(), unique.end(), area) == unique.end()) unique.push_back(area);
    areaIds = std::move(unique);
}

void EquipItemLogic::Abandon() {
    ItemLogic::Abandon();
    // An unrefined piece must leave the player's home alone, as it may belong to another piece.
    if (!isRefine) return;
    CloseHomeWnd();
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current()) player->SetHomeLogic(nullptr);
    isRefine = false;
}

void EquipItemLogic::Serialize(engine::save::Archive& ar) {
    HasSameAttrItemLogic::Serialize(ar);
    ar.Field("buffs", buffs);
    ar.Field("equipType", equipType);
    ar.Field("areaIds", areaIds);
    ar.Field("isRefine", isRefine);
    ar.Field("isSuperEquip", isSuperEquip);
    ar.Field("superEntries", superEntries);
    ar.Field("isBatchAbandon", isBatchAbandon);
    ar.Field("specialRewardLogic", specialRewardLogic);
    ar.Field("hasTriggerSpEffect", hasTriggerSpEffect);
    // Needed after loading: without it a switch-off could not tell which weather-bound buffs this
    // piece had switched on.
    ar.Field("preEffectWeatherId", preEffectWeatherId);
    ar.Field("used", used);
    ar.Field("specailRewardTakeEffectAfterUsed", specailRewardTakeEffectAfterUsed);
    ar.Field("upgradeTimes", upgradeTimes);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::EquipItemLogic, "EquipItemLogic")

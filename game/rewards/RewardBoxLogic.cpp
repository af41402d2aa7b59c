/*
 * Turns a box's config row into reward objects and grants them one after another, as coroutines,
 * when the box is opened. The mission type picks one of two lists, and opening, slot counting and
 * clearing all work on that choice. Each grant leaves records on its reward, which the opening
 * gathers on the box and, outside batch use, puts into a single toast. Use grants before the base
 * item's use and UseBox after it. After a load the lists are built again from the row, if it is
 * still found.
 */
#include "game/rewards/RewardBoxLogic.h"

#include <any>
#include <stdexcept>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/RewardBoxData.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/items/AirBag.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardInfoPara.h"
#include "game/rewards/RewardLogic.h"

namespace Halvoran {

namespace {

using Fmt = CorvaneUtility::Runtime::RuntimeUtilities::Text;

constexpr const char* kOpenedKey = "[RewardBoxLogic.7083744c8a26c102f1ec43255a4a99f8]";

RewardBoxLogic::RewardList MakeRewards(const std::vector<Config::RewardData>& rows, Config::StandPoint sp) {
    RewardBoxLogic::RewardList rewards;
    for (const Config::RewardData& row : rows) {
        auto reward = std::make_shared<RewardLogic>();
        reward->Init(row, sp);
        rewards.push_back(std::move(reward));
    }
    return rewards;
}

// A localized format filled in; a text that is no valid format is logged and shown as it stands.
std::string Fill(const char* key, const std::string& arg) {
    return GameText::Format("RewardBoxLogic", key, {arg});
}

}  // namespace

void RewardBoxLogic::Init(const Config::RewardBoxData& row, Config::MissionType type, Config::StandPoint sp) {
    ItemLogic::Init(row);
    boxLv = static_cast<int32_t>(row.RewardBoxLv);
    missionType = type;
    // Must be set before SetReward, which passes it to each new reward.
    curStandPoint = sp;
    count = 1;
    // The parameter of the same name hides the member, so this-> is required.
    this->type = Config::ItemType::Box;
    SetReward(row);
    rimQuality = static_cast<int32_t>(row.RimQuality);
}

void RewardBoxLogic::SetReward(const Config::RewardBoxData& row) {
    normalRewardLogics = MakeRewards(row.NormalRewardList, curStandPoint);
    sectRewardLogics = MakeRewards(row.SectRewardList, curStandPoint);
}

RewardBoxLogic::RewardList& RewardBoxLogic::ActiveRewards() {
    return missionType == Config::MissionType::Sect ? sectRewardLogics : normalRewardLogics;
}

engine::Task<> RewardBoxLogic::GetBoxReward(bool isBatchUse) {
    // The box may leave the bag while a grant waits.
    std::shared_ptr<ItemLogic> keep = weak_from_this().lock();
    std::string text;
    if (!isBatchUse) text = Fill(kOpenedKey, Name());
    // A copy: a grant that reloads the box must not pull the list from under the walk.
    const RewardList rewards = ActiveRewards();
    if (rewards.empty()) co_return;
    bool listed = false;
    for (const auto& reward : rewards) {
        if (!reward) continue;
        // Clears what an earlier opening left, so that a reward which fails its draw adds no old
        // records below.
        reward->GotInfoParas().clear();
        // The comparison is strict: a rate of 0.3 passes a draw of 0.29 but not one of 0.3, and a
        // rate of 0 never passes.
        if (reward->Rate() > engine::Random::value()) {
            engine::Task<> grant = reward->GetReward(nullptr, false, false, true, nullptr);
            co_await grant;
        }
        // Each record carries the text of the amount its grant gave.
        for (const auto& record : reward->GotInfoParas()) {
            if (!record) continue;
            text += record->RewardDesc() + ",";
            realRewards.push_back(record);
            listed = true;
        }
    }
    if (isBatchUse) co_return;
    // Drops the last comma, turning "A,B," into "A,B". Without the check, an opening that gave
    // nothing would lose the end of its headline.
    if (listed) text.pop_back();
    TipPara tip;
    tip.SetInfo(text).SetNeedNote(true);
    Post("TipPanelShowTip", std::any(tip));
}

engine::Task<> RewardBoxLogic::Use(bool isBatchUse) {
    std::shared_ptr<ItemLogic> keep = weak_from_this().lock();
    engine::Task<> open = GetBoxReward(isBatchUse);
    co_await open;
    // The qualified call reaches the base version; a plain Use would call this override again
    // without end.
    engine::Task<> used = ItemLogic::Use(isBatchUse);
    co_await used;
}

engine::Task<> RewardBoxLogic::UseBox(bool isBatchUse) {
    std::shared_ptr<ItemLogic> keep = weak_from_this().lock();
    // Calls the base directly, because this class's own Use would also open the box and grant the
    // rewards a second time.
    engine::Task<> used = ItemLogic::Use(isBatchUse);
    co_await used;
    if (boxLv == static_cast<int32_t>(Config::RewardBoxLv::Bet))
        if (const auto& player = PlayerLogic::Current()) player->SetHasDDBox(false);
    engine::Task<> open = GetBoxReward(isBatchUse);
    co_await open;
    Post("AirBagHideBag", std::any());
}

// Clears the records held by the rewards; those gathered in realRewards stay.
void RewardBoxLogic::ClearGotInfos() {
    for (const auto& reward : ActiveRewards())
        if (reward) reward->GotInfoParas().clear();
}

// Rates are ignored, so the count covers the case where every draw succeeds.
int32_t RewardBoxLogic::GetNeedCount() {
    int32_t need = 0;
    for (const auto& reward : ActiveRewards())
        if (reward && AirBag::IsRealItem(reward->RewardType())) ++need;
    return need;
}

bool RewardBoxLogic::JudgeHasEnoughSlot() {
    const auto& player = PlayerLogic::Current();
    // Without a current player the answer is false.
    return player && player->JudgeHasEnoughSlot(GetNeedCount());
}

void RewardBoxLogic::Load() {
    ItemLogic::Load();
    auto row = ConfigDataMgr::GetRewardBoxDataById(id);
    if (!row) {
        engine::Log::Error("RewardBoxLogic: no reward box row " + std::to_string(id) +
                           "; the box keeps the rewards it was saved with");
        return;
    }
    SetReward(*row);
}

void RewardBoxLogic::Serialize(engine::save::Archive& ar) {
    ItemLogic::Serialize(ar);
    // Both lists are saved although Load rebuilds them, because they are what remains when the row
    // is gone.
    ar.Field("normalRewardLogics", normalRewardLogics);
    ar.Field("sectRewardLogics", sectRewardLogics);
    ar.Field("missionType", missionType);
    ar.Field("realRewards", realRewards);
    ar.Field("curStandPoint", curStandPoint);
    ar.Field("boxLv", boxLv);
    ar.Field("rimQuality", rimQuality);
    ar.Field("tipInfo", tipInfo);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::RewardBoxLogic, "RewardBoxLogic")

/*
 * Turns a finished game's score into reward-table lookups, an event, the player's flags and a save
 * request. MinWinScore answers which score wins, UnderTransition puts an end action into the
 * middle of the transition, and Apply does the rewarding. Exceptions from the row lookups stop
 * here as a log entry and an empty result.
 */
#include "game/cloudgame/CloudGameResult.h"

#include <any>
#include <exception>
#include <memory>
#include <utility>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/CloudGameRewardData.h"
#include "config/tables/CloudGameRewardPart.h"
#include "engine/core/Log.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "game/common/UiPost.h"
#include "game/core/ProfileMgr.h"
#include "game/mainui/TransitionsPanel.h"
#include "game/mainui/TransitionsPara.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran::CloudGameResult {
namespace {

using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;

// A missing row may show as null or as an exception; both become false here, so Apply has one
// answer to test.
bool HasRow(int number) {
    try {
        return ConfigDataMgr::GetCloudRewardConfigByCloudLv(number) != nullptr;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CloudGameResult: ") + e.what());
        return false;
    }
}

}  // namespace

Outcome Apply(int number, int partScore, const std::vector<FixedReward>& fixed, bool introduces) {
    if (!HasRow(number)) {
        engine::Log::Error("CloudGameResult: CloudGameRewardConfig has no row for cloud game " +
                           std::to_string(number) + "; the game ends without rewards");
        return Outcome::NothingChosen;
    }
    Config::CloudGameRewardPart* part =
        ConfigDataMgr::GetCloudGameRewardPartByScore(number, partScore, false);
    if (!part) return Outcome::NothingChosen;
    // Copied: the event may reload the tables.
    const std::string guid = part->RewardEventGuid;
    // Read before the event for the same reason as the guid: `part` is not touched after it. A
    // part whose MinCount is 0 is the losing one.
    const bool won = part->MinCount != 0;
    if (ResMgr::HasInstance()) ResMgr::Instance()->TriggerEventByGuid(guid, false);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // The event has already run by now; without a player the outcome is still reported, but
    // nothing is granted, flagged or saved.
    if (!player) return won ? Outcome::Won : Outcome::Lost;
    for (const FixedReward& reward : fixed)
        player->GetCloudGameFixedReward(reward.type, reward.score, number);
    if (won) {
        player->SetHasFinishCloudGame(true);
        if (introduces) player->SetHasTriggerCloudGameEvent(true);
        Post("PracticeWndHidePauseUpgradeButton");
    } else {
        player->SetCloudGameCd(static_cast<float>(kCoolDownYears));
    }
    ProfileMgr::RequestSave();
    return won ? Outcome::Won : Outcome::Lost;
}

std::optional<float> MinWinScore(int number, const std::string& who) {
    try {
        return ConfigDataMgr::GetCloudGameRewardMinScore(number);
    } catch (const std::exception& e) {
        engine::Log::Error(who + ": " + e.what() + "; the game ends without rewards");
        return std::nullopt;
    }
}

void UnderTransition(std::function<void()> action) {
    // The direct path tests `action` first, since calling an empty std::function throws.
    if (!CoreHotFix::UI || CoreHotFix::UI->Has<TransitionsPanel>()) {
        if (action) action();
        return;
    }
    CoreHotFix::UI->Open<TransitionsPanel>(OpenMode::Cover,
                                           std::any(TransitionsPara().SetMidAction(std::move(action))));
}

}  // namespace Halvoran::CloudGameResult

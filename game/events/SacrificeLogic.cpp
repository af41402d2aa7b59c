/*
 * Turns an offering row into live reward, buff and weather objects and applies them to the player.
 * SacrificeLogic::Init builds the three lists, and GetReward then applies buffs first, starts the
 * rewards and ends with the weather. Buffs and weather reach the windows as posted messages, while
 * rewards run as a task that GetReward does not wait for.
 */
#include "game/events/SacrificeLogic.h"

#include <any>

#include "config/tables/SacrificeData.h"
#include "engine/tasks/Task.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/events/SacrificeBuffLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::HotFix::CoreHotFix;

constexpr const char* kGoodPrefixKey = "[SacrificeLogic.3b949aa7c37f6ffcc8f13eccb08b3184]";
constexpr const char* kBadPrefixKey = "[SacrificeLogic.99ea219f56faefdb57a21853ed2585eb]";

// One after another, each saving the game when it adds to the bag.
engine::Task<> GrantInOrder(std::vector<std::shared_ptr<RewardLogic>> rewards) {
    for (const auto& reward : rewards) {
        // An empty entry is passed over, so the rewards behind it are still granted.
        if (!reward) continue;
        engine::Task<> grant = reward->GetReward(nullptr, false, false, true, nullptr);
        co_await grant;
    }
}

}  // namespace

void SacrificeSpeLogic::Init(const Config::SacrificeSpeData& data) {
    speType = data.SpeType;
    envId = data.EnvId;
}

void SacrificeSpeLogic::TakeEffect(CharacterLogic*) {
    // The message carries -1 for every kind but ChangeAimEnv: a row with EnvId 3 posts 3 as
    // ChangeAimEnv and -1 as ChangeRandEnv.
    const int32_t env = speType == Config::SacrificeSpeType::ChangeAimEnv ? envId : -1;
    Post("MainWndChangeEnv", std::any(env));
}

void SacrificeLogic::Init(const Config::SacrificeData& data) {
    id = data.Id;
    name = data.Name;
    desc = data.Description;
    sacrificeRewardType = data.RewardType;
    // Emptied first so that a second Init replaces the former row's grants instead of adding to
    // them.
    rewards.clear();
    buffs.clear();
    speLogics.clear();
    for (const auto& row : data.RewardItems) {
        auto reward = std::make_shared<RewardLogic>();
        reward->Init(row, Config::StandPoint::Normal);
        rewards.push_back(std::move(reward));
    }
    for (const auto& row : data.RewardBuffs) {
        auto buff = std::make_shared<SacrificeBuffLogic>();
        // The buff takes the outcome's own kind and description, so all buffs of one row show the
        // same text.
        buff->Init(row, data.RewardType, data.Description);
        buffs.push_back(std::move(buff));
    }
    for (const auto& row : data.SpeDatas) {
        auto spe = std::make_shared<SacrificeSpeLogic>();
        spe->Init(row);
        speLogics.push_back(std::move(spe));
    }
}

std::string SacrificeLogic::GetReward() {
    std::string text;
    switch (sacrificeRewardType) {
        case Config::SacrificeRewardType::Good:
            text = GameText::GS(kGoodPrefixKey) + desc;
            break;
        case Config::SacrificeRewardType::Bad:
            text = GameText::GS(kBadPrefixKey) + desc;
            break;
        // A kind that is neither good nor bad gets the bare description with no prefix.
        default:
            text = desc;
            break;
    }
    const std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    for (const auto& buff : buffs) {
        buff->TakeEffect(player.get(), true);
        // Posts the same shared object that took effect, so the window's row follows the running
        // buff and not a copy.
        Post("SacrificeWndAddEventBuff", std::any(buff));
    }
    // The task takes the vector by value, so its frame shares ownership of the rewards. That
    // matters because GetSacrificeReward keeps this object on its stack and may destroy it while a
    // grant is still pending.
    GrantInOrder(rewards).Forget();
    for (const auto& spe : speLogics) spe->TakeEffect(player.get());
    return text;
}

}  // namespace Halvoran

// The cloud trial of a practice level, as the practice window offers it, the form each cloud game opens,
// and its fixed reward.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "config/model/RewardData.h"
#include "engine/core/Log.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/UIComponent.h"
#include "game/battle/ExtraGameType.h"
#include "game/battle/MonsterFightPanel.h"
#include "game/character/AttributePara.h"
#include "game/common/UiPost.h"
#include "game/mainui/TransitionsPanel.h"
#include "game/mainui/TransitionsPara.h"
#include "game/player/CloudGameTable.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"

namespace Halvoran {

// The body level must match exactly: HighLv 5 needs BodyLv 12, and 11 or 13 both refuse. HighLv 2
// or lower refuses whatever the body level.
bool PlayerLogic::JudgeCanTriggerCloudGame() const {
    return CloudLv() > 0 && !hasFinishCloudGame && HighLv() > 2 && BodyLv() == HighLv() * 2 + 2;
}

// Returns a callable rather than opening anything, so the form can appear later, behind the
// clouds. Numbers outside 2 to 10 give an empty function, which a caller must test before calling.
std::function<void()> CloudGameTable::Opener(int gameNumber) {
    using Corvane::Framework::Runtime::HotFix::CoreHotFix;
    using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
    auto fight = [](ExtraGameType type) {
        return [type] {
            // The UI pointer is tested when the action runs, not when it is made, because the
            // component may have changed in between.
            if (CoreHotFix::UI) CoreHotFix::UI->Open<MonsterFightPanel>(OpenMode::Cover, std::any(type));
        };
    };
    // The mini-game forms are reached by name: each lives in its own feature.
    auto form = [](const char* name, std::any para) {
        return [name, para] { FormsByName::Open("PlayerLogic", name, para); };
    };
    switch (gameNumber) {
        case 2:
            return form("InspirationPanel",
                        std::any(ExtraGameClosePara().SetGameType(ExtraGameType::CloudGame2)));
        case 3:
            return fight(ExtraGameType::CloudGame3);
        case 4:
            return form("CloudGame_4", std::any(ExtraGameType::CloudGame4));
        case 5:
            return form("CloudGame_5", {});
        case 6:
            return form("CloudGame_6", {});
        case 7:
            return fight(ExtraGameType::CloudGame7);
        case 8:
            return fight(ExtraGameType::CloudGame8);
        case 9:
            // Games 4 and 9 share one form; the ExtraGameType passed along is what tells them
            // apart.
            return form("CloudGame_4", std::any(ExtraGameType::CloudGame9));
        case 10:
            return form("CloudGamePanel_10", {});
        default:
            return {};
    }
}

void CloudGameTable::CoverWithClouds(std::function<void()> midAction) {
    using Corvane::Framework::Runtime::HotFix::CoreHotFix;
    using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
    // Without a UI component the middle action is dropped, not run directly.
    if (!CoreHotFix::UI) return;
    CoreHotFix::UI->Open<TransitionsPanel>(OpenMode::Cover,
                                           std::any(TransitionsPara().SetMidAction(std::move(midAction))));
}

// The game number is one above the cloud level: level 1 opens game 2 and level 9 opens game 10,
// while level 10 asks for 11 and gets the empty function.
void PlayerLogic::TriggerCloudGame() {
    PlaySound(Corvane::Framework::Runtime::Audio::LibSounds::NormalButton);
    // Past the last level the transition still plays, with nothing behind it.
    CloudGameTable::CoverWithClouds(CloudGameTable::Opener(CloudLv() + 1));
}

// Scales the player's own limits by the score; a type and level with no rule give 0. The levels
// here are the caller's cloudLv, not CloudLv().
double PlayerLogic::CloudGameFixedRewardValue(Config::RewardType type, float score, int cloudLv) const {
    using Config::RewardType;
    const double s = score;
    // With a score of 50, Exp gives 10% of ExpLimit and RealLife takes away half of LifeTime; a
    // score of 100 costs no life.
    if (cloudLv == 4 || cloudLv == 10) {
        if (type == RewardType::Exp) return ExpLimit() * s * 0.002;
        if (type == RewardType::RealLife) return LifeTime() * (100 - s) * -0.01;
    }
    // Here a higher score is worse: a score of 3 gives 18% of ExpLimit and costs 15% of LifeTime,
    // while 9 gives no Exp and costs 45%.
    if (cloudLv == 6) {
        if (type == RewardType::Exp) return ExpLimit() * (9 - s) * 0.03;
        if (type == RewardType::RealLife) return LifeTime() * s * -0.05;
    }
    if (type == RewardType::ExpIncSpeed) {
        // Level 8 rewards a low score: 20 gives 8% of the current speed, the same as 80 gives on
        // the odd levels below.
        if (cloudLv == 8) return GetCurExpIncSpeed() * (100 - s) / 1000;
        if (cloudLv == 3 || cloudLv == 5 || cloudLv == 7 || cloudLv == 9)
            return GetCurExpIncSpeed() * s / 1000;
    }
    return 0;
}

void PlayerLogic::GetCloudGameFixedReward(Config::RewardType type, float score, int cloudLv) {
    Config::RewardData row;
    row.RewardType = type;
    row.Value = static_cast<float>(CloudGameFixedRewardValue(type, score, cloudLv));
    auto reward = std::make_shared<RewardLogic>();
    reward->Init(row, Config::StandPoint::Normal);
    if (type == Config::RewardType::ExpIncSpeed) {
        // The gain lands on the event source, so it stays when buffs and equipment change.
        auto record = std::make_shared<AttributePara>();
        record->SetCharacterAttrType(Config::CharacterAttrType::Event)
            .SetAttrType(Config::AttributeType::ExpIncSpeed)
            .SetIsPer(false)
            .SetValue(row.Value);
        // The coroutine outlives this call, so both pointers are passed as parameters, which its
        // frame keeps. Captures would die with the temporary lambda, and para.get() would then
        // dangle while GetReward is still running.
        [](std::shared_ptr<RewardLogic> r, std::shared_ptr<AttributePara> para) -> engine::Task<> {
            co_await r->GetReward(nullptr, false, false, true, para.get());
        }(reward, record)
                                                                                       .Forget();
        return;
    }
    reward->GetReward(nullptr, false, false, true, nullptr).Forget();
}

}  // namespace Halvoran

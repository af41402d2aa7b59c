// The monster fight's rules that need no form: the bout table, the test fields, the cloud score steps, the
// press gauge's strike and zones' arithmetic, and the fixed cloud-game reward.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "config/model/ConfigEnums.h"
#include "game/battle/ExtraGameType.h"
#include "game/battle/MonsterFightPanel.h"
#include "game/battle/PressPanel.h"
#include "game/character/AttributePara.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/support/GameGlobals.h"

namespace monster_fight_rules_tests {
namespace {

using Halvoran::ExtraGameType;
using Halvoran::MonsterFightPanel;

// Checks the fight's arithmetic by calling static functions directly, so no form, content or frame
// is needed. Missing and refused values come back as an empty optional, which keeps them apart
// from a real number. TapsToEnd replays a whole cloud bout by feeding each score back into the
// step function. The last test is the exception: it needs a live player and so runs inside a
// fixture.
TEST(MonsterFightRules, DurationsComeFromTheTableAndNeverPastIt) {
    struct Case {
        ExtraGameType type;
        std::optional<int> seconds;
    };
    for (const Case& c :
         {Case{ExtraGameType::Normal, 6}, Case{ExtraGameType::Apotheosis, 6},
          Case{ExtraGameType::CloudGame3, 30}, Case{ExtraGameType::CloudGame7, 60},
          // Unused entries and the types past the six entries keep the last duration.
          Case{ExtraGameType::CloudGame2, std::nullopt}, Case{ExtraGameType::CloudGame4, std::nullopt},
          Case{ExtraGameType::CloudGame8, std::nullopt}, Case{ExtraGameType::CloudGame9, std::nullopt},
          Case{static_cast<ExtraGameType>(-1), std::nullopt},
          Case{static_cast<ExtraGameType>(40), std::nullopt}})
        EXPECT_EQ(MonsterFightPanel::DurationOf(c.type), c.seconds) << static_cast<int>(c.type);
}

TEST(MonsterFightRules, TestFieldsTakeOnlyWholeNumbersOfAtLeastOne) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // The whole text has to be a number, so 3.5 and 7x are refused and not cut to 3 and 7. The
    // long row of nines does not fit an int and is refused as well.
    for (const Case& c : {Case{"", std::nullopt}, Case{"12", 12}, Case{"1", 1}, Case{"0", std::nullopt},
                          Case{"-5", std::nullopt}, Case{"3.5", std::nullopt}, Case{"abc", std::nullopt},
                          Case{"7x", std::nullopt}, Case{"99999999999999", std::nullopt}})
        EXPECT_EQ(MonsterFightPanel::ParseDebugNumber(c.text, "SetTime"), c.value) << c.text;
}

// Plays a bout without a form: each step is chosen by the score before the tap, and the result is
// held between 0 and 100. CloudGame8 counts down from 100, the others up from 0.
int TapsToEnd(ExtraGameType type) {
    float score = type == ExtraGameType::CloudGame8 ? 100.0f : 0.0f;
    int taps = 0;
    // The limit of 1000 makes a step of zero show up as a wrong count and not as an endless loop.
    while (taps < 1000 && (type == ExtraGameType::CloudGame8 ? score > 0 : score < 100)) {
        score += MonsterFightPanel::CloudScoreStep(type, score);
        score = std::fmin(100.0f, std::fmax(0.0f, score));
        ++taps;
    }
    return taps;
}

TEST(MonsterFightRules, CloudBoutsTakeTwoHundredSevenTaps) {
    // In exact decimals 40 taps of 1, 67 of 0.6 and 99 of 0.2 would do, 206 in all. Float rounding
    // leaves the score a hair short of the end, so one more tap is needed.
    EXPECT_EQ(TapsToEnd(ExtraGameType::CloudGame3), 207);
    EXPECT_EQ(TapsToEnd(ExtraGameType::CloudGame7), 207);
    EXPECT_EQ(TapsToEnd(ExtraGameType::CloudGame8), 207);
    // A limit belongs to the slower band: 39.9 still gains 1, while 40.0 already gains 0.6.
    // Counting down, 20.0 already loses just 0.2.
    EXPECT_FLOAT_EQ(MonsterFightPanel::CloudScoreStep(ExtraGameType::CloudGame3, 39.9f), 1.0f);
    EXPECT_FLOAT_EQ(MonsterFightPanel::CloudScoreStep(ExtraGameType::CloudGame3, 40.0f), 0.6f);
    EXPECT_FLOAT_EQ(MonsterFightPanel::CloudScoreStep(ExtraGameType::CloudGame8, 61.0f), -1.0f);
    EXPECT_FLOAT_EQ(MonsterFightPanel::CloudScoreStep(ExtraGameType::CloudGame8, 20.0f), -0.2f);
}

TEST(PressGauge, StrikeGrowsWithTimeHeldAndZone) {
    // The values fit attack times seconds held times 0.4, 0.3 or 0.2 for zones 2, 1 and 0: 100 * 2
    // * 0.4 = 80.
    EXPECT_EQ(Halvoran::PowerProcessUI::StrikeOf(100, 2, 2), 80);
    EXPECT_EQ(Halvoran::PowerProcessUI::StrikeOf(100, 2, 1), 60);
    EXPECT_EQ(Halvoran::PowerProcessUI::StrikeOf(100, 2, 0), 40);
    EXPECT_EQ(Halvoran::PowerProcessUI::StrikeOf(33, 0.5f, 0), 4);  // 3.3 rounds up
}

TEST(PressGauge, PenaltyComesOffAsItWentOn) {
    const Halvoran::AttributePara on = Halvoran::PowerProcessUI::Penalty(true);
    const Halvoran::AttributePara off = Halvoran::PowerProcessUI::Penalty(false);
    EXPECT_EQ(on.AttrType(), Halvoran::Config::AttributeType::Atk);
    EXPECT_EQ(on.CharacterAttrType(), Halvoran::Config::CharacterAttrType::Buff);
    EXPECT_TRUE(on.IsPer());
    // The two are added to the same attribute at different times, so they must cancel exactly or
    // each press would leave the attack changed.
    EXPECT_EQ(on.Value() + off.Value(), 0);
    EXPECT_EQ(on.Value(), -20);
}

// A player reads the account record (made on first use), which the fixture puts back.
using CloudGameFixedReward = game_test_support::GameTest;

TEST_F(CloudGameFixedReward, ValuesByLevelAndKind) {
    auto player = std::make_shared<Halvoran::PlayerLogic>();
    player->SetLifeTimeLimit(2000);
    player->SetLifeTime(1000);
    using Halvoran::Config::RewardType;
    // Life comes back as a negative amount. With 1000 left, -1500 is still returned in full, so
    // the value is not cut to what the player has.
    EXPECT_DOUBLE_EQ(player->CloudGameFixedRewardValue(RewardType::RealLife, 30, 4), -700);
    EXPECT_DOUBLE_EQ(player->CloudGameFixedRewardValue(RewardType::RealLife, 30, 6), -1500);
    // A kind or reward type without a value gives 0 and no error.
    EXPECT_DOUBLE_EQ(player->CloudGameFixedRewardValue(RewardType::ExpIncSpeed, 30, 12), 0);
    EXPECT_DOUBLE_EQ(player->CloudGameFixedRewardValue(RewardType::Money, 30, 3), 0);
    const double speed = player->GetCurExpIncSpeed();
    // The rate is in thousandths of the player's own speed, read just before: a speed of 500 would
    // give 20 here and 30 in the next line.
    EXPECT_DOUBLE_EQ(player->CloudGameFixedRewardValue(RewardType::ExpIncSpeed, 40, 3), speed * 40 / 1000);
    EXPECT_DOUBLE_EQ(player->CloudGameFixedRewardValue(RewardType::ExpIncSpeed, 40, 8), speed * 60 / 1000);
}

}  // namespace
}  // namespace monster_fight_rules_tests

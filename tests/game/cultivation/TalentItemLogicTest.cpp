// Talents: building one from its row, putting it into effect and out again on the player and on a
// generated character, environment-limited talents following the weather, and a saved talent taking
// off the very buffs it put on.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/TalentConfig.h"
#include "config/tables/TalentItemData.h"
#include "engine/core/Log.h"
#include "engine/save/SaveGraph.h"
#include "game/character/AttrStoreHelp.h"
#include "game/character/CharacterLogic.h"
#include "game/cultivation/SpecialRewardLogic.h"
#include "game/cultivation/TalBuffItemLogic.h"
#include "game/cultivation/TalentItemLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"
#include "tests/game/cultivation/CultivationTestFixture.h"

namespace Halvoran {
namespace {

using Config::AttributeType;
using Config::ItemQuality;
using Config::SpecialRewardType;

// Shared by the row and the checks. 7 is exact as float and as double, so the exact comparisons
// still hold after the row has stored it as a float.
constexpr double kAtk = 7;

// Records every grant with the arguments it was given.
class RecordingReward : public RewardLogic {
public:
    // Written as a coroutine to match the signature it overrides: co_return makes it one, and
    // without it the body would have to build and return a Task itself.
    engine::Task<> GetReward(CharacterLogic* c, bool hasCreated, bool isHang, bool needSave,
                             const AttributePara* cloud) override {
        ++grants;
        target = c;
        // Keeps the arguments in the order of the signature, so a test can compare them as one
        // list. The last entry just says whether cloud was null.
        args = {hasCreated, isHang, needSave, cloud == nullptr};
        co_return;
    }
    int grants = 0;
    // Kept for comparing addresses; the recorder does not own the character.
    CharacterLogic* target = nullptr;
    std::vector<bool> args;
};

// Gives a row with one buff and one special effect but no rewards, because MakeTalent supplies its
// own reward.
Config::TalentItemData TalentRow(bool envLimit = false) {
    Config::TalentItemData row;
    row.Id = 901;
    row.Name = "Test talent";
    row.Description = "Strong bones";
    row.Quality = ItemQuality::Purple;
    Config::TalentBuffData buff;
    buff.Type = AttributeType::Atk;
    buff.Value = static_cast<float>(kAtk);
    buff.DuraType = Config::DurationType::Forever;
    row.TalentBuffs.push_back(buff);
    Config::SpecialRewardData special;
    // Chosen because it needs no value and shows directly on the player: IsShowSurvive reads false
    // while the talent is in effect.
    special.SpecialType = SpecialRewardType::SkipSurvive;
    row.SpecialRewards.push_back(special);
    row.IsEnvLimit = envLimit;
    // The weathers are filled in even when the limit is off. A talent without a limit can then be
    // checked against a listed weather, which shows that the flag decides and not the list.
    row.EnvironmentLimit = {2, 3};
    return row;
}

class TalentTest : public CultivationTest {
protected:
    // A talent of TalentRow whose one reward records its grants.
    std::shared_ptr<TalentItemLogic> MakeTalent(bool envLimit = false) {
        auto talent = std::make_shared<TalentItemLogic>();
        // Init has to come before the rewards are set, since it builds the talent's lists from the
        // row and the recording reward must be what remains.
        talent->Init(TalentRow(envLimit));
        reward = std::make_shared<RecordingReward>();
        talent->Rewards() = {reward};
        return talent;
    }
    // Reads the part of Atk that comes from buffs, so the tests can expect exactly 0 without a
    // buff and exactly kAtk with one.
    static double BuffAtk(CharacterLogic& c) {
        return AttrStoreHelp::Cell(c.BuffEffectAttr(), AttributeType::Atk, 0);
    }
    // Replaced by each MakeTalent call, so it belongs to the talent made last.
    std::shared_ptr<RecordingReward> reward;
};

TEST_F(TalentTest, InitBuildsTheTalentFromItsRow) {
    auto row = TalentRow(true);
    Config::RewardData gain;
    gain.RewardType = Config::RewardType::Money;
    // The same reward twice must give two entries; equal rewards are not merged.
    row.Rewards = {gain, gain};
    TalentItemLogic talent;
    talent.Init(row);
    EXPECT_EQ(talent.Id(), 901);
    EXPECT_EQ(talent.Name(), "Test talent");
    EXPECT_EQ(talent.Type(), Config::ItemType::Talent);
    EXPECT_EQ(talent.Quality(), ItemQuality::Purple);
    EXPECT_TRUE(talent.IsEnvLimit());
    EXPECT_EQ(talent.EnvironmentLimit(), (std::vector<int32_t>{2, 3}));
    ASSERT_EQ(talent.TalBuffs().size(), 1u);
    EXPECT_EQ(talent.TalBuffs()[0]->AttrType(), AttributeType::Atk);
    EXPECT_EQ(talent.Rewards().size(), 2u);
    ASSERT_EQ(talent.SpecialRewards().size(), 1u);
    EXPECT_EQ(talent.SpecialRewards()[0]->SRewardType(), SpecialRewardType::SkipSurvive);
    // Building a talent does not put it into effect; that takes TalentTakeEffect or a matching
    // weather.
    EXPECT_FALSE(talent.IsTakeEffect());

    // A second Init rebuilds the lists but appends the weathers again.
    talent.Init(row);
    EXPECT_EQ(talent.TalBuffs().size(), 1u);
    // The weathers are now 2, 3, 2, 3, while the buff list still has its single entry.
    EXPECT_EQ(talent.EnvironmentLimit().size(), 4u);
}

TEST_F(TalentTest, InitByIdUsesTheShippedRowAndKeepsTheTalentForAMissingOne) {
    auto table = ConfigDataMgr::GetTalentConfig();
    // Ends the test before front() is called on an empty or missing table.
    ASSERT_TRUE(table && !table->Talents.empty());
    // Uses whatever row comes first, so the test does not depend on a fixed id in the table.
    const auto& first = *table->Talents.front();
    TalentItemLogic talent;
    talent.Init(first.Id);
    EXPECT_EQ(talent.Id(), first.Id);
    EXPECT_EQ(talent.Name(), first.Name);
    EXPECT_EQ(talent.TalBuffs().size(), first.TalentBuffs.size());

    // Gives the message a known text; {0} is filled with the id that was asked for, which yields
    // the "no talent -77" checked below.
    UseTexts({{"[ConfigDataMgr.64629ecbd8d727045d98e2bb88e600fa]", "no talent {0}"}});
    engine::LogCapture log;
    talent.Init(-77);
    // A missing row must leave the earlier talent as it was, not half cleared.
    EXPECT_EQ(talent.Id(), first.Id);
    EXPECT_EQ(talent.Name(), first.Name);
    EXPECT_TRUE(log.Contains("no talent -77")) << log.Dump();
}

TEST_F(TalentTest, TakingEffectAppliesBuffsRewardsAndSpecialEffects) {
    auto talent = MakeTalent();
    talent->TalentTakeEffect(player.get(), true);
    EXPECT_TRUE(talent->IsTakeEffect());
    EXPECT_DOUBLE_EQ(BuffAtk(*player), kAtk);
    auto& buffs = player->Buffs();
    // Compares shared pointers, so the player has to hold the talent's own buff object and not an
    // equal copy. LoadedTalentTakesOffItsOwnBuffs relies on the same link.
    EXPECT_NE(std::find(buffs.begin(), buffs.end(), talent->TalBuffs()[0]), buffs.end());
    EXPECT_FALSE(player->IsShowSurvive());
    EXPECT_EQ(reward->grants, 1);
    EXPECT_EQ(reward->target, player.get());
    // In order: hasCreated true, isHang false, needSave true, and no cloud attributes.
    EXPECT_EQ(reward->args, (std::vector<bool>{true, false, true, true}));

    talent->LoseEffect(player.get());
    EXPECT_FALSE(talent->IsTakeEffect());
    EXPECT_DOUBLE_EQ(BuffAtk(*player), 0);
    EXPECT_TRUE(player->Buffs().empty());
    EXPECT_TRUE(player->IsShowSurvive());
    EXPECT_EQ(reward->grants, 1) << "granted rewards stay granted";
}

// A generated character keeps its talent's buffs and rewards; the player's rules stay as they are.
TEST_F(TalentTest, AnotherCharacterGetsBuffsAndRewardsButNoPlayerRule) {
    auto other = std::make_shared<CharacterLogic>();
    auto talent = MakeTalent();
    // The player's bytes hold the SkipSurvive rule, as the loaded copy in the last test shows, so
    // they would differ if the talent had switched it.
    auto before = engine::save::Write(player);
    talent->TalentTakeEffect(other.get(), false);
    EXPECT_TRUE(talent->IsTakeEffect());
    EXPECT_DOUBLE_EQ(BuffAtk(*other), kAtk);
    EXPECT_EQ(reward->target, other.get());
    EXPECT_EQ(engine::save::Write(player), before);
}

// With isInit true a limited talent is left waiting, and CheckEnvironment decides later. The steps
// share one talent and one player, so each builds on the state left by the one before.
TEST_F(TalentTest, EnvironmentLimitedTalentFollowsTheWeather) {
    auto talent = MakeTalent(true);
    talent->TalentTakeEffect(player.get(), true);
    EXPECT_FALSE(talent->IsTakeEffect()) << "waits for the weather check";
    EXPECT_EQ(reward->grants, 0);
    EXPECT_DOUBLE_EQ(BuffAtk(*player), 0);

    // A weather and what must hold after its check; grants is the running total and not the number
    // for that step.
    struct Step {
        int weather;
        bool inEffect;
        double atk;
        int grants;
    };
    // Weathers 2 and 3 are listed. Weather 5 does nothing, 2 puts the talent into effect and 1
    // takes it off; the repeated 1 shows that a talent already out of effect loses nothing twice.
    for (const Step& s : std::vector<Step>{{5, false, 0, 0},
                                           {2, true, kAtk, 1},
                                           {3, true, kAtk, 1},  // still listed: applied once only
                                           {1, false, 0, 1},
                                           {1, false, 0, 1},
                                           {3, true, kAtk, 2}}) {  // re-entering grants the rewards again
        talent->CheckEnvironment(s.weather, player.get());
        EXPECT_EQ(talent->IsTakeEffect(), s.inEffect) << "weather " << s.weather;
        EXPECT_DOUBLE_EQ(BuffAtk(*player), s.atk) << "weather " << s.weather;
        EXPECT_EQ(player->IsShowSurvive(), !s.inEffect) << "weather " << s.weather;
        EXPECT_EQ(reward->grants, s.grants) << "weather " << s.weather;
    }
}

TEST_F(TalentTest, TalentWithoutWeatherLimitIgnoresTheWeatherCheck) {
    auto talent = MakeTalent();
    // Weather 2 is in the row's list, yet without the limit flag the check must not put the talent
    // into effect.
    talent->CheckEnvironment(2, player.get());
    EXPECT_FALSE(talent->IsTakeEffect());
    talent->TalentTakeEffect(player.get(), true);
    // The other direction: weather 9 is not listed, but the check must not take the talent off
    // either.
    talent->CheckEnvironment(9, player.get());
    EXPECT_TRUE(talent->IsTakeEffect());
    EXPECT_DOUBLE_EQ(BuffAtk(*player), kAtk);
}

// Whoever is born with talents (a generated character passes isInit false) has them in effect at once.
TEST_F(TalentTest, TalentsDrawnAtBirthTakeEffect) {
    auto character = std::make_shared<CharacterLogic>();
    character->GetRandTalentAtBirth(6);
    // With no talents the loop and the count below would pass without testing anything.
    ASSERT_FALSE(character->Talents().empty());
    std::size_t buffCount = 0;
    for (const auto& talent : character->Talents()) {
        EXPECT_TRUE(talent->IsTakeEffect()) << talent->Name();
        buffCount += talent->TalBuffs().size();
    }
    // The character must list as many buffs as its talents hold together, so none may be missing
    // or added twice.
    EXPECT_EQ(character->Buffs().size(), buffCount);

    // With isInit false even a limited talent is in effect at once, without a weather check; with
    // true it would wait.
    auto limited = MakeTalent(true);
    limited->TalentTakeEffect(character.get(), false);
    EXPECT_TRUE(limited->IsTakeEffect());
}

// The save graph keeps the talent's buff and the player's listed buff one object, so after a load the
// talent still takes off what it put on.
TEST_F(TalentTest, LoadedTalentTakesOffItsOwnBuffs) {
    auto talent = MakeTalent(true);
    talent->Rewards().clear();  // the recording reward is not a saved kind
    // Passing false puts the limited talent into effect without a weather check, so the copy below
    // starts with its buff and its rule switched on.
    talent->TalentTakeEffect(player.get(), false);
    // Makes the talent reachable from the player, so that one copy of the player takes the talent
    // and the listed buff along together.
    player->Talents().Add(talent);

    std::string error;
    auto copy = engine::save::DeepCopy(player, &error);
    ASSERT_TRUE(copy) << error;
    ASSERT_EQ(copy->Talents().size(), 1u);
    auto loaded = copy->Talents()[0];
    EXPECT_TRUE(loaded->IsTakeEffect());
    EXPECT_TRUE(loaded->IsEnvLimit());
    EXPECT_EQ(loaded->EnvironmentLimit(), (std::vector<int32_t>{2, 3}));
    ASSERT_EQ(loaded->TalBuffs().size(), 1u);
    ASSERT_EQ(copy->Buffs().size(), 1u);
    // Both sides are brought to the same base type and compared by address. With two separate
    // objects the talent would look for a buff that the player's list does not hold.
    EXPECT_EQ(std::static_pointer_cast<BuffLogic>(loaded->TalBuffs()[0]), copy->Buffs()[0]);
    EXPECT_FALSE(copy->IsShowSurvive());

    // Weather 7 is not listed, so the loaded talent leaves effect on the loaded player, using
    // nothing but restored data.
    loaded->CheckEnvironment(7, copy.get());
    EXPECT_FALSE(loaded->IsTakeEffect());
    EXPECT_TRUE(copy->Buffs().empty());
    EXPECT_DOUBLE_EQ(BuffAtk(*copy), 0);
    EXPECT_TRUE(copy->IsShowSurvive());
}

}  // namespace
}  // namespace Halvoran

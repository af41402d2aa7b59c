// The special-effect switch on the player: every effect type switched on and off as one table, the
// counting and clamping rules, effects that must not touch anything, and a saved effect switching off
// exactly what it switched on.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/model/SpecialRewardData.h"
#include "engine/save/SaveGraph.h"
#include "game/character/CharacterLogic.h"
#include "game/cultivation/SpecialRewardLogic.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/cultivation/CultivationTestFixture.h"

namespace Halvoran {
namespace {

using Config::ItemQuality;
using Config::SpecialRewardData;
using Config::SpecialRewardType;
using Config::WeatherType;
using Values = std::vector<double>;

// Fills in the type and the general Value; the other members keep what SpecialRewardData gives
// them by default. An effect that reads a field of its own needs that field set afterwards,
// through With or directly on the returned row.
SpecialRewardData Row(SpecialRewardType type, float value = 0) {
    SpecialRewardData row;
    row.SpecialType = type;
    row.Value = value;
    return row;
}

// Runs Init before handing the effect out, so the tests can call TakeEffect at once. It returns a
// shared pointer because the save test passes the effect to DeepCopy in that form.
std::shared_ptr<SpecialRewardLogic> Effect(const SpecialRewardData& row) {
    auto effect = std::make_shared<SpecialRewardLogic>();
    effect->Init(row);
    return effect;
}

// Turns a switch into 1 or 0, so that flags, rates and counts fit the same Values vector and one
// comparison serves the whole table.
double Flag(bool b) {
    return b ? 1 : 0;
}

// -1 when the quality has no entry.
double Coins(PlayerLogic& p, ItemQuality q) {
    // The lookup goes through find because operator[] on a standard map would insert a missing
    // quality, and "no entry" could then not be told from a sum of 0.
    auto& coins = p.GetEquipRewardMoneyDic();
    auto it = coins.find(q);
    return it == coins.end() ? -1 : it->second;
}

// Returns the weight of the first entry for this weather, or -1 when there is none, the same
// marker that Coins uses. The marker works because the weights expected in these tests are all
// positive, from 1 to 15.
double Power(PlayerLogic& p, WeatherType w) {
    for (const auto& part : p.EnvPowerList())
        if (part.WeatherType == w) return part.Power;
    return -1;
}

// The table's readers are lambdas outside the class that get the fixture by const reference, so
// whatever they read must be public. That is why saves is lifted out of the base here and
// WeatherMessages stands in a public section, while the rest stays protected.
class SpecialRewardTest : public CultivationTest {
public:
    using CultivationTest::saves;

protected:
    // The base runs first and FreshPlayer last, so the test starts with the player made here and
    // with whatever the base setup recorded already cleared.
    void SetUp() override {
        CultivationTest::SetUp();
        FreshPlayer();
    }
    // A new current player with two weather weights; nothing recorded yet.
    void FreshPlayer() {
        player = std::make_shared<PlayerLogic>();
        // Keeps the fixture's player and the current player one object. Without this call a test
        // would read the new player while the one before it was still the current one.
        PlayerLogic::SetCurrent(player);
        // These weights are the base of the weather cases: Sunny goes 10 + 5 = 15 and Rainstorm 3
        // - 2 = 1. BloodMoon is left out, which the test for weathers without a weight depends on.
        player->EnvPowerList() = {{WeatherType::Sunny, 10}, {WeatherType::Rainstorm, 3}};
        // The records are cleared after the new player is in place, so that messages or saves from
        // making it are not counted for the effect under test.
        messages.clear();
        saves = 0;
    }

public:
    // Counts the environment messages whose payload is an int32_t of -1. The pointer form of
    // any_cast gives null for another payload type and is tested first, so the value cast after it
    // cannot throw.
    int WeatherMessages() const {
        int n = 0;
        for (const auto& [key, para] : messages)
            if (key == "MainWndChangeEnv" && std::any_cast<int32_t>(&para) &&
                std::any_cast<int32_t>(para) == -1)
                ++n;
        return n;
    }

protected:
    // Gives the player as save bytes. Comparing two of these covers everything the save writes and
    // not just the values that a reader picks out.
    std::vector<std::uint8_t> Saved() const { return engine::save::Write(player); }
};

// One line of the switch table. The three expected vectors must be as long as the one that read
// returns, because ExpectNear stops at a difference in size.
struct SwitchCase {
    // Used in failure messages. The cases point it at string literals, which outlive the table.
    const char* name;
    SpecialRewardData row;
    // What the effect changes, read off the player (and the fixture).
    std::function<Values(PlayerLogic&, const SpecialRewardTest&)> read;
    // The off values are kept apart from the before values because some readings count events and
    // do not return to their start. SwitchToRandWeather sends a message both ways, so it reads 0,
    // then 1, then 2.
    Values before, on, off;
};

// Lets a case with its own parameter be written as one expression inside the table. Value stays 0
// in such a row unless fill sets it.
SpecialRewardData With(SpecialRewardType type, const std::function<void(SpecialRewardData&)>& fill) {
    SpecialRewardData row = Row(type);
    fill(row);
    return row;
}

// Builds the table anew on each call, so a test may use it without leaving changes for another.
// The expected values hold for a player straight from FreshPlayer.
std::vector<SwitchCase> SwitchCases() {
    using T = SpecialRewardType;
    // Each entry gives the name, row, reader, and then the before, on and off values. The neutral
    // value is not 0 everywhere: TreeEventTriYear and TabuLimit read -1 while nothing is set, and
    // ShopDiscount is a factor that rests at 1, so a row value of 80 reads as 0.8.
    return {
        {"SkipSurvive",
         Row(T::SkipSurvive),
         [](PlayerLogic& p, auto&) { return Values{Flag(p.IsShowSurvive())}; },
         {1},
         {0},
         {1}},
        {"ClicksPerYear",
         With(T::ClicksPerYear, [](auto& r) { r.Multiplicity = 2.5f; }),
         [](PlayerLogic& p, auto&) { return Values{p.CPYMultiplicity()}; },
         {0},
         {2.5},
         {0}},
        {"DontNeedMat",
         Row(T::DontNeedMat),
         [](PlayerLogic& p, auto&) { return Values{Flag(p.DontNeedMat())}; },
         {0},
         {1},
         {0}},
        {"TenthsOfExp",
         With(T::TenthsOfExp, [](auto& r) { r.TenthsRate = 3; }),
         [](PlayerLogic& p, auto&) { return Values{p.IncTenthsOfExp()}; },
         {0},
         {3},
         {0}},
        {"TreeHealthLowLimit",
         With(T::TreeHealthLowLimit, [](auto& r) { r.LowHealthLimit = 40; }),
         [](PlayerLogic& p, auto&) { return Values{p.TreeLowLimit()}; },
         {0},
         {40},
         {0}},
        {"TreeCultivateAdd",
         With(T::TreeCultivateAdd, [](auto& r) { r.TreeCulAddYear = 7; }),
         [](PlayerLogic& p, auto&) { return Values{p.TreeCultivateAdd()}; },
         {0},
         {7},
         {0}},
        {"AutoPestAndWater",
         Row(T::AutoPestAndWater),
         [](PlayerLogic& p, auto&) { return Values{Flag(p.IsAutoPestAndWater())}; },
         {0},
         {1},
         {0}},
        {"TreeEventTriYear",
         With(T::TreeEventTriYear, [](auto& r) { r.TreeEventTriYear = 30; }),
         [](PlayerLogic& p, auto&) { return Values{p.TreeEventTriYear()}; },
         {-1},
         {30},
         {-1}},
        {"TabuLimit",
         With(T::TabuLimit, [](auto& r) { r.TabuLimit = 60; }),
         [](PlayerLogic& p, auto&) { return Values{p.AimTabuLimit()}; },
         {-1},
         {60},
         {-1}},
        {"GetExtraSacrifice",
         Row(T::GetExtraSacrifice, 10),
         [](PlayerLogic& p, auto&) { return Values{p.ExtraSacrificeRate()}; },
         {0},
         {10},
         {0}},
        {"ReduceSacrificeCost",
         Row(T::ReduceSacrificeCost, 15),
         [](PlayerLogic& p, auto&) { return Values{p.ReduceSacrificeCost()}; },
         {0},
         {15},
         {0}},
        {"DoubleEdge",
         Row(T::DoubleEdge),
         [](PlayerLogic& p, auto&) { return Values{Flag(p.HasDoubleEdge())}; },
         {0},
         {1},
         {0}},
        {"ClickWithMoney",
         Row(T::ClickWithMoney, 2),
         [](PlayerLogic& p, auto&) { return Values{p.ClickWithMoney()}; },
         {0},
         {2},
         {0}},
        {"GetFish",
         Row(T::GetFish, 3),
         [](PlayerLogic& p, auto&) { return Values{p.SpTalentGetFishCount()}; },
         {0},
         {3},
         {0}},
        {"GetXianFish",
         Row(T::GetXianFish, 4),
         [](PlayerLogic& p, auto&) { return Values{p.SpTalentGetXianFishCount()}; },
         {0},
         {4},
         {0}},
        {"ShopDiscount",
         Row(T::ShopDiscount, 80),
         [](PlayerLogic& p, auto&) { return Values{p.ShopDiscount()}; },
         {1},
         {0.8},
         {1}},
        {"BlockMadForever",
         Row(T::BlockMadForever),
         [](PlayerLogic& p, auto&) { return Values{Flag(p.BlockMadForever())}; },
         {0},
         {1},
         {0}},
        {"Missed",
         Row(T::Missed),
         [](PlayerLogic& p, auto&) { return Values{Flag(p.Missed())}; },
         {0},
         {1},
         {0}},
        {"PhoenixNirvana",
         Row(T::PhoenixNirvana),
         [](PlayerLogic& p, auto&) { return Values{double(p.PhoenixNirvanaCount())}; },
         {0},
         {1},
         {0}},
        {"WeatherChange",
         With(T::WeatherChange,
              [](auto& r) {
                  // One part is positive and one negative, so the case shows that the sign is kept
                  // when switching on and reversed when switching off: 3 - 2 = 1, then 1 + 2 = 3.
                  r.WeatherPowerParts = {{WeatherType::Sunny, 5}, {WeatherType::Rainstorm, -2}};
              }),
         [](PlayerLogic& p, const SpecialRewardTest& t) {
             // The third value is the number of saves. Switching on and switching off each save
             // once, so it ends at 2 although both weights are back at their start.
             return Values{Power(p, WeatherType::Sunny), Power(p, WeatherType::Rainstorm), double(t.saves)};
         },
         {10, 3, 0},
         {15, 1, 1},
         {10, 3, 2}},
        {"BlockMadOnce",
         Row(T::BlockMadOnce),
         [](PlayerLogic& p, auto&) { return Values{double(p.CanBlockMadTime())}; },
         {0},
         {1},
         {0}},
        {"AddLeftIncarnationTalentCount",
         Row(T::AddLeftIncarnationTalentCount),
         [](PlayerLogic& p, auto&) {
             // The second value stays 0 throughout, since one side alone must not trigger the
             // incarnation effect. IncarnationNeedsBothSides covers the two sides together.
             return Values{double(p.HasLeftIncarnationTalentCount()),
                           Flag(p.HasTriggeredIncarnationEffect())};
         },
         {0, 0},
         {1, 0},
         {0, 0}},
        {"AddRightIncarnationTalentCount",
         Row(T::AddRightIncarnationTalentCount),
         [](PlayerLogic& p, auto&) {
             // The mirror of the left case: a right count of 1 without a left one leaves the flag
             // at 0 too.
             return Values{double(p.HasRightIncarnationTalentCount()),
                           Flag(p.HasTriggeredIncarnationEffect())};
         },
         {0, 0},
         {1, 0},
         {0, 0}},
        {"RewardMoneyGotEquip",
         With(T::RewardMoneyGotEquip,
              [](auto& r) {
                  // Two qualities in one row show that the whole list is worked through, with each
                  // amount going to its own entry.
                  r.RewardMoneyGotEquipList = {{ItemQuality::Blue, 50}, {ItemQuality::Red, 200}};
              }),
         [](PlayerLogic& p, auto&) {
             // The expected -1 after switching off means that the entry has to be gone from the
             // map; an entry left behind with 0 coins would fail.
             return Values{Coins(p, ItemQuality::Blue), Coins(p, ItemQuality::Red)};
         },
         {-1, -1},
         {50, 200},
         {-1, -1}},
        {"TamePetDirect",
         Row(T::TamePetDirect),
         [](PlayerLogic& p, auto&) { return Values{Flag(p.CanTamePetDirect())}; },
         {0},
         {1},
         {0}},
        {"GetSuperBoxWithCatchPets",
         Row(T::GetSuperBoxWithCatchPets),
         [](PlayerLogic& p, auto&) { return Values{Flag(p.CanGetSuperBoxWithCatchPet())}; },
         {0},
         {1},
         {0}},
        {"CantDeadInOneThousandYears",
         Row(T::CantDeadInOneThousandYears),
         [](PlayerLogic& p, auto&) {
             // Reads the flag and its year counter together, because the effect sets both: 1 and
             // 1000 when on, 0 and 0 when off.
             return Values{Flag(p.CantDeadOneThouandYears()), p.LeftTimeInfluencedByBuMieZhu()};
         },
         {0, 0},
         {1, 1000},
         {0, 0}},
        {"SwitchToRandWeather",
         Row(T::SwitchToRandWeather),
         [](PlayerLogic&, const SpecialRewardTest& t) { return Values{double(t.WeatherMessages())}; },
         {0},
         {1},
         {2}},
        {"AddPetEffect",
         Row(T::AddPetEffect, 25),
         [](PlayerLogic& p, auto&) { return Values{p.PetEffectAddValuePercent()}; },
         {0},
         {25},
         {0}},
        {"LifeTimeIncSpeedMinus",
         Row(T::LifeTimeIncSpeedMinus),
         [](PlayerLogic& p, auto&) { return Values{p.LeftTimeInfluencedByCangEr()}; },
         {0},
         {1000},
         {0}},
        {"GetSuperBowAfterOneThousandYears",
         Row(T::GetSuperBowAfterOneThousandYears),
         [](PlayerLogic& p, auto&) { return Values{Flag(p.CanGetSuperBow())}; },
         {0},
         {1},
         {0}},
    };
}

// Compares value by value within 1e-5, because float results are widened to double here: 0.8 held
// as a float becomes about 0.800000012. The return type has to be void, as ASSERT_EQ leaves the
// function with a plain return.
void ExpectNear(const Values& got, const Values& want, const std::string& what) {
    // Ends this helper before the loop could index past the shorter vector. The calling test goes
    // on with its next step.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-5) << what << " value " << i;
}

TEST_F(SpecialRewardTest, EachEffectSwitchesOnAndBackOff) {
    for (const SwitchCase& c : SwitchCases()) {
        // A new player for each case keeps one effect from showing in the next reading. It also
        // sets the save and message counts to 0, which the WeatherChange and SwitchToRandWeather
        // rows expect.
        FreshPlayer();
        auto effect = Effect(c.row);
        // Read after the effect has been built, so this also shows that Init alone does not touch
        // the value.
        ExpectNear(c.read(*player, *this), c.before, std::string(c.name) + " before");
        effect->TakeEffect(player.get(), true);
        ExpectNear(c.read(*player, *this), c.on, std::string(c.name) + " on");
        // The same effect object is switched off, so the amount taken away comes from the row it
        // was given in Init.
        effect->TakeEffect(player.get(), false);
        ExpectNear(c.read(*player, *this), c.off, std::string(c.name) + " off");
    }
}

// Types without a rule of their own and values past the last type leave the player exactly as it was.
TEST_F(SpecialRewardTest, InertTypesChangeNothing) {
    // One player serves all four types. That works because each round takes its own bytes first
    // and expects to find them unchanged at the end.
    for (auto type : {SpecialRewardType::ShowRandomTalent, SpecialRewardType::GetAimStandPoin,
                      static_cast<SpecialRewardType>(34), static_cast<SpecialRewardType>(-1)}) {
        // Taken before the effect is built, so the comparison covers Init as well as both
        // TakeEffect calls.
        auto before = Saved();
        // A value other than 0 is needed here: adding or subtracting 0 would leave the same bytes
        // even if the type did have a rule.
        auto effect = Effect(Row(type, 50));
        effect->TakeEffect(player.get(), true);
        EXPECT_EQ(Saved(), before) << static_cast<int>(type);
        effect->TakeEffect(player.get(), false);
        EXPECT_EQ(Saved(), before) << static_cast<int>(type);
    }
    // Messages and saves are recorded by the fixture and not in the player's bytes, so they need
    // checks of their own. Both cover the whole loop.
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(saves, 0);
}

// Generated characters keep the buffs of their talents but never switch a rule of the player.
TEST_F(SpecialRewardTest, OnlyThePlayerIsAffected) {
    // A plain character that is not the current player. It is made before the bytes are taken, so
    // the comparison covers only the TakeEffect calls.
    auto other = std::make_shared<CharacterLogic>();
    auto before = Saved();
    // Runs the same table as the switching test, so a case added there is also tried on another
    // character and on a null target.
    for (const SwitchCase& c : SwitchCases()) {
        auto effect = Effect(c.row);
        effect->TakeEffect(other.get(), true);
        // A null target has to be accepted and must change nothing.
        effect->TakeEffect(nullptr, true);
        effect->TakeEffect(other.get(), false);
    }
    EXPECT_EQ(Saved(), before);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(saves, 0);
    // This value can be read on a plain character too, so the check looks at the other character
    // itself and not at the player.
    EXPECT_EQ(other->IncTenthsOfExp(), 0);
}

// A value of 0 taken as a rate would be 0 / 100 = 0, and a factor multiplied by 0 cannot be
// divided back. The discount is therefore expected to stay at 1 in both directions.
TEST_F(SpecialRewardTest, ShopDiscountOfZeroNeverApplies) {
    auto effect = Effect(Row(SpecialRewardType::ShopDiscount, 0));
    effect->TakeEffect(player.get(), true);
    EXPECT_FLOAT_EQ(player->ShopDiscount(), 1);
    effect->TakeEffect(player.get(), false);
    EXPECT_FLOAT_EQ(player->ShopDiscount(), 1);
}

// Discounts combine as factors: 0.8 * 0.5 = 0.4. Taking the first one off gives 0.4 / 0.8 = 0.5,
// and taking the second one off gives 0.5 / 0.5 = 1.
TEST_F(SpecialRewardTest, TwoDiscountsStackAndComeOffInAnyOrder) {
    auto a = Effect(Row(SpecialRewardType::ShopDiscount, 80));
    auto b = Effect(Row(SpecialRewardType::ShopDiscount, 50));
    a->TakeEffect(player.get(), true);
    b->TakeEffect(player.get(), true);
    EXPECT_NEAR(player->ShopDiscount(), 0.4, 1e-6);
    // The effect that went on first comes off first, so the result cannot depend on undoing the
    // effects in reverse order.
    a->TakeEffect(player.get(), false);
    EXPECT_NEAR(player->ShopDiscount(), 0.5, 1e-6);
    b->TakeEffect(player.get(), false);
    EXPECT_NEAR(player->ShopDiscount(), 1, 1e-6);
}

// Counted charges: sources add up, and switching off an empty count leaves it at 0.
TEST_F(SpecialRewardTest, ChargesCountSourcesAndNeverGoBelowZero) {
    // Pairs a type with the getter of its count. std::function gives the lambdas, which each have
    // a type of their own, one common type for the vector.
    struct Count {
        SpecialRewardType type;
        std::function<int(PlayerLogic&)> read;
    };
    for (const Count& c : std::vector<Count>{
             {SpecialRewardType::PhoenixNirvana, [](PlayerLogic& p) { return p.PhoenixNirvanaCount(); }},
             {SpecialRewardType::BlockMadOnce, [](PlayerLogic& p) { return p.CanBlockMadTime(); }},
             {SpecialRewardType::AddLeftIncarnationTalentCount,
              [](PlayerLogic& p) { return p.HasLeftIncarnationTalentCount(); }},
             {SpecialRewardType::AddRightIncarnationTalentCount,
              [](PlayerLogic& p) { return p.HasRightIncarnationTalentCount(); }},
         }) {
        // The steps below end with a count of 1, so each type starts again from a new player.
        FreshPlayer();
        // Two separate effects of the same type show that the count is kept on the player and not
        // in the effect.
        auto first = Effect(Row(c.type));
        auto second = Effect(Row(c.type));
        first->TakeEffect(player.get(), true);
        second->TakeEffect(player.get(), true);
        // One source remains: 0 + 1 + 1 - 1 = 1.
        first->TakeEffect(player.get(), false);
        EXPECT_EQ(c.read(*player), 1) << static_cast<int>(c.type);
        second->TakeEffect(player.get(), false);
        // The count is already 0 from the line above, so this second switch-off tests the lower
        // limit.
        second->TakeEffect(player.get(), false);
        EXPECT_EQ(c.read(*player), 0) << static_cast<int>(c.type);
        // Shows that 0 was really stored: a hidden -1 would come back as 0 here and not as 1.
        first->TakeEffect(player.get(), true);
        EXPECT_EQ(c.read(*player), 1) << static_cast<int>(c.type);
    }
}

// The flag follows both counts as they are now. Left and right go 1/0, 1/1, 0/1, 1/1, 1/0, and it
// is true just for the two 1/1 states.
TEST_F(SpecialRewardTest, IncarnationNeedsBothSides) {
    auto left = Effect(Row(SpecialRewardType::AddLeftIncarnationTalentCount));
    auto right = Effect(Row(SpecialRewardType::AddRightIncarnationTalentCount));
    left->TakeEffect(player.get(), true);
    EXPECT_FALSE(player->HasTriggeredIncarnationEffect());
    right->TakeEffect(player.get(), true);
    EXPECT_TRUE(player->HasTriggeredIncarnationEffect());
    // Having been triggered once is not enough: losing one side ends the effect, and the next step
    // brings it back by restoring that side.
    left->TakeEffect(player.get(), false);
    EXPECT_FALSE(player->HasTriggeredIncarnationEffect());
    left->TakeEffect(player.get(), true);
    EXPECT_TRUE(player->HasTriggeredIncarnationEffect());
    right->TakeEffect(player.get(), false);
    EXPECT_FALSE(player->HasTriggeredIncarnationEffect());
}

// The stored rate is read clamped before the amount is added or taken off.
TEST_F(SpecialRewardTest, SacrificeRatesAreReadClampedBeforeTheChange) {
    // Starts above the upper limit of 100. Switching on reads 100 and stores 100 + 10 = 110, which
    // reads as 100 again.
    player->SetExtraSacrificeRate(150);
    // Starts below the lower limit and so reads as 0. Switching on gives 0 + 10 = 10; adding to
    // the raw -20 would give -10.
    player->SetReduceSacrificeCost(-20);
    auto extra = Effect(Row(SpecialRewardType::GetExtraSacrifice, 10));
    auto reduce = Effect(Row(SpecialRewardType::ReduceSacrificeCost, 10));
    extra->TakeEffect(player.get(), true);
    reduce->TakeEffect(player.get(), true);
    EXPECT_FLOAT_EQ(player->ExtraSacrificeRate(), 100);  // stored 110
    EXPECT_FLOAT_EQ(player->ReduceSacrificeCost(), 10);
    extra->TakeEffect(player.get(), false);
    reduce->TakeEffect(player.get(), false);
    // The stored 110 is read as 100 before 10 is taken off, which leaves 90. Switching on and off
    // does not bring back the earlier reading of 100 when the stored rate lies outside the limits.
    EXPECT_FLOAT_EQ(player->ExtraSacrificeRate(), 90);
    EXPECT_FLOAT_EQ(player->ReduceSacrificeCost(), 0);
}

// The years add up per source, 1000 + 1000 = 2000, but the protection is a single flag without a
// count. The first switch-off takes 1000 years away and clears the flag while the second effect is
// still on.
TEST_F(SpecialRewardTest, ThousandYearProtectionEndsWithTheFirstSwitchOff) {
    auto first = Effect(Row(SpecialRewardType::CantDeadInOneThousandYears));
    auto second = Effect(Row(SpecialRewardType::CantDeadInOneThousandYears));
    first->TakeEffect(player.get(), true);
    second->TakeEffect(player.get(), true);
    EXPECT_TRUE(player->CantDeadOneThouandYears());
    EXPECT_FLOAT_EQ(player->LeftTimeInfluencedByBuMieZhu(), 2000);
    first->TakeEffect(player.get(), false);
    EXPECT_FALSE(player->CantDeadOneThouandYears());
    EXPECT_FLOAT_EQ(player->LeftTimeInfluencedByBuMieZhu(), 1000);
}

// The setter of the counter also looks after the flag: a value below 0 is stored as 0 and the
// protection ends. The flag is set first, so that there is something to clear.
TEST_F(SpecialRewardTest, CounterReachingZeroEndsTheProtection) {
    player->SetCantDeadOneThouandYears(true);
    // Puts the counter above 0, so that the next write is the one that takes it past the end.
    player->SetLeftTimeInfluencedByBuMieZhu(5);
    player->SetLeftTimeInfluencedByBuMieZhu(-3);
    EXPECT_FLOAT_EQ(player->LeftTimeInfluencedByBuMieZhu(), 0);
    EXPECT_FALSE(player->CantDeadOneThouandYears());
}

TEST_F(SpecialRewardTest, LifeSpeedEffectTellsListenersTheCurrentSpeed) {
    auto effect = Effect(Row(SpecialRewardType::LifeTimeIncSpeedMinus));
    effect->TakeEffect(player.get(), true);  // nobody listens yet
    std::vector<double> heard;
    // The listener holds heard by reference, so clearing the vector below empties the one it
    // writes to.
    player->OnLifeTimeIncSpeed.AddListener([&](double v) { heard.push_back(v); });
    effect->TakeEffect(player.get(), false);
    // Drops whatever the switch-off announced, so the size check counts just the next switch-on.
    heard.clear();
    effect->TakeEffect(player.get(), true);
    // Read after the effect went on, so the announced speed has to be the one with the effect
    // already in force.
    double speed = player->GetCurValue(Config::AttributeType::LifeTimeIncSpeed);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_DOUBLE_EQ(heard[0], speed);
    effect->TakeEffect(player.get(), false);
    // The counter is at 0 after the line above. Another switch-off must leave it there and not
    // take it to -1000.
    effect->TakeEffect(player.get(), false);
    EXPECT_FLOAT_EQ(player->LeftTimeInfluencedByCangEr(), 0);
}

TEST_F(SpecialRewardTest, WeatherChangeSkipsWeathersWithoutWeightAndAlwaysSaves) {
    auto row = Row(SpecialRewardType::WeatherChange);
    // The weather without a weight comes first. Sunny still rising to 15 shows that a part without
    // an entry is passed over and does not end the work on the list.
    row.WeatherPowerParts = {{WeatherType::BloodMoon, 7}, {WeatherType::Sunny, 5}};
    auto effect = Effect(row);
    effect->TakeEffect(player.get(), true);
    EXPECT_EQ(Power(*player, WeatherType::Sunny), 15);
    EXPECT_EQ(Power(*player, WeatherType::BloodMoon), -1) << "no entry is made";
    EXPECT_EQ(player->EnvPowerList().size(), 2u);

    // A row without weather parts changes no weight but still saves, so the two switch-ons make 2
    // saves together.
    auto empty = Effect(Row(SpecialRewardType::WeatherChange));
    empty->TakeEffect(player.get(), true);
    EXPECT_EQ(saves, 2);
}

// Amounts from several effects share one entry per quality: 50 + 50 = 100, and 50 is left after
// one switch-off.
TEST_F(SpecialRewardTest, EquipmentCoinsAddUpAndOnlyKnownEntriesComeOff) {
    auto row = Row(SpecialRewardType::RewardMoneyGotEquip);
    row.RewardMoneyGotEquipList = {{ItemQuality::Blue, 50}};
    auto a = Effect(row);
    auto b = Effect(row);
    auto other = Row(SpecialRewardType::RewardMoneyGotEquip);
    other.RewardMoneyGotEquipList = {{ItemQuality::Purple, 30}};
    auto c = Effect(other);

    c->TakeEffect(player.get(), false);  // no entry for Purple: nothing to take off
    EXPECT_EQ(Coins(*player, ItemQuality::Purple), -1);
    a->TakeEffect(player.get(), true);
    b->TakeEffect(player.get(), true);
    EXPECT_EQ(Coins(*player, ItemQuality::Blue), 100);
    a->TakeEffect(player.get(), false);
    EXPECT_EQ(Coins(*player, ItemQuality::Blue), 50);
    // Sets the entry lower than the amount about to come off: 20 - 50 = -30, so the entry must go
    // and not stay with a negative sum.
    player->GetEquipRewardMoneyDic()[ItemQuality::Blue] = 20;
    b->TakeEffect(player.get(), false);
    EXPECT_EQ(Coins(*player, ItemQuality::Blue), -1) << "an entry at 0 or below is removed";
}

// A loaded effect carries its row parts, so switching it off undoes exactly what the live one did.
TEST_F(SpecialRewardTest, SavedEffectSwitchesOffWhatItSwitchedOn) {
    // Fields that WeatherChange does not use are filled as well, so the comparison after the copy
    // covers the parameters of the other types too.
    auto row = Row(SpecialRewardType::WeatherChange, 3);
    row.WeatherPowerParts = {{WeatherType::Sunny, 5}};
    row.RewardMoneyGotEquipList = {{ItemQuality::Orange, 40}};
    row.Multiplicity = 1.5f;
    row.TenthsRate = 2;
    row.LowHealthLimit = 3;
    row.TreeCulAddYear = 4;
    row.TreeEventTriYear = 5;
    row.TabuLimit = 6;
    auto effect = Effect(row);
    // Switched on before the copy is made: Sunny is now at 15 on the live player.
    effect->TakeEffect(player.get(), true);

    std::string error;
    // The effect is copied and the player is not, so the copy has to undo the change on the same
    // player with nothing but its own data.
    auto copy = engine::save::DeepCopy(effect, &error);
    // The copy is dereferenced from here on, so a failed one must end the test; error is printed
    // with the failure.
    ASSERT_TRUE(copy) << error;
    EXPECT_EQ(copy->SRewardType(), SpecialRewardType::WeatherChange);
    EXPECT_FLOAT_EQ(copy->CurValue(), 3);
    EXPECT_FLOAT_EQ(copy->Multiplicity(), 1.5f);
    EXPECT_FLOAT_EQ(copy->TenthsRate(), 2);
    EXPECT_FLOAT_EQ(copy->LowHealthLimit(), 3);
    EXPECT_FLOAT_EQ(copy->TreeCulAddYear(), 4);
    EXPECT_FLOAT_EQ(copy->TreeEventTriYear(), 5);
    EXPECT_FLOAT_EQ(copy->TabuLimit(), 6);
    // Has to hold before the first part is read by index below.
    ASSERT_EQ(copy->RewardMoneyGotEquipParts().size(), 1u);
    EXPECT_EQ(copy->RewardMoneyGotEquipParts()[0].GetEquipQuality, ItemQuality::Orange);
    EXPECT_EQ(copy->RewardMoneyGotEquipParts()[0].RewardCoinCount, 40);
    // Gives 15 - 5 = 10. Had the weather parts been lost in the copy, the weight would stay at 15.
    copy->TakeEffect(player.get(), false);
    EXPECT_EQ(Power(*player, WeatherType::Sunny), 10);
}

}  // namespace
}  // namespace Halvoran

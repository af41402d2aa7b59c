// The home: its reiki and level, how refining makes it, the standing and chance home effects, the yearly
// reiki step that grows the herbs, the pet harvest, the saved home and the repair of older saves.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/HomeBuffData.h"
#include "config/tables/HomeEnums.h"
#include "config/tables/PetEnums.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/save/SaveGraph.h"
#include "game/home/HerbLogic.h"
#include "game/home/HomeBuffLogic.h"
#include "game/home/HomeLogic.h"
#include "game/home/PetLogic.h"
#include "game/home/ReikiLvLogic.h"
#include "game/items/EquipItemLogic.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/home/HomeTestFixture.h"
#include "tests/support/TestSupport.h"

using namespace Halvoran;
using Config::HomeBuffType;

namespace {

// Exercises the player's home: reiki and its level, home effects, yearly herb growth, the pet's
// harvest and saving. An effect with a rate of 1 or more adds its value to a pair of flat and
// percent cells kept for its type, while one with a lower rate joins a list that is rolled each
// year. ReduceReiki uses the cells to price the years and to size the herbs' growth, then tells
// the window. The helper turns a few numbers into such an effect, and the tests read the results
// from the player, the herbs and the collected messages.
std::shared_ptr<HomeBuffLogic> Effect(float rate, HomeBuffType type, float value, bool isPercent = false) {
    Config::HomeBuffData row;
    row.Rate = rate;
    row.BuffType = type;
    row.Value = value;
    row.isPercent = isPercent;
    auto effect = std::make_shared<HomeBuffLogic>();
    effect->Init(row);
    return effect;
}

}  // namespace

TEST_F(HomeTest, NewHomeAndItsReikiLevel) {
    auto home = GiveHome(0);
    EXPECT_EQ(home->Name(), "试验洞府");
    EXPECT_EQ(home->EquipId(), -1);
    EXPECT_EQ(home->ReikiQuality(), 0);
    EXPECT_EQ(home->CurMatrixLogic(), nullptr);
    ASSERT_TRUE(home->ReikiLvLogic());
    EXPECT_EQ(home->ReikiLvLogic()->Id(), 0);
    EXPECT_DOUBLE_EQ(home->ReikiLvLogic()->UpgradeNeed(), 100);
    EXPECT_FLOAT_EQ(home->ReikiLvLogic()->GatherQiPerYear(), 3);
    EXPECT_DOUBLE_EQ(home->ReikiLvLogic()->CostQiPerYear(), 10);

    // Setting the quality also swaps in the level row with that id, so the yearly cost goes from
    // 10 to 20.
    home->SetReikiQuality(1);
    EXPECT_EQ(home->ReikiLvLogic()->Id(), 1);
    EXPECT_DOUBLE_EQ(home->ReikiLvLogic()->CostQiPerYear(), 20);
    // A quality without a level row keeps the numbers it had.
    home->SetReikiQuality(7);
    EXPECT_EQ(home->ReikiQuality(), 7);
    EXPECT_EQ(home->ReikiLvLogic()->Id(), 1);
    EXPECT_FLOAT_EQ(home->ReikiLvLogic()->GatherQiPerYear(), 5);

    struct Case {
        double set, stored;
    } reiki[] = {{0.7, 0}, {1, 1}, {5.5, 5.5}, {-3, 0}};
    for (const auto& c : reiki) {
        // Reiki under 1 is stored as 0, so 0.7 and -3 both empty the home, while 5.5 keeps its
        // fraction. The yearly step below leans on this rule.
        home->SetCurReiki(c.set);
        EXPECT_DOUBLE_EQ(home->CurReiki(), c.stored) << c.set;
    }
}

TEST_F(HomeTest, RefiningAnEquipmentMakesANewHomeNamedAfterIt) {
    auto equip = std::make_shared<EquipItemLogic>();
    equip->SetName("青铜鼎");
    equip->SetId(42);
    // A home with 500 reiki is in place first, to show that refining replaces it with a new object
    // and carries no reiki over.
    auto old = GiveHome(500);
    equip->DirectRefine();
    ASSERT_TRUE(player->HomeLogic());
    EXPECT_NE(player->HomeLogic(), old);
    EXPECT_EQ(player->HomeLogic()->Name(), "青铜鼎");
    EXPECT_EQ(player->HomeLogic()->EquipId(), 42);
    EXPECT_DOUBLE_EQ(player->HomeLogic()->CurReiki(), 0);
    EXPECT_EQ(player->HomeLogic()->ReikiQuality(), 0);
}

TEST_F(HomeTest, EffectTableSumsFlatAndPercentCells) {
    struct Case {
        const char* name;
        HomeBuffType type;
        std::vector<std::pair<float, bool>> on;  // value, percent
        float base;
        float expected;
    } cases[] = {
        {"no entry gives the base", HomeBuffType::CostReikiSpeed, {}, 10, 10},
        {"flat then percent", HomeBuffType::CostReikiSpeed, {{5, false}, {50, true}}, 10, 22.5f},
        {"negative percent", HomeBuffType::CostReikiSpeed, {{-50, true}}, 10, 5},
        {"herb growth skips its flat cell", HomeBuffType::HerbGrowSpeed, {{2, false}, {50, true}}, 1, 1.5f},
        {"mood speed", HomeBuffType::ChangeMoodSpeed, {{0.3f, false}}, 0, 0.3f},
    };
    for (const auto& c : cases) {
        // SetHomeBuffAttr adds to what is there, so the cells are cleared before each case.
        player->HomeAttrs().clear();
        for (const auto& [value, percent] : c.on) player->SetHomeBuffAttr(c.type, value, percent, true);
        // The result is (base + flat) * (1 + percent / 100): (10 + 5) * 1.5 = 22.5. Herb growth
        // leaves the flat part out, 1 * 1.5 = 1.5; GetStaticHomeGrowSpeed gives that part
        // separately.
        EXPECT_FLOAT_EQ(player->GetHomeBuffValue(c.type, c.base), c.expected) << c.name;
    }
    player->HomeAttrs().clear();
    EXPECT_FLOAT_EQ(player->GetStaticHomeGrowSpeed(), 0);
    player->SetHomeBuffAttr(HomeBuffType::HerbGrowSpeed, 2, false, true);
    EXPECT_FLOAT_EQ(player->GetStaticHomeGrowSpeed(), 2);
    player->SetHomeBuffAttr(HomeBuffType::HerbGrowSpeed, 2, false, false);
    // Taking a value out subtracts it and leaves the pair at zero; the entry itself stays until
    // LoadHomeAttr empties the table.
    EXPECT_EQ(player->HomeAttrs()[HomeBuffType::HerbGrowSpeed], (std::vector<float>{0, 0}));

    player->LoadHomeAttr();
    EXPECT_TRUE(player->HomeAttrs().empty());
}

TEST_F(HomeTest, StandingEffectsSwitchTheirValueInAndOut) {
    auto flat = Effect(1, HomeBuffType::CostReikiSpeed, 4);
    // Both effects here have a rate of at least 1, so they stand at all times and never join the
    // yearly list. Cell 0 takes flat values and cell 1 percent values.
    auto percent = Effect(2, HomeBuffType::HerbGrowSpeed, 30, true);
    flat->TakeEffect(true);
    percent->TakeEffect(true);
    EXPECT_EQ(player->HomeAttrs()[HomeBuffType::CostReikiSpeed], (std::vector<float>{4, 0}));
    EXPECT_EQ(player->HomeAttrs()[HomeBuffType::HerbGrowSpeed], (std::vector<float>{0, 30}));
    EXPECT_FLOAT_EQ(flat->CurEffectValue(), 4);
    EXPECT_TRUE(player->HomeBuffs().empty());
    flat->TakeEffect(false);
    percent->TakeEffect(false);
    EXPECT_EQ(player->HomeAttrs()[HomeBuffType::CostReikiSpeed], (std::vector<float>{0, 0}));
    EXPECT_EQ(player->HomeAttrs()[HomeBuffType::HerbGrowSpeed], (std::vector<float>{0, 0}));

    // A ranged effect draws anew at each switch, the off switch taking back its own draw.
    auto ranged = Effect(1, HomeBuffType::CostReikiSpeed, 0);
    ranged->SetIsRange(true);
    ranged->SetMin(2);
    ranged->SetMax(6);
    ranged->TakeEffect(true);
    const float on = ranged->CurEffectValue();
    EXPECT_GE(on, 2);
    EXPECT_LE(on, 6);
    ranged->TakeEffect(false);
    const float off = ranged->CurEffectValue();
    // With 5 drawn on and 3 drawn off, for example, the flat cell is left at 2.
    EXPECT_FLOAT_EQ(player->HomeAttrs()[HomeBuffType::CostReikiSpeed][0], on - off);

    // Without a current player nothing changes.
    PlayerLogic::SetCurrent(nullptr);
    flat->TakeEffect(true);
    // TakeEffect finds its target through the current player, so with none set the cell keeps its
    // value. The fixture's own pointer still allows the check.
    EXPECT_FLOAT_EQ(player->HomeAttrs()[HomeBuffType::CostReikiSpeed][0], on - off);
}

TEST_F(HomeTest, ChanceEffectsJoinAndLeaveTheYearlyList) {
    auto grow = Effect(0.5f, HomeBuffType::HerbGrowSpeed, 2);
    auto take = Effect(0.2f, HomeBuffType::PetTakeHerb, 0);
    grow->TakeEffect(true);
    take->TakeEffect(true);
    // Effects stay in the order they joined, which is also the order of the yearly rolls.
    EXPECT_EQ(player->HomeBuffs(), (std::vector<std::shared_ptr<HomeBuffLogic>>{grow, take}));
    EXPECT_TRUE(player->HomeAttrs().empty());
    grow->TakeEffect(false);
    EXPECT_EQ(player->HomeBuffs(), (std::vector<std::shared_ptr<HomeBuffLogic>>{take}));
    grow->TakeEffect(false);  // not on the list: nothing
    EXPECT_EQ(player->HomeBuffs().size(), 1u);

    engine::LogCapture log;
    // The list holds shared pointers, and an object on the stack has none to itself to give, so
    // joining fails with a logged error and the list stays as it was.
    HomeBuffLogic loose;
    loose.SetRate(0.5f);
    loose.TakeEffect(true);
    EXPECT_EQ(player->HomeBuffs().size(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "HomeBuffLogic:"), 1);
}

TEST_F(HomeTest, YearlyRollsGrowTheHerbsAndLetThePetHarvestEveryThirdSuccess) {
    const uint32_t seed = testing_support::RunSeed();
    constexpr int kYears = 30;
    // Each year draws once for the growth effect, then once for the pet's effect.
    auto herb = Herb(1);
    player->AddHomeHerb(herb);
    auto grow = Effect(0.5f, HomeBuffType::HerbGrowSpeed, 2);
    auto take = Effect(0.5f, HomeBuffType::PetTakeHerb, 0);
    // The pet harvests on each third success; CurDura counts the successes since the last harvest.
    take->SetDuration(3);
    take->SetTakeHerbLimit(1);
    // Growth joins before the pet's effect, so even draws belong to growth and odd ones to the
    // pet.
    grow->TakeEffect(true);
    take->TakeEffect(true);
    // Taken once the herb and effects are ready, so the first yearly roll meets the first draw.
    const std::vector<float> draws = testing_support::Draws(seed, 2 * kYears);
    int grown = 0, taken = 0;
    for (int year = 0; year < kYears; ++year) {
        if (draws[static_cast<std::size_t>(2 * year)] < 0.5f) ++grown;
        if (draws[static_cast<std::size_t>(2 * year + 1)] < 0.5f) ++taken;
    }
    for (int year = 0; year < kYears; ++year) player->CheckHomeBuffEffect();
    // Thirty years add at most 60, so the herb stays below White's cap of 100, where a lucky roll
    // would use draws of its own.
    EXPECT_FLOAT_EQ(herb->CurLv(), 1 + 2.0f * static_cast<float>(grown)) << "seed " << seed;
    // Integer division drops the unfinished count: 14 successes make 4 harvests and leave CurDura
    // at 2.
    EXPECT_EQ(Sent("HomeWndRandHarvest"), taken / 3) << "seed " << seed;
    EXPECT_FLOAT_EQ(take->CurDura(), static_cast<float>(taken % 3));
}

TEST_F(HomeTest, PetHarvestNeedsALimitAboveItsCountAFreeSlotAndALivingPlayer) {
    struct Case {
        const char* name;
        int limit, token;
        bool fullBag, dead;
        int harvests;
        float dura;
    } cases[] = {
        {"harvests", 1, 0, false, false, 1, 0},
        {"limit reached", 1, 1, false, false, 0, 0},
        {"no limit", 0, 0, false, false, 0, 0},
        // The year's harvest is lost, its count already reset.
        {"full bag", 1, 0, true, false, 0, 0},
        {"dead player", 1, 0, false, true, 0, 0},
    };
    for (const auto& c : cases) {
        homeMessages.clear();
        // Zero slots stand for a full bag. Slots and the dead flag are set in every pass, because
        // they stay on the player between cases.
        player->SetBagSlotCount(c.fullBag ? 0 : 30);
        player->SetIsDead(c.dead);
        // The largest float below 1 keeps this a chance effect while making the roll succeed
        // almost always.
        auto take = Effect(std::nextafter(1.0f, 0.0f), HomeBuffType::PetTakeHerb, 0);
        // With a duration of 1 the first success is already due, so only the limit, the bag and
        // the player's state decide the harvest.
        take->SetDuration(1);
        take->SetTakeHerbLimit(c.limit);
        take->SetTokenHerb(c.token);
        engine::Random::InitState(1);  // draws well below the rate
        take->CheckEffect();
        EXPECT_EQ(Sent("HomeWndRandHarvest"), c.harvests) << c.name;
        EXPECT_FLOAT_EQ(take->CurDura(), c.dura) << c.name;
    }
}

// Reiki divided by the yearly cost gives the years covered. Each covered year grows the herbs by
// 3, the rest by 1 a year, as two separate steps.
TEST_F(HomeTest, ReikiStepPaysForTheYearsItCoversAndGrowsTheHerbs) {
    struct Case {
        const char* name;
        double reiki;
        // The percent scales the growth without reiki, 1 * 1.5 = 1.5, and the flat value is added
        // to it, 1 + 2 = 3. With -0.05 years uncovered, a flat 1 still leaves a step of 0.95;
        // without it there is no second step.
        std::vector<std::pair<float, bool>> growEffects;  // HerbGrowSpeed value, percent
        // These change the yearly cost of 10: a flat 10 makes it 20 and leaves 80 of 100, while
        // -50 percent makes it 5 and leaves 95.
        std::vector<std::pair<float, bool>> costEffects;  // CostReikiSpeed value, percent
        double reikiAfter;
        std::vector<float> steps;
    } cases[] = {
        {"reiki pays the whole year", 100, {}, {}, 90, {3}},
        // 5 of 10 pays half a year: 1.5 herb years with reiki, 0.5 without.
        {"reiki runs out within the year", 5, {}, {}, 0, {1.5f, 0.5f}},
        // 10.5 - 10 is below 1: it empties, covering 1.05 years and leaving -0.05 uncovered.
        {"just over one year's cost", 10.5, {}, {}, 0, {3.15f}},
        {"flat bonus lifts the uncovered part", 10.5, {{1, false}}, {}, 0, {3.15f, 0.95f}},
        {"no reiki, percent growth", 0, {{50, true}}, {}, 0, {1.5f}},
        {"flat bonus without reiki", 0, {{2, false}}, {}, 0, {3}},
        {"costlier reiki", 100, {}, {{10, false}}, 80, {3}},
        {"cheaper reiki", 100, {}, {{-50, true}}, 95, {3}},
    };
    for (const auto& c : cases) {
        player->HomeAttrs().clear();
        player->HomeHerbs().clear();
        homeMessages.clear();
        auto home = GiveHome(c.reiki);
        for (const auto& [v, pct] : c.growEffects)
            player->SetHomeBuffAttr(HomeBuffType::HerbGrowSpeed, v, pct, true);
        for (const auto& [v, pct] : c.costEffects)
            player->SetHomeBuffAttr(HomeBuffType::CostReikiSpeed, v, pct, true);
        auto herb = Herb(1);
        player->AddHomeHerb(herb);
        std::vector<float> steps;
        float before = herb->CurLv();
        // Records each change of age by itself, so growth with and without reiki can be told
        // apart. It is attached after the herb is made, so the starting age is not counted.
        herb->OnLv.AddListener([&](double v) {
            steps.push_back(static_cast<float>(v) - before);
            before = static_cast<float>(v);
        });
        player->ReduceReiki(1);
        EXPECT_NEAR(home->CurReiki(), c.reikiAfter, 1e-6) << c.name;
        ASSERT_EQ(steps.size(), c.steps.size()) << c.name;
        for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_NEAR(steps[i], c.steps[i], 1e-4) << c.name;
        ASSERT_EQ(Sent("HomeWndRefreshInfo"), 1) << c.name;
        EXPECT_EQ(std::any_cast<std::shared_ptr<HomeLogic>>(homeMessages.back().second), home) << c.name;
    }
}

TEST_F(HomeTest, ReikiStepEdgeCases) {
    // A free level with no reiki pays for nothing and the herbs grow one year (no division by zero).
    reikiTable->Datas[0].CostQiPerYear = 0;
    // Made after the table edit so that the home's level takes the cost of 0.
    auto home = GiveHome(0);
    auto herb = Herb(1);
    player->AddHomeHerb(herb);
    player->ReduceReiki(1);
    EXPECT_FLOAT_EQ(herb->CurLv(), 2);
    EXPECT_DOUBLE_EQ(home->CurReiki(), 0);

    // Without herbs the reiki still drains and the window is told.
    reikiTable->Datas[0].CostQiPerYear = 10;
    player->HomeHerbs().clear();
    // A new home is made once the cost is back at 10, so two years take 20 of the 50.
    home = GiveHome(50);
    homeMessages.clear();
    player->ReduceReiki(2);
    EXPECT_DOUBLE_EQ(home->CurReiki(), 30);
    EXPECT_EQ(Sent("HomeWndRefreshInfo"), 1);

    // Without a home nothing happens.
    player->SetHomeLogic(nullptr);
    homeMessages.clear();
    player->ReduceReiki(1);
    EXPECT_EQ(Sent("HomeWndRefreshInfo"), 0);
}

TEST_F(HomeTest, AnUnhappyFirstPetMakesReikiCostlierInHalfTheYears) {
    struct Case {
        float mood;
        bool draws;
    } cases[] = {{30, true}, {50.9f, true}, {51, false}, {90, false}};
    for (const auto& c : cases) {
        auto pet = std::make_shared<PetLogic>();
        pet->SetMoodValue(c.mood);
        player->Pets() = {pet};
        auto home = GiveHome(100);
        // Adding the mood gives each case its own draw, so one run can meet both outcomes.
        const uint32_t seed = testing_support::RunSeed() + static_cast<uint32_t>(c.mood);
        const float draw = testing_support::Draws(seed, 1)[0];
        player->ReduceReiki(1);
        // A draw below one half raises the year's cost from 10 to 12, leaving 88; otherwise it
        // stays 10 and leaves 90.
        const double expected = c.draws && draw < 0.5f ? 88 : 90;
        EXPECT_DOUBLE_EQ(home->CurReiki(), expected) << c.mood << " seed " << seed;
    }
}

TEST_F(HomeTest, HomeHerbListAndRandomHarvest) {
    auto a = Herb(1);
    auto b = Herb(1);
    player->AddHomeHerb(a);
    player->AddHomeHerb(b);
    player->RemoveHomeHerb(a);
    // Removing a herb that is no longer listed has no effect and leaves the other one in place.
    player->RemoveHomeHerb(a);
    EXPECT_EQ(player->HomeHerbs(), (std::vector<std::shared_ptr<HerbLogic>>{b}));
    // Only listed herbs grow: b goes from 1 to 5, while the removed a stays at 1.
    player->HomeHerbGrow(4);
    EXPECT_FLOAT_EQ(b->CurLv(), 5);
    EXPECT_FLOAT_EQ(a->CurLv(), 1);

    player->SetBagSlotCount(30);
    player->RandHarvest();
    EXPECT_EQ(Sent("HomeWndRandHarvest"), 1);
    player->SetBagSlotCount(0);
    player->RandHarvest();
    // Still 1 from the earlier call, as no harvest is sent when the bag has no slot.
    EXPECT_EQ(Sent("HomeWndRandHarvest"), 1);
}

TEST_F(HomeTest, SavedLifeKeepsItsHomeHerbsAndEffects) {
    auto home = GiveHome(123.5);
    home->SetEquipId(7);
    home->SetReikiQuality(1);
    auto herb = Herb(600);
    player->AddHomeHerb(herb);
    // The first true marks a percent value, so 3 lands in the second cell and must come back as
    // {0, 3}.
    player->SetHomeBuffAttr(HomeBuffType::CostReikiSpeed, 3, true, true);
    auto take = Effect(0.3f, HomeBuffType::PetTakeHerb, 0);
    take->SetDuration(4);
    take->SetTakeHerbLimit(2);
    // Halfway to a harvest at 4, so the copy has to keep the running count and not start over.
    take->SetCurDura(2);
    // The rate of 0.3 puts this effect on the yearly list, which is the list the copy is checked
    // for.
    take->TakeEffect(true);

    std::string error;
    auto copy = engine::save::DeepCopy(player, &error);
    ASSERT_TRUE(copy) << error;
    ASSERT_TRUE(copy->HomeLogic());
    EXPECT_EQ(copy->HomeLogic()->Name(), "试验洞府");
    EXPECT_EQ(copy->HomeLogic()->EquipId(), 7);
    EXPECT_DOUBLE_EQ(copy->HomeLogic()->CurReiki(), 123.5);
    EXPECT_EQ(copy->HomeLogic()->ReikiQuality(), 1);
    ASSERT_TRUE(copy->HomeLogic()->ReikiLvLogic());
    // The level's own numbers must come along too: 20 belongs to quality 1, not to the starting
    // level's 10.
    EXPECT_DOUBLE_EQ(copy->HomeLogic()->ReikiLvLogic()->CostQiPerYear(), 20);
    ASSERT_EQ(copy->HomeHerbs().size(), 1u);
    EXPECT_FLOAT_EQ(copy->HomeHerbs()[0]->CurLv(), 600);
    EXPECT_EQ(copy->HomeHerbs()[0]->Quality(), Config::ItemQuality::Purple);
    EXPECT_EQ(copy->HomeAttrs()[HomeBuffType::CostReikiSpeed], (std::vector<float>{0, 3}));
    ASSERT_EQ(copy->HomeBuffs().size(), 1u);
    const auto& loaded = copy->HomeBuffs()[0];
    EXPECT_EQ(loaded->BuffType(), HomeBuffType::PetTakeHerb);
    EXPECT_FLOAT_EQ(loaded->Rate(), 0.3f);
    EXPECT_FLOAT_EQ(loaded->Duration(), 4);
    EXPECT_EQ(loaded->TakeHerbLimit(), 2);
    EXPECT_FLOAT_EQ(loaded->CurDura(), 2);
}

TEST_F(HomeTest, OldSaveRepairKeepsTheHomeWhenTheEquipmentListIsEmpty) {
    GiveHome(0);
    // The entry for equipment exists but holds nothing, so the repair has no item to match the
    // home against and must leave the home alone.
    player->GotItems()[Config::ItemType::Equip] = {};
    player->DealWrongHome();
    EXPECT_NE(player->HomeLogic(), nullptr);
}

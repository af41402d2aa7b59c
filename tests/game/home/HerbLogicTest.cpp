// Herbs: quality by age and its cap, growth steps, the lucky quality rise, effects, texts, harvest, the
// saved herb and its reload.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/HomeEnums.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/save/SaveGraph.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/character/BuffLogic.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/home/HerbLogic.h"
#include "game/items/ItemEnum.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"
#include "tests/game/home/HomeTestFixture.h"
#include "tests/support/TestSupport.h"

using namespace Halvoran;
using Config::ElementType;
using Config::ItemQuality;
using Text = CorvaneUtility::Runtime::RuntimeUtilities::Text;

// Follows herbs from planting through growth to use, harvest and saving. Age sets quality, and
// quality sets the age cap and the effects taken from the herb table. Grow stops at the cap and,
// on a step that starts there, rolls for a rise in quality, while GrowWithoutLimit passes the cap
// and raises the quality to suit the age. Results are read from the herb, from its events and from
// the toasts and messages the fixture collects. The test of the lucky rise works out the expected
// steps from the same seeded draws the herb will use.
TEST_F(HomeTest, QualityCapAndEffectsFollowTheAge) {
    struct Case {
        float age;
        ItemQuality quality;
        float cap;
        float storedAge;
        std::size_t buffs, rewards;
    } cases[] = {
        {50, ItemQuality::White, 100, 50, 1, 1},
        // Reaching a limit already counts as the next quality.
        {100, ItemQuality::Blue, 500, 100, 0, 0},
        {499, ItemQuality::Blue, 500, 499, 0, 0},
        {500, ItemQuality::Purple, 1000, 500, 1, 0},
        {5000, ItemQuality::Red, 10000, 5000, 0, 0},
        // Red has no cap on the age.
        {20000, ItemQuality::Red, 10000, 20000, 0, 0},
        {0.2f, ItemQuality::White, 100, 1, 1, 1},
    };
    for (const auto& c : cases) {
        auto herb = Herb(c.age);
        EXPECT_EQ(herb->Quality(), c.quality) << c.age;
        EXPECT_FLOAT_EQ(herb->UpgradeLimit(), c.cap) << c.age;
        EXPECT_FLOAT_EQ(herb->CurLv(), c.storedAge) << c.age;
        // A herb made at a given age starts with the low chance of 0.001 at every age, while a
        // planted one starts at 0.01.
        EXPECT_FLOAT_EQ(herb->UpgradeRate(), 0.001f) << c.age;
        EXPECT_EQ(herb->Buffs().size(), c.buffs) << c.age;
        EXPECT_EQ(herb->Rewards().size(), c.rewards) << c.age;
    }
}

TEST_F(HomeTest, AgeSetterCapsBelowRedAndNeverGoesUnderOne) {
    struct Case {
        const char* name;
        ItemQuality quality;
        float set;
        float expected;
    } cases[] = {
        {"below the cap", ItemQuality::Purple, 900, 900},
        {"at the cap", ItemQuality::Purple, 1000, 1000},
        {"past the cap", ItemQuality::Orange, 1500, 1000},
        {"red passes the cap", ItemQuality::Red, 1500, 1500},
        {"below one", ItemQuality::White, 0.4f, 1},
        {"negative", ItemQuality::Red, -5, 1},
    };
    for (const auto& c : cases) {
        HerbLogic herb;
        herb.SetQuality(c.quality);
        // Set by hand so that every quality meets the same cap: Orange stops at 1000 here although
        // its ladder cap is 5000.
        herb.SetUpgradeLimit(1000);
        std::vector<double> raised;
        // The event must fire once and carry the stored age, not the requested one: asking for
        // 1500 on Orange reports 1000.
        herb.OnLv.AddListener([&](double v) { raised.push_back(v); });
        herb.SetCurLv(c.set);
        EXPECT_FLOAT_EQ(herb.CurLv(), c.expected) << c.name;
        ASSERT_EQ(raised.size(), 1u) << c.name;
        EXPECT_FLOAT_EQ(static_cast<float>(raised[0]), c.expected) << c.name;
    }
    HerbLogic herb;
    // The rise chance has a ceiling of 0.1, so 0.5 is cut down to it.
    herb.SetUpgradeRate(0.5f);
    EXPECT_FLOAT_EQ(herb.UpgradeRate(), 0.1f);
}

TEST_F(HomeTest, PlantedHerbStartsYoungWhiteWithOneElementAndTheHigherRiseChance) {
    HerbLogic herb;
    herb.Init(*herbTable->BaseItemList.front());
    EXPECT_EQ(herb.Id(), kHerbId);
    EXPECT_EQ(herb.Name(), "试验草");
    EXPECT_EQ(herb.Type(), Config::ItemType::Herb);
    EXPECT_EQ(herb.Quality(), ItemQuality::White);
    EXPECT_FLOAT_EQ(herb.CurLv(), 1);
    EXPECT_FLOAT_EQ(herb.UpgradeLimit(), 100);
    EXPECT_FLOAT_EQ(herb.UpgradeRate(), 0.01f);
    ASSERT_EQ(herb.Eles().size(), 1u);
    // The element is drawn at random, so the test can only hold it between the ends of the enum's
    // range from Gold to Earth.
    EXPECT_GE(static_cast<int>(herb.Eles()[0]), static_cast<int>(ElementType::Gold));
    EXPECT_LE(static_cast<int>(herb.Eles()[0]), static_cast<int>(ElementType::Earth));
    EXPECT_EQ(herb.Buffs().size(), 1u);
    EXPECT_EQ(herb.Rewards().size(), 1u);
    // A random factor near 1 that later scales the herb's value, so value checks must multiply by
    // the herb's own factor and not by a constant.
    EXPECT_GE(herb.EvaHelpValue(), 0.85f);
    EXPECT_LE(herb.EvaHelpValue(), 1.15f);
}

TEST_F(HomeTest, RandomHerbBetweenTwoAgesAndAnEmptyTable) {
    for (int i = 0; i < 20; ++i) {
        HerbLogic herb;
        // The two ages lie on both sides of the limit at 500, so quality has to follow the drawn
        // age: 450 gives Blue, 500 gives Purple.
        ASSERT_TRUE(herb.Init(400, 600));
        EXPECT_GE(herb.CurLv(), 400);
        EXPECT_LE(herb.CurLv(), 600);
        EXPECT_EQ(herb.Quality(), herb.CurLv() < 500 ? ItemQuality::Blue : ItemQuality::Purple);
        EXPECT_EQ(herb.Eles().size(), 1u);
        EXPECT_FLOAT_EQ(herb.UpgradeRate(), 0.001f);
    }
    // With no rows left, Init has to return false and log one error instead of picking a row.
    herbTable->BaseItemList.clear();
    engine::LogCapture log;
    HerbLogic herb;
    EXPECT_FALSE(herb.Init(1, 10));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "HerbLogic: the herb table has no herb to draw"), 1);
}

// The step is added and then cut at the cap: 700 + 500 gives 1000 for Purple. While the archery
// event is pending only 34% of the years count, so 10 + 10 * 0.34 = 13.4. Red goes from 9000 to
// 14000, past its listed 10000.
TEST_F(HomeTest, GrowthStepsBelowTheCap) {
    struct Case {
        const char* name;
        float age;
        float years;
        bool archeryPending, archeryFinished;
        float expected;
    } cases[] = {
        {"plain step", 700, 100, false, false, 800},
        {"stops at the cap", 700, 500, false, false, 1000},
        {"archery pending keeps a third", 10, 10, true, false, 13.4f},
        {"archery finished grows fully", 10, 10, true, true, 20},
        {"red grows without bound", 9000, 5000, false, false, 14000},
    };
    for (const auto& c : cases) {
        // Both flags live on the player and outlast a case, so each pass sets them again.
        player->SetHasTriggerArchery(c.archeryPending);
        player->SetHasFinishedArcheryEvent(c.archeryFinished);
        auto herb = Herb(c.age);
        engine::LogCapture log;
        herb->Grow(c.years, ElementType::Fire);
        EXPECT_NEAR(herb->CurLv(), c.expected, 1e-3) << c.name;
        // Holds even for the step that lands on the cap: the limit is reported only by a step that
        // begins there.
        EXPECT_FALSE(herb->IsLimit()) << c.name;
        // The slowdown needs the event triggered and not yet finished; once it is finished, growth
        // is full and nothing is logged.
        const bool slowed = c.archeryPending && !c.archeryFinished;
        EXPECT_EQ(log.Count(engine::LogLevel::Debug, "灵草生长速度-66%"), slowed ? 1 : 0) << c.name;
    }
}

TEST_F(HomeTest, CappedHerbReportsTheLimitOnTheNextStepAndAddsNoYears) {
    auto herb = Herb(700);
    std::vector<bool> limits;
    herb->OnLimit.AddListener([&](bool v) { limits.push_back(v); });
    herb->Grow(500, ElementType::Gold);
    EXPECT_FLOAT_EQ(herb->CurLv(), 1000);
    EXPECT_FALSE(herb->IsLimit());
    herb->SetUpgradeRate(0);  // no rise can happen
    // This step begins at 1000, so it adds no years and rolls instead. With a chance of 0 the roll
    // cannot succeed, and the limit is reported.
    herb->Grow(500, ElementType::Gold);
    EXPECT_TRUE(herb->IsLimit());
    EXPECT_FLOAT_EQ(herb->CurLv(), 1000);
    // One event for each Grow: false for the step that reached the cap, true for the one that
    // started on it.
    EXPECT_EQ(limits, (std::vector<bool>{false, true}));
    EXPECT_TRUE(herb->JudgeIsLimit());

    // A red herb never reports a limit.
    auto red = Herb(12000);
    red->Grow(1, ElementType::Gold);
    EXPECT_FALSE(red->IsLimit());
    EXPECT_FALSE(red->JudgeIsLimit());
}

TEST_F(HomeTest, AtTheCapEachMissRaisesTheChanceUntilALuckyRollLiftsTheQuality) {
    const uint32_t seed = testing_support::RunSeed();
    auto herb = Herb(700);
    herb->SetCurLv(1000);
    // Draws must leave the generator at the start of the same sequence, so that the Grow calls
    // below meet these very values. The herb is made first, so anything drawn while making it
    // cannot shift the sequence.
    const std::vector<float> draws = testing_support::Draws(seed, 200);
    // The rule, step by step over the same draws: a draw below the chance lifts, a miss adds 0.001 up to 0.1.
    float rate = herb->UpgradeRate();
    // Stays -1 if no draw lifts. The chance climbs from 0.001 to 0.1 in 99 misses, so 200 draws
    // without a lift are very unlikely, and the assertion below reports that case with its seed.
    int liftAt = -1;
    std::vector<float> rates;
    for (int i = 0; i < static_cast<int>(draws.size()); ++i) {
        // Each draw meets the chance as it stood before that miss is counted. With draws of 0.5
        // and 0.0015 the first misses and raises the chance to 0.002, and the second then lifts,
        // giving liftAt 1.
        if (draws[static_cast<std::size_t>(i)] < rate) {
            liftAt = i;
            break;
        }
        rate = std::min(rate + 0.001f, 0.1f);
        // Entry i is the chance the herb should hold after its miss number i, counted from 0.
        rates.push_back(rate);
    }
    ASSERT_GE(liftAt, 0) << "seed " << seed;
    // Relies on Grow using exactly one draw for each step at the cap; an extra draw would put the
    // herb out of step with the list.
    for (int i = 0; i < liftAt; ++i) {
        herb->Grow(1, ElementType::Gold);
        ASSERT_EQ(herb->Quality(), ItemQuality::Purple) << "step " << i << " seed " << seed;
        ASSERT_NEAR(herb->UpgradeRate(), rates[static_cast<std::size_t>(i)], 1e-5) << "step " << i;
    }
    EXPECT_EQ(Sent("HomeWndSetQualityRim"), 0);
    toasts.clear();
    herb->Grow(1, ElementType::Gold);
    EXPECT_EQ(herb->Quality(), ItemQuality::Orange);
    // The lift moves the cap from 1000 to Orange's 5000 and sets the chance back to its start.
    EXPECT_FLOAT_EQ(herb->UpgradeLimit(), 5000);
    EXPECT_FLOAT_EQ(herb->UpgradeRate(), 0.001f);
    EXPECT_FLOAT_EQ(herb->CurLv(), 1000);  // the age stays; the next step grows again
    EXPECT_TRUE(herb->Buffs().empty());    // the row has no Orange effects
    ASSERT_EQ(Sent("HomeWndSetQualityRim"), 1);
    // any_cast needs the exact stored type, so the message has to carry a shared_ptr to HerbLogic,
    // and it must be this same herb.
    EXPECT_EQ(std::any_cast<std::shared_ptr<HerbLogic>>(homeMessages.back().second), herb);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].info,
              Text::Format(GameText::GS("[HerbLogic.9a189e5c7aea3f043ac8ec2d66378aae]").c_str(),
                           Text::Arg(std::string("试验草")),
                           Text::Arg(ItemEnum::GetItemQualityName(ItemQuality::Orange))));
    EXPECT_TRUE(toasts[0].needNote);
    herb->Grow(1, ElementType::Gold);
    EXPECT_FLOAT_EQ(herb->CurLv(), 1001);
}

TEST_F(HomeTest, GrowingPastTheCapFollowsTheAgeButNeverLowersTheQuality) {
    auto herb = Herb(700);
    // 700 + 500 = 1200 passes Purple's cap. Orange begins at 1000, so both the quality and the cap
    // move up.
    herb->GrowWithoutLimit(500);
    EXPECT_FLOAT_EQ(herb->CurLv(), 1200);
    EXPECT_EQ(herb->Quality(), ItemQuality::Orange);
    EXPECT_FLOAT_EQ(herb->UpgradeLimit(), 5000);

    // Lifted to Orange by luck at a Purple age: more years keep it Orange.
    auto lucky = Herb(700);
    lucky->SetQuality(ItemQuality::Orange);
    // Without an argument the cap is looked up from the present quality, so SetQuality has to come
    // first.
    lucky->SetUpgradeLimit();
    lucky->GrowWithoutLimit(10);
    EXPECT_FLOAT_EQ(lucky->CurLv(), 710);
    // At 710 years the age alone would give Purple; the higher quality already held wins.
    EXPECT_EQ(lucky->Quality(), ItemQuality::Orange);
    EXPECT_FLOAT_EQ(lucky->UpgradeLimit(), 5000);

    auto red = Herb(9000);
    red->SetQuality(ItemQuality::Red);
    red->GrowWithoutLimit(30000);
    EXPECT_FLOAT_EQ(red->CurLv(), 39000);
    EXPECT_EQ(red->Quality(), ItemQuality::Red);
}

TEST_F(HomeTest, QualityWithoutALadderRowGetsTheCapOfAThousand) {
    herbTable->QualityDatas.erase(herbTable->QualityDatas.begin() + 2);  // no Purple row
    HerbLogic herb;
    herb.SetQuality(ItemQuality::Purple);
    // Finding no row for Purple, the lookup falls back to 1000.
    herb.SetUpgradeLimit();
    EXPECT_FLOAT_EQ(herb.UpgradeLimit(), 1000);
}

TEST_F(HomeTest, UsingAHerbAppliesItsEffectsAndSaysWhatItDid) {
    auto herb = Herb(50);
    herb->SetCount(2);
    const double atk = player->GetCurValue(Config::AttributeType::Atk);
    const double money = player->Money();
    // Read before Use, because the toast must contain this same text after the herb's name.
    const std::string info = herb->GetEffectInfo();
    EXPECT_EQ(info, herb->Buffs()[0]->GetDesc(true) + "，" + herb->Rewards()[0]->GetRewardDesc(false, 0));
    toasts.clear();
    herb->Use();
    EXPECT_DOUBLE_EQ(player->GetCurValue(Config::AttributeType::Atk), atk + kWhiteAtk);
    EXPECT_DOUBLE_EQ(player->Money(), money + kWhiteMoney);
    EXPECT_EQ(herb->Count(), 1);
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts[0].info,
              Text::Format(GameText::GS("[HerbLogic.7f597487f3834799047d60df728c780a]").c_str(),
                           Text::Arg(std::string("试验草")), Text::Arg(info)));
}

TEST_F(HomeTest, HerbTexts) {
    auto white = Herb(50);
    white->SetEles({ElementType::Wood, ElementType::Fire});
    // Names follow the order of the list, with the separator only between them, so an empty list
    // gives an empty text.
    EXPECT_EQ(white->GetTags(), ItemEnum::GetElementTypeName(ElementType::Wood) + "，" +
                                    ItemEnum::GetElementTypeName(ElementType::Fire));
    white->SetEles({});
    EXPECT_EQ(white->GetTags(), "");
    // The row's description and a line break come first, then the labelled buffs and the rewards.
    // With no effects, as for Blue below, only that first part remains.
    EXPECT_EQ(white->GetDescription(), "试验用的灵草\n" +
                                           GameText::GS("[HerbLogic.dc177dabd84a3da2f3eec58a32298115]") +
                                           white->Buffs()[0]->GetDesc(true) + "\n" + white->GetRewardDesc());

    auto blue = Herb(200);  // no effects at Blue
    EXPECT_EQ(blue->GetEffectInfo(), GameText::GS("[HerbLogic.6c0045155bcae122dadb1a23f46347ba]"));
    EXPECT_EQ(blue->GetDescription(), "试验用的灵草\n");
    // An empty description gives an empty result, without even the line break.
    blue->SetDescription("");
    EXPECT_EQ(blue->GetDescription(), "");

    EXPECT_FLOAT_EQ(white->GetEvalutionValue(false),
                    white->EvaHelpValue() * ConfigDataMgr::GetItemCostByYears(50, false));
    EXPECT_FLOAT_EQ(white->GetEvalutionValue(true),
                    white->EvaHelpValue() * ConfigDataMgr::GetItemCostByYears(50, true));
}

TEST_F(HomeTest, HarvestPutsTheHerbInTheBagAndRefiningUsesItUp) {
    auto herb = Herb(50);
    messages.Clear();
    herb->Harvest();
    const auto& bag = player->GotItems()[Config::ItemType::Herb];
    ASSERT_EQ(bag.size(), 1u);
    // The bag holds the same object and not a copy, which is why CostHerb on the herb can empty
    // the bag below.
    EXPECT_EQ(bag[0], herb);
    EXPECT_GE(messages.Count("AirBagRefreshSlotInfo"), 1);

    herb->CostHerb();
    EXPECT_EQ(herb->Count(), 0);
    EXPECT_TRUE(player->GotItems()[Config::ItemType::Herb].empty());
}

TEST_F(HomeTest, SavedHerbKeepsItsGrowthAndReloadsItsEffectsFromTheTable) {
    auto herb = Herb(700);
    herb->SetEles({ElementType::Water});
    herb->SetCurLv(1000);
    // Differs from the starting 0.001 and lies under the 0.1 ceiling, so the copy can only match
    // if the chance itself was saved.
    herb->SetUpgradeRate(0.042f);
    // Sets the limit flag while the herb stands at its cap, so there is a true value to save.
    herb->JudgeIsLimit();
    std::string error;
    auto copy = engine::save::DeepCopy(herb, &error);
    ASSERT_TRUE(copy) << error;
    EXPECT_EQ(copy->Id(), kHerbId);
    EXPECT_EQ(copy->Quality(), ItemQuality::Purple);
    EXPECT_FLOAT_EQ(copy->CurLv(), 1000);
    EXPECT_FLOAT_EQ(copy->UpgradeLimit(), 1000);
    EXPECT_FLOAT_EQ(copy->UpgradeRate(), 0.042f);
    EXPECT_TRUE(copy->IsLimit());
    EXPECT_EQ(copy->Eles(), (std::vector<ElementType>{ElementType::Water}));

    // The table's effects for the herb's quality replace whatever was saved.
    herbTable->BaseItemList.front()->Buffs[1].Buffs.push_back(
        herbTable->BaseItemList.front()->Buffs[1].Buffs[0]);
    // The table's Purple entry now lists its buff twice, so two buffs show that Load read the
    // table. Age and quality are left as they were.
    copy->Load();
    EXPECT_EQ(copy->Buffs().size(), 2u);
    EXPECT_TRUE(copy->Rewards().empty());
    EXPECT_FLOAT_EQ(copy->CurLv(), 1000);
    EXPECT_EQ(copy->Quality(), ItemQuality::Purple);
}

TEST_F(HomeTest, LoadingALifeReloadsTheHomeHerbs) {
    auto a = Herb(50);
    auto b = Herb(600);
    // Emptied by hand so that effects found after LoadHome must have been put back by it. The
    // second herb is Purple, which has no rewards to clear.
    a->Buffs().clear();
    a->Rewards().clear();
    b->Buffs().clear();
    player->AddHomeHerb(a);
    player->AddHomeHerb(b);
    // A null herb must not stop the reload of the others, whether it is dropped when added or
    // skipped when loading.
    player->AddHomeHerb(nullptr);
    player->LoadHome();
    EXPECT_EQ(a->Buffs().size(), 1u);
    EXPECT_EQ(a->Rewards().size(), 1u);
    EXPECT_EQ(b->Buffs().size(), 1u);
}

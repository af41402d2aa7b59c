/*
 * Runs the steps of the save migration on a player and an account record shaped like an older
 * save, and checks both what a step changes and what it must leave alone. Simple steps are rows of
 * a table: one function makes the old shape, RunStep applies the step, and a second function
 * checks the result. Steps that involve equipment effects, table rows or a fixed clock have tests
 * of their own. The last two tests replace entries in the shared step map to observe order and
 * failure, and put the saved map back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/model/BuffData.h"
#include "config/model/ConfigDataMgr.h"
#include "config/tables/EquipItemData.h"
#include "config/tables/ProfessionData.h"
#include "config/tables/SuperEquipConfig.h"
#include "engine/io/Paths.h"
#include "framework/core/time/NetworkTime.h"
#include "game/character/BuffLogic.h"
#include "game/character/ProfessionLogic.h"
#include "game/core/GameMgr.h"
#include "game/core/GameMgrHooks.h"
#include "game/core/GameQueryContext.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/core/SaveMigration.h"
#include "game/cultivation/SpecialRewardLogic.h"
#include "game/home/HomeLogic.h"
#include "game/items/EquipItemLogic.h"
#include "game/missions/GuideType.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/game/support/ShippedTables.h"
#include "tests/support/TestSupport.h"

using namespace Halvoran;

namespace {

// One tick is 100 nanoseconds.
constexpr int64_t kTicksPerSecond = 10'000'000;

// A fresh life and account record, shaped per case like an older save, with the shipped tables loaded.
class MigrationStepsTest : public game_test_support::GameTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { ConfigDataMgr::UnloadAll(); }

    void SetUp() override {
        GameTest::SetUp();
        account = std::make_shared<GeneralInfoLogic>();
        GeneralInfoLogic::SetInstance(account);
        // The steps get this player as an argument; it is not made the current player here.
        player = std::make_shared<PlayerLogic>();
        // The running game answers the tables' questions about the account, as during a real read.
        GameQueryContext::Install();
    }

    // Runs exactly the one step of that number.
    void RunStep(int step) { SaveMigration::Run(*player, *account, step - 1, step); }

    // Sets nothing but the id and the kind; a test that needs buffs or rewards on the piece adds
    // them itself.
    static std::shared_ptr<EquipItemLogic> Equip(int32_t id, bool isSuper) {
        auto equip = std::make_shared<EquipItemLogic>();
        equip->SetId(id);
        equip->SetIsSuperEquip(isSuper);
        return equip;
    }

    std::shared_ptr<GeneralInfoLogic> account;
    std::shared_ptr<PlayerLogic> player;
    // Read while the fixture is constructed, before SetUp runs; AccountSaves gives the requests
    // made since then.
    int recordSavesAtStart = Halvoran::ProfileMgr::RecordSaveRequests();
    int AccountSaves() const { return Halvoran::ProfileMgr::RecordSaveRequests() - recordSavesAtStart; }
};

// One row of the step table. The name ends up in the test's name, so it must be unique and use
// only letters, digits and underscores.
struct StepCase {
    const char* name;
    int step;
    // Shapes the player and the account like the older save, before the step runs.
    std::function<void(PlayerLogic&, GeneralInfoLogic&)> older;
    // Looks at the same two objects after the step.
    std::function<void(PlayerLogic&, GeneralInfoLogic&)> check;
};

class MigrationStepCases : public MigrationStepsTest, public ::testing::WithParamInterface<StepCase> {};

// The body is the same for each row: make the old shape, run one step, check. Each row gets a new
// fixture, so nothing carries over from one to the next.
TEST_P(MigrationStepCases, BringsTheOlderShapeUpToDate) {
    const StepCase& c = GetParam();
    c.older(*player, *account);
    RunStep(c.step);
    c.check(*player, *account);
}

// Has to stand above INSTANTIATE_TEST_SUITE_P, which reads the rows during static initialisation.
// The functions in the rows run later, inside the tests, when the tables are loaded.
const StepCase kStepCases[] = {
    {"Step2ClearsAdArtAndSpeedUp", 2,
     [](PlayerLogic& p, GeneralInfoLogic&) {
         // Both values start away from their cleared state, so a step that did nothing would fail.
         p.SetIsAdLearnXinfa(true);
         p.SetSpeedUpLeftTime(120);
     },
     [](PlayerLogic& p, GeneralInfoLogic&) {
         EXPECT_FALSE(p.IsAdLearnXinfa());
         EXPECT_EQ(p.SpeedUpLeftTime(), 0);
     }},
    {"Step3AddsThreeLuckyOfferings", 3, [](PlayerLogic& p, GeneralInfoLogic&) { p.SetGoodRateTimes(1); },
     [](PlayerLogic& p, GeneralInfoLogic&) { EXPECT_EQ(p.GoodRateTimes(), 4); }},
    {"Step4TakesTheExtraBagBack", 4, [](PlayerLogic& p, GeneralInfoLogic&) { p.SetHasAdBag(true); },
     [](PlayerLogic& p, GeneralInfoLogic&) { EXPECT_FALSE(p.HasAdBag()); }},
    {"Step4KeepsTheHomeOfARefinedEquipment", 4,
     [](PlayerLogic& p, GeneralInfoLogic&) {
         p.SetHomeLogic(std::make_shared<HomeLogic>());
         auto plain = std::make_shared<EquipItemLogic>();
         auto refined = std::make_shared<EquipItemLogic>();
         refined->SetIsRefine(true);
         // One refined piece is enough to keep the home. It stands last, behind a plain piece and
         // an empty entry, so the step must pass over both and must not judge by the first piece.
         p.GotItems()[Config::ItemType::Equip] = {plain, nullptr, refined};
     },
     [](PlayerLogic& p, GeneralInfoLogic&) { EXPECT_NE(p.HomeLogic(), nullptr); }},
    {"Step4TakesAHomeWithoutRefinedEquipment", 4,
     [](PlayerLogic& p, GeneralInfoLogic&) {
         p.SetHomeLogic(std::make_shared<HomeLogic>());
         // The list is there but holds no refined piece, so the home is taken, just as when there
         // is no list at all.
         p.GotItems()[Config::ItemType::Equip] = {std::make_shared<EquipItemLogic>()};
     },
     [](PlayerLogic& p, GeneralInfoLogic&) { EXPECT_EQ(p.HomeLogic(), nullptr); }},
    {"Step4TakesAHomeWithoutAnyEquipment", 4,
     [](PlayerLogic& p, GeneralInfoLogic&) { p.SetHomeLogic(std::make_shared<HomeLogic>()); },
     [](PlayerLogic& p, GeneralInfoLogic&) { EXPECT_EQ(p.HomeLogic(), nullptr); }},
    {"Step4IgnoresARefinedPieceOutsideTheEquipmentList", 4,
     [](PlayerLogic& p, GeneralInfoLogic&) {
         p.SetHomeLogic(std::make_shared<HomeLogic>());
         auto refined = std::make_shared<EquipItemLogic>();
         refined->SetIsRefine(true);
         // The same refined piece that would save the home under Equip does not count under
         // another item type.
         p.GotItems()[Config::ItemType::None] = {refined};
     },
     [](PlayerLogic& p, GeneralInfoLogic&) { EXPECT_EQ(p.HomeLogic(), nullptr); }},
    {"Step6RepeatsTheEquipGuideOfAHomeOwner", 6,
     [](PlayerLogic& p, GeneralInfoLogic&) {
         p.SetHomeLogic(std::make_shared<HomeLogic>());
         p.FinishGuides() = {GuideType::Home, GuideType::Equip};
     },
     [](PlayerLogic& p, GeneralInfoLogic&) {
         // The guide is appended, not moved or replaced: {Home, Equip} becomes {Home, Equip,
         // Equip}.
         EXPECT_EQ(p.FinishGuides(),
                   (std::vector<GuideType>{GuideType::Home, GuideType::Equip, GuideType::Equip}));
     }},
    {"Step6LeavesALifeWithoutHomeAlone", 6,
     [](PlayerLogic& p, GeneralInfoLogic&) { p.FinishGuides() = {GuideType::Equip}; },
     [](PlayerLogic& p, GeneralInfoLogic&) {
         EXPECT_EQ(p.FinishGuides(), (std::vector<GuideType>{GuideType::Equip}));
     }},
    {"Step6LeavesAnUnfinishedGuideAlone", 6,
     [](PlayerLogic& p, GeneralInfoLogic&) {
         // A home alone is not enough: without a finished Equip guide there is nothing to repeat,
         // and the step must not add one.
         p.SetHomeLogic(std::make_shared<HomeLogic>());
         p.FinishGuides() = {GuideType::Home};
     },
     [](PlayerLogic& p, GeneralInfoLogic&) {
         EXPECT_EQ(p.FinishGuides(), (std::vector<GuideType>{GuideType::Home}));
     }},
    {"Step7EmptiesTheHomeAttributes", 7,
     [](PlayerLogic& p, GeneralInfoLogic&) {
         // Which key is used does not matter, since the whole map has to be empty afterwards.
         p.HomeAttrs()[Config::HomeBuffType{}] = {3.0f, 4.0f};
     },
     [](PlayerLogic& p, GeneralInfoLogic&) { EXPECT_TRUE(p.HomeAttrs().empty()); }},
    {"Step14ResetsTheShopDiscount", 14, [](PlayerLogic& p, GeneralInfoLogic&) { p.SetShopDiscount(0.5f); },
     [](PlayerLogic& p, GeneralInfoLogic&) { EXPECT_EQ(p.ShopDiscount(), 1.0f); }},
    {"Step16ClearsTheEventExperienceSpeed", 16,
     [](PlayerLogic& p, GeneralInfoLogic&) {
         p.EventEffectAttr()[Config::AttributeType::ExpIncSpeed] = {5, 10};
     },
     [](PlayerLogic& p, GeneralInfoLogic&) {
         // The entry keeps its two numbers: {5, 10} becomes {0, 0}, not an empty list.
         EXPECT_EQ(p.EventEffectAttr()[Config::AttributeType::ExpIncSpeed], (std::vector<double>{0, 0}));
     }},
    {"Step17RefillsTheExperienceAdvertisements", 17,
     [](PlayerLogic& p, GeneralInfoLogic&) {
         p.SetLeftWatchExpAdCountCurDay(0);
         // With the minimum as the start, a stamp the step forgot would lie far outside the five
         // seconds allowed below.
         p.SetLastWatchExpAdTime(engine::DateTime::MinValue());
     },
     [](PlayerLogic& p, GeneralInfoLogic&) {
         EXPECT_EQ(p.LeftWatchExpAdCountCurDay(), 10);
         const int64_t behind =
             NetworkTime::GetInstance()->GetCurrentTime().Ticks() - p.LastWatchExpAdTime().Ticks();
         // The clock is read after the step has stamped the player, so the gap should not be
         // negative; five seconds, or 50,000,000 ticks, leave room for a slow run.
         EXPECT_GE(behind, 0);
         EXPECT_LT(behind, kTicksPerSecond * 5) << "stamped with the network clock, not left at the minimum";
     }},
    {"Step19ResetsTheCardSlotsOnce", 19,
     [](PlayerLogic&, GeneralInfoLogic& a) {
         // With the flag unset, 40 slots drop to 12 and the flag is set. The next case starts with
         // the flag set and keeps its 40, so the reset happens once per account.
         a.SetCardSlotCount(40);
         a.SetHasUpdateCardVersion(false);
     },
     [](PlayerLogic&, GeneralInfoLogic& a) {
         EXPECT_EQ(a.CardSlotCount(), 12);
         EXPECT_TRUE(a.HasUpdateCardVersion());
     }},
    {"Step19KeepsTheSlotsOfAnUpdatedAccount", 19,
     [](PlayerLogic&, GeneralInfoLogic& a) {
         a.SetCardSlotCount(40);
         a.SetHasUpdateCardVersion(true);
     },
     [](PlayerLogic&, GeneralInfoLogic& a) { EXPECT_EQ(a.CardSlotCount(), 40); }},
    {"Step20AddsTheNewSpecialRole", 20,
     [](PlayerLogic&, GeneralInfoLogic& a) {
         // Both the count and the list are behind: the count rises from 26 to 33, and holding role
         // 26 brings in role 31 at the end of the list.
         a.SetRoleCount(26);
         a.UnlockedPayCharacterList() = {3, 26};
     },
     [](PlayerLogic&, GeneralInfoLogic& a) {
         EXPECT_EQ(a.RoleCount(), 33);
         EXPECT_EQ(a.UnlockedPayCharacterList(), (std::vector<int32_t>{3, 26, 31}));
     }},
    {"Step20AddsNoRoleTwice", 20,
     [](PlayerLogic&, GeneralInfoLogic& a) {
         // Role 31 is already held and even stands before 26; the step must find it anywhere in
         // the list and leave the order as it is.
         a.UnlockedPayCharacterList() = {31, 26};
     },
     [](PlayerLogic&, GeneralInfoLogic& a) {
         EXPECT_EQ(a.UnlockedPayCharacterList(), (std::vector<int32_t>{31, 26}));
     }},
    {"Step20NeedsTheOldRole", 20,
     [](PlayerLogic&, GeneralInfoLogic& a) { a.UnlockedPayCharacterList() = {3}; },
     [](PlayerLogic&, GeneralInfoLogic& a) {
         // Role 31 comes only with role 26, so a list holding just 3 stays as it is.
         EXPECT_EQ(a.UnlockedPayCharacterList(), (std::vector<int32_t>{3}));
     }},
};

// The generator replaces the default index with the row's name, giving for example
// Steps/MigrationStepCases.BringsTheOlderShapeUpToDate/Step2ClearsAdArtAndSpeedUp.
INSTANTIATE_TEST_SUITE_P(Steps, MigrationStepCases, ::testing::ValuesIn(kStepCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Super equipment carrying one flat attack buff that is not on the player, as older saves left it.
std::shared_ptr<EquipItemLogic> StaleSuperEquip(int32_t id, float atk) {
    Config::BuffData row;
    row.Type = Config::AttributeType::Atk;
    row.Value = atk;
    row.IsPercent = false;
    auto buff = std::make_shared<BuffLogic>();
    buff->Init(row);
    auto equip = std::make_shared<EquipItemLogic>();
    equip->SetId(id);
    equip->SetIsSuperEquip(true);
    // The buff only hangs on the piece. A test that needs its effect on the player calls
    // TakeEffect itself.
    equip->Buffs() = {buff};
    return equip;
}

// A super-equipment row with plain buffs only: no weather-bound buff and no special reward.
std::shared_ptr<Config::EquipItemData> PlainSuperEquipRow() {
    // Null, here or at the end, means that no usable row was found; the caller asserts on it
    // before using the result.
    auto config = ConfigDataMgr::GetSuperEquipConfig();
    if (!config) return nullptr;
    for (const auto& row : config->BaseItemList) {
        // Rows without buffs are dropped explicitly, because all_of is true for an empty list and
        // the caller reads the first buff.
        if (!row || row->BuffDatas.empty() || !row->SpecialRewards.empty()) continue;
        if (std::all_of(row->BuffDatas.begin(), row->BuffDatas.end(), [](const Config::BuffData& b) {
                return b.SpecficWeather == Config::WeatherType::Any;
            }))
            return row;
    }
    return nullptr;
}

// Stands for a piece whose row has left the table, so there is nothing to rebuild it from.
constexpr int32_t kRemovedRowId = 99999;
constexpr double kBaseAtk = 100;

TEST_F(MigrationStepsTest, Step4LoadsTheSuperEquipmentAndSwitchesItsLostEffectsOn) {
    player->SetAtk(kBaseAtk);
    auto equip = StaleSuperEquip(kRemovedRowId, 5);
    // The doubled 3 is a marker: loading the piece removes the duplicate, so {3, 4} afterwards
    // proves that the load took place.
    equip->AreaIds() = {3, 3, 4};
    // The empty entry comes first; the step must skip it and still reach the piece behind it.
    player->SuperEquip() = {nullptr, equip};
    RunStep(4);
    // The buff was not on the player before, so the step has to add it exactly once: 105, where
    // 100 would mean not at all and 110 twice.
    EXPECT_EQ(player->GetCurValue(Config::AttributeType::Atk), kBaseAtk + 5);
    EXPECT_EQ(equip->AreaIds(), (std::vector<int32_t>{3, 4})) << "each piece was loaded";
}

TEST_F(MigrationStepsTest, Step8RebuildsTheEffectsOfSuperEquipmentFromItsRow) {
    std::shared_ptr<Config::EquipItemData> row = PlainSuperEquipRow();
    ASSERT_NE(row, nullptr);
    player->SetAtk(kBaseAtk);
    auto equip = StaleSuperEquip(row->Id, 5);
    player->SuperEquip() = {equip};
    // Unlike in the step 4 test, the old effect is switched on first, so the step has something to
    // take back before it rebuilds the piece.
    equip->TakeEffect(player.get(), true);
    ASSERT_EQ(player->GetCurValue(Config::AttributeType::Atk), kBaseAtk + 5);

    // What a life that got the piece today carries.
    PlayerLogic fresh;
    // The same base as the tested player, so the two totals can be compared directly without
    // knowing the row's numbers.
    fresh.SetAtk(kBaseAtk);
    auto today = std::make_shared<EquipItemLogic>();
    today->Init(*row);
    today->TakeEffect(&fresh, true);

    RunStep(8);
    EXPECT_EQ(equip->Buffs().size(), row->BuffDatas.size());
    // Atk shows that the old 5 is gone; the type of the row's first buff shows that the new effect
    // is on. Both may be the same type, which does no harm.
    for (const Config::AttributeType type : {Config::AttributeType::Atk, row->BuffDatas.front().Type}) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_EQ(player->GetCurValue(type), fresh.GetCurValue(type)) << "the stale buff was taken back";
    }
}

TEST_F(MigrationStepsTest, Step8KeepsTheEffectsOfAPieceWhoseRowIsGone) {
    player->SetAtk(kBaseAtk);
    auto equip = StaleSuperEquip(kRemovedRowId, 5);
    player->SuperEquip() = {equip, nullptr};
    equip->TakeEffect(player.get(), true);
    RunStep(8);
    // 100 would mean the effect was taken off and not put back, 110 that it was added without
    // being taken off first.
    EXPECT_EQ(player->GetCurValue(Config::AttributeType::Atk), kBaseAtk + 5) << "off and on again, unchanged";
    EXPECT_EQ(equip->Buffs().size(), 1u);
}

TEST_F(MigrationStepsTest, Step11SetsRoamTimesAndEntersEverythingGotInTheHandbook) {
    // Plain pieces come from the item lists and super equipment from its own list; the step has to
    // visit both and enter them in separate handbook lists.
    player->GotItems()[Config::ItemType::Equip] = {Equip(5, false), Equip(6, false)};
    player->SuperEquip() = {Equip(8, true)};
    RunStep(11);
    EXPECT_EQ(player->CanRoamTime(), 3);
    EXPECT_EQ(account->GotEquips(), (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(account->GotSuperEquips(), (std::vector<int32_t>{8}));
    EXPECT_GT(AccountSaves(), 0) << "the handbook entries are written with the record";
}

TEST_F(MigrationStepsTest, Step14BindsTheSlotsFestivalDataKeptOnTheAccount) {
    // A fixed clock lets the refresh stamps below be compared exactly.
    GameMgrHooks::networkNow = [] { return engine::DateTime{2024, 6, 10, 9}; };
    // The save symbol is the key under which the account maps below keep this life's data.
    player->SetSaveSymbol(2);
    player->SetShopDiscount(0.5f);
    account->PlayersGotZZCount()[2] = 6;
    account->PlayersGotMakeZZCount()[2] = 1;
    RunStep(14);
    EXPECT_EQ(player->ShopDiscount(), 1.0f);
    EXPECT_EQ(player->GotZongZiCount(), 6);
    EXPECT_EQ(player->GotMakeZongZiCount(), 1);
    // A fatal check, because at(2) below would throw if the entry were missing.
    ASSERT_NE(account->PlayersFesDBMission().find(2), account->PlayersFesDBMission().end())
        << "a slot without missions gets today's draw";
    // The draw is stored in two places, on the player and under the slot on the account, and the
    // two must agree; the same goes for the refresh time.
    EXPECT_EQ(account->PlayersFesDBMission().at(2), player->FesDBMission());
    EXPECT_EQ(player->FesDBMisLastRefreshTime(), (engine::DateTime{2024, 6, 10, 9}));
    EXPECT_EQ(account->PlayersFesDBMisRefreshTimeDic().at(2), player->FesDBMisLastRefreshTime());
}

TEST_F(MigrationStepsTest, Step15RebuildsOnlyTheRepairedSuperEquipment) {
    auto repaired = Equip(37, true);
    // A single reward with no data marks the piece as stale; how many it has after the step tells
    // whether it was rebuilt.
    repaired->SpecialRewardLogic() = {std::make_shared<SpecialRewardLogic>()};
    auto other = Equip(8, true);
    other->SpecialRewardLogic() = {std::make_shared<SpecialRewardLogic>()};
    // The piece to repair stands second, so the step must look beyond the first entry.
    player->SuperEquip() = {other, repaired};
    player->SetPetEffectAddValuePercent(50);
    RunStep(15);
    EXPECT_EQ(player->PetEffectAddValuePercent(), 0);
    // The expected number comes from the table, or is 0 if the table has no row 37, so the test
    // does not depend on the row's current content.
    EXPECT_EQ(repaired->SpecialRewardLogic().size(),
              ConfigDataMgr::GetSuperEquipById(37)
                  ? ConfigDataMgr::GetSuperEquipById(37)->SpecialRewards.size()
                  : 0u)
        << "the stale rewards are rebuilt from the table row";
    // Still the one reward given above, so piece 8 was not rebuilt.
    EXPECT_EQ(other->SpecialRewardLogic().size(), 1u);
}

TEST_F(MigrationStepsTest, Step15LeavesALifeWithoutThatEquipmentAlone) {
    player->SuperEquip() = {Equip(8, true)};
    player->SetPetEffectAddValuePercent(50);
    RunStep(15);
    // The percentage is reset only together with piece 37; a life without that piece keeps its 50.
    EXPECT_EQ(player->PetEffectAddValuePercent(), 50);
}

TEST_F(MigrationStepsTest, ProfessionStepsGiveARowToALifeWithout) {
    for (int step : {18, 21}) {
        SCOPED_TRACE(step);
        // Cleared in each round; otherwise step 21 would find the profession that step 18 gave and
        // have nothing to do.
        player->SetProfession(nullptr);
        RunStep(step);
        ASSERT_NE(player->Profession(), nullptr);
        Config::ProfessionData* row = ConfigDataMgr::GetProfessionDataById(player->Profession()->Id());
        ASSERT_NE(row, nullptr);
        // The test does not fix which row is chosen, so it looks the row up by the given id and
        // compares the name.
        EXPECT_EQ(player->Profession()->Name(), row->Name) << "id and name come from one profession row";
    }
}

TEST_F(MigrationStepsTest, ProfessionStepsKeepAHeldProfession) {
    auto held = std::make_shared<ProfessionLogic>();
    held->SetId(-4);
    held->SetName("held");
    player->SetProfession(held);
    RunStep(18);
    RunStep(21);
    // Compares pointers, so even an equal copy in place of the held profession would fail.
    EXPECT_EQ(player->Profession(), held);
}

TEST_F(MigrationStepsTest, RunsEveryStepAboveTheStoredVersionInAscendingOrder) {
    // Steps() gives access to the shared map, while `auto` without a reference makes a copy, which
    // can be put back later.
    auto saved = SaveMigration::Steps();
    std::vector<int> ran;
    // Each step is replaced by one that only notes its number, so a full run needs no matching
    // save data. The number is captured by value because it has to outlive the loop.
    for (auto& [number, step] : SaveMigration::Steps())
        step = [&ran, number = number](PlayerLogic&, GeneralInfoLogic&) { ran.push_back(number); };
    SaveMigration::Run(*player, *account, 1, SaveMigration::kLastStep);
    std::vector<int> fromOne = ran;
    ran.clear();
    // The lower bound is exclusive and the upper one inclusive: 13 to 17 runs 14, 15, 16 and 17.
    // RunStep relies on this when it passes step - 1 and step.
    SaveMigration::Run(*player, *account, 13, 17);
    std::vector<int> middle = ran;
    ran.clear();
    SaveMigration::Run(*player, *account, SaveMigration::kLastStep, SaveMigration::kLastStep);
    // Put back before the first ASSERT, which can leave the function early and would hand the
    // replaced steps to later tests.
    SaveMigration::Steps() = saved;

    ASSERT_FALSE(fromOne.empty());
    EXPECT_EQ(fromOne.front(), 2);
    EXPECT_EQ(fromOne.back(), 21);
    EXPECT_TRUE(std::is_sorted(fromOne.begin(), fromOne.end()));
    EXPECT_EQ(middle, (std::vector<int>{14, 15, 16, 17}));
    EXPECT_TRUE(ran.empty()) << "a life of the current sub version runs no step";
}

TEST_F(MigrationStepsTest, AFailingStepStopsTheLaterOnes) {
    auto saved = SaveMigration::Steps();
    SaveMigration::Steps()[5] = [](PlayerLogic&, GeneralInfoLogic&) {
        throw std::runtime_error("step 5 broke");
    };
    // Serves as the marker: step 14 would set the discount to 1, so 0.5 at the end shows that it
    // was not reached.
    player->SetShopDiscount(0.5f);
    // Starting from 4 makes the failing step 5 the first to run. EXPECT_THROW catches the
    // exception, so the restore on the next line still happens.
    EXPECT_THROW(SaveMigration::Run(*player, *account, 4, SaveMigration::kLastStep), std::runtime_error);
    SaveMigration::Steps() = saved;
    EXPECT_EQ(player->ShopDiscount(), 0.5f) << "step 14 never ran";
}

}  // namespace

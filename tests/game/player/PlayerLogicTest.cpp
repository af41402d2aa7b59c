// The player's life state as a whole: construction defaults, Init, saving, experience and money.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/save/SaveGraph.h"
#include "game/character/AttributePara.h"
#include "game/character/BuffLogic.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/cultivation/SamsaraLogic.h"
#include "game/home/HerbLogic.h"
#include "game/home/TreeLogic.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/SEEntryLogic.h"
#include "game/items/SEquipEntryLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/roam/RoamBuildingLogic.h"
#include "game/roam/SalePara.h"
#include "tests/game/player/LifeTestFixture.h"

using namespace Halvoran;
using Config::AttributeType;
using Config::RelationshipType;

// The integer getters are cast to double because a braced initialiser refuses the narrowing from a
// non-constant int to double. The log capture is opened before the player is built, so lines
// logged during construction as well as by the getters can be found in it at the end.
TEST_F(LifeTest, NewPlayerHoldsEveryConstructionDefault) {
    engine::LogCapture log;
    PlayerLogic p;
    struct Case {
        const char* name;
        double actual, expected;
    } cases[] = {
        {"HpLimit", p.HpLimit(), 5000},
        {"Hp", p.Hp(), 5000},
        {"LifeTimeLimit", p.LifeTimeLimit(), 100},
        {"LifeTime", p.LifeTime(), 100},
        {"Money", p.Money(), 100},
        {"Mp", p.Mp(), 100},
        {"MpLimit", p.MpLimit(), 100},
        {"Atk", p.Atk(), 100},
        {"Def", p.Def(), 10},
        {"CanLearnSkill", static_cast<double>(p.CanLearnSkill()), 5},
        {"LifeTimeIncSpeed", p.LifeTimeIncSpeed(), -1},
        {"HighLv", static_cast<double>(p.HighLv()), 0},
        {"CloudLv", static_cast<double>(p.CloudLv()), 0},
        {"MissionReserve", static_cast<double>(p.MissionReserve()), 2},
        {"MissionCanDo", static_cast<double>(p.MissionCanDo()), 2},
        {"LearnCD", p.LearnCD(), 100},
        {"FindPetCd", p.FindPetCd(), 100},
        {"FindSectCd", p.FindSectCd(), 100},
        {"SacrificeCd", p.SacrificeCd(), 100},
        {"ShuangXiuCd", p.ShuangXiuCd(), 100},
        {"TotalHangTime", p.TotalHangTime(), 3600},
        {"CanRoamTime", static_cast<double>(p.CanRoamTime()), 3},
        {"CanRoamTimeCD", p.CanRoamTimeCD(), 500},
        {"AdGetPropCount", static_cast<double>(p.AdGetPropCount()), 2},
        {"ClickRate", p.ClickRate(), 1},
        {"ShopDiscount", p.ShopDiscount(), 1},
        {"TreeEventTriYear", p.TreeEventTriYear(), -1},
        {"ReLifeCount", static_cast<double>(p.ReLifeCount()), 1},
        {"EnvironmentId", static_cast<double>(p.EnvironmentId()), -1},
        {"SaveSymbol", static_cast<double>(p.SaveSymbol()), 0},
    };
    // The checks go on after a wrong row, and the streamed name tells which default is off.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.actual, c.expected) << c.name;
    EXPECT_TRUE(p.HasExpLimit());
    EXPECT_TRUE(p.IsShowSurvive());
    EXPECT_TRUE(p.HasGotSEquip());
    EXPECT_FALSE(p.IsInSamsara());
    EXPECT_FALSE(p.IsInCanRoamTimeCD());  // 3 chances are the account's limit
    EXPECT_EQ(p.CharacterSex(), Config::SexType::Female);
    EXPECT_EQ(p.SectPosition(), Config::SectPosition::Waimen);
    EXPECT_FALSE(p.SamsaraLogic());
    EXPECT_TRUE(p.Notes().empty());
    EXPECT_EQ(p.LeftTime(), engine::DateTime::MinValue());
    // The card-battle count-down is drawn as a whole number of years.
    EXPECT_GE(p.BFCD(), 100);
    // The drawn value differs from player to player, so only its range, 100 to 299 with both ends
    // included, and its lack of a fraction are checked.
    EXPECT_LE(p.BFCD(), 299);
    EXPECT_FLOAT_EQ(p.BFCD(), std::floor(p.BFCD()));
    // Copied into a vector so that the order of the entries is compared too: Evil, Justice,
    // Normal, with 0, 10 and 20.
    std::vector<std::pair<Config::StandPoint, double>> stand(p.StandPointDic().begin(),
                                                             p.StandPointDic().end());
    EXPECT_EQ(stand, (std::vector<std::pair<Config::StandPoint, double>>{{Config::StandPoint::Evil, 0},
                                                                         {Config::StandPoint::Justice, 10},
                                                                         {Config::StandPoint::Normal, 20}}));
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Debug, "IsInSamsara is :False")) << log.Dump();
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Debug, "player saveSymbol is :0")) << log.Dump();
}

// A life that has gone through Init differs from a merely constructed one: the samsara record,
// missing after construction, now exists and counts this life as 1, and the environment is no
// longer -1.
TEST_F(LifeTest, InitMakesTheParentsAFriendTheSamsaraRecordAndTheFirstWeather) {
    auto p = NewLife();
    for (auto type : {RelationshipType::Father, RelationshipType::Mother, RelationshipType::Friend}) {
        auto* list = p->GetCharactersByRelationshipType(type);
        ASSERT_TRUE(list) << static_cast<int>(type);
        EXPECT_EQ(list->size(), 1u);
    }
    ASSERT_TRUE(p->SamsaraLogic());
    EXPECT_TRUE(p->IsSamsaraInited());
    EXPECT_EQ(p->SamsaraLogic()->CurSamsaraCount(), 1);
    EXPECT_TRUE(p->GotItems().contains(Config::ItemType::Samsara));
    EXPECT_EQ(p->EnvironmentId(), PlayerLogic::kNewLifeEnvironmentId);
    EXPECT_GE(p->ExpLimit(), 1);
}

// Nearly every value is set to something other than its construction default before writing, so a
// field that the save leaves out cannot pass by coming back as its default.
TEST_F(LifeTest, SavedPlayerComesBackWholeButTheDuelCountersDoNot) {
    auto p = NewLife();
    p->AddNote("a first line");
    p->SetSaveSymbol(2);
    p->SetLeftTime(engine::DateTime(637000000000000000LL, engine::DateTime::Kind::Utc));
    p->SetIsAscension(true);
    p->SetBFCD(42);
    p->SetCloudGameCd(7.5f);
    p->DoingMission()[3] = engine::DateTime(636000000000000000LL, engine::DateTime::Kind::Local);
    p->SuperEquip().push_back(std::make_shared<EquipItemLogic>());
    p->RoamBuildings().push_back(std::make_shared<RoamBuildingLogic>());
    auto herb = std::make_shared<HerbLogic>();
    p->SetShtmHerb(herb);
    p->HomeHerbs().push_back(herb);  // one object in two places stays one object
    // The third place that holds the same herb, after the single slot and the home list. The
    // checks after reading compare all three.
    p->OnSaleItems().emplace_back(herb, std::make_shared<SalePara>());
    p->SetTreeLogic(std::make_shared<TreeLogic>());
    // This and the count of 5 below are the two values that must not come back; both are set to
    // something visible first.
    p->FoundApoEvent().push_back(9);
    p->SetAdGetPropCount(5);

    std::string error;
    auto bytes = engine::save::Write(p, &error);
    // Stops here on a failed write, since reading empty bytes would only hide the writer's own
    // error text.
    ASSERT_FALSE(bytes.empty()) << error;
    auto back = engine::save::Read<PlayerLogic>(bytes, &error);
    ASSERT_TRUE(back) << error;

    EXPECT_EQ(back->Notes(), std::vector<std::string>{"a first line"});
    EXPECT_EQ(back->SaveSymbol(), 2);
    // Only the ticks are compared. The two dates are written with different kinds, Utc here and
    // Local for the mission, and each must keep its ticks without a shift between time zones.
    EXPECT_EQ(back->LeftTime().Ticks(), 637000000000000000LL);
    EXPECT_TRUE(back->IsAscension());
    EXPECT_FLOAT_EQ(back->BFCD(), 42);
    EXPECT_FLOAT_EQ(back->CloudGameCd(), 7.5f);
    ASSERT_TRUE(back->DoingMission().contains(3));
    EXPECT_EQ(back->DoingMission()[3].Ticks(), 636000000000000000LL);
    EXPECT_EQ(back->SuperEquip().size(), 1u);
    EXPECT_EQ(back->RoamBuildings().size(), 1u);
    ASSERT_TRUE(back->ShtmHerb());
    ASSERT_EQ(back->HomeHerbs().size(), 1u);
    // Comparing shared pointers compares addresses, so this holds only if the reader rebuilt one
    // herb and pointed both places at it; two equal copies would fail.
    EXPECT_EQ(back->HomeHerbs()[0], back->ShtmHerb());
    ASSERT_EQ(back->OnSaleItems().size(), 1u);
    EXPECT_EQ(back->OnSaleItems()[0].first, back->ShtmHerb());
    EXPECT_TRUE(back->TreeLogic());
    ASSERT_TRUE(back->SamsaraLogic());
    EXPECT_EQ(back->GetCharactersByRelationshipType(RelationshipType::Father)->size(), 1u);
    // Not saved: read as nothing.
    EXPECT_TRUE(back->FoundApoEvent().empty());
    // The count reads as 0, neither the 5 that was set nor the 2 a new player has. ResetApoAttr
    // has to be called after a load to bring back the 2.
    EXPECT_EQ(back->AdGetPropCount(), 0);
    back->ResetApoAttr();
    EXPECT_EQ(back->AdGetPropCount(), 2);
}

// The steps run in a fixed order: speed plus clicks, round up, add the tenths, round up again,
// then multiply by the rate. In the last case 0.5 + 1 gives 2, 2 + 0.3 gives 3, and 3 * 3 is 9.
// Rounding once, 1.8 to 2, would give 6, so the case tells the two apart.
TEST_F(LifeTest, TotalExperienceAddsClicksPerYearAndTenthsOfTheCurrentExperience) {
    struct Case {
        const char* name;
        double speed;
        float clicksPerYear;
        float tenths;
        double exp;
        float rate;
        double expected;
    } cases[] = {
        {"speed only", 7, 0, 0, 0, 2, 14},
        {"clicks per year", 7, 2, 0, 0, 1, 7 + 2 * 1},  // the new player clicks for 1
        {"tenths of the experience", 10, 0, 1, 55, 1, std::ceil(10 + 5.5)},
        {"both, rounded up each time", 0.5, 1, 1, 3, 3, std::ceil(std::ceil(0.5 + 1) + 0.3) * 3},
    };
    for (const auto& c : cases) {
        // A new player for each case keeps the speed and experience of one case out of the next.
        auto p = MakeCurrentPlayer();
        p->SetExpIncSpeed(c.speed);
        p->SetCPYMultiplicity(c.clicksPerYear);
        p->SetIncTenthsOfExp(c.tenths);
        // The limit goes up before the experience is written, so the largest value used, 55, is
        // well under it at that moment.
        p->SetExpLimit(1000);
        p->SetExp(c.exp);
        // The expected values count a click as 1. If that ever changes, the test stops here and
        // names the cause instead of reporting a wrong total.
        ASSERT_DOUBLE_EQ(p->GetCurPracticeInc(), 1) << c.name;
        EXPECT_DOUBLE_EQ(p->GetTotalExp(c.rate), c.expected) << c.name;
    }
}

TEST_F(LifeTest, MoneyAndPracticeClicksCountOnTheAccount) {
    auto p = MakeCurrentPlayer();
    p->SetMoneyIncSpeed(4);
    p->SetExpLimit(1000);
    // The account's total is compared as a difference, so the test does not depend on what it held
    // before.
    double before = GeneralInfoLogic::Instance()->GotMoney();
    p->AddMoney(10.2);
    // The player's money is rounded up: 100 + 10.2 = 110.2 becomes 111. The account below counts
    // the plain 10.2, so the two do not move by the same amount.
    EXPECT_DOUBLE_EQ(p->Money(), 111);
    p->AddMoney(-5);  // a cost is no gain
    EXPECT_NEAR(GeneralInfoLogic::Instance()->GotMoney() - before, 10.2, 1e-4);

    p->PracticeAddExp(3);
    EXPECT_DOUBLE_EQ(p->Exp(), 3);
    // 111 less the cost of 5. The first practice click adds its 3 experience and leaves the money
    // alone.
    EXPECT_DOUBLE_EQ(p->Money(), 106);  // no click-with-money effect yet
    p->SetClickWithMoney(1);
    p->PracticeAddExp(3);
    EXPECT_DOUBLE_EQ(p->Exp(), 6);
    // With the effect at 1 the second click also pays the money speed of 4, so 106 becomes 110.
    EXPECT_DOUBLE_EQ(p->Money(), 110);
}

// Each listener adds to one of two counters, depending on whether ClearAction should have removed
// it. Two of the events are invoked directly; the others are reached through the setters, so the
// test also covers the way they fire in play.
TEST_F(LifeTest, ClearActionDropsOnlyThePlayersRefreshSpeedAndLuckEvents) {
    auto p = MakeCurrentPlayer();
    int kept = 0, dropped = 0;
    p->OnRefreshTime.AddListener([&] { ++dropped; });
    p->OnSpeedUp.AddListener([&](float) { ++dropped; });
    p->OnLuckyTimes.AddListener([&](int) { ++dropped; });
    p->OnHangTime.AddListener([&](float) { ++kept; });
    p->OnMissionCanDo.AddListener([&] { ++kept; });
    p->ClearAction();
    p->OnRefreshTime.Invoke();
    p->OnSpeedUp.Invoke(1);
    p->SetGoodRateTimes(2);
    p->SetCurHangTime(5);
    p->SetMissionCanDo(1);
    EXPECT_EQ(dropped, 0);
    // One call for the hang time and one for the missions.
    EXPECT_EQ(kept, 2);
}

TEST_F(LifeTest, DealFinishBuffSwitchesOffOnlyFinishedTimedBuffs) {
    auto p = MakeCurrentPlayer();
    // The finished flag is set after the buff has taken effect, so all three buffs first count
    // towards the attack, whatever their timers say.
    auto make = [&](Config::DurationType type, bool finished) {
        auto b = std::make_shared<BuffLogic>();
        b->SetAttrType(AttributeType::Atk);
        b->SetChaAttrType(Config::CharacterAttrType::Buff);
        b->SetValue(10);
        b->SetBuffDuraType(type);
        b->TakeEffect(p.get(), true);
        b->BuffTimer().SetIsFinished(finished);
        return b;
    };
    make(Config::DurationType::FixedTime, true);
    make(Config::DurationType::FixedTime, false);
    make(Config::DurationType::Forever, true);
    // The base of 100 plus three buffs of 10. This must hold first, or the drop to 120 would prove
    // nothing.
    ASSERT_DOUBLE_EQ(p->GetCurAtk(), 130);
    p->DealFinishBuff();
    // Only the finished FixedTime buff goes. Going by the flag alone would also drop the Forever
    // buff, and going by the type alone the running one; either would give 110.
    EXPECT_DOUBLE_EQ(p->GetCurAtk(), 120);
}

// The stored chances stay between 0 and the limit of 3. Below the limit the cool-down runs on from
// its present value, here 12; reaching the limit ends it and puts it back to 500.
TEST_F(LifeTest, RoamChancesAreClampedToTheAccountLimit) {
    auto p = MakeCurrentPlayer();
    p->SetCanRoamTimeCD(12);
    p->SetCanRoamTime(2);
    EXPECT_EQ(p->CanRoamTime(), 2);
    EXPECT_TRUE(p->IsInCanRoamTimeCD());
    EXPECT_FLOAT_EQ(p->CanRoamTimeCD(), 12);
    p->SetCanRoamTime(5);
    EXPECT_EQ(p->CanRoamTime(), 3);
    EXPECT_FALSE(p->IsInCanRoamTimeCD());
    EXPECT_FLOAT_EQ(p->CanRoamTimeCD(), 500);
    p->SetCanRoamTime(-1);
    EXPECT_EQ(p->CanRoamTime(), 0);
}

// A new player stands at Waimen, and only the position exactly one number higher counts as next;
// the same position and one two steps up do not.
TEST_F(LifeTest, SectPositionsCompareByTheirNumbers) {
    auto p = MakeCurrentPlayer();
    using Config::SectPosition;
    EXPECT_TRUE(
        p->JudgeIsNextSectPosition(static_cast<SectPosition>(static_cast<int>(SectPosition::Waimen) + 1)));
    EXPECT_FALSE(p->JudgeIsNextSectPosition(SectPosition::Waimen));
    EXPECT_FALSE(
        p->JudgeIsNextSectPosition(static_cast<SectPosition>(static_cast<int>(SectPosition::Waimen) + 2)));
    auto a = static_cast<SectPosition>(1), b = static_cast<SectPosition>(3);
    // Only the sign of the result is checked, so callers should not count on it being exactly -1
    // or 1.
    EXPECT_LT(PlayerLogic::CompareSectPosition(a, b), 0);
    EXPECT_GT(PlayerLogic::CompareSectPosition(b, a), 0);
    EXPECT_EQ(PlayerLogic::CompareSectPosition(a, a), 0);
}

namespace Halvoran {
namespace {

// The bound itself is kept: 1 stays 1, while 0.99 becomes 0. The listener gets the stored value
// and not the one passed in, and it is called even when 0 is written over 0, so five writes give
// five calls.
TEST_F(LifeTest, SpeedUpTimeBelowOneIsNoneAndEveryWriteTellsWhatWasStored) {
    PlayerLogic p;
    std::vector<float> seen;
    p.OnSpeedUp.AddListener([&](float v) { seen.push_back(v); });
    for (float v : {600.f, 1.f, 0.99f, -5.f, 0.f}) p.SetSpeedUpLeftTime(v);
    EXPECT_EQ(seen, (std::vector<float>{600, 1, 0, 0, 0}));
    EXPECT_EQ(p.SpeedUpLeftTime(), 0);
}

TEST_F(LifeTest, ClickCountFiresItsEventThenFeedsOnlyIncreasesToTheSuperEntries) {
    auto p = std::make_shared<PlayerLogic>();
    // A super equipment with one click entry of 100 clicks.
    auto entry = std::make_shared<SEquipEntryLogic>();
    // The target is far above the 6 clicks fed below, so the entry never completes and its running
    // count can be read directly. No condition kind is set, so the test also rests on the default
    // kind counting clicks.
    entry->EntryCondition()->SetClickCount(100);
    auto equip = std::make_shared<EquipItemLogic>();
    equip->SetIsSuperEquip(true);
    equip->SuperEntries() = {entry};
    p->SuperEquip() = {equip};
    std::vector<std::string> order;
    // The listener reads the entry's count while the event runs, which shows the order: at the
    // first event the count is still 0, so the entries are fed only after the listeners have
    // returned.
    p->OnClickCount.AddListener([&](int n) {
        order.push_back("event " + std::to_string(n) + " counted " +
                        std::to_string(entry->EntryCondition()->CurClickCount()));
    });
    p->SetClickCount(5);
    p->SetClickCount(3);
    p->SetClickCount(4);
    EXPECT_EQ(order,
              (std::vector<std::string>{"event 5 counted 0", "event 3 counted 5", "event 4 counted 5"}));
    EXPECT_EQ(entry->EntryCondition()->CurClickCount(), 6) << "5, nothing for the drop, then 1";
}

}  // namespace
}  // namespace Halvoran

/*
 * Drives the weather, luck and archery state of a PlayerLogic directly and checks the result
 * through its getters, its buff and event attributes, the log, the recorded toasts and the save
 * counters. Weather is a saved id with years left plus a live EnvironmentLogic that applies the
 * effect; RemoveEnvironment drops the object and its effect but keeps the id. Most weather tests
 * therefore remove the old weather, set or draw another, and then look at the attributes. The
 * tests share one fixture, which has to install the table, the query context, the current player
 * and the UI before they run.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigStore.h"
#include "config/model/IConfigQueryContext.h"
#include "config/model/WeatherPowerPart.h"
#include "engine/core/Log.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "game/character/AttrStoreHelp.h"
#include "game/character/AttributePara.h"
#include "game/common/TipPara.h"
#include "game/core/GameQueryContext.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/cultivation/TalentItemLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/weather/EnvironmentLogic.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/game/support/MessageSpy.h"
#include "tests/game/support/SaveCount.h"
#include "tests/game/support/ShippedTables.h"
#include "tests/game/weather/WeatherTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Halvoran;
using Config::AttributeType;
using Config::WeatherType;
namespace HotFix = Corvane::Framework::Runtime::HotFix;

// A clean world with the small weather table, the game's query context, a current player, and the toasts
// and slot saves the player asks for recorded.
class EnvironmentStateTest : public game_test_support::GameTest {
protected:
    // The store is emptied before the small table is loaded, so its rows are the only ones. The UI
    // component has to exist before the toast spy can listen on it.
    void SetUp() override {
        GameTest::SetUp();
        Config::ConfigStore::Clear();
        weather_tests::LoadEnvironmentTable();
        GameQueryContext::Install();
        player = std::make_shared<PlayerLogic>();
        PlayerLogic::SetCurrent(player);
        ui = std::make_unique<HotFix::UI::UIComponent>();
        HotFix::CoreHotFix::UI = ui.get();
        toasts.Listen({"TipPanelShowTip"}, ui.get());
    }
    // The global UI pointer does not own the component, so it is cleared before the component is
    // destroyed and never dangles.
    void TearDown() override {
        HotFix::CoreHotFix::UI = nullptr;
        ui.reset();
        Config::ConfigStore::Clear();
        GameTest::TearDown();
    }

    // Cell 0 holds the flat amount and cell 1 the percentage, so a buff set with SetIsPer(true) is
    // read from cell 1.
    double Buff(AttributeType type, int cell) const {
        return AttrStoreHelp::Cell(player->BuffEffectAttr(), type, cell);
    }
    // The player in weather id with that weather's effect on, as the main window leaves it.
    void Enter(int id) {
        player->RemoveEnvironment();
        player->SetAimEnvironment(id, false);
        // A fatal failure here leaves only this helper; the calling test carries on.
        ASSERT_EQ(player->EnvironmentId(), id);
    }

    std::shared_ptr<PlayerLogic> player;
    // Owned by the fixture; CoreHotFix::UI merely points at it.
    std::unique_ptr<HotFix::UI::UIComponent> ui;
    game_test_support::MessageSpy<TipPara> toasts;
    game_test_support::SaveCount saves;
};

// Weather 1 in the small table gives 5 percent experience speed and 20 flat attack, which is what
// the two buff cells must show.
TEST_F(EnvironmentStateTest, NewLifeStartsInWeatherOneWithItsEffectOn) {
    player->InitPlayerEnvironment();
    ASSERT_NE(player->EnvironmentLogic(), nullptr);
    EXPECT_EQ(player->EnvironmentId(), 1);
    EXPECT_EQ(player->EnvironmentLogic()->Id(), 1);
    EXPECT_EQ(player->EnvDuration(), player->EnvironmentLogic()->Duration());
    EXPECT_EQ(Buff(AttributeType::ExpIncSpeed, 1), 5);
    EXPECT_EQ(Buff(AttributeType::Atk, 0), 20);
    EXPECT_TRUE(toasts.empty()) << "a new life's weather is not news";
}

// The yearly change is read rounded up, so only a flat year more makes the nine suns drain the life faster.
TEST_F(EnvironmentStateTest, ShippedNineSunsTakeAYearMoreOfLifeEachYear) {
    Config::ConfigStore::Clear();
    ASSERT_TRUE(game_test_support::LoadShippedTables());
    // With a base of -1, weather 4 adds another -1 and the value reads -2. A fractional change
    // would be hidden by the rounding: -1.5 rounded up is still -1.
    player->SetLifeTimeIncSpeed(-1);
    Enter(1);
    EXPECT_EQ(player->GetCurValue(AttributeType::LifeTimeIncSpeed), -1);
    Enter(4);
    EXPECT_EQ(player->GetCurValue(AttributeType::LifeTimeIncSpeed), -2);
    player->RemoveEnvironment();
    EXPECT_EQ(player->GetCurValue(AttributeType::LifeTimeIncSpeed), -1);
}

// An id set before InitPlayerEnvironment marks a life that already has weather, so the call
// rebuilds weather 3 instead of starting in weather 1. Applying the effect again would count it
// twice, since the saved attributes include it.
TEST_F(EnvironmentStateTest, LoadedLifeRebuildsItsWeatherWithoutSwitchingItOnAndKeepsItsYearsLeft) {
    player->SetEnvironmentId(3);
    player->SetEnvDuration(12.5f);
    player->InitPlayerEnvironment();
    ASSERT_NE(player->EnvironmentLogic(), nullptr);
    EXPECT_EQ(player->EnvironmentLogic()->Id(), 3);
    EXPECT_EQ(player->EnvironmentId(), 3);
    EXPECT_EQ(player->EnvDuration(), 12.5f) << "the saved years left, not a fresh roll";
    EXPECT_TRUE(player->BuffEffectAttr().empty()) << "the saved attributes already hold the effect";

    // Leaving it takes off what it gives.
    player->SetAttrByType(AttributePara()
                              .SetCharacterAttrType(Config::CharacterAttrType::Buff)
                              .SetAttrType(AttributeType::HpLimit)
                              .SetIsPer(true)
                              .SetValue(10));
    // The 10 percent written by hand plays the part of the saved effect. Weather 3 gives the same
    // 10, so taking it off leaves 0.
    player->RemoveEnvironment();
    EXPECT_EQ(Buff(AttributeType::HpLimit, 1), 0);
}

TEST_F(EnvironmentStateTest, LoadedLifeWhoseWeatherRowIsGoneKeepsItsIdAndLogs) {
    player->SetEnvironmentId(77);
    player->SetEnvDuration(5);
    // Log capture starts after the setters, so what it holds comes from LoadEnvironment.
    engine::LogCapture log;
    player->LoadEnvironment();
    EXPECT_EQ(player->EnvironmentLogic(), nullptr);
    EXPECT_EQ(player->EnvironmentId(), 77);
    EXPECT_EQ(player->EnvDuration(), 5);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "PlayerLogic.LoadEnvironment: no weather row 77"))
        << log.Dump();
}

TEST_F(EnvironmentStateTest, LastingWeatherAlwaysShowsOneYearLeft) {
    struct Case {
        int id;
        float given, stored;
    };
    // The id is set before the duration because the setter looks at the current id: under weather
    // 4 both 57 and 0 are stored as 1, while weather 2 and the id -1 keep the given value.
    for (const Case& c : {Case{4, 57, 1}, Case{4, 0, 1}, Case{2, 57, 57}, Case{-1, 3.5f, 3.5f}}) {
        SCOPED_TRACE(c.id);
        player->SetEnvironmentId(c.id);
        player->SetEnvDuration(c.given);
        EXPECT_EQ(player->EnvDuration(), c.stored);
    }
    Enter(4);
    EXPECT_EQ(player->EnvDuration(), 1) << "made current with its one-year roll";
}

TEST_F(EnvironmentStateTest, RemovingTheWeatherSwitchesItOffAndKeepsTheId) {
    player->InitPlayerEnvironment();
    player->RemoveEnvironment();
    EXPECT_EQ(player->EnvironmentLogic(), nullptr);
    EXPECT_EQ(player->EnvironmentId(), 1);
    EXPECT_EQ(Buff(AttributeType::ExpIncSpeed, 1), 0);
    EXPECT_EQ(Buff(AttributeType::Atk, 0), 0);
    // With no weather object left there is nothing to undo. A second removal that still subtracted
    // would leave attack at -20.
    player->RemoveEnvironment();
    EXPECT_EQ(Buff(AttributeType::Atk, 0), 0) << "nothing is taken off twice";
}

TEST_F(EnvironmentStateTest, RandomDifferentWeatherIsNeverTheCurrentNorOfWeightZero) {
    player->InitPlayerEnvironment();
    for (int i = 0; i < 200; ++i) {
        // Removal keeps the id, and that is how the next draw still knows which weather to exclude
        // after the object is gone.
        int before = player->EnvironmentId();
        player->RemoveEnvironment();
        player->SetRandEnvironment(true, false);
        ASSERT_NE(player->EnvironmentLogic(), nullptr);
        EXPECT_NE(player->EnvironmentId(), before);
        EXPECT_NE(player->EnvironmentId(), 4);
    }
    // Every change took its predecessor off: only the current weather's effect is left.
    player->RemoveEnvironment();
    // An effect left behind by some change would still be in these cells, so checking them once
    // after 200 changes covers the whole run.
    for (const auto& [type, cells] : player->BuffEffectAttr()) {
        EXPECT_EQ(cells[0], 0) << static_cast<int>(type);
        EXPECT_EQ(cells[1], 0) << static_cast<int>(type);
    }
}

TEST_F(EnvironmentStateTest, RandomWeatherFollowsThisLifesWeights) {
    player->EnvPowerList() = {{WeatherType::Sunny, 0},
                              {WeatherType::Overcast, 0},
                              {WeatherType::Rainstorm, 5},
                              {WeatherType::SpWeatherNineSun, 0}};
    for (int i = 0; i < 20; ++i) {
        // With the first argument false the current weather may be drawn again. Rainstorm has the
        // only weight above zero, so weather 3 comes up on all twenty draws, including those that
        // start in it.
        player->SetRandEnvironment(false, false);
        EXPECT_EQ(player->EnvironmentId(), 3);
    }
}

TEST_F(EnvironmentStateTest, NewWeatherIsPostedAsNewsWithoutTheYear) {
    player->InitPlayerEnvironment();
    player->RemoveEnvironment();
    player->SetRandEnvironment(true, true);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].type, TipType::News);
    EXPECT_EQ(toasts[0].info, player->EnvironmentLogic()->Desc());
    EXPECT_FALSE(toasts[0].needNoteYears);
    EXPECT_TRUE(toasts[0].needNote);
}

TEST_F(EnvironmentStateTest, AimedWeatherIsThatRowOrARandomOtherOne) {
    // The results field is a set because a random fallback can end in more than one valid weather.
    struct Case {
        int aim;
        bool showTip;
        std::set<int> results;
        bool toast;
    };
    // Id 99 has no row, so a different weather is drawn: weather 1 is current and weather 4 has
    // weight zero, which leaves 2 or 3.
    const std::vector<Case> cases = {
        {3, true, {3}, true},
        {2, false, {2}, false},
        {4, true, {4}, false},  // the lasting weather comes without news
        {99, true, {2, 3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aim);
        Enter(1);
        // Cleared after Enter, so that only messages from the call under test are counted.
        toasts.clear();
        player->SetAimEnvironment(c.aim, c.showTip);
        EXPECT_TRUE(c.results.count(player->EnvironmentId())) << player->EnvironmentId();
        EXPECT_EQ(toasts.size(), c.toast ? 1u : 0u);
    }
}

TEST_F(EnvironmentStateTest, WeatherThatCannotBeDrawnChangesNothingAndIsLogged) {
    Config::ConfigStore::Clear();
    // Sunny is the only row and is also the current weather, so a draw that must differ has no
    // candidate.
    weather_tests::LoadEnvironmentTable(
        R"({"BaseItemList": [{"Id": 1, "WeatherType": "Sunny", "Duration": 10}],
        "WeatherPowerParts": [{"WeatherType": "Sunny", "Power": 1}]})");
    player->InitPlayerEnvironment();
    player->RemoveEnvironment();
    {
        // The inner scope ends this capture before the second one below begins.
        engine::LogCapture log;
        player->SetRandEnvironment(true, true);
        EXPECT_TRUE(log.HasExact(engine::LogLevel::Warning,
                                 "PlayerLogic.SetRandEnvironment: no weather can be drawn"))
            << log.Dump();
    }
    EXPECT_EQ(player->EnvironmentLogic(), nullptr);
    EXPECT_EQ(player->EnvironmentId(), 1);
    EXPECT_TRUE(toasts.empty());

    // A weather kind without a weight is a table fault: logged, nothing changes.
    player->EnvPowerList() = {{WeatherType::Overcast, 1}};
    engine::LogCapture log;
    // Passing false keeps the Sunny row in the draw, but this life's list names only Overcast, so
    // no weight can be found for it.
    player->SetRandEnvironment(false, true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PlayerLogic.SetRandEnvironment")) << log.Dump();
    EXPECT_EQ(player->EnvironmentLogic(), nullptr);
}

TEST_F(EnvironmentStateTest, WeatherWithoutItsTableIsLoggedNotThrown) {
    Config::ConfigStore::Clear();
    player->EnvPowerList().clear();
    engine::LogCapture log;
    // Without a table there are no weights to copy, so the list stays empty and the call simply
    // returns.
    player->InitEnvPowerList();
    EXPECT_TRUE(player->EnvPowerList().empty());
    player->InitPlayerEnvironment();
    player->SetAimEnvironment(2, true);
    EXPECT_EQ(player->EnvironmentLogic(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PlayerLogic.InitPlayerEnvironment")) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PlayerLogic.SetAimEnvironment")) << log.Dump();
}

TEST_F(EnvironmentStateTest, WeatherWeightsComeFromTheTableOnlyWhenTheLifeHasNone) {
    player->EnvPowerList().clear();
    player->InitEnvPowerList();
    ASSERT_EQ(player->EnvPowerList().size(), 4u);
    EXPECT_EQ(player->EnvPowerList()[0].WeatherType, WeatherType::Sunny);
    EXPECT_EQ(player->EnvPowerList()[0].Power, 50);
    EXPECT_EQ(player->EnvPowerList()[3].WeatherType, WeatherType::SpWeatherNineSun);

    // A list that already has entries is left alone, even one with fewer kinds than the table;
    // this is how a life keeps its own weights.
    player->EnvPowerList() = {{WeatherType::Rainstorm, 9}};
    player->InitEnvPowerList();
    ASSERT_EQ(player->EnvPowerList().size(), 1u);
    EXPECT_EQ(player->EnvPowerList()[0].Power, 9);
}

TEST_F(EnvironmentStateTest, CountersNeverGoBelowZero) {
    std::vector<int> lucky;
    player->OnLuckyTimes.AddListener([&](int v) { lucky.push_back(v); });
    struct Case {
        int given, stored;
    };
    // The second setter gets one less than the first: given 0 it receives -1 and stores 0, given 2
    // it receives 1 and stores 1.
    for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{2, 2}}) {
        SCOPED_TRACE(c.given);
        player->SetGoodRateTimes(c.given);
        EXPECT_EQ(player->GoodRateTimes(), c.stored);
        EXPECT_EQ(lucky.back(), c.stored) << "the new value is announced";
        player->SetCanBlockMadTime(c.given - 1);
        EXPECT_EQ(player->CanBlockMadTime(), std::max(0, c.given - 1));
    }
    // Going from 0 to 0 is announced as well, so listeners cannot take a call to mean that the
    // value changed.
    EXPECT_EQ(lucky.size(), 3u);
}

TEST_F(EnvironmentStateTest, TempleLuckCountsOnlyWhileLuckyOfferingsAreLeft) {
    EXPECT_EQ(player->GoodRate(), 100);
    // The getter returns 0 while the count is 0 but leaves the stored rate untouched, so the 100
    // is back as soon as one offering is left.
    player->SetGoodRateTimes(0);
    EXPECT_EQ(player->GoodRate(), 0);
    player->SetGoodRateTimes(1);
    EXPECT_EQ(player->GoodRate(), 100) << "the rate itself was kept";
}

TEST_F(EnvironmentStateTest, ArcheryWeatherLowersTheLifetimeSpeedEveryHundredYears) {
    player->SetLifeTimeIncSpeed(-1);
    player->SetSpWeatherLifeTimeIncCD(99.5f);
    EXPECT_EQ(player->SpWeatherLifeTimeIncCD(), 99.5f);
    EXPECT_EQ(player->LifeTimeIncSpeed(), -1);
    // Reaching 100 does two things inside the setter: the counter returns to 0 and the lifetime
    // speed drops by 0.2, from -1 to about -1.2.
    player->SetSpWeatherLifeTimeIncCD(100);
    EXPECT_EQ(player->SpWeatherLifeTimeIncCD(), 0);
    // The step is the float 0.2 widened to double, which is not the same number as the double 0.2;
    // an exact comparison has to widen it the same way.
    EXPECT_EQ(player->LifeTimeIncSpeed(), -1 - double(0.2f));
}

TEST_F(EnvironmentStateTest, ArcheryYearsCountOnlyWhileTheArcheryEventRuns) {
    struct Case {
        bool triggered, finished;
        float counted;
    };
    // Only triggered and not yet finished lets the 30 years count. A finished flag without a
    // trigger counts nothing either.
    for (const Case& c :
         {Case{false, false, 0}, Case{true, false, 30}, Case{true, true, 0}, Case{false, true, 0}}) {
        SCOPED_TRACE(testing::Message() << c.triggered << c.finished);
        // All cases share one player, so the counter is reset or the 30 from the second case would
        // carry over.
        player->SetSpWeatherLifeTimeIncCD(0);
        player->SetHasTriggerArchery(c.triggered);
        player->SetHasFinishedArcheryEvent(c.finished);
        player->RefreshArcheryWeather(30);
        EXPECT_EQ(player->SpWeatherLifeTimeIncCD(), c.counted);
    }
}

TEST_F(EnvironmentStateTest, ManyOfflineYearsGiveTheArcheryPenaltyOnce) {
    player->SetLifeTimeIncSpeed(-1);
    player->SetHasTriggerArchery(true);
    player->SetSpWeatherLifeTimeIncCD(40);
    // 40 plus 250 makes 290 years, which passes 100 more than once, yet a single penalty is given
    // and the rest is dropped: the counter ends at 0, not 90.
    player->RefreshArcheryWeather(250);
    EXPECT_EQ(player->SpWeatherLifeTimeIncCD(), 0);
    EXPECT_EQ(player->LifeTimeIncSpeed(), -1 - double(0.2f));
}

TEST_F(EnvironmentStateTest, GreatEventFlagIsLogged) {
    engine::LogCapture log;
    player->SetHasTriggerGreatEvent(true);
    player->SetHasTriggerGreatEvent(false);
    EXPECT_TRUE(player->HasTriggerGreatEvent() == false);
    // The match is exact, including the full-width colon and the capitalised True and False.
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Debug, "HasTriggerGreatEvent is ：True")) << log.Dump();
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Debug, "HasTriggerGreatEvent is ：False")) << log.Dump();
}

TEST_F(EnvironmentStateTest, ResetEventAttrClearsOnlyTheEventExperienceSpeedAndSaves) {
    player->EventEffectAttr()[AttributeType::Atk] = {3, 4};
    player->EventEffectAttr()[AttributeType::ExpIncSpeed] = {5, 10};
    player->ResetEventAttr();
    EXPECT_EQ(player->EventEffectAttr()[AttributeType::ExpIncSpeed], (std::vector<double>{0, 0}));
    EXPECT_EQ(player->EventEffectAttr()[AttributeType::Atk], (std::vector<double>{3, 4}));
    // One save request per reset; the second call below adds another although it finds nothing to
    // clear.
    EXPECT_EQ(saves, 1);

    player->EventEffectAttr().clear();
    player->ResetEventAttr();
    // Tested with empty() because indexing the map from the test would itself create the entry.
    EXPECT_TRUE(player->EventEffectAttr().empty()) << "no entry is made";
    EXPECT_EQ(saves, 2);
}

TEST_F(EnvironmentStateTest, WeatherBoundTalentsFollowARandomChangeOfWeather) {
    auto talent = std::make_shared<TalentItemLogic>();
    talent->SetIsEnvLimit(true);
    // The talent works only in weather 3. Sunny and Rainstorm are the only kinds with a weight, so
    // each draw of a different weather has exactly one possible outcome.
    talent->EnvironmentLimit() = {3};
    player->Talents().Add(talent);
    player->EnvPowerList() = {{WeatherType::Sunny, 1},
                              {WeatherType::Overcast, 0},
                              {WeatherType::Rainstorm, 1},
                              {WeatherType::SpWeatherNineSun, 0}};
    Enter(1);

    player->RemoveEnvironment();
    player->SetRandEnvironment(true, false);  // Rain is the only other weather with a weight
    ASSERT_EQ(player->EnvironmentId(), 3);
    EXPECT_TRUE(talent->IsTakeEffect());

    player->RemoveEnvironment();
    player->SetRandEnvironment(true, false);
    ASSERT_EQ(player->EnvironmentId(), 1);
    EXPECT_FALSE(talent->IsTakeEffect());

    // Without Sunny's weight, even a draw that may repeat the current weather has to give weather
    // 3. The talent's own condition is then met, but it stays off because this kind of draw does
    // not refresh it.
    player->EnvPowerList()[0].Power = 0;
    player->RemoveEnvironment();
    player->SetRandEnvironment(false, false);
    ASSERT_EQ(player->EnvironmentId(), 3);
    EXPECT_FALSE(talent->IsTakeEffect()) << "only a draw of a different weather re-checks the talents";
}

TEST_F(EnvironmentStateTest, ArcheryFlagsComeFromThisSlotOfTheAccount) {
    // The request counter is not reset for the test, so the checks below compare against this
    // starting value.
    const int savesBefore = ProfileMgr::RecordSaveRequests();
    auto& account = *GeneralInfoLogic::Instance();
    account.PlayerSaveGreaterEventState()[1] = true;
    account.PlayerSaveFinishedArcheryState()[1] = true;

    // The slot number selects the account entries that InitArcheryEventRelative reads, so it has
    // to be set first. Slot 1 is already marked true, which shows that slot 2 does not pick up its
    // flags.
    player->SetSaveSymbol(2);
    player->InitArcheryEventRelative();
    EXPECT_FALSE(player->HasTriggerGreatEvent());
    EXPECT_FALSE(player->HasTriggerArchery());
    // Asked before the indexing below, which would add a missing entry and hide the failure.
    EXPECT_TRUE(account.PlayerSaveGreaterEventState().contains(2)) << "a new slot gets its entries";
    EXPECT_FALSE(account.PlayerSaveGreaterEventState()[2]);
    EXPECT_FALSE(account.PlayerSaveFinishedArcheryState()[2]);
    EXPECT_EQ(ProfileMgr::RecordSaveRequests() - savesBefore, 1);

    player->SetSaveSymbol(1);
    player->InitArcheryEventRelative();
    EXPECT_TRUE(player->HasTriggerGreatEvent());
    EXPECT_TRUE(player->HasTriggerArchery());
    // The second call asks for a save too, although slot 1 already had its entries.
    EXPECT_EQ(ProfileMgr::RecordSaveRequests() - savesBefore, 2);
}

}  // namespace

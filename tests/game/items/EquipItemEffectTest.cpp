// Equipment switching its buffs and special effects on a real player: wearing, taking off, weather-bound
// buffs, using a piece up, granting its rewards and the save graph.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "config/model/BuffData.h"
#include "config/model/ConfigEnums.h"
#include "config/model/RewardData.h"
#include "config/tables/EquipItemData.h"
#include "engine/io/Random.h"
#include "engine/save/Archive.h"
#include "engine/save/SaveGraph.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIComponent.h"
#include "game/character/BuffLogic.h"
#include "game/cultivation/SpecialRewardLogic.h"
#include "game/items/EquipItemLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardBoxTip.h"
#include "game/rewards/RewardInfoPara.h"
#include "game/rewards/RewardLogic.h"
#include "game/rewards/RewardTipItem.h"
#include "tests/game/items/ItemTestFixture.h"

namespace Halvoran {
namespace {

using Config::AttributeType;
using Config::WeatherType;

// SetUp gives the player this attack before each test, so an Atk() equal to it means that no
// attack buff is in force.
constexpr double kBaseAtk = 100;

// value is a flat amount, or percentage points when percent is set: 10 then raises attack by a
// tenth. With weather left at Any, the buff is bound to no weather.
Config::BuffData AtkBuff(float value, bool percent, WeatherType weather = WeatherType::Any) {
    Config::BuffData row;
    row.Type = AttributeType::Atk;
    row.Value = value;
    row.IsPercent = percent;
    row.SpecficWeather = weather;
    return row;
}

// Goes through Init with a row made in memory, so the tests choose the buffs themselves and do not
// depend on the shipped tables.
std::shared_ptr<EquipItemLogic> MakeEquip(std::vector<Config::BuffData> buffs, bool afterUsed = false) {
    Config::EquipItemData row;
    row.Id = 900;
    row.Name = "Test sword";
    row.EquipType = Config::EquipType::Usable;
    row.BuffDatas = std::move(buffs);
    // With this set, the special effects stay off until the piece is marked used.
    row.SpecailRewardTakeEffectAfterUsed = afterUsed;
    auto equip = std::make_shared<EquipItemLogic>();
    equip->Init(row);
    return equip;
}

// Counts how often it is switched on and off.
class CountingSpecial : public SpecialRewardLogic {
public:
    void TakeEffect(CharacterLogic*, bool isOn) override { net += isOn ? 1 : -1; }
    // Ons minus offs: a balanced pair ends at 0, a second on would show as 2 and an off without an
    // on as -1.
    int net = 0;
};

// A reward whose grant records one entry named after it, optionally only once a source completes.
class RecordingReward : public RewardLogic {
public:
    // The tests pass 1 for a grant that must happen and -1 for one that must not, since the rate
    // is compared with a random draw.
    explicit RecordingReward(std::string n, double rate) : name(std::move(n)) { SetRate(rate); }
    // A coroutine whose order matters: target and grants are set before the possible wait and the
    // record is added after it, so a grant can have begun while there is still nothing to show.
    engine::Task<> GetReward(CharacterLogic* c, bool, bool, bool, const AttributePara*) override {
        target = c;
        ++grants;
        if (wait) {
            engine::Task<> done = wait->Task();
            co_await done;
        }
        auto record = std::make_shared<RewardInfoPara>();
        record->SetName(name);
        GotInfoParas().push_back(record);
    }
    std::string name;
    CharacterLogic* target = nullptr;
    int grants = 0;
    // Empty lets the grant run straight through. Calling emplace() before the grant makes it hang
    // until SetResult().
    std::optional<engine::TaskCompletionSource<void>> wait;
};

// Wear and TakeOff play the part of the bag around TakeEffect, and Atk and ShownTips read back
// what the player and the screen got from it.
class EquipItemEffectTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        // Needs player, which comes from ItemTest, so the base SetUp has to run first.
        player->SetAtk(kBaseAtk);
    }

    // What the bag does when the piece enters and leaves it.
    void Wear(const std::shared_ptr<EquipItemLogic>& equip) {
        // Joins the worn list before the switch, because switching a piece that is not worn
        // changes nothing and the buffs would never go on.
        player->EquipLogics().push_back(equip);
        equip->TakeEffect(player.get(), true);
    }
    void TakeOff(const std::shared_ptr<EquipItemLogic>& equip) {
        auto& worn = player->EquipLogics();
        auto it = std::find(worn.begin(), worn.end(), equip);
        // A piece that has already left the list is passed over, so calling TakeOff after Use()
        // switches nothing a second time.
        if (it == worn.end()) return;
        // Switched off while still in the list, mirroring Wear. If it were erased first, it would
        // count as not worn and its buffs would stay on the player.
        equip->TakeEffect(player.get(), false);
        // Searched for again because TakeEffect ran in between: had it changed the list, the
        // earlier iterator would no longer be valid.
        worn.erase(std::find(worn.begin(), worn.end(), equip));
    }
    // In the cases below, id 3 is the weather of Rainstorm buffs and id 0 that of BloodMoon buffs.
    void SetWeather(int id) { player->SetEnvironmentId(id); }
    double Atk() const { return player->GetCurValue(AttributeType::Atk); }

    // The names the reward tip lists, one list while it is open and none while it is closed; reading
    // closes it, so each check sees only what was shown since the last one.
    std::vector<std::vector<std::string>> ShownTips() {
        // A tip requested just before the call needs some frames to open, so looking it up at once
        // could miss it.
        Frames(6);
        auto* tip = Ui().Get<RewardBoxTip>();
        if (!tip) return {};
        std::vector<std::string> names;
        for (const auto& row : tip->tipItems)
            if (RewardTipItem* item = row.Get()) names.push_back(item->txtTitle->text());
        Ui().Close<RewardBoxTip>();
        Frames(1);
        // An open tip without titles gives one empty list, which differs from the empty result of
        // a closed tip.
        return {names};
    }
};

TEST_F(EquipItemEffectTest, WornPieceAddsItsBuffsOnceAndTakingItOffRestoresTheBase) {
    auto equip = MakeEquip({AtkBuff(5, false), AtkBuff(10, true)});
    Wear(equip);
    // Flat amounts are added before the percentage and the result is rounded up: (100 + 5) * 1.1 =
    // 115.5, which becomes 116.
    EXPECT_EQ(Atk(), std::ceil((kBaseAtk + 5) * 1.1));
    EXPECT_EQ(player->Buffs().size(), 2u);
    TakeOff(equip);
    EXPECT_EQ(Atk(), kBaseAtk);
    EXPECT_TRUE(player->Buffs().empty());
    // A piece that is not worn changes nothing, whichever way it is switched.
    equip->TakeEffect(player.get(), false);
    equip->TakeEffect(player.get(), true);
    EXPECT_EQ(Atk(), kBaseAtk);
    // Has no expectation of its own: it passes by returning normally with a null character.
    equip->TakeEffect(nullptr, true);
}

// The weather when the piece goes on decides whether a bound buff counts, and whatever went on
// must come off in any later weather. In the second case attack is 120 in weather 3, and taking
// the piece off in weather 1 still brings it back to 100.
TEST_F(EquipItemEffectTest, WeatherBoundBuffFollowsTheWeatherAtTheMomentOfWearing) {
    struct Case {
        const char* name;
        WeatherType bound;
        int weatherOn;
        int weatherOff;
        // Attack expected while the piece is on. After it comes off, each case expects the base
        // again.
        double worn;
    };
    const std::vector<Case> cases = {
        {"its weather", WeatherType::Rainstorm, 3, 3, kBaseAtk + 20},
        {"weather changed before taking off", WeatherType::Rainstorm, 3, 1, kBaseAtk + 20},
        {"another weather", WeatherType::Rainstorm, 1, 3, kBaseAtk},
        // A fresh piece remembers weather 0 before anything was on; weather 0's buff must not come off.
        {"first weather never worn in", WeatherType::BloodMoon, 2, 0, kBaseAtk},
        {"first weather worn in", WeatherType::BloodMoon, 0, 2, kBaseAtk + 20},
    };
    for (const Case& c : cases) {
        auto equip = MakeEquip({AtkBuff(20, false, c.bound)});
        // Has to precede Wear, since the weather is read at the moment of switching on.
        SetWeather(c.weatherOn);
        Wear(equip);
        EXPECT_EQ(Atk(), c.worn) << c.name;
        SetWeather(c.weatherOff);
        TakeOff(equip);
        EXPECT_EQ(Atk(), kBaseAtk) << c.name;
        EXPECT_TRUE(player->Buffs().empty()) << c.name;
    }
}

// One piece is worn three times, so nothing remembered from one wearing may leak into the next.
// Taking it off in weather 1 must remove only the 7, from 107 to 100; removing the weather-3 buff
// once more would leave 80.
TEST_F(EquipItemEffectTest, WeatherBoundBuffIsNeverTakenOffTwice) {
    auto equip = MakeEquip({AtkBuff(20, false, WeatherType::Rainstorm), AtkBuff(7, false)});
    struct Step {
        int weather;
        bool on;
        double atk;
    };
    // On in weather 3, off, on in weather 1 (the weather-3 buff stays off), off.
    for (Step s : std::vector<Step>{{3, true, kBaseAtk + 27},
                                    {3, false, kBaseAtk},
                                    {1, true, kBaseAtk + 7},
                                    {1, false, kBaseAtk},
                                    {3, true, kBaseAtk + 27},
                                    {2, false, kBaseAtk}}) {
        SetWeather(s.weather);
        if (s.on)
            Wear(equip);
        else
            TakeOff(equip);
        EXPECT_EQ(Atk(), s.atk) << "weather " << s.weather << (s.on ? " on" : " off");
    }
}

// This piece never joins EquipLogics, so the test calls TakeEffect directly instead of Wear and
// TakeOff.
TEST_F(EquipItemEffectTest, SuperPieceSwitchesWithoutBeingWornAndFollowsANewWeather) {
    auto equip = MakeEquip({AtkBuff(20, false, WeatherType::Rainstorm), AtkBuff(5, false)});
    equip->SetIsSuperEquip(true);
    SetWeather(3);
    equip->TakeEffect(player.get(), true);
    EXPECT_EQ(Atk(), kBaseAtk + 25);
    // The weather changes: off, then on again in the new weather.
    SetWeather(1);
    // The weather is already 1 here, yet the 20 put on in weather 3 must come off too. Attack goes
    // from 125 to 100, and switching on again adds only the unbound 5.
    equip->TakeEffect(player.get(), false);
    equip->TakeEffect(player.get(), true);
    EXPECT_EQ(Atk(), kBaseAtk + 5);
    equip->TakeEffect(player.get(), false);
    EXPECT_EQ(Atk(), kBaseAtk);
}

TEST_F(EquipItemEffectTest, SpecialEffectsFollowWearingOrUseAndStopOnceTriggered) {
    struct Case {
        const char* name;
        bool afterUsed;
        bool used;
        bool triggered;
        // The expected net while the piece is on.
        int whileWorn;
    };
    const std::vector<Case> cases = {
        {"plain", false, false, false, 1},
        {"waits for use, unused", true, false, false, 0},
        {"waits for use, used", true, true, false, 1},
        {"triggered", false, false, true, 0},
    };
    for (const Case& c : cases) {
        auto equip = MakeEquip({}, c.afterUsed);
        auto special = std::make_shared<CountingSpecial>();
        equip->SpecialRewardLogic().push_back(special);
        // Both flags are set before wearing and not touched until the piece is off, so on and off
        // are decided alike and net returns to 0.
        equip->SetUsed(c.used);
        equip->SetHasTriggerSpEffect(c.triggered);
        Wear(equip);
        EXPECT_EQ(special->net, c.whileWorn) << c.name;
        TakeOff(equip);
        EXPECT_EQ(special->net, 0) << c.name;
    }
}

// The detail panel uses a piece up: its Use(), then off, used, on, then the bag removes it.
TEST_F(EquipItemEffectTest, UsingAPieceUpLeavesNothingOnAndStartsOnlyWhatWaitsForUse) {
    for (bool afterUsed : {false, true}) {
        auto equip = MakeEquip(
            {AtkBuff(5, false), AtkBuff(10, true), AtkBuff(20, false, WeatherType::Rainstorm)}, afterUsed);
        auto special = std::make_shared<CountingSpecial>();
        equip->SpecialRewardLogic().push_back(special);
        SetWeather(3);
        Wear(equip);
        // Drops whatever wearing sent, so the keys checked below come from Use() alone.
        messages.Clear();

        // Use() takes the piece off by itself: the count falls to 0, it leaves the worn list and
        // its buffs go, all before the panel's own steps follow.
        equip->Use();
        EXPECT_EQ(equip->Count(), 0);
        EXPECT_TRUE(player->EquipLogics().empty());
        EXPECT_EQ(messages.Keys(), std::vector<std::string>{"AirBagHideBag"});
        EXPECT_EQ(Atk(), kBaseAtk) << afterUsed;
        // A second off for a piece already off. Taking the buffs away again would push attack
        // below 100.
        equip->TakeEffect(player.get(), false);
        EXPECT_EQ(Atk(), kBaseAtk) << afterUsed;
        equip->SetUsed(true);
        // The buffs stay off because the piece is no longer worn, but a special effect that waits
        // for use starts here.
        equip->TakeEffect(player.get(), true);
        TakeOff(equip);

        EXPECT_EQ(Atk(), kBaseAtk) << afterUsed;
        EXPECT_TRUE(player->Buffs().empty()) << afterUsed;
        // Without the wait, the ons and offs cancel out to 0. With it, wearing the unused piece
        // adds nothing, the on after SetUsed(true) adds 1, and the last TakeOff returns early
        // because the piece has left the list.
        EXPECT_EQ(special->net, afterUsed ? 1 : 0) << afterUsed;
    }
}

TEST_F(EquipItemEffectTest, UseGrantsTheRewardsToThePlayerAndShowsThem) {
    auto equip = MakeEquip({});
    auto coins = std::make_shared<RecordingReward>("coins", 1);
    equip->Rewards() = {coins};
    Wear(equip);
    equip->Use();
    // No frame has run since Use(), so the grant must happen inside that call; only the tip needs
    // frames, which ShownTips supplies.
    EXPECT_EQ(coins->grants, 1);
    EXPECT_EQ(coins->target, player.get());
    EXPECT_EQ(ShownTips(), (std::vector<std::vector<std::string>>{{"coins"}}));
}

// The draws are noted under a fixed seed and then replayed by seeding again, so that each rate can
// be placed exactly on its draw or just under it.
TEST_F(EquipItemEffectTest, GetRewardGrantsEachRewardWhoseDrawIsAtMostItsRate) {
    auto equip = MakeEquip({});
    engine::Random::InitState(4242);
    float draws[3];
    for (float& d : draws) d = engine::Random::value();

    auto equal = std::make_shared<RecordingReward>("equal", draws[0]);
    // The nearest float under the second draw, making this the narrowest possible miss, while a
    // rate equal to its draw is still granted.
    auto below = std::make_shared<RecordingReward>("below", std::nextafter(draws[1], 0.0f));
    auto sure = std::make_shared<RecordingReward>("sure", 1);
    // Records of an earlier grant are not shown again.
    auto old = std::make_shared<RewardInfoPara>();
    old->SetName("old");
    sure->GotInfoParas().push_back(old);
    // The order must match draws, as each reward uses up one draw in list order.
    equip->Rewards() = {equal, below, sure};
    // Seeded last, directly before the grant, so that no other draw can shift the sequence.
    engine::Random::InitState(4242);

    engine::Task<> shown = equip->GetReward(player.get());
    // None of these rewards waits, so the task is already complete without a frame.
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_EQ(equal->grants, 1);
    EXPECT_EQ(below->grants, 0);
    EXPECT_EQ(sure->grants, 1);
    EXPECT_EQ(ShownTips(), (std::vector<std::vector<std::string>>{{"equal", "sure"}}));
}

TEST_F(EquipItemEffectTest, GetRewardShowsNothingWhenNothingWasRecorded) {
    auto equip = MakeEquip({});
    engine::Task<> none = equip->GetReward(player.get());
    // A rate of -1 lies below every draw, so this reward is always missed.
    auto never = std::make_shared<RecordingReward>("never", -1);
    equip->Rewards() = {never};
    engine::Task<> missed = equip->GetReward(player.get());
    EXPECT_EQ(never->grants, 0);
    // One check covers both calls, the one with no rewards and the one whose only reward was
    // missed.
    EXPECT_TRUE(ShownTips().empty());
}

TEST_F(EquipItemEffectTest, GetRewardWaitsForAGrantBeforeShowingIt) {
    auto slow = std::make_shared<RecordingReward>("slow", 1);
    slow->wait.emplace();
    auto equip = MakeEquip({});
    equip->Rewards() = {slow};
    engine::Task<> shown = equip->GetReward(player.get());
    Frames(2);
    // The grant is still waiting for its source here, so an open tip would mean that showing did
    // not wait for the record.
    EXPECT_TRUE(ShownTips().empty());
    slow->wait->SetResult();
    Frames(2);
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_EQ(ShownTips(), (std::vector<std::vector<std::string>>{{"slow"}}));
}

TEST_F(EquipItemEffectTest, WornPieceRoundTripsWithItsBuffsSharedWithThePlayer) {
    // Reaches the same piece by two paths, through the player's worn list and through the bag, so
    // the copy shows whether shared objects stay shared.
    struct Slot {
        std::shared_ptr<PlayerLogic> player;
        std::vector<std::shared_ptr<ItemLogic>> bag;
        void Serialize(engine::save::Archive& ar) {
            ar.Field("player", player);
            ar.Field("bag", bag);
        }
    };
    auto equip = MakeEquip({AtkBuff(5, false), AtkBuff(20, false, WeatherType::Rainstorm)});
    SetWeather(3);
    Wear(equip);
    Slot slot{player, {equip}};

    std::string error;
    std::optional<Slot> copy = engine::save::DeepCopyValue(slot, &error);
    ASSERT_TRUE(copy) << error;
    ASSERT_TRUE(copy->player);
    auto loaded = std::dynamic_pointer_cast<EquipItemLogic>(copy->bag.at(0));
    ASSERT_TRUE(loaded);
    ASSERT_EQ(copy->player->EquipLogics().size(), 1u);
    // Compares pointers: the worn piece and the bag's piece must be one object after the copy, not
    // two equal ones.
    EXPECT_EQ(copy->player->EquipLogics()[0], loaded);
    ASSERT_EQ(loaded->Buffs().size(), 2u);
    // Also compares pointers, element by element, so player and piece must hold the very same
    // buffs in the same order.
    EXPECT_EQ(copy->player->Buffs(), loaded->Buffs());
    // The remembered weather has to survive the copy, because the loaded piece needs it to take
    // off the Rainstorm buff once the weather has changed.
    EXPECT_EQ(loaded->PreEffectWeatherId(), 3);
    EXPECT_DOUBLE_EQ(loaded->Buffs()[1]->RealValue(), 20);
    EXPECT_EQ(copy->player->GetCurValue(AttributeType::Atk), kBaseAtk + 25);

    // The loaded piece takes back exactly what the saved one had put on.
    copy->player->SetEnvironmentId(1);
    PlayerLogic::SetCurrent(copy->player);
    loaded->TakeEffect(copy->player.get(), false);
    EXPECT_EQ(copy->player->GetCurValue(AttributeType::Atk), kBaseAtk);
    EXPECT_TRUE(copy->player->Buffs().empty());
}

}  // namespace
}  // namespace Halvoran

// The main window: the weather countdown and its changes, the event slots, the great event, the
// mountains, the power-room entry and the running figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigLoader.h"
#include "config/model/ConfigSchema.h"
#include "config/model/ConfigStore.h"
#include "config/model/ConfigType.h"
#include "config/tables/GrowthTables.h"
#include "config/tables/RoamTables.h"
#include "engine/anim/Animator.h"
#include "engine/app/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/input/InputQueue.h"
#include "engine/io/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resources/IEventRuntime.h"
#include "framework/resources/ResMgr.h"
#include "framework/setting/SettingComponent.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/character/BuffLogic.h"
#include "game/common/TipPara.h"
#include "game/core/GameMgr.h"
#include "game/core/GameQueryContext.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/cultivation/PowerTransRoom.h"
#include "game/events/BtnEvent.h"
#include "game/events/EventItemLogic.h"
#include "game/events/EventNodeViewAsset.h"
#include "game/events/EventSpawnArea.h"
#include "game/events/RandEventMgr.h"
#include "game/events/SpawnEventBtnPara.h"
#include "game/items/EquipItemLogic.h"
#include "game/mainui/MainWnd.h"
#include "game/mainui/MountainType.h"
#include "game/mainui/PlayerPracticeAni.h"
#include "game/player/PlayerLogic.h"
#include "game/weather/EnvironmentLogic.h"
#include "tests/game/mainui/FormTestSupport.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/game/support/MessageSpy.h"
#include "tests/game/support/PendingForms.h"
#include "tests/support/TestSupport.h"

namespace mainwnd_tests {
namespace {

using namespace Corvane::Framework::Runtime;
using namespace Halvoran;

// Ties two places together: the catalog entry that SetUp writes for the silent library and the
// reference the audio component loads it by.
const char* kLibraryGuid = "6b6b6b6b6b6b6b6b6b6b6b6b6b6b6b6b";
// Serves as TriggerGreatEventGuid in the ApoEventConfig table and as the cache key of the
// fixture's graph, so the window's lookup ends at that graph.
const char* kGreatGuid = "great-event-graph";

// Weather 3 carries an effect object; weather 4 is the lasting one, never drawn.
const char* const kWeatherTable = R"({
  "BaseItemList": [
    {"Id": 1, "Name": "Sunny", "Icon": "TianQi_1", "WeatherType": "Sunny", "Duration": 10, "Description": "sun"},
    {"Id": 2, "Name": "Overcast", "Icon": "TianQi_2", "WeatherType": "Overcast", "Duration": 20,
     "Description": "clouds"},
    {"Id": 3, "Name": "Rain", "Icon": "TianQi_3", "WeatherType": "Rainstorm", "Duration": 15, "Description": "rain",
     "Transitions": "fx/Rain"},
    {"Id": 4, "Name": "NineSuns", "Icon": "TianQi_4", "WeatherType": "SpWeatherNineSun", "Duration": 1,
     "Description": "nine suns"}
  ],
  "WeatherPowerParts": [
    {"WeatherType": "Sunny", "Power": 50}, {"WeatherType": "Overcast", "Power": 30},
    {"WeatherType": "Rainstorm", "Power": 20}, {"WeatherType": "SpWeatherNineSun", "Power": 0}
  ]
})";

// Parses one JSON table and registers it in the global ConfigStore. The schema is built on the
// first call and shared by later ones. If parsing fails, the assertion prints the loader's errors
// and leaves this function before Register, so a broken table never reaches the store.
void LoadTable(Config::ConfigType type, const char* name, const std::string& json) {
    static const Config::ConfigSchema schema = [] {
        Config::ConfigSchema s;
        Config::RegisterGrowthTables(s);
        Config::RegisterRoamTables(s);
        return s;
    }();
    std::vector<std::string> errors;
    auto table = Config::ConfigLoader::LoadTable(schema, type, json, name, errors);
    ASSERT_TRUE(table) << ::testing::PrintToString(errors);
    Config::ConfigStore::Register(type, table);
}

// The pixels don't matter. Tests compare sprites by pointer, so a distinct object per name is what
// counts.
std::shared_ptr<engine::Sprite> NewSprite() {
    return engine::Sprite::FromTexture(std::make_shared<engine::Texture2D>(2, 2));
}

// Records the graphs it is asked to run; the graph waits in the cache, so nothing loads.
class RecordingRuntime : public IEventRuntime {
public:
    AssetHandle LoadAsset(const NodeEditor::AssetReferenceEventNodeViewAsset&) override { return {}; }
    std::string AssetGuid(const NodeEditor::EventNodeViewAsset&) const override { return {}; }
    // Stores the flag next to the graph so that a test can tell a run that skips the entry
    // conditions from one that respects them.
    void TriggerEvent(const std::shared_ptr<NodeEditor::EventNodeViewAsset>& asset, bool direct) override {
        triggered.emplace_back(asset, direct);
    }
    std::vector<std::pair<std::shared_ptr<NodeEditor::EventNodeViewAsset>, bool>> triggered;
};

// The shipped main window over a content folder of the test's own (Simplified Chinese running, a sound
// library without clips so that sounds are logged by id), the weather and duel tables, a current player
// in weather 2 with 20 years left, and every weather and mountain picture in the sprite cache. Toasts,
// background changes and mountain changes sent by the window are recorded.
class MainWndTest : public game_test_support::GameTest {
protected:
    // The order matters throughout: globals are reset before anything is built, files are staged
    // before Finish redirects the content folder, and components launch on the finished catalog.
    // Tables, player and sprites are in place before the UI exists. The window itself is not
    // opened here, so a test can still alter the player first.
    void SetUp() override {
        GameTest::SetUp();
        form_test_support::ResetFrameworkGlobals();
        // The stage object may go at the end of SetUp because its files live in content_, which
        // lasts as long as the fixture.
        form_test_support::ContentStage stage(content_.path());
        for (const char* file : {"ui/MainWnd.json", "ui/MaskUIForm.json", "ui/BtnEvent.json",
                                 Audio::AudioComponent::kSourcePrefabFile})
            stage.Copy(file);
        stage.AddSilentAudioLibrary("MainWndTestLibrary", kLibraryGuid);
        stage.Write("fx/Rain.json", R"({"name": "RainEffect", "components": [{"type": "RectTransform"}]})");
        stage.Entry("fx/Rain", "fx/Rain.json", "Template", {});
        stage.AddDictionaries();
        ASSERT_TRUE(stage.Finish(data_.path()));

        ASSERT_TRUE(form_test_support::LaunchMainComponentsWithAudio(kLibraryGuid));

        Config::ConfigStore::Clear();
        LoadTable(Config::ConfigType::EnvironmentConfig, "EnvironmentConfig", kWeatherTable);
        // Assembled from pieces so that the graph's guid is written down once, in kGreatGuid.
        LoadTable(Config::ConfigType::ApoEventConfig, "ApoEventConfig",
                  std::string(R"({"Type": "Apotheosis", "TriggerGreatEventGuid": ")") + kGreatGuid +
                      R"(", "ApoTopEventGuid": "b", "BowFragSysEventGuid": "c"})");
        GameQueryContext::Install();
        // False is the value under which the countdown runs; the title-page test sets it to true
        // and sees the countdown end.
        GameMgr::IsLoaded = false;
        mgr = GameMgr::Instance();
        mgr->ChangeTimeState(TimeState::Normal);
        mgr->SetCurSpeedUp(1);

        player = std::make_shared<PlayerLogic>();
        PlayerLogic::SetCurrent(player);
        // Gives the player a live weather before the window opens, so that opening finds one to
        // show and has no reason to request a change.
        player->SetAimEnvironment(2, false);
        ASSERT_EQ(player->EnvironmentId(), 2);

        for (int id = 1; id <= 4; ++id) Sprite("TianQi_" + std::to_string(id));
        // Seven kinds times three layers puts 21 pictures into the cache, with names such as
        // shan1_Chun.
        for (const char* kind : {"Normal", "Chun", "Xia", "Qiu", "Dong", "HuoShan", "Zi"})
            for (const char* layer : {"shan1_", "shan2_", "shan3_"}) Sprite(std::string(layer) + kind);
        // The runtime is a fixture member while ResMgr outlives the fixture, which is why TearDown
        // takes this pointer out again.
        ResMgr::SetEventRuntime(&runtime);
        ResMgr::Instance()->EventAssetsCache()[kGreatGuid] = graph;

        ui = form_test_support::MakeUi();
        // The spies are attached before any window opens, so messages sent during opening are
        // recorded as well.
        toasts.Listen({"TipPanelShowTip"}, ui.get());
        backgrounds.Listen({"EnvironmentWndSetNextEnvBkg"}, ui.get());
        mountains.Listen({"ChangePanelChangeMountain"}, ui.get());
        MainWnd::RegisterType();
    }
    void TearDown() override {
        // Event buttons still loading finish before the world goes.
        Frames(5);
        // The UI is released before the framework globals are reset, so it is taken down while
        // what it was built on still exists.
        ui.reset();
        ResMgr::SetEventRuntime(nullptr);
        Config::ConfigStore::Clear();
        form_test_support::ResetFrameworkGlobals();
        engine::Paths::SetContentDir("");
        engine::Paths::SetDataDir("");
        engine::Application::ResetForTests();
        GameTest::TearDown();
    }

    // Returns the cached sprite for a name and creates it on the first request. Later calls give
    // the same pointer, which makes this both the way to stock the cache and the expected value in
    // comparisons.
    std::shared_ptr<engine::Sprite> Sprite(const std::string& name) {
        auto& slot = ResMgr::Instance()->SpriteDic()[name];
        if (!slot) slot = NewSprite();
        return slot;
    }
    // Runs two frames so that opening can finish before the form is looked up. It leaves the
    // fixture's form member alone; tests that need it assign the result themselves.
    MainWnd* Open() {
        ui->Open<MainWnd>(HotFix::UI::OpenMode::Cover);
        Frames(2);
        return ui->Get<MainWnd>();
    }
    void Close() {
        ui->Close<MainWnd>();
        Frames(1);
    }
    // Converts seconds to frames at sixty a second. Adding a half rounds to the nearest frame
    // instead of cutting off, so 2.05 seconds become 123 frames even if the product falls slightly
    // short.
    static void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    // The payload is an int inside std::any, so the receiver has to cast to exactly that type. An
    // id of -1 asks for some other weather.
    void ChangeEnv(int id) { ui->SendUIMessage("MainWndChangeEnv", std::any(id)); }
    std::string DescText() const { return form->m_DescTxtText->text(); }
    // The weather's own duration, as it was rolled when the weather began.
    float Full() const { return player->EnvironmentLogic()->Duration(); }
    // std::to_string prints six decimals, and the pattern drops trailing zeros together with a dot
    // left bare: 20 becomes "20.000000" and then "20", while 2.5 becomes "2.5". Zeros before the
    // dot survive because the match must reach the end of the text.
    static std::string Remaining(float years) {
        return std::regex_replace(std::to_string(years), std::regex("\\.?0+$"), "");
    }
    // The weather line as the player reads it.
    std::string Expected(float years) const {
        return player->EnvironmentLogic()->GetEffectDesc() + "\n剩余" + Remaining(years) + "年";
    }
    static std::vector<int> Sounds(const engine::LogCapture& log) { return form_test_support::SoundsOf(log); }
    // Compares whole lines, so a message with anything before or after the text does not count.
    static bool Logged(const engine::LogCapture& log, const std::string& text) {
        for (const auto& line : log.Lines())
            if (line.text == text) return true;
        return false;
    }
    // Goes through the input queue, so the target must really be hit at its centre. Press and
    // release are pushed in separate frames, so that the press has been processed before the
    // release arrives.
    static void Tap(engine::GameObject* target) {
        engine::Vector2 at = engine::RectTransformUtility::ScreenCenter(engine::RectTransform::Of(target));
        engine::InputQueue::PushPointerDown(at);
        Frames(1);
        engine::InputQueue::PushPointerUp(at);
        Frames(1);
    }

    testing_support::TempDir content_, data_;
    std::shared_ptr<HotFix::UI::UIComponent> ui;
    std::shared_ptr<PlayerLogic> player;
    GameMgr* mgr = nullptr;
    // Borrowed from the UI component and null until a test assigns it from Open.
    MainWnd* form = nullptr;
    RecordingRuntime runtime;
    std::shared_ptr<NodeEditor::EventNodeViewAsset> graph =
        std::make_shared<NodeEditor::EventNodeViewAsset>();
    game_test_support::MessageSpy<TipPara> toasts;
    game_test_support::MessageSpy<int> backgrounds;
    game_test_support::MessageSpy<MountainType> mountains;
};

// The full duration is still expected on screen because opening takes two frames, far less than
// the first two-second step.
TEST_F(MainWndTest, OpensWithTheWeatherItsSlotsAndTheStartingLandscape) {
    form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(DescText(), Expected(Full()));
    EXPECT_EQ(form->m_CurEnvironmentImage->sprite(), Sprite("TianQi_2"));
    EXPECT_EQ(form->EventSpawnAreas().size(), 3u);
    for (const auto& area : form->EventSpawnAreas()) EXPECT_TRUE(area->IsEmpty());
    EXPECT_EQ(form->curMountainType, MountainType::Normal);
    EXPECT_TRUE(form->m_PowerTransRoomEnterButton->gameObject()->activeInHierarchy());
    EXPECT_TRUE(backgrounds.empty()) << "opening changes no weather";
}

// A step lasts 2 seconds divided by the speed, and remaining speed-up time doubles the speed. The
// samples lie at 0.8, 1.1 and 3.1 step lengths, just clear of the boundaries. At normal speed that
// is 1.6 s with no step, 2.2 s with one and 6.2 s with three.
TEST_F(MainWndTest, TheCountdownStepsOnceEveryTwoSecondsDividedByTheSpeed) {
    struct Case {
        const char* name;
        float speed;
        float speedUpLeft;
        double secondsPerStep;
    };
    const Case cases[] = {
        {"normal speed", 1, 0, 2},
        {"base speed 2", 2, 0, 1},
        {"speed-up time doubles it", 1, 5, 1},
    };
    form = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mgr->SetCurSpeedUp(c.speed);
        player->SetSpeedUpLeftTime(c.speedUpLeft);
        // The running countdown still uses the previous case's speed. Requesting the current
        // weather starts a new one and refills the duration, so the cases don't depend on each
        // other.
        ChangeEnv(2);  // restarts the countdown at the new speed
        const float full = Full();
        ASSERT_FLOAT_EQ(player->EnvDuration(), full);
        Seconds(c.secondsPerStep * 0.8);
        EXPECT_FLOAT_EQ(player->EnvDuration(), full);
        Seconds(c.secondsPerStep * 0.3);
        EXPECT_FLOAT_EQ(player->EnvDuration(), full - 1);
        EXPECT_EQ(DescText(), Expected(full - 1));
        Seconds(c.secondsPerStep * 2);
        EXPECT_FLOAT_EQ(player->EnvDuration(), full - 3);
    }
}

// After 2.1 seconds one step is done. Ten paused seconds would be worth five more, yet none may
// happen, and two seconds after resuming exactly one further step is due. The weather id is
// checked last to show that the pause did not trigger a change.
TEST_F(MainWndTest, APauseHoldsTheDurationAndTheCountdownGoesOnFromItAfterwards) {
    form = Open();
    const float full = Full();
    Seconds(2.1);
    ASSERT_FLOAT_EQ(player->EnvDuration(), full - 1);
    mgr->ChangeTimeState(TimeState::Pause);
    Seconds(10);
    EXPECT_FLOAT_EQ(player->EnvDuration(), full - 1);
    mgr->ChangeTimeState(TimeState::Normal);
    Seconds(2);
    EXPECT_FLOAT_EQ(player->EnvDuration(), full - 2);
    EXPECT_EQ(player->EnvironmentId(), 2);
}

// 4.1 seconds hold two steps of two seconds. The duration is read from the player, so the check
// does not need the closed window.
TEST_F(MainWndTest, TheCountdownKeepsRunningWhileTheWindowIsClosed) {
    form = Open();
    const float full = Full();
    Close();
    Seconds(4.1);
    EXPECT_FLOAT_EQ(player->EnvDuration(), full - 2);
}

// With one year left, the first step empties the duration and a new weather is drawn. The current
// weather 2 may not come again and weather 4 has power 0, so the draw falls on 1 or 3. The next
// icon carries the new picture while it turns; only afterwards does the current icon take it over
// and the rotation return to zero.
TEST_F(MainWndTest, AWeatherThatRunsOutGivesWayToAnotherAndTurnsTheIcon) {
    form = Open();
    player->SetEnvDuration(1);
    // Capturing starts after the window has opened, so the icon message found later belongs to
    // this change.
    engine::LogCapture log;
    Seconds(2.1);
    const int next = player->EnvironmentId();
    EXPECT_NE(next, 2);
    EXPECT_NE(next, 4) << "the lasting weather has no weight";
    EXPECT_EQ(backgrounds.Elements(), std::vector<int>{next});
    EXPECT_EQ(form->m_NextEnvironmentImage->sprite(), Sprite("TianQi_" + std::to_string(next)));
    EXPECT_EQ(form->m_CurEnvironmentImage->sprite(), Sprite("TianQi_2")) << "until the turn completes";
    EXPECT_EQ(DescText(), Expected(player->EnvDuration()));
    Seconds(0.7);
    EXPECT_EQ(form->m_CurEnvironmentImage->sprite(), Sprite("TianQi_" + std::to_string(next)));
    EXPECT_FLOAT_EQ(form->m_NextEnvironmentImage->transform()->localEulerZ(), 0);
    EXPECT_TRUE(Logged(log, "设置当前天气图标为：" + std::to_string(next)));
    ASSERT_EQ(toasts.size(), 1u) << "the new weather is announced";
}

// Requesting the weather that is already live refills it without replacing the object, sending a
// background change or turning the icon.
TEST_F(MainWndTest, TheSameIdRestartsTheFullDurationWithOneCountdownAndKeepsTheIcon) {
    form = Open();
    const float full = Full();
    const auto weather = player->EnvironmentLogic();
    Seconds(4.1);
    ASSERT_FLOAT_EQ(player->EnvDuration(), full - 2);
    ChangeEnv(2);
    EXPECT_EQ(player->EnvironmentLogic(), weather) << "the same weather goes on";
    EXPECT_FLOAT_EQ(player->EnvDuration(), full);
    EXPECT_EQ(DescText(), Expected(full));
    EXPECT_TRUE(backgrounds.empty());
    EXPECT_EQ(form->m_NextEnvironmentImage->sprite(), nullptr) << "no icon turn";
    // The request came 4.1 seconds in, so the old countdown would have stepped again 1.9 seconds
    // later and the new one steps after 2. Had both been running, two years would be gone by now
    // instead of one.
    Seconds(2.1);
    EXPECT_FLOAT_EQ(player->EnvDuration(), full - 1) << "the old countdown was cancelled";
}

// Records every switch of its effect; held by the character while on.
class SwitchRecordingBuff : public BuffLogic {
public:
    // Adds itself to the character's buffs when switched on and removes itself when switched off,
    // so the character's list agrees with the recorded switches. shared_from_this requires the
    // buff to be owned by a shared_ptr already, which make_shared in the test provides.
    void TakeEffect(CharacterLogic* c, bool isOn) override {
        switches.push_back(isOn);
        auto& held = c->Buffs();
        if (isOn)
            held.push_back(std::static_pointer_cast<BuffLogic>(shared_from_this()));
        else
            held.erase(std::remove(held.begin(), held.end(), shared_from_this()), held.end());
    }
    std::vector<bool> switches;
};

TEST_F(MainWndTest, AWeatherChangeSwitchesTheSuperEquipmentsWeatherBoundEffects) {
    auto rainBuff = std::make_shared<SwitchRecordingBuff>();
    // Rainstorm is the type of weather 3 in the table, so changing to 3 should switch the buff on
    // and leaving it should switch it off.
    rainBuff->SetSpecificWeather(Config::WeatherType::Rainstorm);
    auto equip = std::make_shared<EquipItemLogic>();
    equip->SetIsSuperEquip(true);
    equip->Buffs().push_back(rainBuff);
    player->SuperEquip().push_back(equip);
    form = Open();

    ChangeEnv(3);
    ASSERT_EQ(player->EnvironmentId(), 3);
    EXPECT_EQ(rainBuff->switches, std::vector<bool>{true}) << "the rain's effect comes with the rain";
    // Cleared so that the second check sees the change to weather 1 alone, and would notice a
    // repeated or missing switch.
    rainBuff->switches.clear();
    ChangeEnv(1);
    EXPECT_EQ(rainBuff->switches, std::vector<bool>{false}) << "and goes with it";
}

// The counterpart of the test in which the same weather is still live: here there is nothing to
// refill, so a new weather with a newly rolled duration is made. The expected range is 30 up to
// but not including 120, in whole years. Twenty rounds are run because a single roll could land
// inside the range by luck.
TEST_F(MainWndTest, TheSameIdWithoutALiveWeatherSetsItUpWithAFreshDuration) {
    form = Open();
    player->RemoveEnvironment();
    for (int i = 0; i < 20; ++i) {
        // Repeated in each round, since the previous request has just set a weather up again.
        player->RemoveEnvironment();
        ChangeEnv(2);
        ASSERT_NE(player->EnvironmentLogic(), nullptr);
        EXPECT_EQ(player->EnvironmentId(), 2);
        const float d = player->EnvDuration();
        EXPECT_GE(d, 30);
        EXPECT_LT(d, 120);
        EXPECT_EQ(d, static_cast<float>(static_cast<int>(d))) << "a whole number of years";
    }
}

// Thirty draws in a row make it unlikely that an accidental repeat stays hidden. No frames run in
// between, so the changes come from the requests alone, and the final count shows one background
// message for each.
TEST_F(MainWndTest, MinusOneAlwaysGivesAnotherWeather) {
    form = Open();
    for (int i = 0; i < 30; ++i) {
        const int before = player->EnvironmentId();
        ChangeEnv(-1);
        EXPECT_NE(player->EnvironmentId(), before);
        EXPECT_EQ(backgrounds.back(), player->EnvironmentId());
    }
    EXPECT_EQ(backgrounds.size(), 30u);
}

TEST_F(MainWndTest, TheLastingWeatherShowsItsOwnTextAndNeverRunsOut) {
    form = Open();
    // Drops whatever opening may have announced, so the check below concerns the change alone.
    toasts.clear();
    ChangeEnv(4);
    EXPECT_EQ(player->EnvironmentId(), 4);
    EXPECT_TRUE(toasts.empty()) << "the lasting weather is not announced";
    EXPECT_EQ(DescText(), "九阳当空，烈日永驻，天象不再更替");
    // Thirty seconds would be fifteen steps for an ordinary weather, far more than the single year
    // this one has. The duration nevertheless stays at 1 and no second background change is sent.
    Seconds(30);
    EXPECT_EQ(player->EnvironmentId(), 4);
    EXPECT_FLOAT_EQ(player->EnvDuration(), 1);
    EXPECT_EQ(backgrounds.Elements(), std::vector<int>{4});
}

// While the archery event is triggered but not finished, a change of weather is refused with a
// toast. The expired weather then stays at duration 0, and its countdown does not start again by
// itself. Setting the finished flag is not enough to change anything either; it takes a new
// request, which is then granted.
TEST_F(MainWndTest, DuringTheArcheryEventTheWeatherStaysExpiredUntilTheNextRequest) {
    form = Open();
    player->SetHasTriggerArchery(true);
    player->SetEnvDuration(1);
    Seconds(2.1);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].info, "射日之事尚未了结，天象无法更改");
    EXPECT_FALSE(toasts[0].needNote);
    EXPECT_EQ(player->EnvironmentId(), 2);
    // Ten seconds are room for five more steps. A countdown that was still alive would ask for a
    // change again and raise further toasts.
    Seconds(10);
    EXPECT_EQ(toasts.size(), 1u) << "the countdown has ended; nothing asks again";
    EXPECT_FLOAT_EQ(player->EnvDuration(), 0);

    ChangeEnv(3);
    EXPECT_EQ(toasts.size(), 2u) << "a request is refused, not queued";
    EXPECT_EQ(player->EnvironmentId(), 2);

    player->SetHasFinishedArcheryEvent(true);
    ChangeEnv(3);
    EXPECT_EQ(player->EnvironmentId(), 3);
    // Weather 3 was requested twice but appears once, so the refused request sent no background
    // message.
    EXPECT_EQ(backgrounds.Elements(), std::vector<int>{3});
}

// Unlike a pause, either state ends the countdown for good: the step that comes due takes nothing
// off, and clearing the flag does not revive it. The 4.1 seconds afterwards would show two steps
// if the countdown had merely been held.
TEST_F(MainWndTest, TheCountdownEndsOnTheTitlePageAndInSamsaraWithoutAChange) {
    struct Case {
        const char* name;
        bool loaded, samsara;
    };
    for (const Case& c : {Case{"title page", true, false}, Case{"samsara", false, true}}) {
        SCOPED_TRACE(c.name);
        form = Open();
        // Starts a countdown afresh, which the second case needs because the first one ended the
        // previous countdown.
        ChangeEnv(2);
        const float full = Full();
        GameMgr::IsLoaded = c.loaded;
        player->SetIsInSamsara(c.samsara);
        Seconds(2.1);
        EXPECT_FLOAT_EQ(player->EnvDuration(), full);
        GameMgr::IsLoaded = false;
        player->SetIsInSamsara(false);
        Seconds(4.1);
        EXPECT_FLOAT_EQ(player->EnvDuration(), full) << "nothing restarts it";
        EXPECT_TRUE(backgrounds.empty());
    }
}

// Weather 3 is the one whose table row names fx/Rain, the template staged in SetUp. Its object is
// loaded over some frames, hence the wait before it is looked for.
TEST_F(MainWndTest, AnEffectObjectFollowsItsWeatherAndGoesWithIt) {
    form = Open();
    ChangeEnv(3);
    Frames(3);
    ASSERT_TRUE(form->envEffect);
    EXPECT_EQ(form->envEffect->transform()->parent(), form->Transform());
    engine::GameObject* rain = form->envEffect.Get();
    // A second reference, independent of the form's own. The form's reference could become empty
    // simply by being cleared, whereas this one becomes empty when the object is destroyed.
    engine::Ref<engine::GameObject> rainRef(rain);
    ChangeEnv(1);
    Frames(2);
    EXPECT_FALSE(form->envEffect);
    EXPECT_FALSE(rainRef) << "the old effect is destroyed";
}

// Slots are claimed as the message is handled, not when the button has loaded: no frame runs
// between the requests and the checks. The success action runs for the three requests that get a
// slot and is skipped for the fourth.
TEST_F(MainWndTest, ThreeFreeSlotsTakeThreeRequestsAndTheFourthRunsNothing) {
    form = Open();
    int succeeded = 0;
    std::vector<std::shared_ptr<EventItemLogic>> events;
    for (int i = 0; i < 4; ++i) {
        events.push_back(std::make_shared<EventItemLogic>());
        ui->SendUIMessage(
            "MainWndCreateBtnEvent",
            std::any(SpawnEventBtnPara().SetLogic(events.back()).SetSuccessAc([&] { ++succeeded; })));
    }
    EXPECT_EQ(succeeded, 3);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(form->EventSpawnAreas()[i]->IsEmpty());
        EXPECT_EQ(form->EventSpawnAreas()[i]->Curlogic(), events[i]) << "in slot order";
    }
    EXPECT_FALSE(form->JudgeCanSpawnEvent());

    // A slot freed again takes the next request.
    form->EventSpawnAreas()[1]->SetIsEmpty(true);
    // Calls the form directly, the same entry without the message. Slot 1 is the free one, so the
    // event that was turned away before must end up there.
    form->CreateBtnEvent(SpawnEventBtnPara().SetLogic(events[3]).SetSuccessAc([&] { ++succeeded; }));
    EXPECT_EQ(succeeded, 4);
    EXPECT_EQ(form->EventSpawnAreas()[1]->Curlogic(), events[3]);
}

// Covers two ways of having no room: slots still listed whose objects are destroyed, and an empty
// list. In the first case the success action must not run; in the second the query answers no.
TEST_F(MainWndTest, ASlotThatIsGoneCountsAsNoFreeSlot) {
    form = Open();
    for (const auto& area : form->EventSpawnAreas()) engine::GameObject::DestroyImmediate(area->gameObject());
    bool ran = false;
    form->CreateBtnEvent(SpawnEventBtnPara().SetSuccessAc([&] { ran = true; }));
    EXPECT_FALSE(ran);
    form->SetEventSpawnAreas({});
    EXPECT_FALSE(form->JudgeCanSpawnEvent());
}

// Each case opens and closes the window ten times. At cloud level 0 neither the flag nor the
// runtime may be touched; at level 9 the flag is set and the runtime is asked once, however often
// the window opens again.
TEST_F(MainWndTest, TheGreatEventIsTriedAtMostOncePerLifeAndNeverAtCloudLevelZero) {
    struct Case {
        int cloudLv;
        bool tried;
    };
    for (const Case& c : {Case{0, false}, Case{9, true}}) {
        SCOPED_TRACE(c.cloudLv);
        runtime.triggered.clear();
        player->SetCloudLv(c.cloudLv);
        // The player is shared by both cases, so the flag and the recorded runs are reset at the
        // start of each.
        player->SetHasTriggerGreatEvent(false);
        for (int i = 0; i < 10; ++i) {
            Open();
            Frames(1);
            Close();
        }
        EXPECT_EQ(player->HasTriggerGreatEvent(), c.tried);
        ASSERT_EQ(runtime.triggered.size(), c.tried ? 1u : 0u);
        if (c.tried) {
            // The same graph object that SetUp put into the cache, which shows that the lookup
            // went by the configured guid.
            EXPECT_EQ(runtime.triggered[0].first, graph);
            EXPECT_FALSE(runtime.triggered[0].second) << "only when its entry conditions hold";
        }
    }
}

// Each refresh sends one message with the kind it drew, and the three layers must show that kind's
// pictures. With six kinds drawn evenly, missing one in 200 tries would be practically impossible,
// so the set is expected to hold six. The form's own curMountainType stays Normal even so.
TEST_F(MainWndTest, TheMountainDrawnIsNeverNormalAndGoesToTheNavigationBar) {
    form = Open();
    std::set<MountainType> seen;
    for (int i = 0; i < 200; ++i) {
        form->RefreshMountain();
        ASSERT_EQ(mountains.size(), static_cast<std::size_t>(i + 1));
        const MountainType kind = mountains.back();
        ASSERT_NE(kind, MountainType::Normal);
        seen.insert(kind);
        // The enum's name completes the sprite name, so it has to match the suffixes cached in
        // SetUp.
        const std::string name(EnumNamesOf(kind).NameOf(static_cast<int>(kind)));
        EXPECT_EQ(form->m_MountainFrontImage->sprite(), Sprite("shan1_" + name));
        EXPECT_EQ(form->m_MountainMiddleImage->sprite(), Sprite("shan2_" + name));
        EXPECT_EQ(form->m_MountainBackImage->sprite(), Sprite("shan3_" + name));
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(form->curMountainType, MountainType::Normal);
}

// Each layer sinks by 90 units while its vertical scale goes to 0, then comes back: the back layer
// from 945 to 855, the middle from 698 to 608, the front from 625 to 535. The new pictures are
// applied between 1.2 and 1.8 seconds, while the layers are flat, so the swap itself is not seen.
TEST_F(MainWndTest, TheMountainChangeSinksTheLayersChangesThemAndRaisesThemBack) {
    form = Open();
    auto y = [](engine::RectTransform* rt) { return rt->anchoredPosition().y; };
    auto sy = [](engine::RectTransform* rt) { return rt->localScale().y; };
    engine::RectTransform* back = form->m_MountainBackRectTransform;
    engine::RectTransform* middle = form->m_MountainMiddleRectTransform;
    engine::RectTransform* front = form->m_MountainFrontRectTransform;
    // This message carries no payload; the empty any merely fills the parameter.
    ui->SendUIMessage("MainWndMountainAni", std::any());
    Seconds(1.2);  // all three have shrunk away
    EXPECT_NEAR(y(back), 855, 0.5);
    EXPECT_NEAR(y(middle), 608, 0.5);
    EXPECT_NEAR(y(front), 535, 0.5);
    EXPECT_NEAR(sy(back), 0, 0.01);
    EXPECT_NEAR(sy(front), 0, 0.01);
    EXPECT_TRUE(mountains.empty()) << "the new landscape comes while they are down";
    Seconds(0.6);
    EXPECT_EQ(mountains.size(), 1u);
    Seconds(2);
    EXPECT_NEAR(y(back), 945, 0.5);
    EXPECT_NEAR(y(middle), 698, 0.5);
    EXPECT_NEAR(y(front), 625, 0.5);
    EXPECT_NEAR(sy(back), 1, 0.01);
    EXPECT_NEAR(sy(middle), 1, 0.01);
    EXPECT_NEAR(sy(front), 1, 0.01);
}

// Uses a real tap instead of invoking the click handler, so an entry covered by something else
// would fail the test.
TEST_F(MainWndTest, ThePowerRoomEntryClicksAndOpensTheRoom) {
    form = Open();
    // Holds the room back from loading, so the test can look at the open request without needing
    // the room's files. LoadFormsAgain at the end lifts this.
    game_test_support::KeepFormsPending();
    engine::LogCapture log;
    Tap(form->m_PowerTransRoomEnterButton->gameObject());
    EXPECT_EQ(Sounds(log), std::vector<int>{19});
    EXPECT_NE(ui->OpenParameter<PowerTransRoom>(), nullptr);
    game_test_support::LoadFormsAgain();
}

// Follows the running figure through four things: its picture, its sway, the animation resuming
// after being switched off, and the short burst of speed on a click.
TEST_F(MainWndTest, TheRunningFigureWearsThePlayersPortraitSwaysAndRunsOnWhereItStopped) {
    player->SetCharacterSex(Config::SexType::Male);
    player->SetHeadSymbol(3);
    // Cached before the window opens, because the figure looks its picture up by a name made from
    // the player's portrait.
    auto figureSprite = Sprite("RunCharacter_1_3");
    form = Open();
    PlayerPracticeAni* figure = form->m_PlayerPlayerPracticeAni;
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->gameObject()->GetComponent<engine::Image>()->sprite(), figureSprite);
    ASSERT_NE(figure->moveAnimator, nullptr);

    float low = 0, high = 0;
    // 120 frames are two seconds, long enough for the swing to reach both ends. The later bounds
    // of 10.01 ensure that it doesn't overshoot by more than rounding.
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        const float z = figure->transform()->localEulerZ();
        low = std::min(low, z);
        high = std::max(high, z);
    }
    EXPECT_NEAR(high, 10, 1) << "sways to +10 degrees";
    EXPECT_NEAR(low, -10, 1) << "and to -10, again and again";
    EXPECT_LE(high, 10.01);
    EXPECT_GE(low, -10.01);

    Seconds(3);
    // Three further seconds have taken the run past its start, so resuming can be told apart from
    // restarting at 0.
    const float before = figure->moveAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    ASSERT_GT(before, 0);
    figure->gameObject()->SetActive(false);
    Seconds(1);
    figure->gameObject()->SetActive(true);
    Frames(1);
    // The second spent switched off must not count. The tolerance leaves room for the one frame
    // that runs after reactivation.
    EXPECT_NEAR(figure->moveAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime, before, 0.01);

    // The speed jumps to 3.5 at once, and 0.6 seconds later it is back to 1.
    figure->ClickChange(0.5f);
    EXPECT_FLOAT_EQ(figure->moveAnimator->speed(), 3.5f);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(figure->moveAnimator->speed(), 1);
}

// Nothing sends the mountain message here; the figure's animation has to do so. One minute brings
// the event round once, and four more seconds let the sinking layers reach the point where they
// change. Exactly one change may have been sent by then.
TEST_F(MainWndTest, TheFiguresRunAnimationAsksForTheMountainChange) {
    form = Open();
    Seconds(60);  // the run state fires its event once a pass
    Seconds(4);
    EXPECT_EQ(mountains.size(), 1u);
}

// A timed event as the graph run hands it over: a name, one option and the interval its success action
// stores.
struct TimedEvent {
    std::shared_ptr<EventItemLogic> item = std::make_shared<EventItemLogic>();
    bool unused = false;
    // The unused action captures this, so a TimedEvent has to stay where it was built for as long
    // as the action may run. The success action holds its own copy of the item pointer and stores
    // the interval only when it runs, that is, once a slot has been granted.
    TimedEvent(const std::string& name, NodeEditor::IntervalTriggerPara interval) {
        item->SetName(name);
        item->SetOptions({OptionsPara().SetInfo("前往")});
        item->SetUnusedAction([this] { unused = true; });
        para.SetLogic(item).SetSuccessAc([item = item, interval] { item->SetIntervalPara(interval); });
    }
    SpawnEventBtnPara para;
};

// Gives the first live button under the slot, or null when there is none or it hasn't loaded yet.
// Destroyed children are skipped because a slot can be used again while its old button is on its
// way out.
BtnEvent* ButtonIn(EventSpawnArea* area) {
    for (engine::GameObject* child : area->gameObject()->Children())
        if (auto* b = child->GetComponent<BtnEvent>(); b && !child->IsDestroyed()) return b;
    return nullptr;
}

// The path is relative to the button and must lead to an object with a Text component; the result
// is used without a check.
std::string TextOf(BtnEvent* button, const char* path) {
    return button->gameObject()->Find(path)->GetComponent<engine::Text>()->text();
}

// The interval {10, 5, 1, 2} comes out as 8 years until the start and a duration of 5. A tap
// before the start gives a notice and keeps the slot; a tap after it offers the choice and frees
// the slot.
TEST_F(MainWndTest, ATimedButtonCountsDownToItsStartThenOpensItsEventOnATap) {
    form = Open();
    TimedEvent spring("灵泉", {10, 5, 1, 2});
    ui->SendUIMessage("MainWndCreateBtnEvent", std::any(spring.para));
    Frames(2);
    BtnEvent* button = ButtonIn(form->EventSpawnAreas()[0].Get());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(TextOf(button, "Name"), "灵泉");
    EXPECT_EQ(TextOf(button, "PreTime"), "8年后开始");
    EXPECT_EQ(button->PreDura(), 8);
    EXPECT_EQ(button->Duration(), 5);

    toasts.clear();
    button->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].info, "灵泉尚未开始");
    EXPECT_FALSE(toasts[0].needNote);
    EXPECT_FALSE(form->EventSpawnAreas()[0]->IsEmpty());

    // Game time stands still; the countdown goes on, one year per two seconds at speed 1.
    mgr->ChangeTimeState(TimeState::Pause);
    // One step fits into 2.05 seconds, taking 8 to 7. The 14 seconds that follow are the seven
    // steps down to 0. Unlike the weather's countdown, this one is not held by the pause.
    Seconds(2.05);
    EXPECT_EQ(button->PreDura(), 7);
    EXPECT_EQ(TextOf(button, "PreTime"), "7年后开始");
    Seconds(14);
    EXPECT_EQ(button->PreDura(), 0);
    EXPECT_EQ(TextOf(button, "PreTime"), "事件进行中");

    toasts.clear();
    // The click removes the button, so the raw pointer must not be used after the next frame. The
    // Ref can still be asked whether the object is gone.
    engine::Ref<BtnEvent> ref(button);
    button->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].type, TipType::Choose);
    EXPECT_EQ(toasts[0].logic, spring.item);
    EXPECT_TRUE(RandEventMgr::Instance()->HasOccurEvent()) << "the choice shows now";
    // The slot is free as soon as the click is handled, a frame before the button's disappearance
    // is checked.
    EXPECT_TRUE(form->EventSpawnAreas()[0]->IsEmpty());
    Frames(1);
    EXPECT_FALSE(ref) << "the button goes";
    EXPECT_FALSE(spring.unused);
}

// Both intervals begin with 2 and lead to no waiting time, so the durations run from the start: 1
// year for the first event and 4 for the second. One step ends the first and leaves the second
// with 3.
TEST_F(MainWndTest, ATimedButtonThatRunsOutAnnouncesTheEndAndEndsTheRun) {
    form = Open();
    TimedEvent spring("灵泉", {2, 1, 1, 2});
    TimedEvent cave("古洞", {2, 4, 1, 2});
    ui->SendUIMessage("MainWndCreateBtnEvent", std::any(spring.para));
    ui->SendUIMessage("MainWndCreateBtnEvent", std::any(cave.para));
    Frames(2);
    BtnEvent* first = ButtonIn(form->EventSpawnAreas()[0].Get());
    BtnEvent* second = ButtonIn(form->EventSpawnAreas()[1].Get());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(TextOf(first, "PreTime"), "事件进行中") << "open at once";
    // Set beforehand so that the later check proves the ending clears it, not that it was never
    // set.
    RandEventMgr::Instance()->SetHasOccurEvent(true);
    toasts.clear();
    Seconds(2.1);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].info, "灵泉已经结束");
    EXPECT_TRUE(form->EventSpawnAreas()[0]->IsEmpty());
    EXPECT_FALSE(RandEventMgr::Instance()->HasOccurEvent());
    EXPECT_TRUE(spring.unused) << "its run ends without a choice";
    EXPECT_FALSE(cave.unused);
    EXPECT_EQ(second->Duration(), 3) << "the other button counts on by itself";

    // The freed slot takes the next timed event.
    TimedEvent next("新泉", {4, 1, 1, 2});
    // Slot 0 is the first free one, while slot 1 is still occupied. The name check makes sure that
    // the button found there is the new one and not a remnant of the old.
    ui->SendUIMessage("MainWndCreateBtnEvent", std::any(next.para));
    Frames(2);
    ASSERT_NE(ButtonIn(form->EventSpawnAreas()[0].Get()), nullptr);
    EXPECT_EQ(TextOf(ButtonIn(form->EventSpawnAreas()[0].Get()), "Name"), "新泉");
}

}  // namespace
}  // namespace mainwnd_tests

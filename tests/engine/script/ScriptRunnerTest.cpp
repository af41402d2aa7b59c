/*
 * Tests the script runner by playing short scripts against the demo screen and checking the result
 * code, the printed output and the failure text. Most tests build a world with the demo in it and
 * drive one runner directly, and the last group goes through the application's own start, as the
 * executable does. A run returns 0 when the script holds, 1 when a line is refused or fails, and 2
 * when the script file cannot be read. Input, time, log and registered commands are reached
 * through static functions, so the fixtures reset what they change and some tests put state back
 * themselves.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/AppOptions.h"
#include "engine/app/AppRunner.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/FontMetrics.h"
#include "engine/graphics/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/script/Demo.h"
#include "engine/script/ScriptRunner.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/widgets/InputField.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::GameObject;
using engine::ScriptRunner;

// Gives each test a fresh world with the demo shown and a runner that prints into out. The base
// set-up comes first because the demo's objects are created in its world, and the runner is
// released before that world is torn down.
class ScriptRunnerTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Input::Reset();
        // The size is fixed because drags and text overlaps are given in pixels.
        engine::Screen::SetSize(1080, 1920);
        engine::FontMetrics::Install(nullptr);
        engine::Time::SetTimeScale(1);
        runner = std::make_unique<ScriptRunner>(out);
        demo = engine::Demo::Show();
        ASSERT_NE(demo, nullptr);
    }
    void TearDown() override {
        runner.reset();
        // A script's timescale outlasts its run, so it is put back here for whichever test comes
        // next.
        engine::Time::SetTimeScale(1);
        engine::Input::Reset();
        WorldTest::TearDown();
    }
    int Run(const std::string& script) { return runner->Run(script); }

    // Declared before runner, which prints into it: members are destroyed in reverse order, so the
    // stream outlives the runner.
    std::ostringstream out;
    std::unique_ptr<ScriptRunner> runner;
    GameObject* demo = nullptr;
};

// One script with the result and the exact reason expected from it. The name becomes part of the
// test's name, so it must be unique and made of letters, digits and underscores.
struct ScriptCase {
    const char* name;
    const char* script;
    int result;
    const char* failure;  // the printed reason, empty when the script holds
};

// The fixture already derives from GoogleTest's Test class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class ScriptCases : public ScriptRunnerTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(ScriptCases, PlayAgainstTheDemo) {
    const ScriptCase& c = GetParam();
    EXPECT_EQ(Run(c.script), c.result) << out.str();
    EXPECT_EQ(runner->failure(), c.failure) << out.str();
    // The reason must also reach the printed output, as the end of a line, and not just failure().
    if (*c.failure) {
        EXPECT_NE(out.str().find(std::string(c.failure) + "\n"), std::string::npos) << out.str();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Demo, ScriptCases,
    ::testing::Values(
        ScriptCase{"ClickTheButton", "click DemoCanvas/Panel/Button\nexpect-log demo: button clicked\n", 0,
                   ""},
        ScriptCase{"ToggleOnAndOff",
                   "click DemoCanvas/Panel/Toggle\nexpect-log demo: toggle on\n"
                   "click DemoCanvas/Panel/Toggle/Label\nexpect-log demo: toggle off\n",
                   0, ""},
        ScriptCase{"SelectAListItem",
                   "expect-text DemoCanvas/Panel/List/Viewport/Content/Item3 炼丹房 Alchemy Room\n"
                   "click DemoCanvas/Panel/List/Viewport/Content/Item3\nexpect-log demo: selected 3\n",
                   0, ""},
        ScriptCase{"NoClickNoLog", "expect-log demo: button clicked", 1,
                   "script:1: expect-log: saw no log line containing \"demo: button clicked\""},
        ScriptCase{"DragIsNoClick", "drag DemoCanvas/Panel/Button 0 -400\nexpect-log demo: button clicked", 1,
                   "script:2: expect-log: saw no log line containing \"demo: button clicked\""},
        ScriptCase{"HoldStillClicks", "hold DemoCanvas/Panel/Button 1.5\nexpect-log demo: button clicked", 0,
                   ""},
        ScriptCase{
            "TextMismatchNamesTheLine", "# the title\n\nframes 2\nexpect-text DemoCanvas/Panel/Title Hello",
            1, "script:4: expect-text DemoCanvas/Panel/Title: expected \"Hello\", saw \"修仙之路 Halvoran\""},
        ScriptCase{"TextOfTheFirstChildWithOne", "expect-text DemoCanvas/Panel/Button 点击 Click me", 0, ""},
        ScriptCase{"QuotedText", "expect-text DemoCanvas/Panel/Title \"修仙之路 Halvoran\"  # the title", 0,
                   ""},
        ScriptCase{"TextOfAMissingObject", "expect-text DemoCanvas/Panel/Nope x", 1,
                   "script:1: expect-text DemoCanvas/Panel/Nope: expected \"x\", saw no object"},
        ScriptCase{"WaitActiveTimesOut", "wait-active DemoCanvas/Panel/List/CellTemplate 0.5", 1,
                   "script:1: wait-active DemoCanvas/Panel/List/CellTemplate: still inactive after 0.5 s"},
        ScriptCase{"WaitActiveForAMissingObject", "wait-active DemoCanvas/Popup 0.25", 1,
                   "script:1: wait-active DemoCanvas/Popup: still missing after 0.25 s"},
        ScriptCase{"WaitTextHoldsAtOnce", "wait-text DemoCanvas/Panel/Title 修仙之路 Halvoran 1", 0, ""},
        ScriptCase{
            "WaitTextTimesOut", "wait-text DemoCanvas/Panel/Title Bye 0.1", 1,
            "script:1: wait-text DemoCanvas/Panel/Title: expected \"Bye\" within 0.1 s, saw \"修仙之路 "
            "Halvoran\""},
        ScriptCase{"ExpectActive", "expect-active DemoCanvas/Panel/Toggle/Box/Checkmark", 0, ""},
        ScriptCase{"ExpectActiveOfAnInactiveObject", "expect-active DemoCanvas/Panel/List/CellTemplate", 1,
                   "script:1: expect-active DemoCanvas/Panel/List/CellTemplate: saw it inactive"},
        ScriptCase{"ExpectActiveOfAMissingObject", "expect-active DemoCanvas/Panel/Nope", 1,
                   "script:1: expect-active DemoCanvas/Panel/Nope: saw no object at that path"},
        ScriptCase{"MissingCountsAsInactive",
                   "expect-inactive DemoCanvas/Nope\nexpect-inactive DemoCanvas/Panel/List/CellTemplate", 0,
                   ""},
        ScriptCase{"ExpectInactiveOfAnActiveObject", "expect-inactive DemoCanvas/Panel", 1,
                   "script:1: expect-inactive DemoCanvas/Panel: saw it active"},
        ScriptCase{"ClickAnInactiveObject", "click DemoCanvas/Panel/List/CellTemplate", 1,
                   "script:1: click DemoCanvas/Panel/List/CellTemplate: saw it inactive"},
        ScriptCase{"TypeNeedsAnInputField", "type DemoCanvas/Panel/Button hello", 1,
                   "script:1: type DemoCanvas/Panel/Button: saw no InputField on it"},
        ScriptCase{"StopsAtTheFirstFailure", "expect-active Nope\nclick DemoCanvas/Panel/Button", 1,
                   "script:1: expect-active Nope: saw no object at that path"},
        ScriptCase{"QuitEndsTheScript", "quit\nexpect-log never written", 0, ""},
        ScriptCase{"UnknownCommand", "frames 1\njump DemoCanvas", 1, "script:2: unknown command \"jump\""},
        ScriptCase{"BadFrameCount", "frames 2.5", 1,
                   "script:1: frames: expected a whole number of frames, got \"2.5\" (frames N)"},
        ScriptCase{"MissingArgument", "hold DemoCanvas/Panel/Button", 1,
                   "script:1: hold: expected a path and seconds (hold PATH S)"},
        ScriptCase{"UnknownKey", "key hyperspace", 1, "script:1: key: unknown key \"hyperspace\" (key NAME)"},
        ScriptCase{"KeysByName", "key back\nkey LeftArrow\nkey f5\nkey Alpha1", 0, ""},
        ScriptCase{"UnclosedQuote", "expect-log \"demo", 1, "script:1: a quote is not closed"},
        ScriptCase{"ScreenshotNeedsABackend", "screenshot shot.png", 1,
                   "script:1: screenshot shot.png: no drawing backend to take it with"}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

TEST_F(ScriptRunnerTest, PrintsEachCommandAsItRunsAndChecksEveryLineFirst) {
    // The extra spaces and the comment are there to be dropped: the echo below shows the bare
    // command, while its line number is still that of the script.
    EXPECT_EQ(Run("click DemoCanvas/Panel/Button   # go\nexpect-log demo: button clicked\n"), 0);
    EXPECT_EQ(out.str(),
              "script:1: click DemoCanvas/Panel/Button\n"
              "script:2: expect-log demo: button clicked\n"
              "script: passed (2 commands)\n");

    // Emptied so that the next comparison sees only the second run. The capture likewise starts
    // here, after the first run has already logged a click.
    out.str("");
    engine::LogCapture log;
    EXPECT_EQ(Run("click DemoCanvas/Panel/Button\nfrobnicate\n"), 1);
    EXPECT_EQ(out.str(), "script:2: unknown command \"frobnicate\"\n")
        << "a bad line stops the script before it runs";
    EXPECT_FALSE(log.Contains("demo: button clicked"));
}

TEST_F(ScriptRunnerTest, ClicksGoThroughTheInputQueueAndChangeTheWidgets) {
    auto* toggle = demo->Find("Panel/Toggle")->GetComponent<engine::Toggle>();
    // Counts the events as well as the final state: a tap handled twice would switch the toggle on
    // and off again, and one handled three times would still end as on.
    int changes = 0;
    toggle->onValueChanged().AddListener([&](bool) { ++changes; });
    ASSERT_EQ(Run("click DemoCanvas/Panel/Toggle"), 0) << out.str();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(Run("click DemoCanvas/Panel/List/Viewport/Content/Item1\n"
                  "expect-log demo: selected 1"),
              0)
        << out.str();
    // A press left held would leak into the next command or run, because the input state is
    // shared.
    EXPECT_FALSE(engine::Input::anyTouchHeld()) << "every press was released";
}

TEST_F(ScriptRunnerTest, TimeCommandsRunTheFixedStep) {
    int64_t start = engine::Time::frameCount();
    ASSERT_EQ(Run("frames 3"), 0);
    // The first run of a fresh world adds one frame so that everything has started and been laid out.
    EXPECT_EQ(engine::Time::frameCount() - start, 4);
    start = engine::Time::frameCount();
    double before = engine::Time::time();
    // The seconds command counts unscaled time: 1 s is 60 frames of 1/60 s whatever the scale.
    // Game time moves by half of that, 0.5 s, and the timescale line itself takes no frame.
    ASSERT_EQ(Run("timescale 0.5\nseconds 1"), 0);
    EXPECT_EQ(engine::Time::frameCount() - start, 60);
    EXPECT_NEAR(engine::Time::time() - before, 0.5, 1e-6);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);

    // The scale of 0.5 is still in force here. A limit of 0.5 s ends after 0.5 × 60 = 30 frames,
    // where one measured in game time would take 60.
    start = engine::Time::frameCount();
    EXPECT_EQ(Run("wait-active DemoCanvas/Missing 0.5"), 1);
    EXPECT_EQ(engine::Time::frameCount() - start, 30) << "a wait gives up after its seconds, not before";
}

TEST_F(ScriptRunnerTest, ExpectReadableNamesBothTextsThatOverlap) {
    // The demo alone must pass first, so that the failure below can only come from the form added
    // to it.
    EXPECT_EQ(Run("expect-readable"), 0) << out.str();
    // Both boxes are 400×60 and Row sits 20 lower than Title, so the boxes share a strip 40 high.
    // The report expected below is smaller, 110×28, because it is the written texts that are
    // measured and not their boxes.
    auto t = engine::ObjectTemplate::Parse(R"({"name":"Form","components":[{"type":"Canvas"}],"children":[
        {"name":"Title","components":[{"type":"RectTransform","sizeDelta":[400,60]},
          {"type":"Text","fontSize":40,"text":"Settings"}]},
        {"name":"Row","components":[{"type":"RectTransform","anchoredPosition":[0,-20],"sizeDelta":[400,60]},
          {"type":"Text","fontSize":40,"text":"Music"}]}]})",
                                           "form.json");
    ASSERT_NE(t, nullptr);
    ASSERT_NE(t->Instantiate(), nullptr);
    EXPECT_EQ(Run("expect-readable"), 1);
    EXPECT_EQ(runner->failure(),
              "script:1: expect-readable: the screen does not read:\n"
              "  Form/Title and Form/Row: their texts overlap by 110×28 px");
    // A surplus word is refused with the usage in brackets and not ignored; otherwise a mistyped
    // line could pass for a check.
    EXPECT_EQ(Run("expect-readable now"), 1);
    EXPECT_EQ(runner->failure(), "script:1: expect-readable: takes no arguments (expect-readable)");
}

TEST_F(ScriptRunnerTest, TypesIntoAnInputField) {
    // The Text child is no raycast target, so the click that focuses the field lands on the Age
    // object and not on its label.
    auto t = engine::ObjectTemplate::Parse(R"({"name":"Form","components":[{"type":"Canvas"}],"children":[
        {"name":"Age","components":[{"type":"RectTransform","sizeDelta":[400,100]},{"type":"Image"},
          {"type":"InputField","contentType":"IntegerNumber","textComponent":"Age/Text"}],
         "children":[{"name":"Text","components":[{"type":"Text","raycastTarget":false}]}]}]})",
                                           "form.json");
    ASSERT_NE(t, nullptr);
    GameObject* form = t->Instantiate();
    ASSERT_NE(form, nullptr);
    // The form's canvas sorts with the demo's; raise it so the click lands on the field.
    form->GetComponent<engine::Canvas>()->SetSortingOrder(5);
    // The field takes whole numbers only, so the letter is dropped from 12a3. The script checks
    // the text shown on screen, and the line after it checks the value the field keeps.
    EXPECT_EQ(Run("type Form/Age 12a3\nexpect-text Form/Age/Text 123"), 0) << out.str();
    EXPECT_EQ(form->Find("Age")->GetComponent<engine::InputField>()->text(), "123");
}

TEST_F(ScriptRunnerTest, WorldObjectsAreAimedAtThroughTheMainCamera) {
    // The coin has no RectTransform and no canvas, so its place on the screen can be worked out
    // only through a camera. The first click comes before there is one and must fail with that
    // reason.
    GameObject* coin = GameObject::Create("Coin");
    coin->transform()->SetLocalPosition({2, -1, 0});
    EXPECT_EQ(Run("click Coin"), 1);
    EXPECT_EQ(runner->failure(), "script:1: click Coin: no main camera to aim at a world object through");

    GameObject* eye = GameObject::Create("Main Camera");
    // The runner asks for the main camera, so the object needs this tag as well as the Camera
    // component.
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetPosition({0, 0, -10});
    ASSERT_EQ(Run("click Coin"), 0) << out.str();
    // The expected point is computed from the camera directly. The pointer stays where the click
    // left it, so its position tells where the runner aimed; half a pixel is allowed for rounding.
    engine::Vector3 expected = camera->WorldToScreenPoint({2, -1, 0});
    EXPECT_NEAR(engine::Input::mousePosition().x, expected.x, 0.5);
    EXPECT_NEAR(engine::Input::mousePosition().y, expected.y, 0.5);

    // Far to the side of the view, the coin still exists and is active, yet there is no point on
    // the screen to press. The click must fail and not land somewhere else.
    coin->transform()->SetLocalPosition({200, 0, 0});
    EXPECT_EQ(Run("click Coin"), 1);
    EXPECT_NE(runner->failure().find("is off the screen"), std::string::npos) << runner->failure();
}

TEST_F(ScriptRunnerTest, DumpsTheUiTree) {
    testing_support::TempDir dir;
    ASSERT_EQ(Run("dump-ui " + dir.File("ui.txt")), 0) << out.str();
    std::ifstream in(dir.File("ui.txt"));
    std::stringstream text;
    text << in.rdbuf();
    // Title is two levels below the root of the demo, at DemoCanvas/Panel/Title, and the four
    // spaces before it show that depth in the dump.
    EXPECT_NE(text.str().find("    Title active"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("text=\"修仙之路 Halvoran\""), std::string::npos) << text.str();
    // The folder does not exist and the command does not create it, so the line fails with the
    // path it was given.
    EXPECT_EQ(Run("dump-ui " + dir.File("no/such/folder/ui.txt")), 1);
    EXPECT_EQ(runner->failure(),
              "script:1: dump-ui " + dir.File("no/such/folder/ui.txt") + ": could not open the file");
}

TEST_F(ScriptRunnerTest, CallsRegisteredCommandsWithTheirWordsAndFailsWithTheirProblem) {
    std::vector<std::string> seen;
    // A handler reports success with an empty string and a problem with any other text. This one
    // captures a local by reference, so it may be called only while the test is running.
    ScriptRunner::AddCommand("remember", [&](const std::vector<std::string>& args) {
        seen = args;
        return std::string();
    });
    ScriptRunner::AddCommand("refuse",
                             [](const std::vector<std::string>&) { return std::string("not now"); });
    EXPECT_EQ(Run("call remember 20 \"two words\""), 0) << out.str();
    // The quotes keep "two words" together as one argument and are themselves removed; the
    // command's own name is not passed on.
    EXPECT_EQ(seen, (std::vector<std::string>{"20", "two words"}));
    EXPECT_EQ(Run("call refuse"), 1);
    EXPECT_EQ(runner->failure(), "script:1: call refuse: not now");
    // Unknown names are found when the line runs: the program registers its commands while it starts.
    EXPECT_EQ(Run("frames 1\ncall nobody"), 1);
    EXPECT_EQ(runner->failure(), "script:2: call nobody: no such command");
    // A missing name, unlike an unknown one, can be seen from the line alone and is told with the
    // usage.
    EXPECT_EQ(Run("call"), 1);
    EXPECT_EQ(runner->failure(), "script:1: call: expected a command name (call NAME [ARGS...])");
}

// A toast that a game command shows; a tap on it takes it away.
TEST_F(ScriptRunnerTest, DismissedObjectsAreTappedAwayWhileTheScriptWaits) {
    engine::GameObject* toast = engine::CreateUIObject("Toast", demo);
    auto* rt = engine::RectTransform::Of(toast);
    // Anchored to all four corners with no extra size, the toast covers the whole canvas, so it
    // would catch any tap meant for the widgets behind it.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    // The button needs a graphic for taps to hit, and this Image is it.
    toast->AddComponent<engine::Image>();
    int taps = 0;
    toast->AddComponent<engine::Button>()->onClick().AddListener([&] {
        ++taps;
        toast->SetActive(false);
    });
    toast->SetActive(false);
    ScriptRunner::AddCommand("show-toast", [&](const std::vector<std::string>&) {
        toast->SetActive(true);
        return std::string();
    });
    // Holds once at least the given number of taps has come, and otherwise returns the count so
    // far. That text is what a wait reports when its time runs out.
    ScriptRunner::AddCommand("tapped", [&](const std::vector<std::string>& args) {
        return taps >= std::stoi(args.at(0)) ? std::string() : "saw " + std::to_string(taps) + " taps";
    });
    // Without a dismissal the toast stays.
    ASSERT_EQ(Run("call show-toast\nseconds 0.2\nexpect-active DemoCanvas/Toast"), 0) << out.str();
    // The toast is still up from the run before, so the first tap comes during seconds 0.1. It is
    // then shown again, and the wait ends when the second tap brings the count to 2.
    ASSERT_EQ(Run("dismiss DemoCanvas/Toast\nseconds 0.1\nexpect-inactive DemoCanvas/Toast\n"
                  "call show-toast\nwait-call 1 tapped 2"),
              0)
        << out.str();
    EXPECT_NE(out.str().find("script: dismissed DemoCanvas/Toast"), std::string::npos);
    // A dismissal lasts for its own run only, and a wait that never holds names what it saw last.
    EXPECT_EQ(Run("call show-toast\nwait-call 0.5 tapped 3"), 1);
    EXPECT_EQ(runner->failure(), "script:2: wait-call tapped: saw 2 taps after 0.5 s");
    EXPECT_EQ(Run("wait-call soon tapped 1"), 1);
    EXPECT_EQ(runner->failure(),
              "script:1: wait-call: expected seconds (0 or more), got \"soon\" "
              "(wait-call S NAME [ARGS...])");
    // Asked twice, the toast is still tapped once a frame: a toast that fades out stays up for a while, and a
    // second tap would land on what lies beneath it.
    toast->SetActive(true);
    // The removed listener was the one that hid the toast. With only a counter left, the toast
    // stays up after a tap, so a second tap in the same frame would be counted.
    toast->GetComponent<engine::Button>()->onClick().RemoveAllListeners();
    taps = 0;
    toast->GetComponent<engine::Button>()->onClick().AddListener([&] { ++taps; });
    ASSERT_EQ(Run("dismiss DemoCanvas/Toast\ndismiss DemoCanvas/Toast\nframes 1"), 0) << out.str();
    EXPECT_EQ(taps, 1);
    toast->SetActive(false);
}

// A choice whose tap brings a second tip (a new friend after an event): both are gone before the next
// command, even when the second is listed before the first, so the next tap lands where it is aimed.
TEST_F(ScriptRunnerTest, ATipBroughtByADismissalIsTappedAwayInTheSameWait) {
    // Builds a full-screen tip that can be tapped and starts hidden. What a tap does is left to
    // the caller, as the two tips act differently.
    auto makeTip = [&](const char* name) {
        engine::GameObject* tip = engine::CreateUIObject(name, demo);
        auto* rt = engine::RectTransform::Of(tip);
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetSizeDelta({0, 0});
        tip->AddComponent<engine::Image>();
        tip->AddComponent<engine::Button>();
        tip->SetActive(false);
        return tip;
    };
    engine::GameObject* friendTip = makeTip("FriendTip");
    engine::GameObject* choice = makeTip("Choice");
    int friendTaps = 0;
    friendTip->GetComponent<engine::Button>()->onClick().AddListener([&] {
        ++friendTaps;
        friendTip->SetActive(false);
    });
    // The friend tip appears only as a result of this tap, so it is not yet there when the
    // dismissals are first gone through.
    choice->GetComponent<engine::Button>()->onClick().AddListener([&] {
        choice->SetActive(false);
        friendTip->SetActive(true);
    });
    ScriptRunner::AddCommand("show-choice", [&](const std::vector<std::string>&) {
        choice->SetActive(true);
        return std::string();
    });
    // The wait asks only for the choice's end, as a wait for an event's end does.
    ScriptRunner::AddCommand("choice-gone", [&](const std::vector<std::string>&) {
        // Reports a problem for as long as the choice is up, so wait-call keeps waiting until it
        // has been hidden.
        return choice->activeSelf() ? std::string("the choice shows") : std::string();
    });
    // FriendTip is listed first on purpose: a single pass in that order would find it hidden, tap
    // the choice and stop with the new tip still up. The wait's own condition is met at that
    // moment, so the last line checks that the runner also cleared the second tip.
    ASSERT_EQ(Run("dismiss DemoCanvas/FriendTip\ndismiss DemoCanvas/Choice\ncall show-choice\n"
                  "wait-call 1 choice-gone\nexpect-inactive DemoCanvas/FriendTip"),
              0)
        << out.str();
    EXPECT_EQ(friendTaps, 1);
}

// Lines several scripts share stand in a file beside them; a fault in it is told by its file and line.
TEST_F(ScriptRunnerTest, AnIncludedFileRunsInPlaceAndItsFaultsNameIt) {
    testing_support::TempDir dir;
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a script reads it.
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(dir.File(name)) << text;
    };
    int ran = 0;
    ScriptRunner::AddCommand("count", [&](const std::vector<std::string>&) {
        ++ran;
        return std::string();
    });
    write("shared.part", "call count\nframes 1\ninclude inner.part\n");
    write("inner.part", "# nothing but a comment and one call\ncall count\n");
    write("main.script", "call count\ninclude shared.part\ncall count\n");
    ASSERT_EQ(runner->RunFile(dir.File("main.script")), 0) << out.str();
    EXPECT_EQ(ran, 4);
    EXPECT_NE(out.str().find("script:shared.part:1: call count"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("script:inner.part:2: call count"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("script:3: call count"), std::string::npos)
        << "the script's own lines keep their numbers";

    write("broken.part", "frames 1\nframes many\n");
    write("uses-broken.script", "include broken.part\n");
    // Set back to zero so that the check further down shows whether the valid first line of
    // missing.script ran.
    ran = 0;
    EXPECT_EQ(runner->RunFile(dir.File("uses-broken.script")), 1);
    EXPECT_EQ(runner->failure(),
              "script:broken.part:2: frames: expected a whole number of frames, got \"many\" (frames N)");
    write("missing.script", "call count\ninclude nowhere.part\n");
    EXPECT_EQ(runner->RunFile(dir.File("missing.script")), 1);
    // A file that cannot be read has no line of its own to name, so the fault is told at the
    // include line that asked for it.
    EXPECT_EQ(runner->failure(), "script:2: include: nowhere.part cannot be read");
    EXPECT_EQ(ran, 0) << "every line is checked before the first runs";
    // A file that includes itself must end with a reason and not recurse without end. Only part of
    // the message is compared, as the place it names depends on how deep the runner went.
    write("loop.part", "include loop.part\n");
    write("loop.script", "include loop.part\n");
    EXPECT_EQ(runner->RunFile(dir.File("loop.script")), 1);
    EXPECT_NE(runner->failure().find("include: files include each other too deep"), std::string::npos)
        << runner->failure();
}

TEST_F(ScriptRunnerTest, UnreadableFile) {
    // The result is 2 and not 1, so a caller can tell a script that could not be read from one
    // that failed.
    EXPECT_EQ(runner->RunFile("/nonexistent/journey.script"), 2);
    EXPECT_EQ(runner->failure(), "script: /nonexistent/journey.script: cannot be read");
}

// The executable's path: options, the demo as the start, the script through AppRunner's hook.
class ScriptThroughTheApp : public testing_support::WorldTest {
protected:
    void TearDown() override {
        // The hooks are static and outlive the test, so they are cleared; otherwise a later run of
        // the application would still show the demo or look for a script.
        engine::AppRunner::SetStartHook(nullptr);
        engine::AppRunner::SetScriptHook(nullptr);
        engine::FontMetrics::Install(nullptr);
        engine::Input::Reset();
        WorldTest::TearDown();
    }
    // Writes the script to a file and runs the whole application on it without a window, returning
    // its exit code. Both the runner and the start hook must be in place before Run, which calls
    // them; the demo is shown by the hook because the application sets up its own start.
    int Play(const std::string& script) {
        std::string path = dir.File("journey.script");
        std::ofstream(path) << script;
        engine::AppOptions o;
        o.headless = true;
        o.dataDir = dir.path();
        o.script = path;
        ScriptRunner::Install();
        engine::AppRunner::SetStartHook([] { engine::Demo::Show(); });
        return engine::AppRunner::Run(o);
    }
    testing_support::TempDir dir;
};

TEST_F(ScriptThroughTheApp, PassingScriptExitsZeroAndTakesScreenshots) {
    std::string shot = dir.File("demo.png");
    // A result of 0 means that all three lines held, the screenshot included. The same command
    // fails in ScreenshotNeedsABackend, where no application was started to provide drawing.
    EXPECT_EQ(Play("click DemoCanvas/Panel/Toggle\nexpect-log demo: toggle on\nscreenshot " + shot + "\n"),
              0);
    auto png = engine::Texture2D::LoadPng(shot);
    // Stops here if there is no picture, because the next line dereferences it.
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 1080);
}

TEST_F(ScriptThroughTheApp, DemoIsAnOptionOfTheCommandLine) {
    const char* argv[] = {"halvoran", "--headless", "--demo", "--script", "journey.script"};
    engine::AppOptions o;
    std::string error;
    // The count of 5 includes the program's name. Only parsing is tested: this test writes no
    // journey.script, so the path is just compared as given.
    ASSERT_TRUE(engine::AppOptions::Parse(5, argv, o, error)) << error;
    EXPECT_TRUE(o.demo);
    EXPECT_EQ(o.script, "journey.script");
    EXPECT_EQ(o.frames, -1) << "a script runs its own frames";
}

TEST_F(ScriptThroughTheApp, LeavingLosesTheFocusOnceBeforeTheEnd) {
    // The focus is set first so that leaving is a real change from focused to unfocused. This
    // comes before the listener is added, so it is not recorded.
    engine::Application::RaiseFocus(true);
    std::vector<bool> seen;
    const int id = engine::Application::onApplicationFocus().AddListener([&](bool f) { seen.push_back(f); });
    EXPECT_EQ(Play("frames 1\nquit\n"), 0);
    // The listener writes into a local vector and the event is static, so it has to be removed
    // before the test returns.
    engine::Application::onApplicationFocus().RemoveListener(id);
    // Exactly one entry is allowed: both quit and the end of the run could announce the loss, and
    // the listeners must hear it once.
    EXPECT_EQ(seen, std::vector<bool>{false});
    // Leaves the shared focus state as the test set it at the start, for the tests that follow.
    engine::Application::RaiseFocus(true);
}

TEST_F(ScriptThroughTheApp, FailingScriptExitsNonZero) {
    // Nothing clicks the button, so the expected line is missing and the runner's failure has to
    // come out as the exit code of the application.
    EXPECT_EQ(Play("expect-log demo: button clicked\n"), 1);
}

// The script has no command that could cause the line, so expect-log can hold only if capturing
// began before the script did.
TEST_F(ScriptThroughTheApp, TheLogIsKeptFromTheStart) {
    // Written during the app's start, before the script's first line.
    EXPECT_EQ(Play("expect-log Random seed: \n"), 0);
}

}  // namespace

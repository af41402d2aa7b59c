/*
 * Drives an Animator through simulated frames and checks which state it is in, how far that state
 * has played and which events it sent out. A test builds an AnimatorController in code, hands it
 * to the animator on the fixture's object, sets parameters or calls Play, and then advances time
 * with Frames(count, seconds). Results come back through State() and Normalized(), through
 * captured log lines, or through two global lists that receivers and state behaviours append to.
 * Expected event strings carry the frame number, so they depend on the frame count being 0 in a
 * test's first frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::Animator;
using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::AnimatorControllerParameterType;
using engine::GameObject;
using engine::LogLevel;

// Kept outside the component so that the record can still be read after the receiver's object is
// destroyed. It outlives a single test, so SetUp empties it.
std::vector<std::string> gEvents;

// Takes the events it knows and records them with the frame they came in.
class EventLog : public engine::Component, public engine::IAnimationEventReceiver {
public:
    // Names missing from this set are declined, which lets a test play a receiver that handles
    // only some of the events.
    explicit EventLog(std::set<std::string> known) : known_(std::move(known)) {}
    // Runs after the entry is recorded, so an event whose hook throws or destroys the object still
    // shows up in gEvents.
    std::function<void(const std::string&)> onEvent;
    // Returns whether this receiver took the event; false leaves no entry behind. A zero int and
    // an empty string are left out of the text, so an event named Mid with 7 and "half" in frame 1
    // becomes "Mid@1 i=7 s=half", while a plain one is just "Begin@0".
    bool OnAnimationEvent(const std::string& function, const engine::AnimationEventArg& arg) override {
        if (!known_.count(function)) return false;
        std::string entry = function + "@" + std::to_string(engine::Time::frameCount());
        if (arg.intParameter) entry += " i=" + std::to_string(arg.intParameter);
        if (!arg.stringParameter.empty()) entry += " s=" + arg.stringParameter;
        gEvents.push_back(entry);
        if (onEvent) onEvent(function);
        return true;
    }

private:
    std::set<std::string> known_;
};

class AnimatorTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        gEvents.clear();
        go = GameObject::Create("Hero");
        animator = go->AddComponent<Animator>();
    }
    std::string State(int layer = 0) const { return animator->GetCurrentAnimatorStateInfo(layer).name; }
    // Time played divided by state length, with finished loops kept in the whole part: 2.5 means
    // halfway through the third pass.
    float Normalized(int layer = 0) const {
        return animator->GetCurrentAnimatorStateInfo(layer).normalizedTime;
    }

    // Plain pointers the fixture never deletes. A test that destroys the object must not use
    // either of them afterwards.
    GameObject* go = nullptr;
    Animator* animator = nullptr;
};

// Shared graph for many tests. Idle is added first and is therefore the starting state. Attack is
// entered by a trigger and left by exit time alone, and Walk is entered and left by the two values
// of one bool. Some tests index states by the order used here, so inserting a state earlier would
// shift them.
std::shared_ptr<AnimatorController> IdleAttackController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Hero";
    c->AddParameter("Attack", AnimatorControllerParameterType::Trigger);
    c->AddParameter("Moving", AnimatorControllerParameterType::Bool);
    c->AddState("Idle", 1.0f, true);
    c->AddState("Attack", 0.5f, false);
    c->AddState("Walk", 0.8f, true);
    c->AddTransition("Idle", "Attack").conditions = {{AnimatorConditionMode::If, "Attack"}};
    // Must be a reference: with a copy, the exit time set below would never reach the controller.
    auto& back = c->AddTransition("Attack", "Idle");
    back.hasExitTime = true;
    back.exitTime = 1.0f;
    c->AddTransition("Idle", "Walk").conditions = {{AnimatorConditionMode::If, "Moving"}};
    c->AddTransition("Walk", "Idle").conditions = {{AnimatorConditionMode::IfNot, "Moving"}};
    return c;
}

// The trigger is seen at the start of the next update, so that whole 0.1 s frame counts for
// Attack: 0.1 / 0.5 = 0.2. Four more frames bring Attack to its 0.5 s end, and the ten frames
// after that would expose a trigger that was still set.
TEST_F(AnimatorTest, StartsInTheDefaultStateAndTriggerLeadsOnceThroughAttack) {
    animator->SetController(IdleAttackController());
    EXPECT_EQ(State(), "Idle");
    Frames(3, 0.1);
    animator->SetTrigger("Attack");
    Frames(1, 0.1);
    EXPECT_EQ(State(), "Attack");
    EXPECT_NEAR(Normalized(), 0.1f / 0.5f, 1e-4);
    // The exit time brings it back; the consumed trigger does not fire again.
    Frames(5, 0.1);
    EXPECT_EQ(State(), "Idle");
    Frames(10, 0.1);
    EXPECT_EQ(State(), "Idle");
}

// Both calls happen before any update, so the animator never gets to act on the trigger.
TEST_F(AnimatorTest, ResetTriggerCancelsAPendingTrigger) {
    animator->SetController(IdleAttackController());
    animator->SetTrigger("Attack");
    animator->ResetTrigger("Attack");
    Frames(2, 0.1);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, BoolTransitionsFollowTheValueBothWays) {
    animator->SetController(IdleAttackController());
    animator->SetBool("Moving", true);
    EXPECT_TRUE(animator->GetBool("Moving"));
    Frames(1, 0.1);
    EXPECT_EQ(State(), "Walk");
    Frames(5, 0.1);
    EXPECT_EQ(State(), "Walk");  // a bool is not consumed
    animator->SetBool("Moving", false);
    Frames(1, 0.1);
    EXPECT_EQ(State(), "Idle");
}

// One table row: the transition's condition with its threshold, the value given to the parameter,
// and whether the transition should be taken.
struct ConditionCase {
    AnimatorControllerParameterType type;
    AnimatorConditionMode mode;
    float threshold;
    float value;
    bool fires;
};

class AnimatorConditionTest : public AnimatorTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(AnimatorConditionTest, ComparesTheParameterWithTheThreshold) {
    const auto& p = GetParam();
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("N", p.type);
    c->AddState("A", 1, true);
    c->AddState("B", 1, true);
    // A single condition and no exit time, so reaching B depends on the comparison alone.
    c->AddTransition("A", "B").conditions = {{p.mode, "N", p.threshold}};
    animator->SetController(c);
    // The table stores its values as float for both types; the Int rows hold whole numbers, so the
    // cast loses nothing.
    if (p.type == AnimatorControllerParameterType::Int)
        animator->SetInteger("N", static_cast<int>(p.value));
    else
        animator->SetFloat("N", p.value);
    Frames(1, 0.1);
    EXPECT_EQ(State(), p.fires ? "B" : "A");
}

using PT = AnimatorControllerParameterType;
using CM = AnimatorConditionMode;
// Rows come in pairs, one that fires and one that does not. For Greater and Less the second row
// uses a value equal to the threshold, which pins both comparisons as strict.
INSTANTIATE_TEST_SUITE_P(Table, AnimatorConditionTest,
                         ::testing::Values(ConditionCase{PT::Int, CM::Greater, 2, 3, true},
                                           ConditionCase{PT::Int, CM::Greater, 2, 2, false},
                                           ConditionCase{PT::Int, CM::Less, 2, 1, true},
                                           ConditionCase{PT::Int, CM::Less, 2, 2, false},
                                           ConditionCase{PT::Int, CM::Equals, 4, 4, true},
                                           ConditionCase{PT::Int, CM::Equals, 4, 5, false},
                                           ConditionCase{PT::Int, CM::NotEqual, 4, 5, true},
                                           ConditionCase{PT::Int, CM::NotEqual, 4, 4, false},
                                           ConditionCase{PT::Float, CM::Greater, 0.5f, 0.6f, true},
                                           ConditionCase{PT::Float, CM::Greater, 0.5f, 0.5f, false},
                                           ConditionCase{PT::Float, CM::Less, 0.5f, 0.4f, true},
                                           ConditionCase{PT::Float, CM::Less, 0.5f, 0.5f, false}));

// Seven frames leave A at 0.7. The eighth needs only 0.05 s to reach 0.75, and the other 0.05 s is
// played in B, giving 0.05 / 2.0 = 0.025. Dropping the remainder would make B start at 0 and lose
// time on each such switch.
TEST_F(AnimatorTest, ExitTimeSwitchesAtThatPointAndCarriesTheRestOfTheFrameOver) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("A", 1.0f);
    c->AddState("B", 2.0f);
    auto& t = c->AddTransition("A", "B");
    t.hasExitTime = true;
    t.exitTime = 0.75f;
    animator->SetController(c);
    Frames(7, 0.1);
    EXPECT_EQ(State(), "A");
    EXPECT_NEAR(Normalized(), 0.7f, 1e-4);
    Frames(1, 0.1);
    EXPECT_EQ(State(), "B");
    EXPECT_NEAR(Normalized(), 0.05f / 2.0f, 1e-4);
}

// An exit time below one is a point in each pass, so here it falls at 0.5, 1.5 and so on. The bool
// turns on at 0.7, after the first point, and the switch has to wait until the fifteenth frame
// reaches 1.5.
TEST_F(AnimatorTest, ExitTimeBelowOneComesRoundOnEveryPassOfALoopingState) {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Go", PT::Bool);
    c->AddState("A", 1.0f, true);
    c->AddState("B", 1.0f, true);
    auto& t = c->AddTransition("A", "B");
    t.hasExitTime = true;
    t.exitTime = 0.5f;
    t.conditions = {{CM::If, "Go"}};
    animator->SetController(c);
    Frames(7, 0.1);  // past 0.5 with the bool still off
    animator->SetBool("Go", true);
    Frames(7, 0.1);  // up to 1.4: waits for the next pass
    EXPECT_EQ(State(), "A");
    EXPECT_NEAR(Normalized(), 1.4f, 1e-4);
    Frames(1, 0.1);
    EXPECT_EQ(State(), "B");
}

// Dead has no transition from Walk of its own, so only the any-state one can lead there.
TEST_F(AnimatorTest, AnyStateTransitionLeavesWhicheverStatePlays) {
    auto c = IdleAttackController();
    c->AddParameter("Die", PT::Trigger);
    c->AddState("Dead", 1.0f);
    c->AddAnyStateTransition("Dead").conditions = {{CM::If, "Die"}};
    animator->SetController(c);
    animator->SetBool("Moving", true);
    Frames(2, 0.1);
    ASSERT_EQ(State(), "Walk");
    animator->SetTrigger("Die");
    Frames(1, 0.1);
    EXPECT_EQ(State(), "Dead");
}

// End is added before Mid on purpose: the tests expect events by time, not by the order they were
// added. Begin at 0 and End at 1 sit on the loop seam, where an event is most easily lost or sent
// twice.
std::shared_ptr<AnimatorController> EventController(bool loop) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Run", 1.0f, loop);
    c->AddEvent("Run", 0.0f, "Begin");
    c->AddEvent("Run", 1.0f, "End");
    c->AddEvent("Run", 0.5f, "Mid", {7, 0, "half"});
    return c;
}

// A frame includes the point it lands on: 0.25 to 0.5 sends Mid in frame 1. Landing on 1.0 in
// frame 3 finishes one pass and opens the next, so End comes before Begin in that same frame.
TEST_F(AnimatorTest, EventsFireOncePerPassInTimeOrderAcrossLoopWraps) {
    go->AddComponent<EventLog>(std::set<std::string>{"Begin", "Mid", "End"});
    animator->SetController(EventController(true));
    Frames(9, 0.25);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"Begin@0", "Mid@1 i=7 s=half", "End@3", "Begin@3",
                                                 "Mid@5 i=7 s=half", "End@7", "Begin@7"}));
}

// The step from 0 to 2.2 covers two full passes and the start of a third. Begin therefore appears
// three times, but Mid and End twice, all in frame 0.
TEST_F(AnimatorTest, OneLongFrameSweepsEveryPassInOrder) {
    go->AddComponent<EventLog>(std::set<std::string>{"Begin", "Mid", "End"});
    animator->SetController(EventController(true));
    Frames(1, 2.2);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"Begin@0", "Mid@0 i=7 s=half", "End@0", "Begin@0",
                                                 "Mid@0 i=7 s=half", "End@0", "Begin@0"}));
    EXPECT_NEAR(Normalized(), 2.2f, 1e-4);
}

// Twelve frames of 0.25 s give 3.0: the time runs on past the end, yet unlike in the looping case
// Begin does not come again at 1.0.
TEST_F(AnimatorTest, NonLoopingStateFiresItsEventsOnceAndKeepsCounting) {
    go->AddComponent<EventLog>(std::set<std::string>{"Begin", "Mid", "End"});
    animator->SetController(EventController(false));
    Frames(12, 0.25);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"Begin@0", "Mid@1 i=7 s=half", "End@3"}));
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_NEAR(info.normalizedTime, 3.0f, 1e-4);
    EXPECT_FALSE(info.loop);
}

// Starting at 0.6 skips Mid in that pass only. Frame 2 crosses 1.0 and sends End, then Begin of
// the next pass.
TEST_F(AnimatorTest, PlayAtANormalizedTimeSkipsEarlierEventsOfThatPass) {
    go->AddComponent<EventLog>(std::set<std::string>{"Begin", "Mid", "End"});
    animator->SetController(EventController(true));
    Frames(1, 0.1);
    gEvents.clear();
    animator->Play("Run", 0, 0.6f);
    Frames(3, 0.25);  // 0.6 -> 0.85 -> 1.1 -> 1.35
    EXPECT_EQ(gEvents, (std::vector<std::string>{"End@2", "Begin@2"}));
    gEvents.clear();
    animator->Play("Run", 0, 0.5f);  // an event right at the start point fires once
    Frames(1, 0.25);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"Mid@4 i=7 s=half"}));
}

// Without a time argument, Play on the state already playing does not restart it: 0.3 plus one
// frame is 0.4, where a restart would give 0.1.
TEST_F(AnimatorTest, PlayFromCurrentKeepsTheTimeOfThePlayingState) {
    animator->SetController(EventController(true));
    Frames(3, 0.1);
    animator->Play("Run");
    Frames(1, 0.1);
    EXPECT_NEAR(Normalized(), 0.4f, 1e-4);
}

// Play only leaves a request, so State() still reads Idle right after it. Update(0) carries the
// request out without adding time, which keeps the position at exactly 0.25.
TEST_F(AnimatorTest, PlayTakesEffectAtTheNextUpdateOrAtOnceThroughUpdateZero) {
    animator->SetController(IdleAttackController());
    animator->Play("Attack", 0, 0.25f);
    EXPECT_EQ(State(), "Idle");
    animator->Update(0);
    EXPECT_EQ(State(), "Attack");
    EXPECT_NEAR(Normalized(), 0.25f, 1e-4);
}

// The jump to 0.3 happens before the first frame, so Begin at 0 is never sent. After twenty frozen
// frames, speed 2 turns 0.1 s into 0.2 s and lands on Mid at 0.5, in frame 20.
TEST_F(AnimatorTest, SpeedZeroFreezesTimeEventsAndExitTimes) {
    go->AddComponent<EventLog>(std::set<std::string>{"Begin", "Mid", "End"});
    animator->SetController(EventController(false));
    // The scrubbing pattern: jump to a point, then hold it there.
    animator->Play("Run", 0, 0.3f);
    animator->SetSpeed(0);
    Frames(20, 0.1);
    EXPECT_NEAR(Normalized(), 0.3f, 1e-5);
    EXPECT_TRUE(gEvents.empty());
    animator->SetSpeed(2);
    Frames(1, 0.1);
    EXPECT_NEAR(Normalized(), 0.5f, 1e-4);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"Mid@20 i=7 s=half"}));
}

// State time is 1 s x 3 x 0.5 = 1.5 s, and over a 2 s length that is 0.75. The reported length and
// speed stay those of the state, without the animator's own speed mixed in.
TEST_F(AnimatorTest, StateSpeedAndAnimatorSpeedMultiply) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("A", 2.0f, true).speed = 0.5f;
    animator->SetController(c);
    animator->SetSpeed(3);
    Frames(4, 0.25);  // 1 s of frames at 1.5x state time
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_NEAR(info.normalizedTime, 0.75f, 1e-4);
    EXPECT_FLOAT_EQ(info.length, 2.0f);
    EXPECT_FLOAT_EQ(info.speed, 0.5f);
}

// A state answers to its short name and to the name prefixed with its layer; the hash is of the
// short one, and Play and HasState accept it in place of the string.
TEST_F(AnimatorTest, StateInfoNamesTheStateAndGrowsPastOneWhileLooping) {
    animator->SetController(IdleAttackController());
    Frames(25, 0.1);
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_TRUE(info.IsName("Base Layer.Idle"));
    EXPECT_FALSE(info.IsName("Walk"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Idle"));
    EXPECT_TRUE(info.loop);
    EXPECT_NEAR(info.normalizedTime, 2.5f, 1e-4);
    EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Attack")));
    animator->Play(Animator::StringToHash("Attack"));
    Frames(1, 0.1);
    EXPECT_EQ(State(), "Attack");
}

// With a time scale of 0 the default mode stands still, and the unscaled mode then gains 0.1 per
// frame.
TEST_F(AnimatorTest, UnscaledModeRunsWhileTheGameIsPaused) {
    animator->SetController(IdleAttackController());
    engine::Time::SetTimeScale(0);
    Frames(2, 0.1);
    EXPECT_NEAR(Normalized(), 0.0f, 1e-5);
    animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    Frames(2, 0.1);
    EXPECT_NEAR(Normalized(), 0.2f, 1e-4);
    // The time scale belongs to engine::Time, not to this animator, so it is put back. The checks
    // above are EXPECTs, which do not end the test early, so this line is reached even when one
    // fails.
    engine::Time::SetTimeScale(1);
}

// A receiver that returns false counts the same as having none. Three frames reach 0.75, so Begin
// is taken, Mid is declined, and End does not come up.
TEST_F(AnimatorTest, AnEventNobodyTakesIsReportedAsHavingNoReceiver) {
    engine::LogCapture log;
    go->AddComponent<EventLog>(std::set<std::string>{"Begin"});
    animator->SetController(EventController(false));
    Frames(3, 0.25);
    EXPECT_TRUE(log.HasExact(
        LogLevel::Warning,
        "'Hero' AnimationEvent 'Mid' on animation 'Run' has no receiver! Are you missing a component?"))
        << log.Dump();
    EXPECT_EQ(log.Count(LogLevel::Warning, "AnimationEvent 'Begin'"), 0);
}

// The first receiver returns true, and the second is still called: taking an event does not use it
// up.
TEST_F(AnimatorTest, EveryReceiverOnTheObjectHearsTheEvent) {
    go->AddComponent<EventLog>(std::set<std::string>{"Begin"});
    go->AddComponent<EventLog>(std::set<std::string>{"Begin"});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("S", 1);
    c->AddEvent("S", 0, "Begin");
    animator->SetController(c);
    Frames(1, 0.1);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"Begin@0", "Begin@0"}));
}

// The throw happens in frame 0 after Begin was recorded. The error is logged with the event and
// object names, and Mid still arrives in frame 1.
TEST_F(AnimatorTest, AReceiverThatThrowsIsLoggedAndTheRestStillRun) {
    engine::LogCapture log;
    auto* r = go->AddComponent<EventLog>(std::set<std::string>{"Begin", "Mid"});
    r->onEvent = [](const std::string& f) {
        if (f == "Begin") throw std::runtime_error("boom");
    };
    animator->SetController(EventController(false));
    Frames(3, 0.25);
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "AnimationEvent Begin on Hero: boom")) << log.Dump();
    EXPECT_EQ(gEvents, (std::vector<std::string>{"Begin@0", "Mid@1 i=7 s=half"}));
}

// The first 1 s frame covers all three events, so End is due in the same sweep in which Mid
// destroys the object, and it must not be sent. Only gEvents is read afterwards.
TEST_F(AnimatorTest, AReceiverDestroyingItsObjectEndsTheSweep) {
    auto* r = go->AddComponent<EventLog>(std::set<std::string>{"Begin", "Mid", "End"});
    r->onEvent = [this](const std::string& f) {
        if (f == "Mid") GameObject::Destroy(go);
    };
    animator->SetController(EventController(false));
    Frames(3, 1.0);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"Begin@0", "Mid@0 i=7 s=half"}));
}

// Transitions are not looked at again after events go out. The fifth frame reaches 0.5 and sets
// the trigger, but Idle remains until the sixth.
TEST_F(AnimatorTest, ATriggerSetByAnEventIsSeenOnTheNextUpdate) {
    auto c = IdleAttackController();
    c->AddEvent("Idle", 0.5f, "Swing");
    auto* r = go->AddComponent<EventLog>(std::set<std::string>{"Swing"});
    r->onEvent = [this](const std::string&) { animator->SetTrigger("Attack"); };
    animator->SetController(c);
    Frames(5, 0.1);
    EXPECT_EQ(State(), "Idle");
    Frames(1, 0.1);
    EXPECT_EQ(State(), "Attack");
}

// Four separate mistakes: an unknown state, an unknown parameter, a bool call on a trigger, and a
// layer out of range. If the bool call had set the trigger, the frame would end in Attack rather
// than Idle.
TEST_F(AnimatorTest, BadNamesAreLoggedAndChangeNothing) {
    engine::LogCapture log;
    animator->SetController(IdleAttackController());
    animator->Play("Fly");
    animator->SetTrigger("Jump");
    animator->SetBool("Attack", true);
    animator->Play("Idle", 3);
    Frames(1, 0.1);
    EXPECT_EQ(State(), "Idle");
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "Animator Hero: state 'Fly' could not be found")) << log.Dump();
    EXPECT_TRUE(log.HasExact(LogLevel::Warning, "Animator Hero: parameter 'Jump' does not exist"))
        << log.Dump();
    EXPECT_TRUE(log.HasExact(LogLevel::Warning, "Animator Hero: parameter 'Attack' is a trigger, not a bool"))
        << log.Dump();
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "Animator Hero: layer 3 does not exist")) << log.Dump();
}

// Each transition is broken in its own way: a missing target, a missing parameter, and nothing
// that could make it fire. Three frames of 0.5 s pass the end of the 1 s state, giving the one to
// Nowhere time to come due.
TEST_F(AnimatorTest, AControllerWithBrokenReferencesIsReportedWhenSet) {
    engine::LogCapture log;
    auto c = std::make_shared<AnimatorController>();
    c->name = "Broken";
    c->AddState("A", 1);
    c->AddTransition("A", "Nowhere").hasExitTime = true;
    c->AddTransition("A", "A").conditions = {{CM::If, "Missing"}};
    c->AddTransition("A", "A");
    animator->SetController(c);
    Frames(3, 0.5);
    EXPECT_EQ(State(), "A");
    EXPECT_TRUE(
        log.HasExact(LogLevel::Error,
                     "Animator Hero: controller Broken, layer Base Layer: transition 'A' -> 'Nowhere': state "
                     "'Nowhere' does not exist"))
        << log.Dump();
    EXPECT_TRUE(
        log.HasExact(LogLevel::Error,
                     "Animator Hero: controller Broken, layer Base Layer: transition 'A' -> 'A': parameter "
                     "'Missing' does not exist"))
        << log.Dump();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "has neither conditions nor an exit time and never fires"));
}

// No frame runs between switching the object back on and the checks, so the reset to Idle and the
// cleared bool must be in place at once. The second half repeats this with the keep flag set and
// expects Walk to survive.
TEST_F(AnimatorTest, DeactivatingTheObjectForgetsTheStateUnlessAskedToKeepIt) {
    animator->SetController(IdleAttackController());
    animator->SetBool("Moving", true);
    Frames(3, 0.1);
    ASSERT_EQ(State(), "Walk");
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(State(), "Idle");
    EXPECT_FALSE(animator->GetBool("Moving"));

    animator->SetKeepAnimatorStateOnDisable(true);
    animator->SetBool("Moving", true);
    Frames(3, 0.1);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(State(), "Walk");
}

// Walk is saved at 0.4 / 0.8 = 0.5. Play is called while the object is inactive, and the request
// must outlast the reset on reactivation; one more frame then gives 0.5 + 0.125 = 0.625.
TEST_F(AnimatorTest, AStateSavedWhileHiddenCanBeResumedWhenShownAgain) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", 1.0f, true);
    c->AddState("Walk", 0.8f, true);
    animator->SetController(c);
    animator->Play("Walk");
    Frames(4, 0.1);
    auto saved = animator->GetCurrentAnimatorStateInfo(0);
    go->SetActive(false);
    Frames(2, 0.1);
    animator->Play(saved.shortNameHash, 0, saved.normalizedTime);
    go->SetActive(true);
    Frames(1, 0.1);
    EXPECT_EQ(State(), "Walk");
    EXPECT_NEAR(Normalized(), saved.normalizedTime + 0.1f / 0.8f, 1e-4);
}

// SetUp does not empty this list, so a test using it has to clear it first.
std::vector<std::string> gBehaviour;

// Holds no state of its own, so one instance can serve several states and record their calls in a
// single sequence.
class StateSpy : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(Animator&, const engine::AnimatorStateInfo& s, int) override {
        gBehaviour.push_back("enter " + s.name);
    }
    void OnStateExit(Animator&, const engine::AnimatorStateInfo& s, int) override {
        gBehaviour.push_back("exit " + s.name);
    }
};

TEST_F(AnimatorTest, StateBehavioursHearEnterAndExit) {
    gBehaviour.clear();
    auto c = IdleAttackController();
    auto spy = std::make_shared<StateSpy>();
    // Indexes follow the order of the AddState calls: 0 is Idle and 1 is Attack.
    c->layers[0].states[0].behaviours.push_back(spy);
    c->layers[0].states[1].behaviours.push_back(spy);
    animator->SetController(c);
    Frames(1, 0.1);
    animator->SetTrigger("Attack");
    Frames(7, 0.1);
    // The starting state gets an enter call too, and on a switch the old state's exit comes before
    // the new one's enter. Attack needs five of the seven frames, so the return to Idle is
    // included.
    EXPECT_EQ(gBehaviour, (std::vector<std::string>{"enter Idle", "exit Idle", "enter Attack", "exit Attack",
                                                    "enter Idle"}));
}

// Adding a state to layer 1 is enough to bring that layer into being. The same 0.3 s is measured
// against each layer's own state: 0.3 / 0.2 = 1.5 for Blink and 0.3 / 1.0 = 0.3 for Idle.
TEST_F(AnimatorTest, LayersPlayIndependently) {
    auto c = IdleAttackController();
    c->AddState("Blink", 0.2f, true, 1);
    animator->SetController(c);
    Frames(3, 0.1);
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_EQ(State(1), "Blink");
    EXPECT_NEAR(Normalized(1), 1.5f, 1e-4);
    EXPECT_NEAR(Normalized(0), 0.3f, 1e-4);
}

}  // namespace

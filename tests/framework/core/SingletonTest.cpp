/*
 * Pins down how the singleton bases find, make and lose their one instance. The two component
 * variants look for a component already in the world and otherwise create an object named after
 * the class, the second of them only while PlayState says the game is playing. The plain variant
 * builds its object through SingletonCreator and refuses classes without a non-public
 * parameterless constructor. The small classes below open up protected state for the tests, and
 * the fixture keeps the static play state from leaking between them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"
#include "framework/core/MonoSingleton.h"
#include "framework/core/corvane/MonoSingleton.h"
#include "framework/core/corvane/PlayState.h"
#include "framework/core/corvane/Singleton.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::GameObject;
using engine::LogLevel;

// Held() reads the slot directly, without the search that Instance() makes, so a test can tell an
// empty slot from an instance that would merely be found again. awakes shows whether Awake ran
// more than once.
class ProbeMgr : public Halvoran::MonoSingleton<ProbeMgr> {
public:
    static bool Held() { return mInstance.Get() != nullptr; }
    int awakes = 0;

protected:
    void Awake() override { ++awakes; }
};

class ToolMgr : public CorvaneUtility::Runtime::MonoSingleton<ToolMgr> {
public:
    static bool Held() { return mInstance.Get() != nullptr; }
};

// The accepted form: the constructor is private and SingletonCreator reaches it as a friend. inits
// counts the OnSingletonInit calls, so a repeated initialisation shows up.
class Bridge : public CorvaneUtility::Runtime::Singleton<Bridge> {
public:
    int inits = 0;
    void OnSingletonInit() override { ++inits; }

private:
    friend class CorvaneUtility::Runtime::SingletonCreator;
    Bridge() = default;
};

// A public constructor means anybody could make a second one: refused.
class OpenBridge : public CorvaneUtility::Runtime::Singleton<OpenBridge> {
public:
    OpenBridge() = default;
};

// The constructor is non-public and the friend is declared, but it takes an argument, so there is
// still no parameterless one to call and the class is refused.
class NeedsArgument : public CorvaneUtility::Runtime::Singleton<NeedsArgument> {
    friend class CorvaneUtility::Runtime::SingletonCreator;
    explicit NeedsArgument(int) {}
};

class SingletonTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // An empty scene to change to. Whatever is still there after loading it has outlived the
        // scene it was made in.
        engine::SceneManager::RegisterScene("Other", [](engine::Scene&) {});
        CorvaneUtility::Runtime::PlayState::SetPlaying(true);
    }
    void TearDown() override {
        // The play state is static and one test switches it off. Restoring it here helps even when
        // a failed ASSERT leaves that test early.
        CorvaneUtility::Runtime::PlayState::SetPlaying(true);
        WorldTest::TearDown();
    }
};

TEST_F(SingletonTest, FirstInstanceMakesAnObjectNamedAfterTheClassThatSurvivesASceneChange) {
    ProbeMgr* mgr = ProbeMgr::Instance();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(mgr->gameObject()->name(), "ProbeMgr");
    EXPECT_EQ(mgr->awakes, 1);
    EXPECT_EQ(ProbeMgr::Instance(), mgr);

    engine::SceneManager::LoadScene("Other");
    Frames(1);
    EXPECT_EQ(ProbeMgr::Instance(), mgr);
    EXPECT_EQ(mgr->gameObject()->scene(), engine::SceneManager::DontDestroyOnLoadScene());
    // One component in total shows that the scene change did not lead to a second instance beside
    // the surviving one.
    EXPECT_EQ(GameObject::FindObjectsOfType<ProbeMgr>().size(), 1u);
}

TEST_F(SingletonTest, AnObjectWithTheClassNameButNoComponentGetsTheComponent) {
    // The object carries the class name but no component. Instance() has to adopt it; making
    // another object of that name would fail the comparison with named.
    GameObject* named = GameObject::Create("ProbeMgr");
    ProbeMgr* mgr = ProbeMgr::Instance();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(mgr->gameObject(), named);
    EXPECT_EQ(named->GetComponent<ProbeMgr>(), mgr);
    engine::SceneManager::LoadScene("Other");
    EXPECT_EQ(ProbeMgr::Instance(), mgr);
}

TEST_F(SingletonTest, AnInstancePlacedInTheSceneIsUsedButDoesNotSurviveASceneChange) {
    GameObject* placed = GameObject::Create("Managers");
    ProbeMgr* mgr = placed->AddComponent<ProbeMgr>();
    EXPECT_EQ(ProbeMgr::Instance(), mgr);
    // Only objects that Instance() makes or adopts by name are kept across scenes. A component
    // found in the scene stays there and goes away with it.
    EXPECT_NE(placed->scene(), engine::SceneManager::DontDestroyOnLoadScene());

    engine::SceneManager::LoadScene("Other");
    Frames(1);
    ProbeMgr* fresh = ProbeMgr::Instance();
    ASSERT_NE(fresh, nullptr);
    // The name tells the new object from the placed one, which was called "Managers". Comparing
    // pointers would prove little, since the old memory may have been reused.
    EXPECT_EQ(fresh->gameObject()->name(), "ProbeMgr");
}

TEST_F(SingletonTest, TwoInstancesLogTheErrorWhileEmptyAndAStrayDestroyClearsTheSlot) {
    ProbeMgr* first = GameObject::Create("A")->AddComponent<ProbeMgr>();
    ProbeMgr* stray = GameObject::Create("B")->AddComponent<ProbeMgr>();
    engine::LogCapture log;

    // With an empty slot the search finds both components, logs one error and keeps the first one
    // created.
    EXPECT_EQ(ProbeMgr::Instance(), first);
    EXPECT_EQ(log.Count(LogLevel::Error, "ProbeMgrMore than 1!"), 1);
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "ProbeMgrMore than 1!"));
    // Held now: no further error.
    EXPECT_EQ(ProbeMgr::Instance(), first);
    EXPECT_EQ(log.Count(LogLevel::Error, "More than 1!"), 1);
    EXPECT_EQ(GameObject::FindObjectsOfType<ProbeMgr>().size(), 2u);  // nothing was made

    GameObject::Destroy(stray->gameObject());
    Frames(1);
    // The slot held first, yet destroying stray empties it. The next Instance() searches again,
    // finds a single component and therefore logs nothing, so the count stays at 1.
    EXPECT_FALSE(ProbeMgr::Held());
    EXPECT_EQ(ProbeMgr::Instance(), first);
    EXPECT_EQ(log.Count(LogLevel::Error, "More than 1!"), 1);
}

TEST_F(SingletonTest, ADestroyedInstanceIsReplacedOnTheNextCall) {
    ProbeMgr* mgr = ProbeMgr::Instance();
    GameObject::Destroy(mgr->gameObject());
    // Gone at once, even before the frame's safe point releases it.
    ProbeMgr* next = ProbeMgr::Instance();
    ASSERT_NE(next, nullptr);
    // Compared before the frame releases the old object, so the new one cannot have been given the
    // same address.
    EXPECT_NE(next, mgr);
    Frames(1);
    EXPECT_EQ(ProbeMgr::Instance(), next);
}

TEST_F(SingletonTest, HasInstanceFindsButNeverMakes) {
    EXPECT_FALSE(ProbeMgr::HasInstance());
    EXPECT_EQ(GameObject::FindByName("ProbeMgr"), nullptr);
    ProbeMgr* placed = GameObject::Create("Somewhere")->AddComponent<ProbeMgr>();
    // The object is called "Somewhere", so the component is found by its type and not by the
    // object's name.
    EXPECT_TRUE(ProbeMgr::HasInstance());
    EXPECT_EQ(ProbeMgr::Instance(), placed);
}

TEST_F(SingletonTest, MakerVariantMakesNothingWhenNotPlaying) {
    CorvaneUtility::Runtime::PlayState::SetPlaying(false);
    EXPECT_EQ(ToolMgr::Instance(), nullptr);
    EXPECT_EQ(GameObject::FindByName("ToolMgr"), nullptr);

    // One placed in the scene is still found.
    ToolMgr* placed = GameObject::Create("Tools")->AddComponent<ToolMgr>();
    EXPECT_EQ(ToolMgr::Instance(), placed);

    GameObject::Destroy(placed->gameObject());
    // The placed instance has to be gone before play is switched on, or the next call would find
    // it and make nothing.
    Frames(1);
    CorvaneUtility::Runtime::PlayState::SetPlaying(true);
    ToolMgr* made = ToolMgr::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "ToolMgr");
    EXPECT_EQ(made->gameObject()->scene(), engine::SceneManager::DontDestroyOnLoadScene());
}

TEST_F(SingletonTest, MakerVariantLogsMoreThanOneToo) {
    GameObject::Create("A")->AddComponent<ToolMgr>();
    GameObject::Create("B")->AddComponent<ToolMgr>();
    engine::LogCapture log;
    // Either of the two is accepted here; only the error text is fixed.
    EXPECT_NE(ToolMgr::Instance(), nullptr);
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "ToolMgrMore than 1!"));
}

TEST(PlainSingletonTest, MadeOnceThroughTheNonPublicConstructorAndInitialisedOnce) {
    Bridge* bridge = Bridge::Instance();
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(Bridge::Instance(), bridge);
    EXPECT_EQ(bridge->inits, 1);
}

TEST(PlainSingletonTest, WithoutANonPublicParameterlessConstructorEveryCallThrows) {
    // Two rounds show that a failed attempt leaves nothing behind that a later call could return.
    for (int call = 0; call < 2; ++call) {
        try {
            OpenBridge::Instance();
            // FAIL() returns from the test and throws nothing, so the catch below does not see it.
            FAIL() << "expected an exception";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Non-Public Constructor() not found! in " + engine::TypeNameOf<OpenBridge>());
        }
    }
    EXPECT_THROW(NeedsArgument::Instance(), std::runtime_error);
}

}  // namespace

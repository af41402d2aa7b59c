/*
 * Checks how objects, components, scenes and clocks behave as frames pass. Many tests attach Spy
 * components, whose callbacks append labelled entries to the shared gCalls list, step the world
 * with Frames and compare the list with an exact sequence. The list is global, so the fixture
 * empties it before each test, and some tests clear it midway to look at one step alone. A Spy can
 * also run a test's own function inside Update, which is how changes in the middle of a frame are
 * tried.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::GameObject;

std::vector<std::string> gCalls;

// Records every lifecycle step it sees, tagged with its own label.
class Spy : public engine::Component {
public:
    explicit Spy(std::string label = "spy") : label_(std::move(label)) {}
    std::string label_;
    int updates = 0;
    // Runs after the update has been logged, so whatever it causes shows up behind this
    // component's own ".Update" entry.
    std::function<void(Spy&)> onUpdate;

protected:
    void Awake() override { gCalls.push_back(label_ + ".Awake"); }
    void OnEnable() override { gCalls.push_back(label_ + ".OnEnable"); }
    void Start() override { gCalls.push_back(label_ + ".Start"); }
    void Update() override {
        ++updates;
        gCalls.push_back(label_ + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { gCalls.push_back(label_ + ".OnDisable"); }
    void OnDestroy() override { gCalls.push_back(label_ + ".OnDestroy"); }
};

class Other : public engine::Component {};

class GameObjectTest : public testing_support::WorldTest {
protected:
    // Clearing comes after the base set-up, so that entries left by earlier tests or made by the
    // set-up itself are dropped.
    void SetUp() override {
        WorldTest::SetUp();
        gCalls.clear();
    }
};

TEST_F(GameObjectTest, LifecycleRunsInOrderAcrossFrames) {
    auto* go = GameObject::Create("A");
    go->AddComponent<Spy>("a");
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    // Awake and OnEnable ran inside AddComponent. Start waits for the first frame and runs once,
    // so two frames add one Start and two Updates.
    Frames(2);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
    gCalls.clear();
    GameObject::Destroy(go);
    EXPECT_TRUE(go->IsDestroyed());
    EXPECT_TRUE(gCalls.empty()) << "teardown waits for the safe point";
    Frames(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(GameObjectTest, InactiveObjectDefersAwakeUntilActivated) {
    auto* parent = GameObject::Create("P");
    parent->SetActive(false);
    auto* child = GameObject::Create("C", parent);
    child->AddComponent<Spy>("c");
    EXPECT_TRUE(gCalls.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    Frames(1);
    EXPECT_TRUE(gCalls.empty());
    // Activation reaches down to the child and runs the held-back Awake and OnEnable at once,
    // without a frame.
    parent->SetActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(gCalls.back(), "c.OnDisable");
}

TEST_F(GameObjectTest, DisabledComponentAwakesButNeitherEnablesNorUpdates) {
    auto* go = GameObject::Create("A");
    go->SetActive(false);
    // The object is inactive while the component is added and disabled; on an active one
    // AddComponent would already have run OnEnable.
    auto* spy = go->AddComponent<Spy>("a");
    spy->SetEnabled(false);
    go->SetActive(true);
    Frames(2);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake"}));
    // Awake is not repeated: enabling runs OnEnable, and the next frame runs Start ahead of the
    // first Update.
    spy->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(GameObjectTest, RefReadsEmptyAsSoonAsTheTargetIsDestroyed) {
    auto* go = GameObject::Create("A");
    auto* spy = go->AddComponent<Spy>();
    engine::Ref<GameObject> goRef(go);
    engine::Ref<Spy> spyRef(spy);
    ASSERT_TRUE(goRef);
    GameObject::Destroy(go);
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(spyRef);
    Frames(1);  // memory released; the refs must still read empty, not dangle
    EXPECT_EQ(goRef.Get(), nullptr);
    EXPECT_EQ(spyRef.Get(), nullptr);
}

TEST_F(GameObjectTest, DestroyDuringUpdateIsDeferredAndSkipsTheVictim) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    auto* sa = a->AddComponent<Spy>("a");
    b->AddComponent<Spy>("b");
    Frames(1);
    gCalls.clear();
    // A was created first and updates first, so B is destroyed while still waiting for its turn.
    // Its teardown is finished within the same frame.
    sa->onUpdate = [b](Spy&) { GameObject::Destroy(b); };
    Frames(1);
    // B was destroyed before its turn in the walk, so it never updates again.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Update", "b.OnDisable", "b.OnDestroy"}));
}

TEST_F(GameObjectTest, ComponentAddedDuringUpdateStartsNextFrame) {
    auto* a = GameObject::Create("A");
    auto* sa = a->AddComponent<Spy>("a");
    Frames(1);
    gCalls.clear();
    bool added = false;
    sa->onUpdate = [&](Spy& self) {
        if (!added) {
            added = true;
            self.gameObject()->AddComponent<Spy>("n");
        }
    };
    Frames(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Update", "n.Awake", "n.OnEnable"}));
    gCalls.clear();
    Frames(1);
    // Pending Start calls run before the update walk, so n.Start precedes a.Update although a was
    // added first.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"n.Start", "a.Update", "n.Update"}));
}

TEST_F(GameObjectTest, FindWalksSlashPathsAndSkipsDestroyedChildren) {
    auto* root = GameObject::Create("Root");
    auto* panel = GameObject::Create("Panel", root);
    auto* list = GameObject::Create("List", panel);
    auto* item = GameObject::Create("Item", list);
    EXPECT_EQ(root->Find("Panel/List/Item"), item);
    EXPECT_EQ(root->Find("Panel"), panel);
    EXPECT_EQ(root->Find("Panel/Nope"), nullptr);
    // A name with slashes is followed as a path from a root object, while a plain name is found at
    // any depth.
    EXPECT_EQ(GameObject::FindByName("Root/Panel/List"), list);
    EXPECT_EQ(GameObject::FindByName("Item"), item);
    EXPECT_EQ(item->GetPath(), "Root/Panel/List/Item");
    GameObject::Destroy(list);
    // No frame runs in between: a destroyed child leaves lookups and the child count at once.
    EXPECT_EQ(root->Find("Panel/List"), nullptr);
    EXPECT_EQ(panel->childCount(), 0);
}

TEST_F(GameObjectTest, SiblingOrderAndReparenting) {
    auto* root = GameObject::Create("Root");
    auto* a = GameObject::Create("a", root);
    auto* b = GameObject::Create("b", root);
    auto* c = GameObject::Create("c", root);
    // The order goes from a, b, c to c, a, b, which puts a at index 1. Moving b under a then
    // leaves c and a, hence the count of 2.
    c->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), c);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    b->SetParent(a);
    EXPECT_EQ(root->childCount(), 2);
    EXPECT_EQ(a->GetChild(0), b);
    engine::LogCapture log;
    // By now b sits under a, and a under root, so root would become its own ancestor. The refused
    // call leaves root without a parent.
    root->SetParent(b);  // a cycle must be refused
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "descendant"));
    EXPECT_EQ(root->parent(), nullptr);
}

TEST_F(GameObjectTest, ReparentingUnderInactiveParentDisables) {
    auto* off = GameObject::Create("Off");
    off->SetActive(false);
    auto* go = GameObject::Create("Go");
    go->AddComponent<Spy>("g");
    gCalls.clear();
    go->SetParent(off);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"g.OnDisable"}));
}

TEST_F(GameObjectTest, ComponentsAreFoundByTypeInChildrenAndParents) {
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("Child", root);
    auto* hidden = GameObject::Create("Hidden", root);
    hidden->SetActive(false);
    auto* s1 = child->AddComponent<Spy>();
    auto* s2 = hidden->AddComponent<Spy>();
    // Inactive objects are left out unless true is passed: child's Spy alone gives 1, and hidden's
    // makes it 2. FindObjectsOfType below follows the same rule.
    EXPECT_EQ(root->GetComponentInChildren<Spy>(), s1);
    EXPECT_EQ(root->GetComponentsInChildren<Spy>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Spy>(true).size(), 2u);
    // The upward search starts at the object itself, so child's own Transform is found before
    // root's.
    EXPECT_EQ(child->GetComponentInParent<engine::Transform>(), child->transform());
    EXPECT_EQ(root->GetComponent<Other>(), nullptr);
    EXPECT_EQ(GameObject::FindObjectsOfType<Spy>().size(), 1u);
    EXPECT_EQ(GameObject::FindObjectsOfType<Spy>(true).size(), 2u);
    (void)s2;
}

TEST_F(GameObjectTest, DestroyedListenerFiresOnceAtTeardown) {
    auto* go = GameObject::Create("A");
    int fired = 0;
    go->AddDestroyListener([&] { ++fired; });
    GameObject::Destroy(go);
    GameObject::Destroy(go);
    EXPECT_EQ(fired, 0);
    Frames(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(GameObjectTest, ThrowingComponentIsLoggedAndTheFrameGoesOn) {
    // T is created before S, so S's updates show that the walk goes on past the exception. The
    // thrower stays in use: two frames give two errors.
    struct Thrower : engine::Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject::Create("T")->AddComponent<Thrower>();
    auto* s = GameObject::Create("S")->AddComponent<Spy>();
    engine::LogCapture log;
    Frames(2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Update of Thrower on T: boom"), 2);
    EXPECT_EQ(s->updates, 2);
}

TEST_F(GameObjectTest, TransformComposesThroughParents) {
    auto* p = GameObject::Create("P");
    auto* c = GameObject::Create("C", p);
    p->transform()->SetLocalPosition({10, 0});
    p->transform()->SetLocalEulerZ(90);
    p->transform()->SetLocalScale({2, 2, 1});
    // The child's local (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by
    // the parent to (10, 2).
    c->transform()->SetLocalPosition({1, 0});
    auto w = c->transform()->position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);
    // Setting a world position has to undo the parent's transform: (0, 0) less (10, 0) is (-10,
    // 0), turned back to (0, 10) and halved to a local (0, 5).
    c->transform()->SetPosition({0, 0});
    auto back = c->transform()->position();
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
}

// --- scenes ---

class SceneTest : public GameObjectTest {};

TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsSurvivors) {
    // What the function creates belongs to the scene being loaded, which is why unloading Title
    // below also removes TitleRoot.
    engine::SceneManager::RegisterScene("Title", [](engine::Scene&) { GameObject::Create("TitleRoot"); });
    engine::SceneManager::RegisterScene("Main", [](engine::Scene&) { GameObject::Create("MainRoot"); });
    auto* keeper = GameObject::Create("Keeper");
    GameObject::DontDestroyOnLoad(keeper);
    auto* doomed = GameObject::Create("Doomed");
    engine::Ref<GameObject> doomedRef(doomed);

    auto* title = engine::SceneManager::LoadScene("Title");
    ASSERT_NE(title, nullptr);
    // The default load mode replaces what is loaded: Doomed is gone when LoadScene returns, with
    // no frame in between.
    EXPECT_FALSE(doomedRef);
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), title);
    EXPECT_NE(GameObject::FindByName("TitleRoot"), nullptr);
    EXPECT_EQ(GameObject::FindByName("Keeper"), keeper);

    engine::SceneManager::LoadScene("Main", engine::LoadSceneMode::Additive);
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), title) << "additive load keeps the active scene";
    EXPECT_NE(GameObject::FindByName("MainRoot"), nullptr);
    EXPECT_TRUE(engine::SceneManager::UnloadScene("Title"));
    EXPECT_EQ(GameObject::FindByName("TitleRoot"), nullptr);
    // With the active scene unloaded, the remaining Main takes over as the active one.
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Main");
    EXPECT_EQ(keeper->scene(), engine::SceneManager::DontDestroyOnLoadScene());
}

TEST_F(SceneTest, UnknownSceneIsAnErrorNotACrash) {
    engine::LogCapture log;
    EXPECT_EQ(engine::SceneManager::LoadScene("Nowhere"), nullptr);
    EXPECT_FALSE(engine::SceneManager::UnloadScene("Nowhere"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Nowhere"), 2);
}

TEST_F(SceneTest, UnloadDuringUpdateIsSafe) {
    engine::SceneManager::RegisterScene(
        "Extra", [](engine::Scene&) { GameObject::Create("ExtraRoot")->AddComponent<Spy>("x"); });
    engine::SceneManager::LoadScene("Extra", engine::LoadSceneMode::Additive);
    auto* driver = GameObject::Create("Driver")->AddComponent<Spy>("d");
    Frames(1);
    gCalls.clear();
    // The unload is asked for from inside the update walk. The callback then clears itself, so the
    // second frame does not ask again.
    driver->onUpdate = [](Spy& s) {
        engine::SceneManager::UnloadScene("Extra");
        s.onUpdate = nullptr;
    };
    Frames(2);
    EXPECT_EQ(GameObject::FindByName("ExtraRoot"), nullptr);
    EXPECT_NE(std::find(gCalls.begin(), gCalls.end(), "x.OnDestroy"), gCalls.end());
}

// --- frame loop and time ---

TEST_F(GameObjectTest, FrameLoopRunsSystemsInPhaseOrder) {
    std::vector<std::string> order;
    // The systems are added in an order other than that of their phases, so the result cannot come
    // from registration order. Component updates fall between Input and Tween.
    int ids[] = {
        engine::FrameLoop::AddSystem(engine::FramePhase::Render, "render",
                                     [&] { order.push_back("render"); }),
        engine::FrameLoop::AddSystem(engine::FramePhase::Input, "input", [&] { order.push_back("input"); }),
        engine::FrameLoop::AddSystem(engine::FramePhase::Tween, "tween", [&] { order.push_back("tween"); }),
        engine::FrameLoop::AddSystem(engine::FramePhase::EndOfFrame, "end", [&] { order.push_back("end"); }),
    };
    auto* s = GameObject::Create("S")->AddComponent<Spy>("s");
    s->onUpdate = [&](Spy&) { order.push_back("update"); };
    Frames(1);
    // The systems hold references to the local order list, so they must be gone before the test
    // returns.
    for (int id : ids) engine::FrameLoop::RemoveSystem(id);
    EXPECT_EQ(order, (std::vector<std::string>{"input", "update", "tween", "render", "end"}));
}

TEST_F(GameObjectTest, ScaledAndRealClocksAndFixedSteps) {
    struct Fixed : engine::Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* f = GameObject::Create("F")->AddComponent<Fixed>();
    engine::Time::SetFixedDeltaTime(0.02f);
    Frames(1, 0.0);  // Start runs before fixed steps are counted
    // A frame of 0.1 seconds holds five fixed steps of 0.02.
    engine::FrameLoop::Tick(0.1);
    EXPECT_EQ(f->steps, 5);
    EXPECT_NEAR(engine::Time::time(), 0.1, 1e-6);
    // At scale 0 the next 0.5 seconds run no fixed step, while the real clock goes from 0.1 to
    // 0.6. The zero-length frame counts as well, which makes 3 frames.
    engine::Time::SetTimeScale(0);
    engine::FrameLoop::Tick(0.5);
    EXPECT_NEAR(engine::Time::time(), 0.1, 1e-6) << "scaled time stops at time scale 0";
    EXPECT_NEAR(engine::Time::unscaledTime(), 0.6, 1e-6);
    EXPECT_EQ(f->steps, 5);
    EXPECT_EQ(engine::Time::frameCount(), 3);
}

}  // namespace

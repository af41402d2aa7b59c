/*
 * Follows trigger contacts from the first touch to the end and checks which pairs count, who is
 * told and in what order. Area makes a trigger without a body and Mover a solid collider with one,
 * so the two together form a valid trigger pair. Their ContactLog components write to one shared
 * list, gContacts, with the step number in front. That number shows whether a change made between
 * steps is reported at once or at the next step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/ITriggerReceiver2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::BoxCollider2D;
using engine::Collider2D;
using engine::GameObject;
using engine::Rigidbody2D;
using engine::RigidbodyType2D;
using engine::Vector2;

// Lives outside the components, so the messages of an object remain readable after it has been
// destroyed.
std::vector<std::string> gContacts;

// Records "<own object>.<event>(<other collider's object>)" with the fixed step it came in.
class ContactLog : public engine::Component, public engine::ITriggerReceiver2D {
public:
    // Optional hook that lets a test act from inside an Enter message. It runs after the message
    // is recorded, so whatever it causes comes later in the list.
    std::function<void(Collider2D&)> onEnter;
    void OnTriggerEnter2D(Collider2D& other) override {
        Add("Enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay2D(Collider2D& other) override { Add("Stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Add("Exit", other); }

private:
    void Add(const char* what, Collider2D& other) {
        gContacts.push_back(std::to_string(step()) + " " + gameObject()->name() + "." + what + "(" +
                            other.gameObject()->name() + ")");
    }
    static int step() {
        // Time over step length gives the step number, rounded by the added half: 0.25 / 0.125 +
        // 0.5 = 2.5, cut to 2.
        return static_cast<int>(engine::Time::fixedTime() / engine::Time::fixedDeltaTime() + 0.5);
    }
};

class TriggerContactTest : public testing_support::WorldTest {
protected:
    static constexpr float kDt = 0.125f;  // exact in binary, so positions land on exact values
    void SetUp() override {
        WorldTest::SetUp();
        engine::Time::SetFixedDeltaTime(kDt);
        gContacts.clear();
    }
    void TearDown() override {
        engine::Time::SetFixedDeltaTime(0.02f);
        WorldTest::TearDown();
    }
    static void Steps(int n) { Frames(n, kDt); }

    // Has no body, so it can be touched only by something that brings one.
    static BoxCollider2D* Area(const std::string& name, Vector2 pos, Vector2 size = {1, 1}) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition({pos.x, pos.y, 0});
        go->AddComponent<ContactLog>();
        auto* c = go->AddComponent<BoxCollider2D>();
        c->SetSize(size);
        c->SetIsTrigger(true);
        return c;
    }
    // The collider stays solid and the trigger flag comes from the other side. The default is
    // kinematic, so the velocity given here is the only thing that moves it.
    static Rigidbody2D* Mover(const std::string& name, Vector2 pos, Vector2 velocity,
                              RigidbodyType2D type = RigidbodyType2D::Kinematic) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition({pos.x, pos.y, 0});
        go->AddComponent<ContactLog>();
        go->AddComponent<BoxCollider2D>();
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->SetBodyType(type);
        rb->SetGravityScale(0);
        rb->SetVelocity(velocity);
        return rb;
    }
};

TEST_F(TriggerContactTest, EnterStayAndExitFollowTheOverlapStepByStep) {
    Area("Area", {0, 0});
    Mover("Mover", {-2, 0}, {4, 0});  // half a unit per step
    // The mover is at x = -2 + 0.5k after step k. Unit boxes share an edge at a distance of 1,
    // which counts as overlap, so contact lasts from step 2 to step 6. Step 7 sends the Exit and
    // step 8 stays silent.
    Steps(8);
    EXPECT_EQ(gContacts,
              (std::vector<std::string>{"2 Area.Enter(Mover)", "2 Mover.Enter(Area)",  // touching at x = -1
                                        "3 Area.Stay(Mover)", "3 Mover.Stay(Area)",    //
                                        "4 Area.Stay(Mover)", "4 Mover.Stay(Area)",    //
                                        "5 Area.Stay(Mover)", "5 Mover.Stay(Area)",    //
                                        "6 Area.Stay(Mover)", "6 Mover.Stay(Area)",    // touching at x = 1
                                        "7 Area.Exit(Mover)", "7 Mover.Exit(Area)"}));
}

// One combination of trigger flags and bodies. The simulated flag is applied to whichever bodies
// the row creates and has no effect in a row without any.
struct RuleCase {
    const char* name;
    bool triggerA, triggerB;
    int bodyA, bodyB;  // -1 none, else a RigidbodyType2D
    bool sameBody;
    bool simulated;
    bool contact;
};

class TriggerRuleTest : public TriggerContactTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(TriggerRuleTest, APairCountsOnlyUnderTheTriggerRules) {
    const auto& c = GetParam();
    auto* a = GameObject::Create("A");
    // Under A and without its own body, B shares A's body.
    auto* b = c.sameBody ? GameObject::Create("B", a) : GameObject::Create("B");
    // Both shapes keep their default size at the origin and overlap, so the rules alone decide the
    // result.
    auto* ca = a->AddComponent<BoxCollider2D>();
    auto* cb = b->AddComponent<engine::CircleCollider2D>();
    ca->SetIsTrigger(c.triggerA);
    cb->SetIsTrigger(c.triggerB);
    // Gives each object its body, skipping a type of -1. Both pairs must have the same type for
    // the braced list to compile.
    for (auto [go, type] : {std::pair{a, c.bodyA}, std::pair{b, c.bodyB}}) {
        if (type < 0) continue;
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->SetBodyType(static_cast<RigidbodyType2D>(type));
        rb->SetGravityScale(0);
        rb->SetSimulated(c.simulated);
    }
    Steps(1);
    EXPECT_EQ(engine::Physics2D::IsTouching(*ca, *cb), c.contact) << c.name;
}

constexpr int kDyn = static_cast<int>(RigidbodyType2D::Dynamic);
constexpr int kKin = static_cast<int>(RigidbodyType2D::Kinematic);
constexpr int kSta = static_cast<int>(RigidbodyType2D::Static);
// A contact needs at least one trigger, at least one simulated body that is not static, and two
// colliders that do not share a body. Each false row breaks one of these conditions while the
// shapes still overlap.
INSTANTIATE_TEST_SUITE_P(
    Table, TriggerRuleTest,
    ::testing::Values(
        RuleCase{"no bodies", true, false, -1, -1, false, true, false},
        RuleCase{"dynamic body", true, false, -1, kDyn, false, true, true},
        RuleCase{"kinematic body", false, true, kKin, -1, false, true, true},
        // Solid and kinematic: neither a trigger contact nor a solid one (see SolidContactTest).
        RuleCase{"no trigger", false, false, kKin, kKin, false, true, false},
        RuleCase{"both triggers", true, true, kDyn, -1, false, true, true},
        RuleCase{"static bodies only", true, false, kSta, kSta, false, true, false},
        RuleCase{"one body for both", true, false, kDyn, -1, true, true, false},
        RuleCase{"body not simulated", true, false, kDyn, -1, false, false, false}));

TEST_F(TriggerContactTest, DisablingAColliderSendsExitAtOnceAndEnablingEntersAgain) {
    auto* area = Area("Area", {0, 0});
    Mover("Mover", {0, 0}, {0, 0});
    Steps(1);
    gContacts.clear();
    area->SetEnabled(false);
    // Still step 1: the Exit is sent from within SetEnabled.
    EXPECT_EQ(gContacts, (std::vector<std::string>{"1 Area.Exit(Mover)", "1 Mover.Exit(Area)"}));
    Steps(2);
    // While the collider is disabled, two more steps add nothing.
    EXPECT_EQ(gContacts.size(), 2u);
    area->SetEnabled(true);
    Steps(1);
    // Enabled after step 3, the area is found again at step 4. The mover is told second, so its
    // message is the last one.
    EXPECT_EQ(gContacts.back(), "4 Mover.Enter(Area)");
}

TEST_F(TriggerContactTest, DestroyingAnObjectWhileTouchingSendsExitToTheOther) {
    auto* area = Area("Area", {0, 0});
    Mover("Mover", {0, 0}, {0, 0});
    Steps(1);
    gContacts.clear();
    GameObject::Destroy(area->gameObject());
    // The area goes away during this frame, and the mover must hear one Exit with no Stay before
    // it. Its log reads the name of the other object, so the collider passed along must still be
    // usable at that moment.
    Steps(1);
    // The destroyed side's own components are gone and hear nothing.
    EXPECT_EQ(gContacts, (std::vector<std::string>{"2 Mover.Exit(Area)"}));
    Steps(2);
    // No contact with the destroyed collider may be left behind.
    EXPECT_EQ(engine::Physics2D::contactCount(), 0);
}

TEST_F(TriggerContactTest, DestroyingTheOtherFromEnterSendsNoStay) {
    auto* area = Area("Area", {0, 0});
    auto* mover = Mover("Mover", {0, 0}, {0, 0});
    // Turns false once the object is destroyed, which a raw pointer could not show.
    engine::Ref<GameObject> moverRef(mover->gameObject());
    area->gameObject()->GetComponent<ContactLog>()->onEnter = [](Collider2D& other) {
        GameObject::Destroy(other.gameObject());
    };
    Steps(3);
    EXPECT_FALSE(moverRef);
    // The mover is destroyed while the area handles its Enter, so the mover's own Enter is
    // dropped. The area gets its Exit in the same step, and the two later steps bring no Stay.
    EXPECT_EQ(gContacts, (std::vector<std::string>{"1 Area.Enter(Mover)", "1 Area.Exit(Mover)"}));
}

TEST_F(TriggerContactTest, DeactivatingAnObjectSendsExitToBothSides) {
    Area("Area", {0, 0});
    auto* mover = Mover("Mover", {0, 0}, {0, 0});
    Steps(1);
    gContacts.clear();
    mover->gameObject()->SetActive(false);
    // Unlike a destroyed object, a deactivated one still hears its own Exit, and both messages
    // arrive during SetActive.
    EXPECT_EQ(gContacts, (std::vector<std::string>{"1 Area.Exit(Mover)", "1 Mover.Exit(Area)"}));
    Steps(2);
    EXPECT_EQ(gContacts.size(), 2u);
}

TEST_F(TriggerContactTest, ABodyLeavingTheSimulationExitsAtTheNextStep) {
    Area("Area", {0, 0});
    auto* mover = Mover("Mover", {0, 0}, {0, 0});
    Steps(1);
    gContacts.clear();
    mover->SetSimulated(false);
    Steps(1);
    // The prefix is 2: leaving the simulation is noticed by the next step, not inside SetSimulated
    // as with disabling a collider.
    EXPECT_EQ(gContacts, (std::vector<std::string>{"2 Area.Exit(Mover)", "2 Mover.Exit(Area)"}));
}

TEST_F(TriggerContactTest, ContactsOfOneStepComeInColliderCreationOrder) {
    // The names and positions run against the creation order on purpose: First is created last and
    // lies further left. The mover comes first of all, so it is told first in both pairs. The two
    // areas overlap as well but have no body, so they make no contact with each other.
    Mover("Mover", {0, 0}, {0, 0});
    Area("Second", {0.2f, 0});
    Area("First", {-0.2f, 0});
    Steps(1);
    EXPECT_EQ(gContacts, (std::vector<std::string>{"1 Mover.Enter(Second)", "1 Second.Enter(Mover)",
                                                   "1 Mover.Enter(First)", "1 First.Enter(Mover)"}));
}

TEST_F(TriggerContactTest, AChildColliderMovesWithItsBodyAndReportsToBoth) {
    Area("Area", {3, 0});
    auto* arrow = GameObject::Create("Arrow");
    arrow->AddComponent<ContactLog>();
    auto* rb = arrow->AddComponent<Rigidbody2D>();
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    // One unit per step: 8 * 0.125.
    rb->SetVelocity({8, 0});
    auto* tip = GameObject::Create("Tip", arrow);
    tip->transform()->SetLocalPosition({1, 0, 0});
    tip->AddComponent<ContactLog>();
    auto* tipCollider = tip->AddComponent<BoxCollider2D>();
    // The tip has no body of its own and finds the one on its parent.
    EXPECT_EQ(tipCollider->attachedRigidbody(), rb);
    Steps(1);  // arrow at 1, tip at 2: the tip's right edge touches the area's left edge
    // The arrow has no collider but owns the body, so it hears the contact too, after the tip. The
    // area is told once, about the tip.
    EXPECT_EQ(gContacts,
              (std::vector<std::string>{"1 Area.Enter(Tip)", "1 Tip.Enter(Area)", "1 Arrow.Enter(Area)"}));
}

TEST_F(TriggerContactTest, AColliderReparentedUnderAMovingBodyGoesAlong) {
    auto* arrow = Mover("Arrow", {0, 0}, {8, 0});
    auto* target = GameObject::Create("Target");
    target->transform()->SetPosition({3, 1, 0});
    auto* targetCollider = target->AddComponent<BoxCollider2D>();
    targetCollider->SetIsTrigger(true);
    // Moves the arrow to x = 1 while the target, still without a body, stays at x = 3.
    Steps(1);
    EXPECT_EQ(targetCollider->attachedRigidbody(), nullptr);
    engine::Vector3 world = target->transform()->position();
    target->SetParent(arrow->gameObject());
    // Writing the world position back puts the target at (3, 1) again, whatever changing the
    // parent did to it.
    target->transform()->SetPosition(world);
    // The collider takes on the new body right after the change of parent, before a step has run.
    EXPECT_EQ(targetCollider->attachedRigidbody(), arrow);
    Steps(2);
    // Two steps of one unit carry it from 3 to 5. The bounds start half a width further left, at
    // 4.5, which shows that the collider moved along with the transform.
    EXPECT_NEAR(target->transform()->position().x, 5.0f, 1e-5);
    EXPECT_NEAR(targetCollider->bounds().x, 4.5f, 1e-5);
    // Sharing the arrow's body, the two no longer count as a pair.
    EXPECT_FALSE(
        engine::Physics2D::IsTouching(*targetCollider, *arrow->gameObject()->GetComponent<BoxCollider2D>()));
}

}  // namespace

/*
 * Checks which collider pairs make a solid contact, where the contact point lies and which
 * messages both sides receive. Make builds an object with a BothLog and a collider, and AddBody
 * gives it a body when the case needs one. The logs append to one shared list, gHeard, so a test
 * can compare the messages of several objects in their exact order. Two tables cover shapes and
 * body types, and the remaining tests follow a contact through movement, a change to a trigger and
 * disabling.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/ICollisionReceiver2D.h"
#include "engine/physics2d/ITriggerReceiver2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::Collider2D;
using engine::Collision2D;
using engine::GameObject;
using engine::Rigidbody2D;
using engine::RigidbodyType2D;
using engine::Vector2;

// Shared by the logs of all objects, which keeps the order between receivers visible. SetUp
// empties it, and some tests clear it again to drop the Enter messages they are not about.
std::vector<std::string> gHeard;

std::string At(Vector2 p) {
    char text[48];
    // Two decimals hide small rounding differences, but the text is compared literally: a tiny
    // negative value would print as -0.00 and not match 0.00.
    std::snprintf(text, sizeof text, "(%.2f,%.2f)", p.x, p.y);
    return text;
}

// Hears both kinds of contact and records "<step> <own object>.<kind><event>(<other>)[@point]".
class BothLog : public engine::Component,
                public engine::ITriggerReceiver2D,
                public engine::ICollisionReceiver2D {
public:
    // Null until a collision message arrives, then points at lastCollision.
    const Collision2D* last = nullptr;
    // A copy, so a test can read the collision after the callback has returned.
    Collision2D lastCollision;

    void OnTriggerEnter2D(Collider2D& other) override { Trigger("Enter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Trigger("Stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Trigger("Exit", other); }
    void OnCollisionEnter2D(const Collision2D& c) override { Collision("Enter", c); }
    void OnCollisionStay2D(const Collision2D& c) override { Collision("Stay", c); }
    void OnCollisionExit2D(const Collision2D& c) override { Collision("Exit", c); }

private:
    void Trigger(const char* what, Collider2D& other) {
        gHeard.push_back(Prefix() + "Trigger" + what + "(" + other.gameObject()->name() + ")");
    }
    void Collision(const char* what, const Collision2D& c) {
        // A collision is described from the receiver's side: ownCollider belongs to this object
        // and collider to the other. A mismatch fails the running test but the message is still
        // recorded.
        EXPECT_EQ(c.ownCollider->gameObject(), gameObject());
        lastCollision = c;
        last = &lastCollision;
        gHeard.push_back(Prefix() + "Collision" + what + "(" + c.collider->gameObject()->name() + ")@" +
                         At(c.point));
    }
    std::string Prefix() const {
        // The cast truncates, so adding a half rounds to the nearest step. A quotient of 2.9999
        // becomes 3.4999 and yields 3, not 2.
        int step = static_cast<int>(engine::Time::fixedTime() / engine::Time::fixedDeltaTime() + 0.5);
        return std::to_string(step) + " " + gameObject()->name() + ".";
    }
};

// Describes a collider before its object exists, so that tables can hold it as plain data. Make
// turns it into an object.
struct Spec {
    bool circle = false;
    Vector2 position{};
    Vector2 size{1, 1};  // a circle's radius in x
};
Spec BoxAt(Vector2 p, Vector2 size = {1, 1}) {
    return {false, p, size};
}
Spec CircleAt(Vector2 p, float r) {
    return {true, p, {r, r}};
}

class SolidContactTest : public testing_support::WorldTest {
protected:
    static constexpr float kDt = 0.125f;  // exact in binary, so positions land on exact values
    void SetUp() override {
        WorldTest::SetUp();
        engine::Time::SetFixedDeltaTime(kDt);
        gHeard.clear();
    }
    void TearDown() override {
        // The step length is global, so it goes back to 0.02 for tests that do not set their own.
        engine::Time::SetFixedDeltaTime(0.02f);
        WorldTest::TearDown();
    }
    static void Steps(int n) { Frames(n, kDt); }

    // Creates the object without a body. A collider left that way is a fixed wall, and the caller
    // adds a body with AddBody if the object should move.
    static Collider2D* Make(const std::string& name, const Spec& s) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition({s.position.x, s.position.y, 0});
        go->AddComponent<BothLog>();
        if (s.circle) {
            auto* c = go->AddComponent<engine::CircleCollider2D>();
            c->SetRadius(s.size.x);
            return c;
        }
        auto* c = go->AddComponent<engine::BoxCollider2D>();
        c->SetSize(s.size);
        return c;
    }
    // Puts the body on the collider's own object. Gravity is switched off so that the given
    // velocity alone decides where the body is after a number of steps.
    static Rigidbody2D* AddBody(Collider2D* c, RigidbodyType2D type, Vector2 velocity = {}) {
        auto* rb = c->gameObject()->AddComponent<Rigidbody2D>();
        rb->SetBodyType(type);
        rb->SetGravityScale(0);
        rb->SetVelocity(velocity);
        return rb;
    }
};

// One pair of shapes with the expected outcome. The point is compared only when touching is true,
// so the rows for separate shapes leave it empty.
struct PairCase {
    const char* name;
    Spec wall, mover;
    bool touching;
    Vector2 point;
};

class SolidPairTest : public SolidContactTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(SolidPairTest, TouchingShapesEnterWithAPointOnBoth) {
    const auto& c = GetParam();
    auto* wall = Make("Wall", c.wall);
    auto* mover = Make("Mover", c.mover);
    // One dynamic body is enough for a solid pair, so the wall stays without one.
    AddBody(mover, RigidbodyType2D::Dynamic);
    Steps(1);
    EXPECT_EQ(engine::Physics2D::IsTouching(*wall, *mover), c.touching) << c.name;
    if (!c.touching) {
        // Shapes that are apart must also stay silent, not just report false from IsTouching.
        EXPECT_TRUE(gHeard.empty()) << c.name;
        return;
    }
    std::string at = At(c.point);
    // The wall was created first and hears first. Both sides are given the same point.
    EXPECT_EQ(gHeard, (std::vector<std::string>{"1 Wall.CollisionEnter(Mover)@" + at,
                                                "1 Mover.CollisionEnter(Wall)@" + at}))
        << c.name;
}

// In the touching rows the point is the spot of the wall nearest to the mover's centre: a mover at
// (0.8, 0.2) against a unit box gives (0.5, 0.2), and a centre inside the wall is itself the
// point. Sharing just an edge counts as touching. The corner row has overlapping bounding boxes,
// yet the circle's centre is about 0.57 from the corner at (0.5, 0.5), more than its radius of
// 0.5.
INSTANTIATE_TEST_SUITE_P(
    Table, SolidPairTest,
    ::testing::Values(
        PairCase{"boxes touching", BoxAt({0, 0}), BoxAt({1, 0}), true, {0.5f, 0}},
        PairCase{"boxes overlapping", BoxAt({0, 0}), BoxAt({0.8f, 0.2f}), true, {0.5f, 0.2f}},
        PairCase{"boxes apart", BoxAt({0, 0}), BoxAt({1.2f, 0}), false, {}},
        PairCase{"box nested in a box", BoxAt({0, 0}, {10, 10}), BoxAt({1, 1}), true, {1, 1}},
        PairCase{"box around a box", BoxAt({1, 1}), BoxAt({0, 0}, {10, 10}), true, {0.5f, 0.5f}},
        PairCase{"circle touching a box", BoxAt({0, 0}), CircleAt({1, 0}, 0.5f), true, {0.5f, 0}},
        PairCase{"circle off a box corner", BoxAt({0, 0}), CircleAt({0.9f, 0.9f}, 0.5f), false, {}},
        PairCase{"box overlapping a circle", CircleAt({0, 0}, 1), BoxAt({1.4f, 0}), true, {1, 0}},
        PairCase{"circle nested in a box", BoxAt({0, 0}, {10, 10}), CircleAt({2, 1}, 0.5f), true, {2, 1}},
        PairCase{"circles touching", CircleAt({0, 0}, 0.5f), CircleAt({1, 0}, 0.5f), true, {0.5f, 0}},
        PairCase{"circles overlapping", CircleAt({0, 0}, 0.5f), CircleAt({0, 0.6f}, 0.5f), true, {0, 0.5f}},
        PairCase{"circles apart", CircleAt({0, 0}, 0.5f), CircleAt({1.1f, 0}, 0.5f), false, {}},
        PairCase{
            "circle nested in a circle", CircleAt({0, 0}, 2), CircleAt({0.5f, 0}, 0.5f), true, {0.5f, 0}}));

struct BodyCase {
    const char* name;
    int bodyA, bodyB;  // -1 none, else a RigidbodyType2D
    bool sameBody;
    bool touching;
};

// Plain integers, so that a table row can also hold -1 for no body.
constexpr int kDyn = static_cast<int>(RigidbodyType2D::Dynamic);
constexpr int kKin = static_cast<int>(RigidbodyType2D::Kinematic);
constexpr int kSta = static_cast<int>(RigidbodyType2D::Static);

class SolidBodyRuleTest : public SolidContactTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(SolidBodyRuleTest, ASolidPairNeedsADynamicBody) {
    const auto& c = GetParam();
    auto* a = Make("A", BoxAt({0, 0}));
    // As a child without a body of its own, B belongs to A's body.
    auto* bObject = c.sameBody ? GameObject::Create("B", a->gameObject()) : GameObject::Create("B");
    // Both colliders sit at the origin and overlap, so the outcome depends on the bodies alone. B
    // needs no log because the test asks IsTouching directly.
    auto* b = bObject->AddComponent<engine::CircleCollider2D>();
    if (c.bodyA >= 0) AddBody(a, static_cast<RigidbodyType2D>(c.bodyA));
    if (c.bodyB >= 0) AddBody(b, static_cast<RigidbodyType2D>(c.bodyB));
    Steps(1);
    EXPECT_EQ(engine::Physics2D::IsTouching(*a, *b), c.touching) << c.name;
}

// A solid pair needs at least one dynamic body and two colliders that do not share a body. The
// kinematic and static rows fail the first condition, the last row the second.
INSTANTIATE_TEST_SUITE_P(Table, SolidBodyRuleTest,
                         ::testing::Values(BodyCase{"static collider and dynamic body", -1, kDyn, false,
                                                    true},
                                           BodyCase{"two dynamic bodies", kDyn, kDyn, false, true},
                                           BodyCase{"dynamic and kinematic", kKin, kDyn, false, true},
                                           BodyCase{"kinematic only", kKin, -1, false, false},
                                           BodyCase{"two kinematic bodies", kKin, kKin, false, false},
                                           BodyCase{"static bodies", kSta, kSta, false, false},
                                           BodyCase{"one dynamic body for both", kDyn, -1, true, false}));

TEST_F(SolidContactTest, EnterStayAndExitReachBothSidesAndNeverTheTriggerReceivers) {
    auto* wall = Make("Wall", BoxAt({0, 0}));
    auto* mover = Make("Mover", BoxAt({-2, 0}));
    auto* body = AddBody(mover, RigidbodyType2D::Dynamic, {4, 0});  // half a unit per step
    // After step k the mover is at x = -2 + 0.5k. It reaches the wall at step 2, leaves its far
    // edge at step 6 and is clear at step 7; step 8 adds nothing. The mover passes straight
    // through, so these steps report the contact without pushing the body back or slowing it.
    Steps(8);
    EXPECT_EQ(gHeard,
              (std::vector<std::string>{"2 Wall.CollisionEnter(Mover)@(-0.50,0.00)",  // touching at x = -1
                                        "2 Mover.CollisionEnter(Wall)@(-0.50,0.00)",  //
                                        "3 Wall.CollisionStay(Mover)@(-0.50,0.00)",   //
                                        "3 Mover.CollisionStay(Wall)@(-0.50,0.00)",   //
                                        "4 Wall.CollisionStay(Mover)@(0.00,0.00)",    // one on the other
                                        "4 Mover.CollisionStay(Wall)@(0.00,0.00)",    //
                                        "5 Wall.CollisionStay(Mover)@(0.50,0.00)",    //
                                        "5 Mover.CollisionStay(Wall)@(0.50,0.00)",    //
                                        "6 Wall.CollisionStay(Mover)@(0.50,0.00)",    // touching at x = 1
                                        "6 Mover.CollisionStay(Wall)@(0.50,0.00)",    //
                                        "7 Wall.CollisionExit(Mover)@(0.50,0.00)",  // where they last touched
                                        "7 Mover.CollisionExit(Wall)@(0.50,0.00)"}));
    // Each side is told of the other's body: the wall has none.
    const Collision2D* seenByWall = wall->gameObject()->GetComponent<BothLog>()->last;
    // By now both logs hold the Exit collision, the last one they received.
    const Collision2D* seenByMover = mover->gameObject()->GetComponent<BothLog>()->last;
    // Stops the test here if a side heard no collision, since the next lines dereference both
    // pointers.
    ASSERT_TRUE(seenByWall && seenByMover);
    EXPECT_EQ(seenByWall->rigidbody, body);
    EXPECT_EQ(seenByMover->rigidbody, nullptr);
    EXPECT_EQ(engine::Physics2D::contactCount(), 0);
}

TEST_F(SolidContactTest, ATriggerPairReachesOnlyTheTriggerReceivers) {
    auto* wall = Make("Wall", BoxAt({0, 0}));
    // One trigger flag is enough to turn the whole pair into a trigger contact, even though the
    // mover is solid.
    wall->SetIsTrigger(true);
    AddBody(Make("Mover", BoxAt({0.5f, 0})), RigidbodyType2D::Dynamic);
    Steps(1);
    EXPECT_EQ(gHeard, (std::vector<std::string>{"1 Wall.TriggerEnter(Mover)", "1 Mover.TriggerEnter(Wall)"}));
}

TEST_F(SolidContactTest, SwitchingToATriggerEndsTheSolidContactAndStartsATriggerOne) {
    auto* wall = Make("Wall", BoxAt({0, 0}));
    AddBody(Make("Mover", BoxAt({0.5f, 0})), RigidbodyType2D::Dynamic);
    Steps(1);
    gHeard.clear();
    wall->SetIsTrigger(true);
    Steps(1);
    // The change is noticed at the next step, hence the prefix 2. The old contact is closed on
    // both sides, with its last solid point, before the new one opens.
    EXPECT_EQ(gHeard, (std::vector<std::string>{"2 Wall.CollisionExit(Mover)@(0.50,0.00)",
                                                "2 Mover.CollisionExit(Wall)@(0.50,0.00)",
                                                "2 Wall.TriggerEnter(Mover)", "2 Mover.TriggerEnter(Wall)"}));
}

TEST_F(SolidContactTest, DisablingAColliderWhileTouchingSendsTheCollisionExitAtOnce) {
    auto* wall = Make("Wall", BoxAt({0, 0}));
    AddBody(Make("Mover", BoxAt({0.5f, 0})), RigidbodyType2D::Dynamic);
    Steps(1);
    gHeard.clear();
    wall->SetEnabled(false);
    // The messages arrive during SetEnabled itself, without a step in between, so the prefix is
    // still 1.
    EXPECT_EQ(gHeard, (std::vector<std::string>{"1 Wall.CollisionExit(Mover)@(0.50,0.00)",
                                                "1 Mover.CollisionExit(Wall)@(0.50,0.00)"}));
    Steps(1);
    // The following step must neither repeat the Exit nor enter again.
    EXPECT_EQ(gHeard.size(), 2u);
}

}  // namespace

/*
 * Runs rigid bodies through fixed steps and compares their position, speed and rotation with
 * values worked out by hand. A test creates its bodies with Body, configures them, advances time
 * with Steps and then reads the results back. SetUp fixes the step length before a body exists,
 * and the expected values use the same constant. Gravity is global state, so TearDown puts it back
 * for whatever test runs next.
 */
#include <gtest/gtest.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::ForceMode2D;
using engine::GameObject;
using engine::Rigidbody2D;
using engine::RigidbodyType2D;

class Rigidbody2DTest : public testing_support::WorldTest {
protected:
    static constexpr float kDt = 0.02f;
    void SetUp() override {
        WorldTest::SetUp();
        engine::Time::SetFixedDeltaTime(kDt);
    }
    void TearDown() override {
        engine::Physics2D::SetGravity({0, -9.81f});
        WorldTest::TearDown();
    }
    static Rigidbody2D* Body(const char* name, GameObject* parent = nullptr) {
        return GameObject::Create(name, parent)->AddComponent<Rigidbody2D>();
    }
    // The frame time equals the fixed step, so n frames carry n physics steps.
    static void Steps(int n) { Frames(n, kDt); }
};

TEST_F(Rigidbody2DTest, VelocityAndGravityIntegrateVelocityFirst) {
    auto* rb = Body("Ball");
    rb->SetVelocity({2, 0});
    const int n = 50;
    Steps(n);
    // Semi-implicit Euler: y = g dt^2 n (n + 1) / 2.
    EXPECT_NEAR(rb->position().x, 2 * kDt * n, 1e-4);
    // With n = 50 the sum is 1275 and the fall 5.003. Moving before accelerating would sum to 1225
    // and give 4.807, far outside the tolerance.
    EXPECT_NEAR(rb->position().y, -9.81f * kDt * kDt * n * (n + 1) / 2, 1e-3);
    EXPECT_NEAR(rb->velocity().y, -9.81f * kDt * n, 1e-3);
}

TEST_F(Rigidbody2DTest, GravityScaleAndGlobalGravityScaleTheFall) {
    engine::Physics2D::SetGravity({0, -10});
    auto* half = Body("Half");
    half->SetGravityScale(0.5f);
    auto* none = Body("None");
    none->SetGravityScale(0);
    Steps(10);
    EXPECT_NEAR(half->velocity().y, -5 * kDt * 10, 1e-4);
    EXPECT_FLOAT_EQ(none->position().y, 0);
}

TEST_F(Rigidbody2DTest, AForceActsForOneStepAndAnImpulseAtOnce) {
    auto* pushed = Body("Pushed");
    pushed->SetGravityScale(0);
    pushed->SetMass(2);
    pushed->AddForce({10, 0});
    Steps(3);
    // 10 / 2 * 0.02 = 0.1. A force that stayed on for the three steps would give 0.3.
    EXPECT_NEAR(pushed->velocity().x, 10 / 2.0f * kDt, 1e-6);

    auto* kicked = Body("Kicked");
    kicked->SetGravityScale(0);
    kicked->SetMass(2);
    kicked->AddForce({10, 0}, ForceMode2D::Impulse);
    // Read before a step runs: the impulse changes the speed inside the call, by 10 / 2.
    EXPECT_FLOAT_EQ(kicked->velocity().x, 5);
    Steps(1);
    EXPECT_NEAR(kicked->position().x, 5 * kDt, 1e-6);
}

TEST_F(Rigidbody2DTest, DragSlowsTheBodyEachStep) {
    auto* rb = Body("Cloud");
    rb->SetGravityScale(0);
    rb->SetDrag(1);
    rb->SetVelocity({10, 0});
    Steps(1);
    // Drag divides the speed: 10 / 1.02 = 9.80392. Multiplying by 1 - 0.02 would give 9.8 and fail
    // this tolerance.
    EXPECT_NEAR(rb->velocity().x, 10 / (1 + kDt), 1e-5);
}

TEST_F(Rigidbody2DTest, TorqueTurnsTheBody) {
    auto* rb = Body("Wheel");
    rb->SetGravityScale(0);
    rb->SetAngularDrag(0);
    rb->AddTorque(1);
    Steps(1);
    // Torque works in radians while speed and rotation are read in degrees, hence the factor. One
    // step gives about 1.146 degrees per second.
    float w = 57.29578f * kDt;
    EXPECT_NEAR(rb->angularVelocity(), w, 1e-4);
    EXPECT_NEAR(rb->rotation(), w * kDt, 1e-5);
    rb->SetAngularVelocity(90);
    Steps(1);
    EXPECT_NEAR(rb->transform()->eulerZ(), w * kDt + 90 * kDt, 1e-4);
}

TEST_F(Rigidbody2DTest, KinematicBodiesIgnoreGravityAndForcesStaticOnesStay) {
    auto* k = Body("Kinematic");
    k->SetBodyType(RigidbodyType2D::Kinematic);
    k->SetVelocity({1, 0});
    k->AddForce({100, 100}, ForceMode2D::Impulse);
    auto* s = Body("Static");
    s->SetVelocity({1, 1});
    s->SetBodyType(RigidbodyType2D::Static);
    // The velocity is set both before and after the switch to Static, so neither order may move
    // the body.
    s->SetVelocity({1, 1});
    Steps(10);
    EXPECT_NEAR(k->position().x, 10 * kDt, 1e-5);
    EXPECT_FLOAT_EQ(k->position().y, 0);
    EXPECT_FLOAT_EQ(s->position().x, 0);
    EXPECT_FLOAT_EQ(s->position().y, 0);
}

TEST_F(Rigidbody2DTest, ABodyThatIsNotSimulatedOrIsInactiveStays) {
    auto* off = Body("Off");
    off->SetSimulated(false);
    auto* hidden = Body("Hidden");
    hidden->gameObject()->SetActive(false);
    // Gravity is left on, so a body still taking part would have fallen by now.
    Steps(5);
    EXPECT_FLOAT_EQ(off->position().y, 0);
    EXPECT_FLOAT_EQ(hidden->position().y, 0);
}

TEST_F(Rigidbody2DTest, AChildBodyMovesWithItsParentAndByItself) {
    auto* parent = Body("Parent");
    parent->SetBodyType(RigidbodyType2D::Kinematic);
    parent->SetVelocity({1, 0});
    auto* child = Body("Child", parent->gameObject());
    child->SetGravityScale(0);
    child->SetVelocity({0, 1});
    child->transform()->SetLocalPosition({0, 2, 0});
    Steps(10);
    // The parent carries the child 0.2 along x while its own velocity adds 0.2 along y, ending at
    // (0.2, 2.2).
    EXPECT_NEAR(child->position().x, 10 * kDt, 1e-5);
    EXPECT_NEAR(child->position().y, 2 + 10 * kDt, 1e-5);
}

TEST_F(Rigidbody2DTest, ABodyMovedByHandGoesOnFromWhereItWasPut) {
    auto* rb = Body("Ball");
    rb->SetGravityScale(0);
    rb->SetVelocity({1, 0});
    Steps(5);
    rb->transform()->SetPosition({10, 10, 3});
    Steps(1);
    EXPECT_NEAR(rb->position().x, 10 + kDt, 1e-5);
    EXPECT_FLOAT_EQ(rb->position().y, 10);
    // The step moves the body in x and y and must leave the depth set by hand alone.
    EXPECT_FLOAT_EQ(rb->transform()->position().z, 3);
}

TEST_F(Rigidbody2DTest, ForcesAddedInFixedUpdateActInTheSameStep) {
    class Thruster : public engine::Component {
    public:
        Rigidbody2D* rb = nullptr;

    protected:
        void FixedUpdate() override { rb->AddForce({1, 0}); }
    };
    auto* rb = Body("Rocket");
    rb->SetGravityScale(0);
    auto* t = rb->gameObject()->AddComponent<Thruster>();
    // Must be set before the first FixedUpdate, which uses the pointer unchecked.
    t->rb = rb;
    Steps(1);  // Start runs after the first fixed step, so the thruster joins from the second
    Steps(2);
    EXPECT_NEAR(rb->velocity().x, 2 * kDt, 1e-6);
}

}  // namespace

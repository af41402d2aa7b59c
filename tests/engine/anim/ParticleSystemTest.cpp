/*
 * Steps particle systems through fixed frames and checks their clock, their play, pause and stop
 * states, and how many particles they hold. Settings mostly go in while the object is inactive,
 * because waking it starts playback. Each test then advances time with Frames(count, seconds) and
 * compares the clock or particle count with the product of the two. The emission tests build on
 * the playback fixture and use emitters whose particles stand still and outlive the run unless a
 * test changes that.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/IParticleSystemStoppedReceiver.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/io/Random.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::ParticleSystemStopAction;

// Sits on the same object as the particle system and counts the callbacks, so a test can tell one
// call from none or from a repeat.
class StopSpy : public engine::Component, public engine::IParticleSystemStoppedReceiver {
public:
    int stops = 0;
    void OnParticleSystemStopped() override { ++stops; }
};

class ParticleSystemTest : public testing_support::WorldTest {
protected:
    // A one-shot effect: added to an inactive object so its settings are in place before it wakes.
    ParticleSystem* OneShot(GameObject* go, float duration, ParticleSystemStopAction action) {
        go->SetActive(false);
        auto* p = go->AddComponent<ParticleSystem>();
        p->SetDuration(duration);
        p->SetLoop(false);
        p->SetStopAction(action);
        go->SetActive(true);
        return p;
    }
};

TEST_F(ParticleSystemTest, ANonLoopingSystemPlaysForItsDurationThenStops) {
    auto* p = OneShot(GameObject::Create("Hit"), 1.0f, ParticleSystemStopAction::None);
    EXPECT_TRUE(p->isPlaying());
    // Nine steps of 0.1 leave the clock at 0.9, short of the 1.0 duration; the tenth step reaches
    // it and stops the system.
    Frames(9, 0.1);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_NEAR(p->time(), 0.9f, 1e-5);
    Frames(1, 0.1);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_TRUE(p->isStopped());
    // Play after a finished run starts again from zero instead of carrying on from the end.
    p->Play();
    EXPECT_TRUE(p->isPlaying());
    EXPECT_FLOAT_EQ(p->time(), 0.0f);
}

TEST_F(ParticleSystemTest, ALoopingSystemKeepsPlayingAndWrapsItsTime) {
    auto* p = GameObject::Create("Smoke")->AddComponent<ParticleSystem>();
    p->SetDuration(1.0f);
    // Loop is not set here, so the test relies on looping being the default. 25 steps of 0.1 make
    // 2.5 seconds: two whole cycles of 1.0 and 0.5 into the third.
    Frames(25, 0.1);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_NEAR(p->time(), 0.5f, 1e-4);
}

TEST_F(ParticleSystemTest, PauseHoldsTheClockAndPlayResumesIt) {
    auto* p = OneShot(GameObject::Create("Hit"), 1.0f, ParticleSystemStopAction::None);
    Frames(3, 0.1);
    p->Pause();
    // These two seconds are twice the duration, so a clock that leaked time during the pause would
    // have ended the effect.
    Frames(20, 0.1);
    EXPECT_TRUE(p->isPaused());
    EXPECT_NEAR(p->time(), 0.3f, 1e-5);
    // Unlike Play after a stop, Play after a pause keeps the clock: 0.3 plus one frame gives 0.4.
    p->Play();
    Frames(1, 0.1);
    EXPECT_NEAR(p->time(), 0.4f, 1e-5);
}

TEST_F(ParticleSystemTest, WithoutPlayOnAwakeNothingPlaysUntilAsked) {
    auto* go = GameObject::Create("Spark");
    go->SetActive(false);
    auto* p = go->AddComponent<ParticleSystem>();
    // This has to come before the object is activated, since activation is the moment that would
    // start playback.
    p->SetPlayOnAwake(false);
    go->SetActive(true);
    Frames(2, 0.1);
    EXPECT_FALSE(p->isPlaying());
    p->Play();
    EXPECT_TRUE(p->isPlaying());
}

TEST_F(ParticleSystemTest, StopWithChildrenStopsTheWholeEffect) {
    auto* root = GameObject::Create("Fx");
    auto* a = root->AddComponent<ParticleSystem>();
    auto* b = GameObject::Create("Child", root)->AddComponent<ParticleSystem>();
    // Passing false limits the stop to this system. Without an argument, Stop and Play also reach
    // systems on child objects, as the rest of the test shows.
    a->Stop(false);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_TRUE(b->isPlaying());
    a->Play();
    a->Stop();
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FALSE(b->isPlaying());
    a->Play();
    EXPECT_TRUE(b->isPlaying());
}

TEST_F(ParticleSystemTest, StopActionsRunWhenTheEffectEnds) {
    auto* disabled = GameObject::Create("Disable");
    OneShot(disabled, 0.5f, ParticleSystemStopAction::Disable);
    auto* destroyed = GameObject::Create("Destroy");
    OneShot(destroyed, 0.5f, ParticleSystemStopAction::Destroy);
    // The Ref turns false once the object is destroyed, so the outcome can be checked without
    // touching the raw pointer, which dangles by then.
    engine::Ref<GameObject> destroyedRef(destroyed);
    auto* called = GameObject::Create("Callback");
    auto* spy = called->AddComponent<StopSpy>();
    OneShot(called, 0.5f, ParticleSystemStopAction::Callback);
    // Four frames reach 0.4 of the 0.5 duration, so no action may have run yet. The fifth frame
    // ends all three effects, and their actions have taken effect by the end of it.
    Frames(4, 0.1);
    EXPECT_TRUE(disabled->activeSelf());
    EXPECT_EQ(spy->stops, 0);
    Frames(1, 0.1);
    EXPECT_FALSE(disabled->activeSelf());
    EXPECT_FALSE(destroyedRef);
    EXPECT_EQ(spy->stops, 1);
    // Another half second passes to show that an ended effect does not report its stop again.
    Frames(5, 0.1);
    EXPECT_EQ(spy->stops, 1);
}

TEST_F(ParticleSystemTest, AnExplicitStopRunsTheStopActionToo) {
    auto* go = GameObject::Create("Callback");
    auto* spy = go->AddComponent<StopSpy>();
    auto* p = OneShot(go, 5.0f, ParticleSystemStopAction::Callback);
    p->Stop();
    // The second Stop finds nothing playing and must not call back again. No frame runs in
    // between, so the callback has to happen inside Stop itself.
    p->Stop();
    EXPECT_EQ(spy->stops, 1);
}

TEST_F(ParticleSystemTest, ShowingTheObjectAgainRestartsTheEffect) {
    auto* go = GameObject::Create("Hit");
    auto* p = OneShot(go, 1.0f, ParticleSystemStopAction::None);
    Frames(15, 0.1);
    // An assertion, because the restart below would prove nothing if the effect were still in its
    // first run.
    ASSERT_FALSE(p->isPlaying());
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_FLOAT_EQ(p->time(), 0.0f);
}

// A quiet emitter: settings in place before it wakes, no steady rate unless asked.
class ParticleEmissionTest : public ParticleSystemTest {
protected:
    // The rate is in particles per second and a burst is a time and a count. The fixed lifetime of
    // 10 seconds outlasts the counting tests, so the particle count equals the number born.
    // Particles first appear in the next frame, so a test can still change settings after this
    // returns, provided it does so before running frames.
    ParticleSystem* Emitter(float rate, std::vector<engine::ParticleBurst> bursts = {}, float duration = 2) {
        auto* go = GameObject::Create("Fx");
        go->SetActive(false);
        auto* p = go->AddComponent<ParticleSystem>();
        p->SetDuration(duration);
        p->SetRateOverTime(rate);
        p->SetBursts(std::move(bursts));
        p->SetStartLifetime({10, 10});
        p->SetStartSpeed({0, 0});
        go->SetActive(true);
        return p;
    }
};

TEST_F(ParticleEmissionTest, TheRateAndTheBurstsSetHowManyParticlesAreBorn) {
    struct Case {
        const char* what;
        float rate;
        std::vector<engine::ParticleBurst> bursts;
        int frames;
        int want;
    };
    // Worked numbers: four frames reach 0.4 and miss the burst at 0.5, while six pass it. 45
    // frames are 4.5 seconds, and with a duration of 2 the cycles begin at 0, 2 and 4, so a burst
    // of 3 gives 9. Ten a second for 0.5 seconds gives 5, and the burst of 5 makes 10.
    const Case cases[] = {
        {"ten a second for a second", 10, {}, 10, 10},      {"a burst at the start", 0, {{0, 25}}, 1, 25},
        {"a burst not reached yet", 0, {{0.5f, 7}}, 4, 0},  {"a burst once reached", 0, {{0.5f, 7}}, 6, 7},
        {"a looping burst each cycle", 0, {{0, 3}}, 45, 9}, {"rate and burst together", 10, {{0, 5}}, 5, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* p = Emitter(c.rate, c.bursts);
        Frames(c.frames, 0.1);
        EXPECT_EQ(p->particleCount(), c.want);
        GameObject::Destroy(p->gameObject());
    }
}

TEST_F(ParticleEmissionTest, ParticlesLiveTheirLifetimeAndNeverPassTheCap) {
    auto* p = Emitter(0, {{0, 50}});
    p->SetStartLifetime({0.35f, 0.35f});  // aged from the frame after its birth
    // The first frame is spent on birth, so after four frames the particles are 0.3 old, under
    // 0.35. The fifth makes them 0.4 and the whole burst goes at once.
    Frames(4, 0.1);
    EXPECT_EQ(p->particleCount(), 50);
    Frames(1, 0.1);
    EXPECT_EQ(p->particleCount(), 0);

    auto* capped = Emitter(1000);
    capped->SetMaxParticles(30);
    // Half a second at this rate would bring 500 particles; the cap holds the count at 30.
    Frames(5, 0.1);
    EXPECT_EQ(capped->particleCount(), 30);
}

TEST_F(ParticleEmissionTest, StopEndsEmissionAndClearRemovesWhatIsLeft) {
    auto* p = Emitter(20);
    Frames(5, 0.1);
    int born = p->particleCount();
    ASSERT_GT(born, 0);
    // A plain Stop ends emission but leaves living particles alone. With 10 seconds to live none
    // expires in the next five frames, so an equal count means no births.
    p->Stop();
    Frames(5, 0.1);
    EXPECT_EQ(p->particleCount(), born);  // they live on, no new ones
    p->Play();
    Frames(1, 0.1);
    EXPECT_GT(p->particleCount(), born);
    p->Clear();
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_TRUE(p->isPlaying());
    // Lets the rate bring new particles after the Clear, so the stop below has something to
    // remove; its second argument asks for that removal.
    Frames(2, 0.1);
    p->Stop(true, true);
    EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(ParticleEmissionTest, SpeedGravityAndSizeAndColourOverLife) {
    auto* p = Emitter(0, {{0, 1}});
    p->SetStartSpeed({10, 10});
    p->SetStartSize({4, 4});
    p->SetGravityModifier(1);
    Frames(1, 0.1);
    ASSERT_EQ(p->particleCount(), 1);
    // Copied by value, because later frames change the live particle and the comparison needs its
    // velocity at birth.
    const engine::Particle first = p->particles()[0];
    EXPECT_NEAR(first.velocity.Magnitude(), 10, 1e-3);
    // Ten frames make one second, so the change in velocity equals the acceleration itself.
    Frames(10, 0.1);
    const engine::Particle later = p->particles()[0];
    // Gravity pulls it down at 9.81 units/s^2 whatever its flight direction.
    EXPECT_NEAR(later.velocity.y - first.velocity.y, -9.81f, 1e-3);
    EXPECT_NEAR(later.velocity.x, first.velocity.x, 1e-4);
    EXPECT_FLOAT_EQ(later.size, 4);

    engine::LifeKeys<float> size;
    size.keys = {{0, 1}, {1, 0}};
    // Values between keys are interpolated: a quarter of the way from 1 to 0 is 0.75. Past the
    // last key its value holds, so 2 gives 0. The second argument is the fallback returned when
    // there are no keys.
    EXPECT_FLOAT_EQ(size.Evaluate(0.25f, 1), 0.75f);
    EXPECT_FLOAT_EQ(size.Evaluate(2, 1), 0);
    engine::LifeKeys<engine::Color> fade;
    fade.keys = {{0, {1, 1, 1, 1}}, {0.5f, {1, 0, 0, 1}}, {1, {1, 0, 0, 0}}};
    // 0.75 lies halfway between the keys at 0.5 and 1, so alpha is halfway from 1 to 0 while the
    // red stays put.
    EXPECT_EQ(fade.Evaluate(0.75f, engine::Color::White()), (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(engine::LifeKeys<float>{}.Evaluate(0.5f, 1), 1);
}

TEST_F(ParticleEmissionTest, WorldSpaceParticlesStayBehindAMovingEmitterLocalOnesFollowIt) {
    auto* local = Emitter(0, {{0, 1}});
    auto* world = Emitter(0, {{0, 1}});
    world->SetSimulationSpace(engine::ParticleSystemSimulationSpace::World);
    Frames(1, 0.1);
    // Both emitters move after their particle is born. Each position still reads 0, but the local
    // one is relative to the object and so travels with it, while the world one stays at the
    // origin.
    local->transform()->SetPosition({100, 0, 0});
    world->transform()->SetPosition({100, 0, 0});
    Frames(1, 0.1);
    EXPECT_NEAR(local->particles()[0].position.x, 0, 1e-3);  // in the object's own space
    EXPECT_NEAR(world->particles()[0].position.x, 0, 1e-3);  // where it was born in the world
    EXPECT_NEAR(world->transform()->InverseTransformPoint({0, 0, 0}).x, -100, 1e-3);
}

TEST_F(ParticleEmissionTest, TheSameSeedBringsTheSameParticles) {
    auto run = [&] {
        // Each run reseeds the shared generator first. The wide ranges below make the particles
        // depend on the numbers drawn, so a change in the order of draws would show up.
        engine::Random::InitState(77);
        auto* p = Emitter(30, {{0, 10}});
        p->SetStartSpeed({5, 50});
        p->SetStartLifetime({1, 3});
        p->SetStartSize({2, 9});
        p->SetShapeRadius(40);
        Frames(12, 0.05);
        std::vector<float> out;
        for (const auto& q : p->particles())
            out.insert(out.end(), {q.position.x, q.position.y, q.size, q.lifetime});
        // A surviving emitter could go on drawing from the shared generator during the next run
        // and shift its sequence.
        GameObject::Destroy(p->gameObject());
        return out;
    };
    std::vector<float> a = run();
    // Four floats are stored per particle, so more than 40 means more than the ten of the burst:
    // the steady rate contributed as well.
    EXPECT_GT(a.size(), 40u);
    EXPECT_EQ(a, run());
}

}  // namespace

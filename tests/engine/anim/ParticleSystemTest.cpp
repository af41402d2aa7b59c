#include <gtest/gtest.h>

#include "engine/anim/IParticleSystemStoppedReceiver.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::ParticleSystemStopAction;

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
    Frames(9, 0.1);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_NEAR(p->time(), 0.9f, 1e-5);
    Frames(1, 0.1);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_TRUE(p->isStopped());
    p->Play();
    EXPECT_TRUE(p->isPlaying());
    EXPECT_FLOAT_EQ(p->time(), 0.0f);
}

TEST_F(ParticleSystemTest, ALoopingSystemKeepsPlayingAndWrapsItsTime) {
    auto* p = GameObject::Create("Smoke")->AddComponent<ParticleSystem>();
    p->SetDuration(1.0f);
    Frames(25, 0.1);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_NEAR(p->time(), 0.5f, 1e-4);
}

TEST_F(ParticleSystemTest, PauseHoldsTheClockAndPlayResumesIt) {
    auto* p = OneShot(GameObject::Create("Hit"), 1.0f, ParticleSystemStopAction::None);
    Frames(3, 0.1);
    p->Pause();
    Frames(20, 0.1);
    EXPECT_TRUE(p->isPaused());
    EXPECT_NEAR(p->time(), 0.3f, 1e-5);
    p->Play();
    Frames(1, 0.1);
    EXPECT_NEAR(p->time(), 0.4f, 1e-5);
}

TEST_F(ParticleSystemTest, WithoutPlayOnAwakeNothingPlaysUntilAsked) {
    auto* go = GameObject::Create("Spark");
    go->SetActive(false);
    auto* p = go->AddComponent<ParticleSystem>();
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
    engine::Ref<GameObject> destroyedRef(destroyed);
    auto* called = GameObject::Create("Callback");
    auto* spy = called->AddComponent<StopSpy>();
    OneShot(called, 0.5f, ParticleSystemStopAction::Callback);
    Frames(4, 0.1);
    EXPECT_TRUE(disabled->activeSelf());
    EXPECT_EQ(spy->stops, 0);
    Frames(1, 0.1);
    EXPECT_FALSE(disabled->activeSelf());
    EXPECT_FALSE(destroyedRef);
    EXPECT_EQ(spy->stops, 1);
    Frames(5, 0.1);
    EXPECT_EQ(spy->stops, 1);
}

TEST_F(ParticleSystemTest, AnExplicitStopRunsTheStopActionToo) {
    auto* go = GameObject::Create("Callback");
    auto* spy = go->AddComponent<StopSpy>();
    auto* p = OneShot(go, 5.0f, ParticleSystemStopAction::Callback);
    p->Stop();
    p->Stop();
    EXPECT_EQ(spy->stops, 1);
}

TEST_F(ParticleSystemTest, ShowingTheObjectAgainRestartsTheEffect) {
    auto* go = GameObject::Create("Hit");
    auto* p = OneShot(go, 1.0f, ParticleSystemStopAction::None);
    Frames(15, 0.1);
    ASSERT_FALSE(p->isPlaying());
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_FLOAT_EQ(p->time(), 0.0f);
}

}  // namespace

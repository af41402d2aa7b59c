/*
 * Checks the pool of deactivated game objects, which is grouped by object name. Store switches an
 * object off and adds it to the list for its name unless it is already there; ClearPool empties
 * the lists without destroying the objects. The pool is static, so state would otherwise pass from
 * one test to the next.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/resources/PoolMgr.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::GameObject;
using Halvoran::PoolMgr;

class PoolMgrTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        PoolMgr::ClearPool();
    }
    void TearDown() override {
        // Cleared before the world goes down, so no entries for this test's objects remain in the
        // pool during or after the teardown.
        PoolMgr::ClearPool();
        WorldTest::TearDown();
    }
};

TEST_F(PoolMgrTest, StoringTheSameObjectTwiceKeepsItOnceAndDeactivatesItEachTime) {
    GameObject* go = GameObject::Create("Cloud");
    PoolMgr::Store(go);
    EXPECT_FALSE(go->activeSelf());
    // Switched on again so that the next check proves the second Store deactivates it, even though
    // the object is already listed.
    go->SetActive(true);
    PoolMgr::Store(go);
    EXPECT_FALSE(go->activeSelf());
    ASSERT_EQ(PoolMgr::pool["Cloud"].size(), 1u);
    EXPECT_EQ(PoolMgr::pool["Cloud"][0].Get(), go);
}

TEST_F(PoolMgrTest, ObjectsOfOneNameShareAList) {
    GameObject* a = GameObject::Create("Bolt");
    GameObject* b = GameObject::Create("Bolt");
    GameObject* c = GameObject::Create("Ball");
    PoolMgr::Store(a);
    PoolMgr::Store(b);
    PoolMgr::Store(c);
    ASSERT_EQ(PoolMgr::pool["Bolt"].size(), 2u);
    // Objects stay in the order they were stored.
    EXPECT_EQ(PoolMgr::pool["Bolt"][0].Get(), a);
    EXPECT_EQ(PoolMgr::pool["Bolt"][1].Get(), b);
    EXPECT_EQ(PoolMgr::pool["Ball"].size(), 1u);
}

TEST_F(PoolMgrTest, ClearPoolForgetsButDoesNotDestroy) {
    GameObject* go = GameObject::Create("Chain");
    PoolMgr::Store(go);
    PoolMgr::ClearPool();
    EXPECT_TRUE(PoolMgr::pool.empty());
    EXPECT_FALSE(go->IsDestroyed());
}

TEST_F(PoolMgrTest, NullIsIgnored) {
    PoolMgr::Store(nullptr);
    EXPECT_TRUE(PoolMgr::pool.empty());
}

}  // namespace

/*
 * Tests the two ways the object pool is used. In generator mode, Get takes a returned object or
 * makes a new one, and Return hands it back, also from several threads. In index mode, Create
 * walks through the pool's objects in order and ResetAll starts that walk again. Counters in the
 * generator and in the pooled objects show when something was made, initialised or reset.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "framework/resources/ObjectPool.h"

namespace {

using Halvoran::ObjectPool;

// The counters belong to the object, so a test can tell how often the pool's actions ran on that
// one instance.
struct Para {
    int value = 0;
    int resets = 0;
    int firstInits = 0;
};

TEST(ObjectPoolTest, GeneratorRunsOnlyWhenThePoolIsEmpty) {
    int made = 0;
    ObjectPool<Para> pool([&] {
        ++made;
        return std::make_shared<Para>();
    });
    auto a = pool.Get();
    EXPECT_EQ(made, 1);
    pool.Return(a);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(made, 1);
    // The first object was taken again and is still out, so the pool is empty and the generator
    // has to run a second time.
    auto b = pool.Get();
    EXPECT_EQ(made, 2);
    EXPECT_NE(b, a);
}

TEST(ObjectPoolTest, AnEmptyGeneratorIsRejected) {
    try {
        ObjectPool<Para> pool(std::function<std::shared_ptr<Para>()>{});
        FAIL() << "expected an exception";
    } catch (const std::invalid_argument& e) {
        // The message must name the offending parameter, not merely have the right exception type.
        EXPECT_NE(std::string(e.what()).find("objectGenerator"), std::string::npos);
    }
}

TEST(ObjectPoolTest, GetAndReturnFromSeveralThreadsLoseNothing) {
    std::atomic<int> made{0};
    ObjectPool<Para> pool([&] {
        ++made;
        return std::make_shared<Para>();
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            // Each thread gives its object back before taking another, so four threads hold at
            // most four at once, however the 4000 rounds interleave.
            for (int i = 0; i < 1000; ++i) pool.Return(pool.Get());
        });
    for (auto& t : threads) t.join();
    const int before = made.load();
    EXPECT_LE(before, 4);  // at most one object per thread was ever out at once
    std::vector<std::shared_ptr<Para>> out;
    for (int i = 0; i < before; ++i) out.push_back(pool.Get());
    EXPECT_EQ(made.load(), before);  // every object came back to the pool
    // With all the earlier objects held in "out", one more Get must generate. A duplicate handed
    // out earlier would not be noticed by the counts alone.
    out.push_back(pool.Get());
    EXPECT_EQ(made.load(), before + 1);
}

TEST(ObjectPoolTest, IndexModeHandsOutItsObjectsInOrderAgainAfterResetAll) {
    // The first action counts resets and the second counts first initialisations; their order in
    // the constructor matters because both have the same signature.
    ObjectPool<Para> pool(
        4, [](Para& p) { ++p.resets; }, [](Para& p) { ++p.firstInits; });
    std::vector<std::shared_ptr<Para>> first;
    for (int i = 0; i < 3; ++i) first.push_back(pool.Create());
    for (auto& p : first) {
        EXPECT_EQ(p->firstInits, 1);
        EXPECT_EQ(p->resets, 0);
    }
    EXPECT_NE(first[0], first[1]);

    pool.ResetAll();
    for (int i = 0; i < 3; ++i) {
        auto p = pool.Create();
        EXPECT_EQ(p, first[static_cast<std::size_t>(i)]);
        // One reset per reused object is required, and first initialisation must not run again.
        EXPECT_EQ(p->resets, 1);
        EXPECT_EQ(p->firstInits, 1);
    }
    // Only three objects were handed out before ResetAll, so the fourth is new to its user:
    // initialised once and never reset.
    auto fourth = pool.Create();
    EXPECT_EQ(fourth->firstInits, 1);
    EXPECT_EQ(fourth->resets, 0);
    for (auto& p : first) EXPECT_NE(fourth, p);
}

TEST(ObjectPoolTest, IndexModeWithoutActions) {
    // A starting size of 0 must still let Create supply an object, and null actions must be
    // skipped rather than called.
    ObjectPool<Para> pool(0, nullptr, nullptr);
    auto a = pool.Create();
    pool.ResetAll();
    EXPECT_EQ(pool.Create(), a);
}

}  // namespace

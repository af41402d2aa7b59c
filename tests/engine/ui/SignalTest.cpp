/*
 * Checks how a signal calls its listeners and how a spy records them. Listeners are added in
 * return for an id, run in the order added, and may change the listener list, or throw, while
 * Invoke is running. The spy is itself a listener: it subscribes when built and unsubscribes when
 * destroyed, unless the signal went first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"

using engine::Signal;
using engine::SignalSpy;

TEST(SignalTest, ListenersRunInOrderAddedWithArguments) {
    Signal<int, std::string> s;
    std::vector<std::string> seen;
    s.AddListener([&](int n, std::string t) { seen.push_back("a" + std::to_string(n) + t); });
    s.AddListener([&](int n, std::string t) { seen.push_back("b" + std::to_string(n) + t); });
    s.Invoke(7, "x");
    EXPECT_EQ(seen, (std::vector<std::string>{"a7x", "b7x"}));
    EXPECT_EQ(s.listenerCount(), 2);
}

TEST(SignalTest, RemoveByIdAndRemoveAll) {
    Signal<> s;
    int a = 0, b = 0;
    int ida = s.AddListener([&] { ++a; });
    s.AddListener([&] { ++b; });
    EXPECT_TRUE(s.RemoveListener(ida));
    EXPECT_FALSE(s.RemoveListener(ida));
    s.Invoke();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    s.RemoveAllListeners();
    s.Invoke();
    EXPECT_EQ(b, 1);
    EXPECT_EQ(s.listenerCount(), 0);
    // Cleared listeners can be added again (forms re-bind their buttons).
    s.AddListener([&] { ++a; });
    s.Invoke();
    EXPECT_EQ(a, 1);
}

TEST(SignalTest, EmptyFunctionIsIgnored) {
    Signal<> s;
    // An id of 0 stands for nothing added, so a caller can tell it from a stored listener.
    EXPECT_EQ(s.AddListener(nullptr), 0);
    EXPECT_EQ(s.listenerCount(), 0);
    s.Invoke();
}

TEST(SignalTest, AddingDuringInvokeWaitsForTheNextInvoke) {
    Signal<> s;
    int added = 0;
    // Each Invoke adds one more counting listener. The first leaves added at 0; the second runs
    // the one stored by the first and stores another, so the count is 1, not 2.
    s.AddListener([&] { s.AddListener([&] { ++added; }); });
    s.Invoke();
    EXPECT_EQ(added, 0);
    s.Invoke();
    EXPECT_EQ(added, 1);
}

TEST(SignalTest, RemovingDuringInvokeStopsLaterListenersAndSelfRemovalIsSafe) {
    Signal<> s;
    std::vector<int> order;
    int second = 0, self = 0;
    // The lambda reads self and second by reference, so both ids are filled in by the time Invoke
    // runs it.
    self = s.AddListener([&] {
        order.push_back(1);
        s.RemoveListener(self);
        s.RemoveListener(second);
    });
    second = s.AddListener([&] { order.push_back(2); });
    s.AddListener([&] { order.push_back(3); });
    s.Invoke();
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    EXPECT_EQ(s.listenerCount(), 1);
}

TEST(SignalTest, RemoveAllDuringInvokeStopsTheRest) {
    Signal<> s;
    int later = 0;
    s.AddListener([&] { s.RemoveAllListeners(); });
    s.AddListener([&] { ++later; });
    s.Invoke();
    EXPECT_EQ(later, 0);
}

TEST(SignalTest, ThrowingListenerLeavesTheSignalUsable) {
    Signal<> s;
    int n = 0;
    int id = s.AddListener([] { throw std::runtime_error("boom"); });
    EXPECT_THROW(s.Invoke(), std::runtime_error);
    s.RemoveListener(id);
    s.AddListener([&] { ++n; });
    s.Invoke();
    EXPECT_EQ(n, 1);
    EXPECT_EQ(s.listenerCount(), 1);
}

TEST(SignalSpyTest, RecordsCallsAndOutlivesItsSignal) {
    auto s = std::make_unique<Signal<int, const std::string&>>();
    SignalSpy<int, const std::string&> spy(*s);
    s->Invoke(1, "one");
    s->Invoke(2, "two");
    ASSERT_EQ(spy.count(), 2);
    // The string behind the reference is a temporary that is gone once Invoke returns, so the spy
    // has to keep its own copy for this to match.
    EXPECT_EQ(spy.at(0), std::make_tuple(1, std::string("one")));
    EXPECT_EQ(std::get<1>(spy.last()), "two");
    s.reset();  // the spy's destructor must not touch the gone signal
}

TEST(SignalSpyTest, UnsubscribesWhenDestroyed) {
    Signal<bool> s;
    {
        SignalSpy<bool> spy(s);
        EXPECT_EQ(s.listenerCount(), 1);
    }
    EXPECT_EQ(s.listenerCount(), 0);
}

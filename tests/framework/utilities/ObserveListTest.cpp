/*
 * Pins down what ObserveList reports to its Add, Remove and Change listeners, in what order, and
 * what the list holds at that moment. Most tests attach a ListSpy, which turns callbacks into text
 * so that a whole sequence can be compared at once; some add another listener that copies the list
 * or its size in mid-call. Items put in before the spy is attached leave no trace in it, so an
 * expected sequence covers just the operation under test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/utilities/ObserveList.h"

namespace {

using Halvoran::ObserveList;

// Records every callback of a list as "Add 1", "Remove 2", "Change 1" in the order they ran.
struct ListSpy {
    std::vector<std::string> calls;
    // The listeners capture this and are not taken off again, so the spy must stay at its address
    // and the list must report nothing once the spy is gone.
    explicit ListSpy(ObserveList<int>& list) {
        list.AddAction.AddListener([this](const int& v) { calls.push_back("Add " + std::to_string(v)); });
        list.RemoveAction.AddListener(
            [this](const int& v) { calls.push_back("Remove " + std::to_string(v)); });
        list.ChangeAction.AddListener(
            [this](const int& v) { calls.push_back("Change " + std::to_string(v)); });
    }
};

using Calls = std::vector<std::string>;

TEST(ObserveListTest, AddTellsAddThenChangeWithTheItemAlreadyInTheList) {
    ObserveList<int> list;
    std::vector<int> seen;
    // Assigning to a plain vector copies the items as they are during the callback, so seen shows
    // that 7 was stored before the listener ran.
    list.AddAction.AddListener([&](const int&) { seen = list; });
    ListSpy spy(list);
    list.Add(7);
    EXPECT_EQ(spy.calls, (Calls{"Add 7", "Change 7"}));
    EXPECT_EQ(seen, (std::vector<int>{7}));
}

TEST(ObserveListTest, RemoveTellsBeforeRemovingAndAlsoForAnAbsentItem) {
    ObserveList<int> list;
    // push_back reports nothing, so it fits as setup; the value 1 goes in twice to show which
    // occurrence Remove takes.
    list.push_back(1);
    list.push_back(2);
    list.push_back(1);
    std::vector<int> seen;
    list.RemoveAction.AddListener([&](const int&) { seen = list; });
    ListSpy spy(list);

    EXPECT_TRUE(list.Remove(1));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(list, (std::vector<int>{2, 1}));  // only the first occurrence goes

    spy.calls.clear();
    EXPECT_FALSE(list.Remove(9));
    // The callbacks run for a missing item too, so the false result is what tells a caller that
    // nothing was removed.
    EXPECT_EQ(spy.calls, (Calls{"Remove 9", "Change 9"}));
    EXPECT_EQ(list, (std::vector<int>{2, 1}));
}

TEST(ObserveListTest, AddRangeAppendsAllThenTellsEachInOrder) {
    ObserveList<int> list;
    list.push_back(0);
    std::vector<std::size_t> sizes;
    list.AddAction.AddListener([&](const int&) { sizes.push_back(list.size()); });
    ListSpy spy(list);
    list.AddRange(std::vector<int>{1, 2, 3});
    EXPECT_EQ(spy.calls, (Calls{"Add 1", "Change 1", "Add 2", "Change 2", "Add 3", "Change 3"}));
    // One old item plus three new ones gives 4 at the first callback already: the whole range is
    // in before anyone is told.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{4, 4, 4}));
    EXPECT_EQ(list, (std::vector<int>{0, 1, 2, 3}));
}

TEST(ObserveListTest, AddRangeOfItselfDoublesTheList) {
    ObserveList<int> list;
    list.push_back(1);
    list.push_back(2);
    // Source and target are the same vector here. Reading from it while it grows could use
    // invalidated iterators or never reach the end.
    list.AddRange(list);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 1, 2}));
}

TEST(ObserveListTest, RemoveRangeTellsEveryItemInOrderBeforeAnythingGoes) {
    ObserveList<int> list;
    list.AddRange(std::vector<int>{4, 5, 6});
    std::vector<std::size_t> sizes;
    list.RemoveAction.AddListener([&](const int&) { sizes.push_back(list.size()); });
    ListSpy spy(list);
    list.RemoveRange(0, 3);
    EXPECT_EQ(spy.calls, (Calls{"Remove 4", "Change 4", "Remove 5", "Change 5", "Remove 6", "Change 6"}));
    EXPECT_EQ(sizes, (std::vector<std::size_t>{3, 3, 3}));
    EXPECT_TRUE(list.empty());
}

TEST(ObserveListTest, RemoveRangeInTheMiddle) {
    ObserveList<int> list;
    list.AddRange(std::vector<int>{1, 2, 3, 4});
    ListSpy spy(list);
    // The arguments are a start and a count, not a start and an end: (1, 2) takes positions 1 and
    // 2, which hold the values 2 and 3.
    list.RemoveRange(1, 2);
    EXPECT_EQ(spy.calls, (Calls{"Remove 2", "Change 2", "Remove 3", "Change 3"}));
    EXPECT_EQ(list, (std::vector<int>{1, 4}));
}

TEST(ObserveListTest, InvalidRangesThrowAndTellNobody) {
    struct Case {
        int index, count;
    };
    // A negative start, a negative count, a range that runs over the end (2 + 2 = 4 of 3 items)
    // and a start beyond the end.
    for (Case c : {Case{-1, 1}, Case{0, -1}, Case{2, 2}, Case{4, 1}}) {
        ObserveList<int> list;
        list.AddRange(std::vector<int>{1, 2, 3});
        ListSpy spy(list);
        EXPECT_THROW(list.RemoveRange(c.index, c.count), std::out_of_range) << c.index << "," << c.count;
        EXPECT_TRUE(spy.calls.empty());
        EXPECT_EQ(list.size(), 3u);
    }
    ObserveList<int> list;
    list.AddRange(std::vector<int>{1, 2, 3});
    ListSpy spy(list);
    list.RemoveRange(3, 0);  // an empty range at the end is fine
    EXPECT_TRUE(spy.calls.empty());
}

TEST(ObserveListTest, ClearAndPlainVectorOperationsTellNobody) {
    ObserveList<int> list;
    list.AddRange(std::vector<int>{3, 1, 2});
    ListSpy spy(list);
    list.insert(list.begin(), 9);
    list.erase(list.begin());
    list.push_back(5);
    list[0] = 8;
    // Clear is as silent as the vector's own operations; RemoveRange over the full length is the
    // way to empty a list and have each item reported.
    list.Clear();
    EXPECT_TRUE(spy.calls.empty());
    EXPECT_TRUE(list.empty());
}

TEST(ObserveListTest, HandlersRunInTheOrderAddedAndCanBeTakenOff) {
    ObserveList<int> list;
    std::vector<std::string> calls;
    int first = list.AddAction.AddListener([&](const int&) { calls.push_back("first"); });
    list.AddAction.AddListener([&](const int&) { calls.push_back("second"); });
    list.Add(1);
    EXPECT_EQ(calls, (Calls{"first", "second"}));
    EXPECT_TRUE(list.AddAction.RemoveListener(first));
    calls.clear();
    list.Add(2);
    EXPECT_EQ(calls, (Calls{"second"}));
}

TEST(ObserveListTest, AListenerMayUnsubscribeWhileBeingTold) {
    ObserveList<int> list;
    int calls = 0;
    int id = 0;
    // id is captured by reference because it receives its value only after AddListener returns; a
    // copy would hold 0 and remove the wrong listener.
    id = list.AddAction.AddListener([&](const int&) {
        ++calls;
        list.AddAction.RemoveListener(id);
    });
    list.Add(1);
    list.Add(2);
    EXPECT_EQ(calls, 1);
}

TEST(ObserveListTest, ACopyTakesTheItemsButNotTheListeners) {
    ObserveList<int> list;
    int told = 0;
    list.AddAction.AddListener([&](const int&) { ++told; });
    list.Add(1);
    ObserveList<int> copy = list;
    copy.Add(2);
    // The 1 comes from the original's Add; adding 2 to the copy reached no listener.
    EXPECT_EQ(told, 1);
    EXPECT_EQ(copy, (std::vector<int>{1, 2}));
}

}  // namespace

/*
 * Fixes the notification contract of ObserveDictionary: which operations tell the listeners, in
 * what order, and whether the entry is present at that moment. A spy turns the three events into
 * one ordered list of texts that the tests compare.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/utilities/ObserveDictionary.h"

namespace {

using Halvoran::ObserveDictionary;
using Calls = std::vector<std::string>;

// The listeners capture this, so a spy must stay where it was built for as long as the dictionary
// may notify it.
struct DictionarySpy {
    Calls calls;
    explicit DictionarySpy(ObserveDictionary<std::string, int>& d) {
        d.AddAction.AddListener([this](const std::string& k, const int& v) {
            calls.push_back("Add " + k + "=" + std::to_string(v));
        });
        d.RemoveKeyAction.AddListener([this](const std::string& k) { calls.push_back("Remove " + k); });
        d.ChangeKeyAction.AddListener([this](const std::string& k) { calls.push_back("Change " + k); });
    }
};

TEST(ObserveDictionaryTest, AddTellsAddThenChangeAfterTheEntryIsIn) {
    ObserveDictionary<std::string, int> d;
    bool present = false;
    d.AddAction.AddListener([&](const std::string& k, const int&) { present = d.contains(k); });
    DictionarySpy spy(d);
    d.Add("a", 1);
    EXPECT_EQ(spy.calls, (Calls{"Add a=1", "Change a"}));
    EXPECT_TRUE(present);
    EXPECT_EQ(d.at("a"), 1);
}

TEST(ObserveDictionaryTest, AddingAKeyTwiceThrowsKeepsTheValueAndTellsNobody) {
    ObserveDictionary<std::string, int> d;
    d.Add("a", 1);
    // Attached after the first Add, so its list holds only what the rejected second one might
    // cause.
    DictionarySpy spy(d);
    EXPECT_THROW(d.Add("a", 2), std::invalid_argument);
    EXPECT_TRUE(spy.calls.empty());
    EXPECT_EQ(d.at("a"), 1);
}

TEST(ObserveDictionaryTest, RemoveTellsBeforeRemovingAndAlsoForAnAbsentKey) {
    ObserveDictionary<std::string, int> d;
    d.Add("a", 1);
    bool presentWhenTold = false;
    d.RemoveKeyAction.AddListener([&](const std::string& k) { presentWhenTold = d.contains(k); });
    DictionarySpy spy(d);
    EXPECT_TRUE(d.Remove("a"));
    EXPECT_TRUE(presentWhenTold);
    EXPECT_FALSE(d.contains("a"));
    // An absent key yields false, yet its listeners are told just as for a real removal.
    EXPECT_FALSE(d.Remove("zz"));
    EXPECT_EQ(spy.calls, (Calls{"Remove a", "Change a", "Remove zz", "Change zz"}));
}

TEST(ObserveDictionaryTest, ClearChangeAndPlainOperationsTellNobody) {
    ObserveDictionary<std::string, int> d;
    d.Add("a", 1);
    DictionarySpy spy(d);
    // Index access and erase bypass the events, and Change and Clear raise none of the three
    // either.
    d["b"] = 2;
    d.erase("a");
    d.Change();
    d.Clear();
    EXPECT_TRUE(spy.calls.empty());
    EXPECT_TRUE(d.empty());
}

TEST(ObserveDictionaryTest, KeepsInsertionOrder) {
    ObserveDictionary<std::string, int> d;
    // Inserted in neither ascending nor descending order, so a sorted container would fail the
    // comparison.
    d.Add("z", 1);
    d.Add("a", 2);
    d.Add("m", 3);
    std::vector<std::string> keys;
    for (const auto& [k, v] : d) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "m"}));
}

}  // namespace

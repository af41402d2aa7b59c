/*
 * Pins down a map that iterates in the order its keys were first added. Each test builds a small
 * map, changes it, then compares the key order seen by iteration, the values, or both. Lookups by
 * key are repeated after erasing and copying, because those steps move entries or duplicate them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/save/OrderedMap.h"

namespace {

using Map = engine::OrderedMap<std::string, int>;

std::vector<std::string> Keys(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

TEST(OrderedMapTest, IteratesInInsertionOrderNotKeyOrder) {
    Map map;
    map["c"] = 1;
    map.insert({"a", 2});
    map.emplace("b", 3);
    map.try_emplace("d", 4);
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"c", "a", "b", "d"}));
    EXPECT_EQ(map.size(), 4u);
}

TEST(OrderedMapTest, ExistingKeyKeepsItsValueAndPlace) {
    Map map{{"x", 1}, {"y", 2}};
    EXPECT_FALSE(map.insert({"x", 9}).second);
    EXPECT_EQ(map.at("x"), 1);
    map.insert_or_assign("x", 7);
    map["y"] += 1;
    EXPECT_EQ(map.at("x"), 7);
    EXPECT_EQ(map.at("y"), 3);
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"x", "y"}));
}

TEST(OrderedMapTest, EraseKeepsTheOrderOfTheRestAndReinsertGoesLast) {
    Map map{{"a", 1}, {"b", 2}, {"c", 3}};
    EXPECT_EQ(map.erase("b"), 1u);
    EXPECT_EQ(map.erase("b"), 0u);
    EXPECT_FALSE(map.contains("b"));
    EXPECT_EQ(map.find("b"), map.end());
    // The erase dropped the old place of "b", so this adds it as a new key at the end: a, c, b
    // rather than a, b, c.
    map["b"] = 4;
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"a", "c", "b"}));
    auto next = map.erase(map.find("a"));
    EXPECT_EQ(next->first, "c");
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"c", "b"}));
}

TEST(OrderedMapTest, CopyHasItsOwnIndex) {
    Map original{{"a", 1}, {"b", 2}};
    Map copy = original;
    // Erasing the first entry moves "b" to the front of the copy only. The original must still
    // find "b" with its value 2, so neither map may look keys up through the other's entries.
    copy.erase("a");
    copy["c"] = 3;
    EXPECT_EQ(Keys(original), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(original.find("b")->second, 2);
    EXPECT_EQ(Keys(copy), (std::vector<std::string>{"b", "c"}));
    original = copy;
    EXPECT_EQ(original, copy);
    Map moved = std::move(copy);
    EXPECT_EQ(moved.find("c")->second, 3);
}

TEST(OrderedMapTest, AtThrowsForAMissingKey) {
    const Map map;
    EXPECT_THROW(map.at("none"), std::out_of_range);
    EXPECT_TRUE(map.empty());
}

}  // namespace

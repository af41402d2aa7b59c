/*
 * Checks that timers, observed lists and observed dictionaries come through the save archive with
 * their data, while callbacks stay with the original object. Timers go through Write and Read or
 * DeepCopy as shared objects, and the Owner record goes through WriteValue and ReadValue as a
 * plain value that is filled in place. After loading, the tests also drive a timer on, to show
 * that the restored state works and not just reads back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/save/SaveGraph.h"
#include "framework/utilities/ObserveDictionary.h"
#include "framework/utilities/ObserveList.h"
#include "framework/utilities/Timer.h"

namespace {

namespace save = engine::save;
using Halvoran::ObserveDictionary;
using Halvoran::ObserveList;
using Halvoran::Timer;

// An owner record as the character and sect models hold these classes.
struct Owner {
    ObserveList<int> items;
    ObserveDictionary<std::string, int> counts;
    Timer cooldown;
    std::shared_ptr<Timer> shared;

    // The same calls serve writing and reading, so a member without a line here would be neither
    // saved nor restored.
    void Serialize(save::Archive& ar) {
        ar.Field("items", items);
        ar.Field("counts", counts);
        ar.Field("cooldown", cooldown);
        ar.Field("shared", shared);
    }
};

TEST(SavedContainersTest, TimerKeepsItsTimesAndStateButNoCallbacks) {
    auto timer = std::make_shared<Timer>(10);
    int finishes = 0;
    timer->SetFinish([&] { ++finishes; });
    timer->OnCurTime.AddListener([](float) {});
    timer->UpdateAsFinished(4);

    std::string error;
    auto loaded = save::Read<Timer>(save::Write(timer), &error);
    ASSERT_NE(loaded, nullptr) << error;
    EXPECT_FLOAT_EQ(loaded->MaxTime(), 10);
    EXPECT_FLOAT_EQ(loaded->CurTime(), 4);
    EXPECT_FALSE(loaded->IsFinished());
    EXPECT_TRUE(loaded->OnCurTime.listenerCount() == 0);
    // 4 s loaded plus 6 s makes the maximum of 10, so the loaded timer goes on from its saved
    // time.
    loaded->UpdateAsFinished(6);
    EXPECT_TRUE(loaded->IsFinished());
    EXPECT_EQ(finishes, 0);  // the original's callback stayed behind
}

TEST(SavedContainersTest, AFinishedTimerLoadsFinishedAndDoesNotFinishAgain) {
    auto timer = std::make_shared<Timer>(3);
    timer->UpdateAsFinished(3);
    auto loaded = save::DeepCopy(timer);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsFinished());
    int finishes = 0;
    loaded->SetFinish([&] { ++finishes; });
    // 5 is past the maximum of 3, yet the callback stays silent because the finished state was
    // loaded too.
    loaded->SetCurTime(5);
    EXPECT_EQ(finishes, 0);
}

TEST(SavedContainersTest, ContainersKeepTheirItemsInOrderAndLoadWithoutListeners) {
    Owner owner;
    owner.items.AddRange(std::vector<int>{3, 1, 2});
    // "z" goes in before "a", so a container that sorted its keys would fail the order check
    // below.
    owner.counts.Add("z", 26);
    owner.counts.Add("a", 1);
    owner.cooldown = Timer(5);
    owner.cooldown.UpdateAsFinished(2);
    owner.shared = std::make_shared<Timer>(8);
    owner.items.AddAction.AddListener([](const int&) {});
    owner.counts.AddAction.AddListener([](const std::string&, const int&) {});

    Owner loaded;
    std::string error;
    ASSERT_TRUE(save::ReadValue(save::WriteValue(owner), loaded, &error)) << error;
    // The cast selects the vector base, so the comparison covers the items alone.
    EXPECT_EQ(static_cast<std::vector<int>&>(loaded.items), (std::vector<int>{3, 1, 2}));
    std::vector<std::string> keys;
    for (const auto& [k, v] : loaded.counts) keys.push_back(k + "=" + std::to_string(v));
    EXPECT_EQ(keys, (std::vector<std::string>{"z=26", "a=1"}));
    EXPECT_TRUE(loaded.items.AddAction.listenerCount() == 0);
    EXPECT_TRUE(loaded.items.RemoveAction.listenerCount() == 0);
    EXPECT_TRUE(loaded.items.ChangeAction.listenerCount() == 0);
    EXPECT_TRUE(loaded.counts.AddAction.listenerCount() == 0);
    EXPECT_FLOAT_EQ(loaded.cooldown.CurTime(), 2);
    EXPECT_FLOAT_EQ(loaded.cooldown.MaxTime(), 5);
    ASSERT_NE(loaded.shared, nullptr);
    EXPECT_FLOAT_EQ(loaded.shared->MaxTime(), 8);
}

}  // namespace

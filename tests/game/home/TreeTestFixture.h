#pragma once
// The bag fixture with two small tree kinds and a three-level ladder in place of the shipped tree table,
// the tree's own messages recorded, and a tree of the first kind planted on the current player.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/TreeLvData.h"
#include "tests/game/player/BagTestFixture.h"
#include "tests/game/support/MessageSpy.h"

namespace Halvoran {
class TreeLogic;
namespace Config {
class TreeConfig;
struct TreeData;
}  // namespace Config
}  // namespace Halvoran

class TreeTest : public BagTest {
protected:
    // A kind whose states change the health (health +2.2, weak -0.4, loose -1.5 for 10 years, pests
    // or drought -3 for 20, benefit +1 for 30, over quality -2, over count -4), with three rewards.
    static constexpr int kLivelyKind = 7;
    // A kind whose states change nothing and that has no rewards.
    static constexpr int kStillKind = 8;

    void SetUp() override;
    void TearDown() override;

    // Plants a new tree of the kind on the current player.
    std::shared_ptr<Halvoran::TreeLogic> Plant(int kind);
    int Sent(const std::string& key) const;
    // Clears the recorded messages and toasts.
    void Forget();

    std::shared_ptr<Halvoran::TreeLogic> tree;
    game_test_support::MessageSpy<> treeMessages;

private:
    std::shared_ptr<Halvoran::Config::TreeConfig> table_;
    std::vector<std::shared_ptr<Halvoran::Config::TreeData>> shippedKinds_;
    std::vector<Halvoran::Config::TreeLvData> shippedLadder_;
};

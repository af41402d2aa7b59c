// A lived life saves to the very bytes the older json-tree writer gave, so the saves players hold load
// as they did.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/save/Archive.h"
#include "engine/save/SaveGraph.h"
#include "engine/save/SaveGraphTree.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/player/LifeTestFixture.h"

using namespace Halvoran;

TEST_F(LifeTest, ALivedLifeSavesToTheBytesOfTheTreeWriter) {
    auto p = NewLife();
    p->SetLifeTimeLimit(1000);
    p->SetLifeTime(1000);
    for (int year = 0; year < 30; ++year) p->RefreshAttrByYear(1, false);
    std::string error;
    std::vector<std::uint8_t> tree = engine::save::detail::WriteRootThroughTree(
        [&p](engine::save::Archive& ar) {
            auto root = p;
            ar.Value(root);
        },
        &error);
    ASSERT_GT(tree.size(), 10000u) << error;  // a life with its relatives, items and state
    EXPECT_EQ(engine::save::Write(p, &error), tree) << error;
    EXPECT_NE(engine::save::Read<PlayerLogic>(tree, &error), nullptr) << error;
}

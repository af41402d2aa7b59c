// Item icons: loaded from the row at Init, never saved, and loaded again by Load after a save is read.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "config/model/ConfigStore.h"
#include "config/model/ConfigType.h"
#include "config/tables/MaterialConfig.h"
#include "config/tables/TalentConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/save/SaveGraph.h"
#include "engine/ui/Image.h"
#include "framework/resources/AssetReferenceSpriteAsset.h"
#include "game/cultivation/TalentItemLogic.h"
#include "game/items/MaterialLogic.h"
#include "tests/framework/resources/ResMgrTestSupport.h"

namespace Halvoran {
namespace {

// This key ties the pieces together: the sprite is shipped under it, and both the material row and
// the talent row refer to it.
const char* kGuid = "0123456789abcdef0123456789abcdef";

// Sets up one sprite and two config tables with one row each, both rows naming that sprite.
class ItemIconTest : public res_test::ResContentTest {
protected:
    void SetUp() override {
        ResContentTest::SetUp();
        // The store is shared by the whole process, so tables left by an earlier test must go
        // before new ones are registered.
        Config::ConfigStore::Clear();
        Ship({{"icons/Ore", "Sprite", "icons/Ore.png", res_test::Png(), {}, kGuid}});
        auto table = std::make_shared<Config::MaterialConfig>();
        row = std::make_shared<Config::MaterialData>();
        row->Id = 5;
        row->IconAsset = Config::AssetReferenceSpriteAsset(kGuid);
        // The table and the fixture share this row object, so a test that passes it to Init uses
        // the same data the store holds.
        table->BaseItemList.push_back(row);
        Config::ConfigStore::Register(Config::ConfigType::MaterialConfig, table);
        auto talents = std::make_shared<Config::TalentConfig>();
        talentRow = std::make_shared<Config::TalentItemData>();
        talentRow->Id = 9;
        talentRow->IconAsset = Config::AssetReferenceSpriteAsset(kGuid);
        talents->Talents.push_back(talentRow);
        Config::ConfigStore::Register(Config::ConfigType::TalentConfig, talents);
    }
    // Teardown mirrors setup: the tables go first, then the base fixture's content.
    void TearDown() override {
        Config::ConfigStore::Clear();
        ResContentTest::TearDown();
    }
    std::shared_ptr<Config::MaterialData> row;
    std::shared_ptr<Config::TalentItemData> talentRow;
};

TEST_F(ItemIconTest, InitLoadsTheRowsIconAndLoadBringsItBackAfterASave) {
    auto material = std::make_shared<MaterialLogic>();
    material->Init(*row);
    // The icon does not arrive within Init, so frames have to be pumped until it is there.
    ASSERT_TRUE(PumpUntil([&] { return material->Icon() != nullptr; }));

    std::string error;
    // The deep copy stands in for saving and reading back. Its result is an optional around a
    // shared pointer, so both layers are checked before use.
    std::optional<std::shared_ptr<MaterialLogic>> copy = engine::save::DeepCopyValue(material, &error);
    ASSERT_TRUE(copy && *copy) << error;
    // A null icon here shows that the one seen later comes from Load and not from the copy.
    EXPECT_EQ((*copy)->Icon(), nullptr);
    (*copy)->Load();
    ASSERT_TRUE(PumpUntil([&] { return (*copy)->Icon() != nullptr; }));
    // Equal pointers mean that both items ended up with the same sprite object.
    EXPECT_EQ((*copy)->Icon(), material->Icon());
}

TEST_F(ItemIconTest, AnIconArrivingAfterTheItemIsGoneIsDropped) {
    auto gone = std::make_shared<MaterialLogic>();
    auto kept = std::make_shared<MaterialLogic>();
    gone->Init(*row);
    kept->Init(*row);
    // If the icon had already arrived, the test would no longer cover a late answer.
    ASSERT_EQ(gone->Icon(), nullptr) << "the icon is still on its way";
    std::weak_ptr<MaterialLogic> watch = gone;
    gone.reset();
    // Expiry proves that the pending load does not keep the item alive.
    ASSERT_TRUE(watch.expired());
    engine::LogCapture log;
    // The kept item's answer shows the loads were answered; a few more frames for any late one.
    ASSERT_TRUE(PumpUntil([&] { return kept->Icon() != nullptr; }));
    Frames(5);
    EXPECT_TRUE(log.Lines().empty()) << log.Dump();
}

// A talent has no item-table row; the tag and the detail panel show the icon its talent row names.
TEST_F(ItemIconTest, ATalentShowsTheIconOfItsTalentRow) {
    auto talent = std::make_shared<TalentItemLogic>();
    talent->Init(*talentRow);
    // With no item row, the icon can only have come by way of the talent itself.
    ASSERT_EQ(talent->GetCurItemData(), nullptr);
    auto* image = engine::GameObject::Create("Icon")->AddComponent<engine::Image>();
    int calls = 0;
    talent->SetIconHelp(image, [&] { ++calls; });
    ASSERT_TRUE(PumpUntil([&] { return calls > 0; }));
    // The callback must have run exactly once, and the sprite must be in place by then.
    EXPECT_EQ(calls, 1);
    EXPECT_NE(image->sprite(), nullptr);
}

}  // namespace
}  // namespace Halvoran

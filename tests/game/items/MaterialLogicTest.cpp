// Materials: their description from the practice levels they serve, and using them one by one or in a batch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/MaterialConfig.h"
#include "engine/core/Log.h"
#include "game/items/MaterialLogic.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/items/ItemTestFixture.h"

namespace Halvoran {
namespace {

using Config::AttributeType;

// The key of the toast shown after a use; a test gives it a short text of its own through UseTexts
// to compare the whole toast.
const char* kGain = "[MaterialLogic.52b98d77a545b404b0f9c3cb244603ed]";

class MaterialLogicTest : public ItemTest {
protected:
    // The id is fixed at 1, which is the number the logged description error is expected to carry.
    Config::MaterialData Row(std::string description, std::vector<int32_t> levels, double years = 10) {
        Config::MaterialData row;
        row.Id = 1;
        row.Name = "Spirit stone";
        row.Description = std::move(description);
        row.UsedLv = std::move(levels);
        row.Years = years;
        return row;
    }
};

TEST_F(MaterialLogicTest, DescriptionNamesTheServedLevelsOfThePlayersCloudLevel) {
    struct Case {
        int cloudLv;
        std::vector<int32_t> levels;
    };
    // Covers two levels under both cloud levels, a single level, and none at all, where the
    // placeholder becomes empty and the text reads "Needed for .".
    for (const Case& c : std::vector<Case>{{0, {0, 1}}, {1, {0, 1}}, {0, {3}}, {0, {}}}) {
        // Must come before Init, which writes the description from the cloud level the player has
        // at that moment.
        player->SetCloudLv(c.cloudLv);
        std::string joined;
        // Builds the expected list independently: the separator goes before each name but the
        // first, so one level has none.
        for (std::size_t i = 0; i < c.levels.size(); ++i)
            joined += (i ? "、" : "") + ConfigDataMgr::GetPracticeLvNameByLv(c.levels[i], c.cloudLv);
        MaterialLogic material;
        material.Init(Row("Needed for {0}.", c.levels, 12.5));
        EXPECT_EQ(material.Description(), "Needed for " + joined + ".") << c.cloudLv;
        EXPECT_EQ(material.Type(), Config::ItemType::Material);
        EXPECT_DOUBLE_EQ(material.Years(), 12.5);
        EXPECT_EQ(material.Count(), 1);
    }
    // The two cloud levels name their practice levels differently.
    EXPECT_NE(ConfigDataMgr::GetPracticeLvNameByLv(0, 0), ConfigDataMgr::GetPracticeLvNameByLv(0, 1));
}

TEST_F(MaterialLogicTest, LoadWritesTheDescriptionAgainForTheCurrentCloudLevel) {
    auto row = ConfigDataMgr::GetMaterialById(1);
    ASSERT_TRUE(row);
    MaterialLogic material;
    material.Init(*row);
    std::string atCloud0 = material.Description();
    player->SetCloudLv(1);
    // Emptied first, so that any text found afterwards must have been written by Load and cannot
    // be left over from Init.
    material.SetDescription("");
    material.Load();
    EXPECT_FALSE(material.Description().empty());
    EXPECT_NE(material.Description(), atCloud0);
}

TEST_F(MaterialLogicTest, ABrokenDescriptionIsLoggedAndShownAsWritten) {
    engine::LogCapture log;
    MaterialLogic material;
    // The placeholder is never closed, so formatting fails. Init must survive that, keep the raw
    // text and log the error with the row's id.
    material.Init(Row("Needed for {1", {0}));
    EXPECT_EQ(material.Description(), "Needed for {1");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "MaterialLogic.SetDesc 1: ")) << log.Dump();
}

TEST_F(MaterialLogicTest, UseGrantsExperienceAndToastsOnlyOutsideABatch) {
    UseTexts({{kGain, "gained {0} years"}});
    player->SetExpIncSpeed(3);
    // A high limit leaves room for the gain, which is speed times years: 3 * 10 = 30.
    player->SetExpLimit(1e9);
    for (bool batch : {false, true}) {
        toasts.clear();
        double before = player->Exp();
        MaterialLogic material;
        material.Init(Row("", {}, 10));
        // Starting from two shows that one use takes a single piece and not the whole stack.
        material.SetCount(2);
        engine::Task<> used = material.Use(batch);
        // The use has to finish within the call, as the checks below read its results without
        // waiting.
        EXPECT_TRUE(used.IsCompleted());
        EXPECT_EQ(material.Count(), 1) << batch;
        EXPECT_DOUBLE_EQ(player->Exp() - before, player->GetCurValue(AttributeType::ExpIncSpeed) * 10)
            << batch;
        EXPECT_EQ(ToastTexts(),
                  batch ? std::vector<std::string>{} : std::vector<std::string>{"gained 10 years"})
            << batch;
    }
    EXPECT_EQ(player->GetCurValue(AttributeType::ExpIncSpeed), 3);
}

TEST_F(MaterialLogicTest, UseWithoutAPlayerOnlyLowersTheCount) {
    // Clears only the current player; the count still falls from the 1 set by Init to 0, and no
    // toast is posted.
    PlayerLogic::SetCurrent(nullptr);
    MaterialLogic material;
    material.Init(Row("", {}, 10));
    engine::Task<> used = material.Use(false);
    EXPECT_EQ(material.Count(), 0);
    EXPECT_TRUE(toasts.empty());
}

}  // namespace
}  // namespace Halvoran

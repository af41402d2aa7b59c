// The shipped tree-event content: both note texts exist in both script dictionaries and take their
// values, and every shipped event that grows items into free slots buries something with the shipped
// tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/ReunionTreeConfig.h"
#include "config/tables/TreeEventConfig.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "framework/localization/Language.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/home/TreeLogic.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/home/TreeTestFixture.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/game/support/ShippedTexts.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Halvoran;
using Corvane::Framework::Runtime::Localization::Language;
using Corvane::Framework::Runtime::Localization::LanguageName;
using Text = CorvaneUtility::Runtime::RuntimeUtilities::Text;

// Joins the game fixture with a Language parameter, so each TEST_P of this class runs once per
// language listed in the instantiation below.
class TreeEventShippedTextsTest : public game_test_support::GameTest,
                                  public ::testing::WithParamInterface<Language> {};

// Resolves both keys in the language's own dictionary and formats each text with the same
// two-argument call, then looks for the values in the result.
TEST_P(TreeEventShippedTextsTest, TheNoteTextsExistAndTakeTheirValues) {
    const std::map<std::string, std::string> texts = game_test_support::ShippedScriptTexts(GetParam());
    struct Format {
        const char* key;
        Text::Arg a, b;
        std::vector<const char*> shows;
    };
    // 123.6 has to appear as 124, so the first text must format its number without decimals. The
    // second text's 0 only fills the second argument of the shared call, and nothing checks for
    // it.
    const Format formats[] = {
        {"[PlayerLogic.Tree.26710fc79079861872213e17070b38a5]",
         123.6,
         std::string("EVENT"),
         {"124", "EVENT"}},
        {"[PlayerLogic.Tree.2dd982324fd23146bec085b8a4df7c3a]", 10.0f, 0, {"10"}},
    };
    for (const Format& f : formats) {
        auto it = texts.find(f.key);
        // Stops before the iterator is read, because an end iterator must not be dereferenced.
        ASSERT_TRUE(it != texts.end() && !it->second.empty()) << f.key;
        std::string shown;
        EXPECT_NO_THROW(shown = Text::Format(it->second, f.a, f.b)) << f.key;
        for (const char* part : f.shows)
            EXPECT_NE(shown.find(part), std::string::npos) << f.key << ": " << shown;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TreeEventShippedTextsTest,
                         ::testing::Values(Language::ChineseSimplified, Language::ChineseTraditional),
                         [](const auto& info) { return std::string(LanguageName(info.param)); });

}  // namespace

// Collects the growing events of both tables first, then applies each one repeatedly to a freshly
// emptied slot.
TEST_F(TreeTest, EveryShippedEventThatGrowsItemsBuriesSomething) {
    std::vector<std::shared_ptr<Config::TreeEventData>> growing;
    for (const auto& table : {ConfigDataMgr::GetTreeEventConfig()->BaseItemList,
                              ConfigDataMgr::GetReunionTreeConfig()->BaseItemList})
        for (const auto& event : table)
            if (std::any_of(event->BuffDatas.begin(), event->BuffDatas.end(),
                            [](const auto& b) { return b.Type == Config::TreeBuffType::RandAdd; }))
                growing.push_back(event);
    // With no such event the loop below would run zero times and the test would pass without
    // checking anything.
    ASSERT_FALSE(growing.empty());

    // The fixed seed makes the draws, and so the result, repeat from run to run.
    engine::Random::InitState(5);
    engine::LogCapture log;
    for (const auto& event : growing) {
        SCOPED_TRACE(event->Name);
        int buried = 0;
        // A single try may bury nothing, so an event passes when at least one of its 30 tries
        // fills the slot.
        for (int i = 0; i < 30; ++i) {
            // Emptying the items and leaving one unlocked slot keeps an earlier try's item from
            // being counted again.
            player->TreeItems().clear();
            player->UnLockedTreeSlot() = {TreeSlotPos::First};
            player->TreeEventTakeEffect(*event);
            if (player->JudgeHasTreeItem(TreeSlotPos::First)) ++buried;
        }
        EXPECT_GT(buried, 0);
    }
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "")) << log.Dump();
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "nothing is buried")) << log.Dump();
}

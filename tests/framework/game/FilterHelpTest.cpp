/*
 * Covers the sensitive-word filter from the raw list to the verdict: splitting the text into
 * words, loading it from an asset or a file, and searching a text for the listed words. The word
 * list is a static optional that the loaders fill and JudgeSensitiveWords reads, and without a
 * list nothing is caught. Tests that touch it reset it, because it outlives them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "framework/utilities/game/FilterHelp.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::LogLevel;
using Halvoran::FilterHelp;

// The word list and the content folder are both global, so they are reset around each test. Each
// test gets its own folder and writes the word file there if it needs one.
class FilterHelpTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        FilterHelp::SentiWords.reset();
        engine::Paths::SetContentDir(dir.path());
    }
    void TearDown() override {
        FilterHelp::SentiWords.reset();
        engine::Paths::SetContentDir("");
        WorldTest::TearDown();
    }
    testing_support::TempDir dir;
};

TEST_F(FilterHelpTest, FirstListedWordFoundDecidesAndIsLogged) {
    FilterHelp::SentiWords = std::vector<std::string>{"x", "", "b", "c"};
    int calls = 0;
    engine::LogCapture log;
    // For "abc" the entry "x" is not found, the empty entry is passed over and "b" decides, so "c"
    // is never reported. An empty entry that counted would match every text, because an empty
    // string is found in any string.
    EXPECT_TRUE(FilterHelp::JudgeSensitiveWords("abc", [&] { ++calls; }));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.HasExact(LogLevel::Debug, "包含敏感词汇:b,需要进行替换"));
    EXPECT_EQ(log.Count(LogLevel::Debug, "包含敏感词汇"), 1);
    EXPECT_FALSE(FilterHelp::JudgeSensitiveWords("ABC", [&] { ++calls; }));  // case counts
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(FilterHelp::JudgeSensitiveWords("xyz"));  // no callback is fine
}

TEST_F(FilterHelpTest, WithoutAListEverythingPasses) {
    int calls = 0;
    EXPECT_FALSE(FilterHelp::JudgeSensitiveWords("abc", [&] { ++calls; }));
    EXPECT_EQ(calls, 0);
}

TEST_F(FilterHelpTest, TheListSplitsAtCrLfOnly) {
    // Two breaks in a row and a break at the end add no empty words: four pieces, two words.
    EXPECT_EQ(FilterHelp::SplitWords("坏人\r\n\r\nbad\r\n"), (std::vector<std::string>{"坏人", "bad"}));
    // A lone line feed is no separator and stays inside the word.
    EXPECT_EQ(FilterHelp::SplitWords("a\nb\r\nc"), (std::vector<std::string>{"a\nb", "c"}));
    EXPECT_TRUE(FilterHelp::SplitWords("").empty());
    engine::TextAsset asset("SensitiveWord", {'x', '\r', '\n', 'y'});
    engine::LogCapture log;
    FilterHelp::Load(&asset);
    EXPECT_TRUE(log.HasExact(LogLevel::Debug, "asset"));
    EXPECT_TRUE(log.HasExact(LogLevel::Debug, "str : x\r\ny"));
    EXPECT_EQ(*FilterHelp::SentiWords, (std::vector<std::string>{"x", "y"}));
    // A null asset leaves the loaded list as it was.
    FilterHelp::Load(nullptr);
    EXPECT_EQ(FilterHelp::SentiWords->size(), 2u);
}

TEST_F(FilterHelpTest, TheFileIsReadAtStartFromTheReadOnlyDataFolder) {
    ASSERT_TRUE(engine::File::WriteTextAtomic(dir.File("SensitiveWord.txt"), "坏话\r\nbad\r\n"));
    EXPECT_TRUE(FilterHelp::LoadSensitiveWords());
    // The word is found in the middle of a sentence. The next text shares only one character with
    // it and passes.
    EXPECT_TRUE(FilterHelp::JudgeSensitiveWords("说坏话的人"));
    EXPECT_FALSE(FilterHelp::JudgeSensitiveWords("好话"));
}

TEST_F(FilterHelpTest, AMissingFileKeepsTheListAndSaysSo) {
    FilterHelp::SentiWords = std::vector<std::string>{"old"};
    engine::LogCapture log;
    // A failed load returns false and keeps the earlier words, so the filter goes on working with
    // them.
    EXPECT_FALSE(FilterHelp::LoadSensitiveWords());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SensitiveWord.txt"));
    EXPECT_EQ(*FilterHelp::SentiWords, (std::vector<std::string>{"old"}));
}

TEST(ShippedSensitiveWords, TheShippedListLoadsAndCatchesItsWords) {
    // A plain test without the fixture, so it sets the globals itself and clears the list again at
    // its end.
    FilterHelp::SentiWords.reset();
    engine::Paths::SetContentDir("");
    ASSERT_TRUE(FilterHelp::LoadSensitiveWords());
    ASSERT_TRUE(FilterHelp::SentiWords);
    ASSERT_FALSE(FilterHelp::SentiWords->empty());
    for (auto& word : *FilterHelp::SentiWords) {
        // A line feed inside a word would mean that part of the list was saved with bare line
        // feeds, which fuses neighbouring words into one that hardly matches anything.
        EXPECT_EQ(word.find('\n'), std::string::npos) << word;
        EXPECT_TRUE(FilterHelp::JudgeSensitiveWords("名字" + word + "名字")) << word;
    }
    EXPECT_FALSE(FilterHelp::JudgeSensitiveWords("李逍遥"));
    FilterHelp::SentiWords.reset();
}

}  // namespace

// The notes log of the navigation bar: the age prefix, the stacking of the lines, the scroll position
// and the layout after the panel was hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "game/mainui/ChangePanel.h"
#include "game/mainui/NotePara.h"
#include "game/mainui/WndName.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/ChangePanelFormTest.h"

namespace nav_tests {
namespace {

using Halvoran::NotePara;
using Halvoran::WndName;
using Strings = std::vector<std::string>;

// Notes enter through the message the game uses, and the results are read from the bar's own
// fields: notes holds the texts, noteTrans the line objects, and the content's height follows from
// the lines. A test has to open the bar before it uses the readers below.
class NotesLogTest : public ChangePanelFormTest {
protected:
    void Note(const std::string& text, bool needYear = false) {
        // The std::any must hold a NotePara itself, because any_cast matches the exact type and
        // converts nothing.
        Send("ChangePanelMakeNotes", std::any(NotePara().SetInfo(text).SetNeedYear(needYear)));
    }
    // Lists the lines in the order they were made, oldest first, although the newest stands
    // highest on the screen.
    Strings LineTexts() const {
        Strings texts;
        for (const auto& line : bar->noteTrans)
            texts.push_back(line->gameObject()->GetComponent<engine::Text>()->text());
        return texts;
    }
    // A larger y is higher up. The at() throws on a line that does not exist instead of reading
    // past the end.
    float LineY(std::size_t i) const { return bar->noteTrans.at(i)->anchoredPosition().y; }
    float ContentHeight() const { return bar->m_ContentRectTransform->sizeDelta().y; }
    // 1 is the top of the log, where the newest line stands, and 0 is the bottom.
    float Scroll() const { return bar->m_NotePanelScrollRect->verticalNormalizedPosition(); }
};

TEST_F(NotesLogTest, ANoteIsShownAndRecordedWithOrWithoutTheAgePrefix) {
    struct Case {
        bool needYear;
        double age;
        const char* shown;
    };
    // Age 0 still gets its prefix, so zero must not be taken for "no age", and the double 12 is
    // written without decimals.
    const Case cases[] = {
        {false, 12, "偶遇一位散修"},
        {true, 12, "12岁：偶遇一位散修"},
        {true, 0, "0岁：偶遇一位散修"},
    };
    ASSERT_NE(OpenBar(), nullptr);
    Strings expected;
    for (const Case& c : cases) {
        // The age has to be set before the note is sent, as the prefix is built from it at that
        // moment.
        player->SetTotalLifeTime(c.age);
        Note("偶遇一位散修", c.needYear);
        expected.push_back(c.shown);
    }
    // The same finished string, prefix included, must reach the bar's list, the line on the screen
    // and the player's record.
    EXPECT_EQ(bar->notes, expected);
    EXPECT_EQ(LineTexts(), expected);
    EXPECT_EQ(player->Notes(), expected);
    // The prefix is fixed when the note is made.
    player->SetTotalLifeTime(40);
    EXPECT_EQ(LineTexts().back(), "0岁：偶遇一位散修");
}

TEST_F(NotesLogTest, TheNewestLineStandsAboveTheEarlierOnes) {
    ASSERT_NE(OpenBar(), nullptr);
    Note("第一条");
    // The line's height is measured, not assumed, because it depends on the text and font. The
    // content then has to be 20 plus the sum of the heights.
    const float first = bar->noteTrans[0]->rect().height;
    EXPECT_FLOAT_EQ(ContentHeight(), 20 + first) << "a margin of 20 before the first line";
    Note("第二条");
    Note("第三条");
    ASSERT_EQ(bar->noteTrans.size(), 3u);
    EXPECT_LT(LineY(0), LineY(1));
    EXPECT_LT(LineY(1), LineY(2));
    float sum = 20;
    for (const auto& line : bar->noteTrans) sum += line->rect().height;
    EXPECT_FLOAT_EQ(ContentHeight(), sum);
}

TEST_F(NotesLogTest, AReaderAtTheTopStaysThereAndOneWhoScrolledAwayIsNotMoved) {
    ASSERT_NE(OpenBar(), nullptr);
    for (int i = 0; i < 30; ++i) Note("旧事" + std::to_string(i));
    // Without overflow there is nothing to scroll, and the position checks below would say
    // nothing.
    ASSERT_GT(ContentHeight(), bar->m_ViewportRectTransform->rect().height) << "the log must overflow";
    bar->SetNoteScroll();
    Frames(1);
    EXPECT_NEAR(Scroll(), 1, 0.01);
    Note("新事");
    // No frame passes after the note, so adding it must itself set the position.
    EXPECT_NEAR(Scroll(), 1, 0.01) << "the newest line stays in view";

    bar->m_NotePanelScrollRect->SetVerticalNormalizedPosition(0.3f);
    Frames(1);
    const float before = Scroll();
    Note("又一件新事");
    EXPECT_LT(Scroll(), 0.98f) << "a reader further down is not taken back to the top";
    // The new line makes the content taller, so the same place in the text gets a slightly
    // different normalized position; hence the wide tolerance.
    EXPECT_NEAR(Scroll(), before, 0.1);
}

TEST_F(NotesLogTest, ShowingTheNotesAgainLaysTheLinesOutAgain) {
    ASSERT_NE(OpenBar(), nullptr);
    Note("第一条");
    // Another window hides the notes panel, and the next note is added while the panel is
    // inactive.
    Send("ChangePanelShowSpecificWnd", std::any(WndName::SectWnd));
    ASSERT_FALSE(ActiveAt("NotePanel"));
    Note("宗门里记下的一条");
    Send("ChangePanelShowSpecificWnd", std::any(WndName::MainWnd));
    ASSERT_TRUE(ActiveAt("NotePanel"));
    // Follows the layout from the bottom upwards: a line's centre lies at 20, plus the heights
    // below it, plus half its own. With two lines of 30 the centres are 35 and 65, and the content
    // is 20 + 60 + 20 = 100 high.
    float sum = 20;
    for (std::size_t i = 0; i < bar->noteTrans.size(); ++i) {
        const float h = bar->noteTrans[i]->rect().height;
        EXPECT_GT(h, 0) << i;
        EXPECT_FLOAT_EQ(LineY(i), sum + h / 2) << i;
        sum += h;
    }
    EXPECT_FLOAT_EQ(ContentHeight(), sum + 20) << "the relayout leaves 20 more at the top";

    // The message does the same on demand.
    bar->m_ContentRectTransform->SetSizeDelta({920, 0});
    Send("ChangePanelRefreshNotePanel");
    EXPECT_FLOAT_EQ(ContentHeight(), sum + 20);
}

TEST_F(NotesLogTest, ANewBarStartsEmptyThoughThePlayersRecordHoldsEarlierNotes) {
    // Written straight to the player before any bar exists, so this note is in the record but
    // never went through the bar.
    player->AddNote("前世旧事");
    ASSERT_NE(OpenBar(), nullptr);
    EXPECT_TRUE(bar->notes.empty());
    EXPECT_TRUE(bar->noteTrans.empty());
    EXPECT_EQ(bar->m_ContentRectTransform->gameObject()->Children().size(), 0u);
    Note("今生");
    // New notes are appended to the record after the old ones; opening the bar neither clears nor
    // copies it.
    EXPECT_EQ(player->Notes(), (Strings{"前世旧事", "今生"}));
}

class NotesLogWithoutTemplateTest : public NotesLogTest {
protected:
    void SetUp() override {
        // The flag must change before the base SetUp runs, because the stage is prepared there.
        stageNoteTemplate = false;
        NotesLogTest::SetUp();
    }
};

TEST_F(NotesLogWithoutTemplateTest, AMissingLineTemplateKeepsTheTextButShowsAndRecordsNothing) {
    ASSERT_NE(OpenBar(), nullptr);
    engine::LogCapture log;
    Note("无处落笔");
    // Some frames pass so that a line made late would also be noticed.
    Frames(3);
    EXPECT_TRUE(
        log.HasExact(engine::LogLevel::Error, "ChangePanel: the note line \"TestNote\" could not be made"))
        << log.Dump();
    // The text is kept even when its line fails, while the player's record gets nothing. After
    // such a failure notes is longer than noteTrans, so an index into one does not fit the other.
    EXPECT_EQ(bar->notes, Strings{"无处落笔"});
    EXPECT_TRUE(bar->noteTrans.empty());
    EXPECT_TRUE(player->Notes().empty());
}

}  // namespace
}  // namespace nav_tests

// The text-input dialog: numbers, checked names and raw text handed back once; the name rules; the pause
// and the back key.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "framework/utilities/game/FilterHelp.h"
#include "game/mainui/BeginWnd.h"
#include "game/mainui/ConfirmInputPanel.h"
#include "game/mainui/ConfirmInputPara.h"
#include "tests/game/mainui/ConfirmFormTest.h"

namespace dialog_tests {
namespace {

using Halvoran::BeginWnd;
using Halvoran::ConfirmInputPanel;
using Halvoran::ConfirmInputPara;
using Halvoran::ConfirmInputType;

// Both texts are compared whole with the toast, so a change of wording in the dialog must be
// repeated here.
const char* kNotChinese = "名字只能由汉字组成";
const char* kSensitive = "名字中含有不宜使用的字词，请换一个";

// Wraps the shared fixture for one form: Open passes the record as the payload, the helpers tap
// its buttons or type into its field, and Shown tells whether it is still open. Tests therefore
// check an answer twice, by what the callbacks collected and by Shown turning null.
class ConfirmInputPanelTest : public FormTest {
protected:
    // Gives null when the form has closed itself during the opening frames.
    ConfirmInputPanel* Open(const ConfirmInputPara& para) {
        return OpenForm<ConfirmInputPanel>(std::any(para));
    }
    ConfirmInputPanel* Shown() const { return ui->Get<ConfirmInputPanel>(); }
    void Confirm(ConfirmInputPanel* form) { Tap(form->m_ConfirmButton->gameObject()); }
    void Cancel(ConfirmInputPanel* form) { Tap(form->m_CancelButton->gameObject()); }
    void TypeInto(ConfirmInputPanel* form, const std::string& text) {
        Type(form->m_CostFieldInputField->gameObject(), text);
    }
    std::vector<std::string> ToastTexts() const {
        std::vector<std::string> texts;
        for (const auto& tip : toasts) texts.push_back(tip.info);
        return texts;
    }
};

// Runs the whole round for each text: open, type, confirm, close. The form has to pause time on
// opening and release it on closing, or the next round would start from a paused game.
TEST_F(ConfirmInputPanelTest, ACostIsTypedAsANumberAndHandedBackOnce) {
    struct Case {
        const char* typed;
        float value;
    };
    // Text that is no number still confirms and hands back 0, so "x" closes the dialog just as
    // "30" does.
    const Case cases[] = {{"30", 30.0f}, {"12.5", 12.5f}, {"x", 0.0f}, {"", 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::vector<float> got;
        ConfirmInputPanel* form = Open(
            ConfirmInputPara().SetInfo("转入多少灵石？").SetFinishAc([&](float v) { got.push_back(v); }));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->m_InfoText->text(), "转入多少灵石？");
        EXPECT_EQ(form->m_CostFieldInputField->text(), "") << "every opening starts from an empty field";
        EXPECT_EQ(form->CurKeyboard(), ConfirmInputPanel::Keyboard::NumberPad);
        EXPECT_TRUE(TimePaused());
        EXPECT_EQ(form->Canvas()->sortingOrder(), ConfirmInputPanel::kSortingOrder);
        TypeInto(form, c.typed);
        Confirm(form);
        // Comparing the whole list checks the value and the count together; a callback run twice
        // would give two entries.
        EXPECT_EQ(got, std::vector<float>{c.value});
        EXPECT_EQ(Shown(), nullptr);
        EXPECT_FALSE(TimePaused());
        // The entry the dialog pushed stays on the back stack; pressing back later runs nothing more.
        gameMgr.ExitStack().PressBack();
        EXPECT_EQ(got.size(), 1u);
        if (!c.typed[0]) continue;
        // The form is already closed here and is still used, so closing must leave the object
        // alive. Setting the text directly checks GetCost without the input queue.
        form->m_CostFieldInputField->SetText(c.typed);
        EXPECT_FLOAT_EQ(form->GetCost(), c.value);
    }
}

// Checks the parser alone, without opening a form. A text must be a number from end to end:
// "12abc" is refused rather than read as 12.
TEST_F(ConfirmInputPanelTest, ACostIsAPlainDecimalNumberOrNothing) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // Blanks are accepted around the number but not inside it, so " 7 " gives 7 and "1 000" gives
    // nothing. "1e999" is well formed but too large for a float, and it is refused instead of
    // becoming infinity.
    const Case cases[] = {
        {"30", 30.0f},          {" 7 ", 7.0f},           {"+3", 3.0f},
        {"-2.5", -2.5f},        {"1e3", 1000.0f},        {".5", 0.5f},
        {"5.", 5.0f},           {"", std::nullopt},      {".", std::nullopt},
        {"-", std::nullopt},    {"1.2.3", std::nullopt}, {"12abc", std::nullopt},
        {"1e", std::nullopt},   {"inf", std::nullopt},   {"nan", std::nullopt},
        {"0x10", std::nullopt}, {"1e999", std::nullopt}, {"1 000", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        float value = -1;
        const bool parsed = ConfirmInputPanel::ParseCost(c.text, value);
        EXPECT_EQ(parsed, c.value.has_value());
        // The value is compared only after a successful parse; what a refused text leaves in it is
        // not laid down here.
        if (c.value) {
            EXPECT_FLOAT_EQ(value, *c.value);
        }
    }
}

// A refused name must leave the dialog open, the game paused and the callback unused, so the
// player can correct it. Only an accepted name closes the form.
TEST_F(ConfirmInputPanelTest, ARenameHandsBackOnlyANameOfChineseCharacters) {
    Halvoran::FilterHelp::SentiWords = std::vector<std::string>{"坏蛋", ""};
    struct Case {
        const char* typed;
        const char* toast;   // null: none
        const char* handed;  // null: the dialog stays open
    };
    // "大坏蛋" consists of Chinese characters and so passes the first rule, but it contains the
    // listed word "坏蛋" and gets the other toast. "张3" already fails at the digit.
    const Case cases[] = {
        {"Lin Feng", kNotChinese, nullptr}, {"张3", kNotChinese, nullptr}, {"", nullptr, nullptr},
        {"大坏蛋", kSensitive, nullptr},    {"张小凡", nullptr, "张小凡"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The recorder lives as long as the fixture, so toasts of the previous row would otherwise
        // be counted again.
        toasts.clear();
        std::vector<std::string> names;
        ConfirmInputPanel* form = Open(ConfirmInputPara()
                                           .SetInfo("为灵宠取名")
                                           .SetType(ConfirmInputType::Rename)
                                           .SetRenameAc([&](const std::string& n) { names.push_back(n); }));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->CurKeyboard(), ConfirmInputPanel::Keyboard::NamePhonePad);
        TypeInto(form, c.typed);
        Confirm(form);
        if (c.toast) {
            EXPECT_EQ(ToastTexts(), std::vector<std::string>{c.toast});
            EXPECT_FALSE(toasts[0].needNote);
        } else {
            EXPECT_TRUE(toasts.empty());
        }
        if (c.handed) {
            EXPECT_EQ(names, std::vector<std::string>{c.handed});
            EXPECT_EQ(Shown(), nullptr);
            EXPECT_FALSE(TimePaused());
        } else {
            EXPECT_TRUE(names.empty());
            EXPECT_EQ(Shown(), form);
            EXPECT_TRUE(TimePaused());
            // The refused dialog is closed by hand, because an opening request for a form that is
            // still shown is dropped and the next row would get the old record.
            Cancel(form);
        }
    }
}

// ResetGlobals has left the word list unset, which must mean no word check at all. The same name
// is refused in the test above, where the list holds "坏蛋".
TEST_F(ConfirmInputPanelTest, WithoutAWordListNoNameIsRefusedForItsWords) {
    std::vector<std::string> names;
    ConfirmInputPanel* form =
        Open(ConfirmInputPara().SetType(ConfirmInputType::Rename).SetRenameAc([&](const std::string& n) {
            names.push_back(n);
        }));
    TypeInto(form, "大坏蛋");
    Confirm(form);
    EXPECT_EQ(names, std::vector<std::string>{"大坏蛋"});
    EXPECT_TRUE(toasts.empty());
}

// Two callbacks are set on purpose: the type of the record, not the presence of a callback,
// decides which one runs. Latin letters, digits and blanks pass, as the name rules do not apply to
// this type.
TEST_F(ConfirmInputPanelTest, AnyTextIsHandedBackAsTyped) {
    std::vector<std::string> texts;
    std::vector<float> costs;
    ConfirmInputPanel* form = Open(ConfirmInputPara()
                                       .SetType(ConfirmInputType::Str)
                                       .SetStrAction([&](const std::string& t) { texts.push_back(t); })
                                       .SetFinishAc([&](float v) { costs.push_back(v); }));
    EXPECT_EQ(form->CurKeyboard(), ConfirmInputPanel::Keyboard::NamePhonePad);
    TypeInto(form, "Ab 12 仙");
    Confirm(form);
    EXPECT_EQ(texts, std::vector<std::string>{"Ab 12 仙"});
    EXPECT_TRUE(costs.empty()) << "only the action of the kind of input runs";
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(Shown(), nullptr);
}

// Both ways out must look the same from outside: form closed, time released, callback not run,
// same sounds in the same order.
TEST_F(ConfirmInputPanelTest, CancelAndTheBackKeyCloseWithTwoSoundsAndNoAction) {
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "cancel button");
        int ran = 0;
        ConfirmInputPanel* form = Open(ConfirmInputPara().SetFinishAc([&](float) { ++ran; }));
        TypeInto(form, "30");
        // The capture begins after the typing, so the tap that focuses the field cannot add to the
        // sounds compared below.
        engine::LogCapture log;
        if (byBackKey)
            gameMgr.ExitStack().PressBack();
        else
            Cancel(form);
        EXPECT_EQ(Shown(), nullptr);
        EXPECT_EQ(ran, 0);
        EXPECT_FALSE(TimePaused());
        EXPECT_EQ(Sounds(log), (std::vector<int>{19, 17}));
    }
}

// Covers a payload of the wrong type and a missing one. In both cases the form closes before it
// has paused anything or pushed a back stack entry, so its closing must not undo a pause it never
// made.
TEST_F(ConfirmInputPanelTest, WithoutItsRecordTheDialogSaysSoAndLeavesTimeAlone) {
    engine::LogCapture log;
    EXPECT_EQ(OpenForm<ConfirmInputPanel>(std::any(std::string("30"))), nullptr);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "ConfirmInputPanel: opened without a ConfirmInputPara"))
        << log.Dump();
    EXPECT_FALSE(TimePaused());
    // A pause held by another form is not lifted by the refused opening.
    gameMgr.ChangeTimePauseState(true);
    OpenForm<ConfirmInputPanel>();
    EXPECT_TRUE(TimePaused());
    EXPECT_EQ(gameMgr.ExitStack().Depth(), 0);
}

// A plain TEST, since both functions are static and need no form or framework.
TEST(NameRulesTest, OnlyTheBasicBlockOfChineseCharactersMakesAName) {
    struct Case {
        const char* text;
        bool chinese;
        const char* kept;
    };
    // The two functions answer differently on mixed text: for "张3丰" the check says false, while
    // the replacement drops the digit and keeps "张丰".
    const Case cases[] = {
        {"", true, ""},
        {"张小凡", true, "张小凡"},
        {"一", true, "一"},  // U+4E00, the first
        {"龥", true, "龥"},  // U+9FA5, the last
        {"龦", false, ""},   // U+9FA6, just past it
        {"〇", false, ""},   // U+3007
        {"Lin", false, ""},
        {"张3丰", false, "张丰"},
        {"张 三", false, "张三"},
        {"張三", true, "張三"},           // traditional forms lie in the block too
        {"\xE4\xB8", false, ""},          // a cut sequence
        {"\xF0\x84\xB8\x80", false, ""},  // U+4E00 in an overlong form
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BeginWnd::CheckChinese(c.text), c.chinese);
        EXPECT_EQ(BeginWnd::ReplaceToChinese(c.text), c.kept);
    }
}

}  // namespace
}  // namespace dialog_tests

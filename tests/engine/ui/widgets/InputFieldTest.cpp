/*
 * Checks how an InputField filters typed text, takes and loses focus, and reports changes, submits
 * and ends of edits. Input goes through the real path: the helpers push text, keys or taps into
 * InputQueue and then run a frame, in which the field consumes them. The tests then read the
 * field's text, its focus, its label and placeholder, and signal spies. A tap has to come before
 * typing, because text that arrives while no field has focus is dropped.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Signal.h"
#include "engine/input/InputQueue.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "tests/engine/ui/widgets/WidgetTestSupport.h"

namespace {

using namespace engine;
using CT = InputField::ContentType;

class InputFieldTest : public widget_test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        field = MakeField("Name", {0, 300});
        label = field->textComponent();
        placeholder = field->placeholder();
    }
    // The pieces are built by hand and then wired with SetTextComponent and SetPlaceholder. Both
    // texts are taken out of raycasts, so a press lands on the background image whose object
    // carries the field.
    InputField* MakeField(const std::string& name, Vector2 pos) {
        Image* bg = MakeImage(name, canvas->gameObject(), pos, {400, 80});
        auto* f = bg->gameObject()->AddComponent<InputField>();
        GameObject* textGo = CreateUIObject("Text", bg->gameObject());
        auto* t = textGo->AddComponent<Text>();
        t->SetRaycastTarget(false);
        GameObject* phGo = CreateUIObject("Placeholder", bg->gameObject());
        auto* ph = phGo->AddComponent<Text>();
        ph->SetText("Enter a name");
        ph->SetRaycastTarget(false);
        f->SetTextComponent(t);
        f->SetPlaceholder(ph);
        return f;
    }
    // Pushing alone changes nothing: the text waits in the queue until the frame runs. Two calls
    // therefore mean two frames and, when both are accepted, two change events.
    void Type(const std::string& s) {
        InputQueue::PushText(s);
        Frames(1);
    }
    void Key(KeyCode k) {
        InputQueue::PushKey(k);
        Frames(1);
    }
    // Has to match the position that SetUp gives the field, or the taps miss it.
    Vector2 FieldPoint() const { return ScreenAt({0, 300}); }

    InputField* field = nullptr;
    Text* label = nullptr;
    Graphic* placeholder = nullptr;
};

// A limit of 0 means no limit. Any other value counts characters, not bytes: with limit 3, five
// Chinese characters are cut to three, which is nine bytes of UTF-8.
struct TypingCase {
    CT type;
    int limit;
    std::string typed;
    std::string accepted;
};

TEST_F(InputFieldTest, TypedCharactersAreCheckedAgainstTheContentType) {
    // Each character is judged against the text accepted so far. In "-12a3-4" the first minus is
    // kept because it leads, the letter is dropped, and the second minus is dropped because digits
    // precede it, giving "-1234". A decimal keeps its first point alone, so "-3.14.15" becomes
    // "-3.1415".
    const TypingCase cases[] = {
        {CT::Standard, 0, "Hello, world!", "Hello, world!"},
        {CT::Standard, 0, "a\nb\tc\rd", "abcd"},
        {CT::Standard, 0, "李逍遥 x", "李逍遥 x"},
        {CT::Standard, 5, "abcdefg", "abcde"},
        {CT::Standard, 3, "一二三四五", "一二三"},
        {CT::IntegerNumber, 0, "-12a3-4", "-1234"},
        {CT::IntegerNumber, 0, "1-2.5", "125"},
        {CT::IntegerNumber, 0, "--7", "-7"},
        {CT::DecimalNumber, 0, "-3.14.15", "-3.1415"},
        {CT::DecimalNumber, 0, "1,5e3", "153"},
        {CT::DecimalNumber, 4, ".12345", ".123"},
        {CT::Alphanumeric, 0, "ab_c 12!é", "abc12"},
        {CT::Name, 0, "john o'neil", "John O'neil"},
        {CT::Name, 0, "  ann  lee", "Ann Lee"},
        {CT::Name, 0, "MARY", "Mary"},
        {CT::Name, 0, "x1_y", "Xy"},
        {CT::Name, 0, "'a''b", "'ab"},
        {CT::Name, 0, "张三 li", "张三 Li"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("typed \"" + c.typed + "\"");
        // Clears what the last case left, which would otherwise be refiltered and stand in front
        // of the new text.
        field->SetTextWithoutNotify("");
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        Tap(FieldPoint());
        ASSERT_TRUE(field->isFocused());
        Type(c.typed);
        EXPECT_EQ(field->text(), c.accepted);
        // One character at a time gives the same text.
        field->SetTextWithoutNotify("");
        // Steps through the UTF-8 text by lead byte, so that no character is split between two
        // pushes: 李 starts with 0xE6 and is pushed as three bytes. All the pushes land in one
        // frame, so the filter must see the characters accepted earlier in that same frame.
        for (size_t i = 0; i < c.typed.size();) {
            size_t len = 1;
            unsigned char b = static_cast<unsigned char>(c.typed[i]);
            if (b >= 0xF0)
                len = 4;
            else if (b >= 0xE0)
                len = 3;
            else if (b >= 0xC0)
                len = 2;
            InputQueue::PushText(c.typed.substr(i, len));
            i += len;
        }
        Frames(1);
        EXPECT_EQ(field->text(), c.accepted);
        // Ends the edit, so the next case starts from an unfocused field and its tap has to focus
        // it again.
        Key(KeyCode::Return);
        EXPECT_FALSE(field->isFocused());
    }
}

TEST_F(InputFieldTest, ProgrammaticTextIsFilteredAndOnlyTheSetterNotifies) {
    SignalSpy<const std::string&> changed(field->onValueChanged());
    field->SetContentType(CT::IntegerNumber);
    field->SetTextWithoutNotify("12x3");
    EXPECT_EQ(field->text(), "123");
    EXPECT_EQ(label->text(), "123");
    EXPECT_TRUE(changed.empty());
    field->SetText("45");
    field->SetText("45");  // unchanged: no second event
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(std::get<0>(changed.last()), "45");
    // Lowering the limit trims the text already there at once, without a frame: "45" becomes "4".
    field->SetCharacterLimit(1);
    EXPECT_EQ(field->text(), "4");
}

TEST_F(InputFieldTest, PlaceholderShowsOnlyWhileEmptyAndMarkupShowsAsTyped) {
    EXPECT_TRUE(placeholder->enabled());
    EXPECT_FALSE(label->supportRichText());
    Tap(FieldPoint());
    Type("<b>x</b>");
    EXPECT_FALSE(placeholder->enabled());
    EXPECT_EQ(label->text(), "<b>x</b>");
    // The plain text still holds the tags, which shows that they were not parsed as markup.
    EXPECT_EQ(label->plainText(), "<b>x</b>");
    field->SetText("");
    EXPECT_TRUE(placeholder->enabled());
}

TEST_F(InputFieldTest, OnlyAFocusedFieldTakesTypedText) {
    Type("lost");
    EXPECT_EQ(field->text(), "");
    // Press, release and typing in one frame: the text comes after the click that focuses.
    InputQueue::PushPointerDown(FieldPoint());
    InputQueue::PushPointerUp(FieldPoint());
    // Expecting exactly "kept" also shows that the earlier "lost" was discarded and not saved up
    // for the next focus.
    InputQueue::PushText("kept");
    Frames(1);
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->text(), "kept");
}

TEST_F(InputFieldTest, EnterSubmitsAndEndsTheEdit) {
    SignalSpy<const std::string&> changed(field->onValueChanged());
    SignalSpy<const std::string&> submitted(field->onSubmit());
    SignalSpy<const std::string&> ended(field->onEndEdit());
    // The spies count each signal separately and cannot tell which fired first, so two listeners
    // write to one shared list.
    std::vector<std::string> order;
    field->onSubmit().AddListener([&](const std::string&) { order.push_back("submit"); });
    field->onEndEdit().AddListener([&](const std::string&) { order.push_back("end"); });
    Tap(FieldPoint());
    Type("ab");
    Type("c");
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(std::get<0>(changed.at(0)), "ab");
    EXPECT_EQ(std::get<0>(changed.at(1)), "abc");
    Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    ASSERT_EQ(submitted.count(), 1);
    EXPECT_EQ(std::get<0>(submitted.last()), "abc");
    ASSERT_EQ(ended.count(), 1);
    EXPECT_EQ(std::get<0>(ended.last()), "abc");
    EXPECT_EQ(order, (std::vector<std::string>{"submit", "end"}));
    Type("zzz");
    EXPECT_EQ(field->text(), "abc");
}

TEST_F(InputFieldTest, BackKeyEndsTheEditKeepingTheText) {
    SignalSpy<const std::string&> submitted(field->onSubmit());
    SignalSpy<const std::string&> ended(field->onEndEdit());
    Tap(FieldPoint());
    Type("Lin");
    // Unlike Return, Escape raises the end of the edit without a submit.
    Key(KeyCode::Escape);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "Lin");
    EXPECT_TRUE(submitted.empty());
    ASSERT_EQ(ended.count(), 1);
    EXPECT_EQ(std::get<0>(ended.last()), "Lin");
}

TEST_F(InputFieldTest, BackspaceRemovesTheLastCharacter) {
    Tap(FieldPoint());
    Type("a李");
    // One press removes a whole character, here the three bytes of 李.
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "a");
    Key(KeyCode::Backspace);
    // This press finds the text already empty; it must change nothing and keep the focus.
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(field->isFocused());
}

TEST_F(InputFieldTest, PressingElsewhereEndsTheEditAndFocusMovesToTheOtherField) {
    InputField* other = MakeField("Other", {0, -300});
    SignalSpy<const std::string&> ended(field->onEndEdit());
    Tap(FieldPoint());
    Type("one");
    Tap(ScreenAt({0, -300}));
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(other->isFocused());
    EXPECT_EQ(ended.count(), 1);
    Type("two");
    EXPECT_EQ(field->text(), "one");
    EXPECT_EQ(other->text(), "two");
    Tap(ScreenAt({400, 800}));  // empty canvas
    EXPECT_FALSE(other->isFocused());
}

TEST_F(InputFieldTest, ANonInteractableFieldTakesNoFocusAndLosesIt) {
    field->SetInteractable(false);
    Tap(FieldPoint());
    EXPECT_FALSE(field->isFocused());
    field->SetInteractable(true);
    Tap(FieldPoint());
    ASSERT_TRUE(field->isFocused());
    SignalSpy<const std::string&> ended(field->onEndEdit());
    field->SetInteractable(false);
    // Typing serves two ends: it runs the frame after which the focus is checked, and it shows
    // that the text is refused.
    Type("x");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(ended.count(), 1);
}

}  // namespace

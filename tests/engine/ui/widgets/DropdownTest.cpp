/*
 * Opens, uses and closes a dropdown by tapping it on a test canvas. The fixture builds the
 * dropdown from a JSON template and three options; a tap copies the template into a list with one
 * item per option and puts a blocker under the canvas. Choosing an item, tapping outside or
 * disabling the dropdown closes the list again. The tests look the list, items and blocker up by
 * name, so those names are part of what is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Signal.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/widgets/Dropdown.h"
#include "tests/engine/ui/widgets/WidgetTestSupport.h"

namespace {

using namespace engine;

// The list hangs under the dropdown: a 600-unit list whose items are 100 units tall.
const char* kTemplate = R"({
  "name": "Template", "active": false,
  "components": [{"type": "TestRect", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1],
                  "size": [0, 600], "pos": [0, 0]},
                 {"type": "TestImage"}],
  "children": [{
    "name": "Viewport",
    "components": [{"type": "TestRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}],
    "children": [{
      "name": "Content",
      "components": [{"type": "TestRect", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                      "size": [0, 100]}],
      "children": [{
        "name": "Item",
        "components": [{"type": "TestRect", "anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "size": [0, 100]},
                       {"type": "TestImage"}, {"type": "TestToggle"}],
        "children": [
          {"name": "Item Icon",
           "components": [{"type": "TestRect", "size": [40, 40]}, {"type": "TestImage"}]},
          {"name": "Item Label", "components": [{"type": "TestRect", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                                 "size": [0, 0]}, {"type": "TestText"}]}
        ]
      }]
    }]
  }]
})";

class DropdownTest : public widget_test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Image* bg = MakeImage("Level", canvas->gameObject(), {0, 400}, {400, 100});
        dropdown = bg->gameObject()->AddComponent<Dropdown>();
        GameObject* caption = CreateUIObject("Label", bg->gameObject());
        captionText = caption->AddComponent<Text>();
        // The caption lies over the middle of the dropdown, where the tests tap, so it is kept out
        // of hit testing.
        captionText->SetRaycastTarget(false);
        GameObject* templ = Build(kTemplate, bg->gameObject());
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // template.
        ASSERT_TRUE(templ);
        dropdown->SetCaptionText(captionText);
        dropdown->SetTemplate(RectTransform::Of(templ));
        // These point at parts inside the template. Each item of an opened list gets its own copy
        // of them, filled from its option.
        dropdown->SetItemText(templ->Find("Viewport/Content/Item/Item Label")->GetComponent<Text>());
        dropdown->SetItemImage(templ->Find("Viewport/Content/Item/Item Icon")->GetComponent<Image>());
        dropdown->AddOptions(std::vector<std::string>{"Level 1", "Level 2", "Level 3"});
    }
    // Null while no list exists, which the tests use to check that it is gone.
    GameObject* List() const { return dropdown->gameObject()->Find("Dropdown List"); }
    // Items are named by their index from 0 and their text, as in "Item 2: Level 3". The result is
    // null when there is no list or no such item, so tests assert it before using it.
    GameObject* Item(int i, const std::string& text) const {
        GameObject* l = List();
        return l ? l->Find("Viewport/Content/Item " + std::to_string(i) + ": " + text) : nullptr;
    }

    Dropdown* dropdown = nullptr;
    Text* captionText = nullptr;
};

TEST_F(DropdownTest, ClickOpensAListOfTheOptions) {
    EXPECT_EQ(captionText->text(), "Level 1");
    Tap(Centre(dropdown->gameObject()));
    ASSERT_TRUE(dropdown->isExpanded());
    GameObject* list = List();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->activeInHierarchy());
    EXPECT_FALSE(dropdown->templateRect()->gameObject()->activeSelf());
    // The copy brings the template's own item along. It stays inactive as the pattern, next to the
    // numbered items made from it.
    EXPECT_FALSE(list->Find("Viewport/Content/Item")->activeSelf());
    auto* listCanvas = list->GetComponent<Canvas>();
    ASSERT_TRUE(listCanvas);
    // The list has a canvas of its own with a fixed order, so where it is drawn does not depend on
    // its place in the hierarchy.
    EXPECT_TRUE(listCanvas->overrideSorting());
    EXPECT_EQ(listCanvas->sortingOrder(), Dropdown::kListSortingOrder);
    const char* texts[] = {"Level 1", "Level 2", "Level 3"};
    float previousY = 1e9f;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        GameObject* item = Item(i, texts[i]);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->Find("Item Label")->GetComponent<Text>()->text(), texts[i]);
        EXPECT_FALSE(item->Find("Item Icon")->GetComponent<Image>()->enabled());  // no sprite
        EXPECT_EQ(item->GetComponent<Toggle>()->isOn(), i == 0);
        // Items stack downwards from the top of the list, one item height apart.
        Vector2 c = Centre(item);
        EXPECT_FLOAT_EQ(c.x, 540);
        if (i > 0) {
            // Screen y grows upwards here, so each item's centre is 100 less than the one before.
            EXPECT_FLOAT_EQ(previousY - c.y, 100);
        }
        previousY = c.y;
    }
    // Three items of 100: the 600-unit list shrinks to 300 and hangs from the dropdown's bottom edge (y
    // 1310).
    EXPECT_FLOAT_EQ(RectTransform::Of(list)->rect().height, 300);
    // The dropdown's centre is at 960 + 400 = 1360 and it is 100 tall, so its bottom edge is at
    // 1310. The first item's centre is half an item below that.
    EXPECT_FLOAT_EQ(Centre(Item(0, "Level 1")).y, 1310 - 50);
    EXPECT_TRUE(canvas->gameObject()->Find("Blocker"));
}

TEST_F(DropdownTest, ChoosingAnItemSetsTheValueAndCloses) {
    // The spy is attached after the options were added, so only the choice is counted.
    SignalSpy<int> spy(dropdown->onValueChanged());
    Tap(Centre(dropdown->gameObject()));
    ASSERT_TRUE(Item(2, "Level 3"));
    Tap(Centre(Item(2, "Level 3")));
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.last(), std::make_tuple(2));
    EXPECT_EQ(captionText->text(), "Level 3");
    // The dropdown counts as closed right after the tap; the list and blocker objects are given
    // one more frame to disappear.
    Frames(1);
    EXPECT_FALSE(List());
    EXPECT_FALSE(canvas->gameObject()->Find("Blocker"));
    // Opened again, the chosen item is the one that is on.
    Tap(Centre(dropdown->gameObject()));
    ASSERT_TRUE(Item(2, "Level 3"));
    EXPECT_TRUE(Item(2, "Level 3")->GetComponent<Toggle>()->isOn());
    EXPECT_FALSE(Item(0, "Level 1")->GetComponent<Toggle>()->isOn());
}

TEST_F(DropdownTest, ChoosingTheCurrentItemClosesWithoutAnEvent) {
    SignalSpy<int> spy(dropdown->onValueChanged());
    Tap(Centre(dropdown->gameObject()));
    // Item 0 is already the value, so this tap changes nothing, yet it must still close the list.
    Tap(Centre(Item(0, "Level 1")));
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_TRUE(spy.empty());
}

TEST_F(DropdownTest, AClickOutsideTheListClosesIt) {
    SignalSpy<int> spy(dropdown->onValueChanged());
    // This button is at screen y 360, well clear of the list, which spans 1310 down to 1010.
    Image* other = MakeImage("Other", canvas->gameObject(), {0, -600}, {200, 100});
    int otherClicks = 0;
    other->gameObject()->AddComponent<Button>()->onClick().AddListener([&] { ++otherClicks; });
    Tap(Centre(dropdown->gameObject()));
    ASSERT_TRUE(dropdown->isExpanded());
    Tap(Centre(other->gameObject()));
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(otherClicks, 0);  // the blocker took the click
    EXPECT_TRUE(spy.empty());
    // With the list closed, the same tap reaches the button. This shows that the blocker is gone
    // and that the button could be clicked at all.
    Tap(Centre(other->gameObject()));
    EXPECT_EQ(otherClicks, 1);
}

TEST_F(DropdownTest, OptionsAndValueKeepTheCaptionInStep) {
    SignalSpy<int> spy(dropdown->onValueChanged());
    auto sprite = Sprite::FromTexture(std::make_shared<Texture2D>(8, 8, Color::White()));
    Image* captionImage = MakeImage("Icon", dropdown->gameObject(), {-150, 0}, {40, 40});
    dropdown->SetCaptionImage(captionImage);
    // The current option has no sprite, so the image is disabled rather than drawn as an empty
    // box.
    EXPECT_FALSE(captionImage->enabled());
    dropdown->AddOptions(std::vector<Dropdown::OptionData>{{"Level 4", sprite}});
    dropdown->SetValue(9);  // clamped to the last option
    // Four options now, so 9 is clamped to index 3, and the caption's text and image both follow.
    EXPECT_EQ(dropdown->value(), 3);
    EXPECT_EQ(captionText->text(), "Level 4");
    EXPECT_EQ(captionImage->sprite(), sprite);
    EXPECT_TRUE(captionImage->enabled());
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(captionText->text(), "Level 2");
    EXPECT_FALSE(captionImage->enabled());
    // Only the clamped SetValue raised an event. The silent change above did not, and the count is
    // still 1 after the options are cleared below.
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.last(), std::make_tuple(3));
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(captionText->text(), "");
    dropdown->SetValue(2);  // no options: nothing to choose
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(DropdownTest, AnOptionSpriteShowsOnItsItem) {
    auto sprite = Sprite::FromTexture(std::make_shared<Texture2D>(8, 8, Color::White()));
    dropdown->AddOptions(std::vector<Dropdown::OptionData>{{"Boss", sprite}});
    Tap(Centre(dropdown->gameObject()));
    // The fixture's three options come first, so the added one has index 3.
    GameObject* item = Item(3, "Boss");
    ASSERT_TRUE(item);
    auto* icon = item->Find("Item Icon")->GetComponent<Image>();
    EXPECT_TRUE(icon->enabled());
    EXPECT_EQ(icon->sprite(), sprite);
}

TEST_F(DropdownTest, ANonInteractableDropdownStaysClosed) {
    dropdown->SetInteractable(false);
    Tap(Centre(dropdown->gameObject()));
    EXPECT_FALSE(dropdown->isExpanded());
}

TEST_F(DropdownTest, WithoutATemplateTheClickIsLoggedAndNothingOpens) {
    // The capture is in place before the tap, so that it sees the error the tap logs.
    LogCapture log;
    dropdown->SetTemplate(nullptr);
    Tap(Centre(dropdown->gameObject()));
    EXPECT_FALSE(dropdown->isExpanded());
    // The message names the dropdown by its path, so renaming the fixture's canvas or dropdown
    // changes the expected text.
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "Dropdown Canvas/Level: no template to open"));
}

TEST_F(DropdownTest, DisablingTheDropdownClosesItsList) {
    Tap(Centre(dropdown->gameObject()));
    ASSERT_TRUE(dropdown->isExpanded());
    dropdown->SetEnabled(false);
    EXPECT_FALSE(dropdown->isExpanded());
    Frames(1);
    // The blocker has to go with the list, or it would keep taking clicks meant for the rest of
    // the canvas.
    EXPECT_FALSE(canvas->gameObject()->Find("Blocker"));
}

}  // namespace

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Readability.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using engine::Readability;

// A form: a root canvas (1080×1920 at scale 1) with the given children.
std::string Form(const std::string& name, const std::string& children) {
    return R"({"name":")" + name + R"(","components":[{"type":"Canvas"}],"children":[)" + children + "]}";
}

// A text of font size 40 (22 px a Latin letter, 48 px a line by the default metrics).
std::string Label(const std::string& name, float x, float y, float w, float h, const std::string& text,
                  const std::string& more = "") {
    return R"({"name":")" + name + R"(","components":[{"type":"RectTransform","anchoredPosition":[)" +
           std::to_string(x) + "," + std::to_string(y) + R"(],"sizeDelta":[)" + std::to_string(w) + "," +
           std::to_string(h) + R"(]},{"type":"Text","fontSize":40,"text":")" + text + "\"" + more + "}]}";
}

std::string Box(const std::string& name, float x, float y, float w, float h, const std::string& children = "",
                const std::string& components = R"(,{"type":"Image"})") {
    return R"({"name":")" + name + R"(","components":[{"type":"RectTransform","anchoredPosition":[)" +
           std::to_string(x) + "," + std::to_string(y) + R"(],"sizeDelta":[)" + std::to_string(w) + "," +
           std::to_string(h) + "]}" + components + R"(],"children":[)" + children + "]}";
}

struct ReadCase {
    const char* name;
    std::vector<std::string> forms;   // templates, each one form
    std::vector<std::string> faults;  // the check's lines, in order
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadabilityCases : public ui_test::UiTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadabilityCases, JudgeTheScreen) {
    const ReadCase& c = GetParam();
    for (size_t i = 0; i < c.forms.size(); ++i) {
        auto t = engine::ObjectTemplate::Parse(c.forms[i], "form" + std::to_string(i) + ".json");
        ASSERT_NE(t, nullptr) << c.forms[i];
        ASSERT_NE(t->Instantiate(), nullptr);
    }
    EXPECT_EQ(Readability::Faults(), c.faults);
}

const std::string kLong = "A text that is far too long";  // 27 letters: 594 px wide on one line

INSTANTIATE_TEST_SUITE_P(
    Screens, ReadabilityCases,
    ::testing::Values(
        ReadCase{"TwoTextsApart",
                 {Form("F", Label("Title", 0, 300, 400, 60, "Settings") + "," +
                                Label("Music", 0, 200, 400, 60, "Music"))},
                 {}},
        // The settings title under the music slider drawn after it; a button's label on the button is not.
        ReadCase{
            "APictureDrawnOverAText",
            {Form("F", Label("Title", 0, 300, 400, 60, "Settings") + "," + Box("Slider", 0, 280, 400, 40) +
                           "," + Box("Button", 0, 0, 300, 100, Label("Label", 0, 0, 300, 100, "Save")))},
            {"F/Slider covers 176×18 px of the text of F/Title"}},
        ReadCase{"TwoOverlappingTexts",
                 {Form("F", Label("Title", 0, 300, 400, 60, "Settings") + "," +
                                Label("Music", 0, 280, 400, 60, "Music"))},
                 {"F/Title and F/Music: their texts overlap by 110×28 px"}},
        // The rects cross, the drawn lines do not: a short centred word in a wide rect.
        ReadCase{"TwoToastsOfOneNameInOnePlace",
                 {Form("F", Label("Tip", 0, 300, 400, 60, "Saved") + "," +
                                Label("Tip", 0, 300, 400, 60, "Saved"))},
                 {"F/Tip[1] and F/Tip[2]: their texts overlap by 110×48 px"}},
        ReadCase{"RectsCrossButTheLinesDoNot",
                 {Form("F", Label("Left", -300, 0, 400, 60, "Ok", R"(,"alignment":"MiddleLeft")") + "," +
                                Label("Right", 0, 0, 400, 60, "Go", R"(,"alignment":"MiddleRight")"))},
                 {}},
        ReadCase{"ATextTooLongForItsRect",
                 {Form("F", Label("Note", 0, 0, 300, 60, kLong))},
                 {"F/Note: its text \"" + kLong + "\" needs 242×144 but its rect gives 300×60"}},
        ReadCase{"AWordWiderThanItsRect",
                 {Form("F", Label("Seal", 0, 0, 15, 60, "W", R"(,"verticalOverflow":"Overflow")"))},
                 {"F/Seal: its text \"W\" needs 22×48 but its rect gives 15×60"}},
        ReadCase{"ATextSetToOverflow",
                 {Form("F", Label("Note", 0, 0, 300, 60, kLong,
                                  R"(,"horizontalOverflow":"Overflow","verticalOverflow":"Overflow")"))},
                 {}},
        ReadCase{"ALongTextInAScrollView",
                 {Form("F", Box("Scroll", 0, 0, 400, 400, Label("Note", 0, 0, 300, 60, kLong),
                                R"(,{"type":"RectMask2D"},{"type":"ScrollRect"})"))},
                 {}},
        ReadCase{"AnInvisibleText",
                 {Form("F", Label("Title", 0, 300, 400, 60, "Settings") + "," +
                                Box("Faded", 0, 0, 400, 400, Label("Music", 0, 280, 400, 60, "Music"),
                                    R"(,{"type":"CanvasGroup","alpha":0})"))},
                 {}},
        ReadCase{"AMarkedOverlap",
                 {Form("F", Label("Title", 0, 300, 400, 60, "Settings") + "," +
                                Box("Badge", 0, 0, 0, 0, Label("Count", 0, 280, 400, 60, "Music"),
                                    R"(,{"type":"MeantToOverlap"})"))},
                 {}},
        // A form drawn over another is not a fault.
        ReadCase{"TwoForms",
                 {Form("Under", Label("Title", 0, 300, 400, 60, "Settings")),
                  Form("Over", Label("Toast", 0, 300, 400, 60, "Saved"))},
                 {}},
        ReadCase{"AChildOutsideItsPanel",
                 {Form("F", Box("Dim", 0, 0, 1080, 1920) + "," +
                                Box("Panel", 0, 0, 600, 800, Box("Close", 300, 400, 100, 100)))},
                 {"F/Panel/Close lies outside its panel F/Panel"}},
        ReadCase{"ARowDrawnOverThePanelRunsPastIt",
                 {Form("F", Box("Panel", 0, 0, 600, 800) + "," +
                                Box("Row", 0, -350, 800, 100, Box("Left", -330, 0, 100, 100)) + "," +
                                Box("Beside", 0, 700, 300, 100))},
                 {"F/Row lies outside its panel F/Panel", "F/Row/Left lies outside its panel F/Panel"}},
        ReadCase{"AMarkedCornerButton",
                 {Form("F", Box("Panel", 0, 0, 600, 800,
                                Box("Close", 300, 400, 100, 100, "",
                                    R"(,{"type":"Image"},{"type":"MeantToOverlap"})")))},
                 {}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

}  // namespace

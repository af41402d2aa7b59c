/*
 * Builds small screens from JSON templates and checks the exact list of faults that Readability
 * reports for them. Form, Label and Box paste together the JSON, a ReadCase pairs the resulting
 * forms with the expected lines, and the parameterised test instantiates the forms and then asks
 * for the faults once. The expected sizes are worked out from the text metrics noted at Label, so
 * a change to the default font metrics, the canvas scale or the wording of a message shows up
 * across many rows.
 */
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
    // The children go in unchanged between the brackets, so a caller with several must put the
    // commas between them itself. The root's name begins the paths in the expected faults, such as
    // F/Title.
    return R"({"name":")" + name + R"(","components":[{"type":"Canvas"}],"children":[)" + children + "]}";
}

// A text of font size 40 (22 px a Latin letter, 48 px a line by the default metrics).
std::string Label(const std::string& name, float x, float y, float w, float h, const std::string& text,
                  const std::string& more = "") {
    // The text is pasted in without escaping, so a quote in it would break the JSON, and a line
    // break has to be written as an escaped \\n. The extra part must start with a comma and lands
    // inside the Text component; it may even close that component and open another, as the Outline
    // row does, since the final brace then closes the last one. For sizes, Settings has 8 letters,
    // 176 by 48, and at y = 300 spans 276 to 324; Music at 280 is 110 wide and spans 256 to 304,
    // so the two overlap by 110 by 28.
    return R"({"name":")" + name + R"(","components":[{"type":"RectTransform","anchoredPosition":[)" +
           std::to_string(x) + "," + std::to_string(y) + R"(],"sizeDelta":[)" + std::to_string(w) + "," +
           std::to_string(h) + R"(]},{"type":"Text","fontSize":40,"text":")" + text + "\"" + more + "}]}";
}

// A dark box, so that the default white texts read on it.
std::string Box(const std::string& name, float x, float y, float w, float h, const std::string& children = "",
                const std::string& components = R"(,{"type":"Image","color":"#303030"})") {
    // A components argument replaces the default dark image instead of adding to it, so a box that
    // needs a face must bring its own. It starts with a comma because it follows the
    // RectTransform. Children are placed from the box's centre: in the 300 high List, Cut at y =
    // 190 shows only its strip from 140 to 150 while its label, 166 to 214, is wholly masked. Half
    // at y = -150 keeps the upper half of its label, -150 to -126, and is no fault.
    return R"({"name":")" + name + R"(","components":[{"type":"RectTransform","anchoredPosition":[)" +
           std::to_string(x) + "," + std::to_string(y) + R"(],"sizeDelta":[)" + std::to_string(w) + "," +
           std::to_string(h) + "]}" + components + R"(],"children":[)" + children + "]}";
}

// One screen and the verdict on it. An empty fault list is a real expectation, not a gap: those
// rows guard against false alarms, often with a layout close to one that is faulted.
struct ReadCase {
    // Also becomes the test's name through the lambda at the end of the suite, so it must be
    // unique and hold only letters, digits or underscores, as GoogleTest requires of parameter
    // names.
    const char* name;
    // Instantiated in this order. In the rows with two forms the second one is the form that lies
    // on top.
    std::vector<std::string> forms;   // templates, each one form
    // Compared as whole strings, so wording, order and rounding all count. Siblings of one name
    // are told apart by an index from 1, as in F/Tip[1] and F/Tip[2].
    std::vector<std::string> faults;  // the check's lines, in order
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ReadCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the UI fixture, which sets up the scene, with GoogleTest's parameter access. The suite
// name is repeated in TEST_P and in the instantiation below, and the three must agree.
class ReadabilityCases : public ui_test::UiTest, public ::testing::WithParamInterface<ReadCase> {};

// The forms must all stand before the check runs, because some faults arise only between forms.
// With Icon spanning x -100 to 100 in Main and Panel spanning -50 to 150 in Item, the shared part
// is -50 to 100, which gives the 150×200 px in the expected line.
TEST_P(ReadabilityCases, JudgeTheScreen) {
    const ReadCase& c = GetParam();
    for (size_t i = 0; i < c.forms.size(); ++i) {
        // The index gives each form of a case its own source name, form0.json, form1.json and so
        // on.
        auto t = engine::ObjectTemplate::Parse(c.forms[i], "form" + std::to_string(i) + ".json");
        // A fatal check, since the next line uses the pointer. It prints the JSON because a slip
        // in the pasted strings is the likeliest cause of a failed parse.
        ASSERT_NE(t, nullptr) << c.forms[i];
        // The template goes out of scope with each turn of the loop; what Faults looks at
        // afterwards is the instantiated objects.
        ASSERT_NE(t->Instantiate(), nullptr);
    }
    // Takes no argument: it judges whatever is on screen, so an object left behind by another case
    // would change the result.
    EXPECT_EQ(Readability::Faults(), c.faults);
}

// In the 300 px rect a line holds 13 letters, 286 px. The text therefore breaks into "A text
// that", "is far too" and "long": the widest line has 11 letters, 242 px, and three lines take 144
// px, hence the 242×144 in the expected fault. Changing the wording changes these numbers.
const std::string kLong = "A text that is far too long";  // 27 letters: 594 px wide on one line
// Meant for Box's components argument, where it takes the place of the default image, so it
// carries the same dark image itself. That plain colour does not count as a picture: the Blank row
// is faulted for having neither label nor picture.
const std::string kButton = R"(,{"type":"Image","color":"#303030"},{"type":"Button"})";

// The contrast figures follow the WCAG ratio, the lighter luminance plus 0.05 over the darker plus
// 0.05. In the veil row, alpha 8C is 140/255, about 0.55, which darkens the C0 ground from 192 to
// about 87; the 40 grey text then reaches only 1.43, while on the bare ground it has about 5.7. In
// the last panel rows, Row reaches x = -400 past Panel's -300 and takes its child Left, -380 to
// -280, with it, whereas Beside never touches Panel and is not reported.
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
        // At a list's edge a button may be cut by the scroll's mask; a bare part of it with its label gone
        // reads as a box, one that still shows some of its label reads.
        ReadCase{
            "ButtonsHalfScrolledOut",
            {Form("F",
                  Box("List", 0, 0, 600, 300,
                      Box("Cut", 0, 190, 200, 100, Label("Go", 0, 0, 180, 60, "Go"), kButton) + "," +
                          Box("Half", 0, -150, 200, 100, Label("Go", 0, 0, 180, 60, "Go"), kButton),
                      R"(,{"type":"Image","color":"#202020"},{"type":"RectMask2D"},{"type":"ScrollRect"})"))},
            {"F/List/Cut: a button half scrolled out shows none of its label"}},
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
        // A toast drawn over another form is not a fault.
        ReadCase{"TwoForms",
                 {Form("Under", Label("Title", 0, 300, 400, 60, "Settings")),
                  Form("Over", Box("Toasts", 0, 0, 0, 0, Label("Toast", 0, 300, 400, 60, "Saved"),
                                   R"(,{"type":"MeantToOverlap"})"))},
                 {}},
        // A panel left open over another form's buttons swallows their taps; a full-screen dialog hides the
        // forms under it on purpose.
        ReadCase{"APanelOfAnotherFormOverAButton",
                 {Form("Main", Box("Icon", 0, 0, 200, 200, Label("Go", 0, -70, 180, 50, "Go"), kButton)),
                  Form("Item", Box("Panel", 50, 0, 200, 200, Label("Name", 0, 0, 180, 60, "Ok")))},
                 {"Item/Panel of another form covers 150×200 px of the button Main/Icon",
                  "Item/Panel of another form covers 4×48 px of the text of Main/Icon/Go",
                  "Item/Panel/Name of another form covers 44×48 px of the button Main/Icon"}},
        ReadCase{"ADialogOverTheWholeScreen",
                 {Form("Main", Box("Icon", 0, 0, 200, 200, Label("Go", 0, -70, 180, 50, "Go"), kButton)),
                  Form("Ask", Box("Dim", 0, 0, 1080, 1920) + "," + Box("Panel", 0, 0, 600, 400))},
                 {}},
        ReadCase{"ATextKeyInsteadOfItsText",
                 {Form("F", Label("Ask", 0, 300, 1000, 60, "[GameMgr.Debug.40e0970965e494ae]") + "," +
                                Label("Quit", 0, 0, 1000, 60, "<NoKey>[Quit]") + "," +
                                Label("Score", 0, -300, 1000, 60, "v1.2 at [1.5]"))},
                 {"F/Ask: shows a text key \"[GameMgr.Debug.40e0970965e494ae]\"",
                  "F/Quit: shows a text key \"<NoKey>[Quit]\""}},
        ReadCase{"ANumberWithMoreDecimalsThanItsFormat",
                 {Form("F", Label("Reiki", 0, 300, 1000, 60, "4.100000023841858") + "," +
                                Label("Price", 0, 0, 1000, 60, "98.21"))},
                 {"F/Reiki: shows the unformatted number 4.100000023841858"}},
        // Ten wide characters a line: the break never leaves the full stop alone at a line's start.
        ReadCase{"ALineStartingWithAClosingMark",
                 {Form("F", Label("Told", 0, 300, 400, 200, "一二三四五六七八九\\n。十") + "," +
                                Label("Wrapped", 0, 0, 400, 200, "一二三四五六七八九十。后"))},
                 {"F/Told: line 2 starts with 。"}},
        ReadCase{"ATextCutByAMaskWithNoScroll",
                 {Form("F", Box("Window", 0, 0, 400, 100, Label("Art", 0, -80, 380, 100, "Long"),
                                R"(,{"type":"Image","color":"#303030"},{"type":"RectMask2D"})"))},
                 {"F/Window/Art: its text \"Long\" is cut by a mask with no scroll"}},
        ReadCase{"ATextTooCloseInColourToItsGround",
                 {Form("F", Box("Ground", 0, 0, 600, 200,
                                Label("Neutral", 0, 0, 400, 60, "Neutral", R"(,"color":"#000000")"),
                                R"(,{"type":"Image","color":"#3A2A1A"})") +
                                "," + Box("Lit", 0, 400, 600, 200, Label("Ok", 0, 0, 400, 60, "Ok")))},
                 {"F/Ground/Neutral: its text \"Neutral\" barely shows on F/Ground (contrast 1.53)"}},
        // A rect lower than one line drops the line: nothing of the text shows.
        ReadCase{"ATextWhoseRectIsLowerThanALine",
                 {Form("F", Label("Countdown", 0, 0, 560, 26, "Next 00:09:56") + "," +
                                Label("Roomy", 0, 300, 560, 50, "Next 00:09:56"))},
                 {"F/Countdown: its text \"Next 00:09:56\" needs 286×48 but its rect gives 560×26"}},
        // A colour tag paints one word dark on a dark panel; an outline lets the same word read.
        ReadCase{"ADarkWordOfARichTextOnADarkGround",
                 {Form("F", Box("Panel", 0, 0, 900, 400,
                                Label("Stand", 0, 100, 800, 60, "<color=#000000>Neutral</color> sect",
                                      R"(,"color":"#E8DCC0")") +
                                    "," +
                                    Label("Kept", 0, -100, 800, 60, "<color=#000000>Neutral</color> sect",
                                          R"(,"color":"#E8DCC0"},{"type":"Outline","effectColor":"#E8DCC0")"),
                                R"(,{"type":"Image","color":"#2E251B"})"))},
                 {"F/Panel/Stand: its text \"Neutral\" barely shows on F/Panel (contrast 1.40)"}},
        // A half-transparent veil darkens the ground the text was chosen for; the same text on the bare
        // ground beside it reads.
        ReadCase{"ATextUnderAVeilOverItsGround",
                 {Form("F", Box("Ground", 0, 0, 600, 200,
                                Box("Veil", 0, 0, 600, 200, "", R"(,{"type":"Image","color":"#0000008C"})") +
                                    "," + Label("Dim", 0, 0, 400, 60, "Dim", R"(,"color":"#404040")"),
                                R"(,{"type":"Image","color":"#C0C0C0"})") +
                                "," +
                                Box("Bare", 0, 400, 600, 200,
                                    Label("Plain", 0, 0, 400, 60, "Plain", R"(,"color":"#404040")"),
                                    R"(,{"type":"Image","color":"#C0C0C0"})"))},
                 {"F/Ground/Dim: its text \"Dim\" barely shows on F/Ground (contrast 1.43)"}},
        ReadCase{
            "AButtonWithNoFaceAndAnEmptyPicture",
            {Form("F", Box("Blank", -300, 0, 200, 200, "", kButton) + "," +
                           Box("Labelled", 0, 0, 200, 200, Label("Go", 0, 0, 180, 60, "Go"), kButton) + "," +
                           Box("Boat", 300, 0, 200, 200, "",
                               R"(,{"type":"Image","color":"#303030","preserveAspect":true})"))},
            {"F/Blank: a button with neither label nor picture",
             "F/Boat: meant for a picture, shows a plain box"}},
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

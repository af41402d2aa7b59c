/*
 * Builds a small set of screens and compares the printed UI tree with a fixed text, first by
 * calling the dump directly and then through the command-line option. Both routes share one
 * builder and one expected string, so they have to print the same thing. The rectangles depend on
 * the 1080 by 1920 screen, so a change to its size or to the default anchors changes the text.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/app/AppOptions.h"
#include "engine/app/AppRunner.h"
#include "engine/app/DumpUiTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/graphics/FontMetrics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace engine;

class DumpUiTreeTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Screen::SetSize(1080, 1920);
    }
    void TearDown() override {
        AppRunner::SetStartHook(nullptr);
        FontMetrics::Install(nullptr);
        WorldTest::TearDown();
    }
    static Canvas* MakeCanvas(const std::string& name, int order, GameObject* parent = nullptr) {
        auto* c = CreateUIObject(name, parent)->AddComponent<Canvas>();
        c->SetSortingOrder(order);
        // A nested canvas needs the override for its own sorting order to count instead of its
        // parent's.
        if (parent) c->SetOverrideSorting(true);
        return c;
    }
    // Sets just the size, so the object stays centred in its parent: 200 by 100 on a 1080 by 1920
    // canvas starts at x = (1080 - 200) / 2 = 440 and y = (1920 - 100) / 2 = 910.
    static GameObject* Child(const std::string& name, GameObject* parent, Vector2 size) {
        GameObject* go = CreateUIObject(name, parent);
        RectTransform::Of(go)->SetSizeDelta(size);
        return go;
    }
    // Two canvases, a nested one drawn by its own order, an inactive object and a closed canvas.
    static void BuildScreens() {
        Canvas* root = MakeCanvas("Root", 0);
        GameObject* panel = Child("Panel", root->gameObject(), {200, 100});
        GameObject* title = Child("Title", panel, {100, 50});
        // Covers the text rules in one string: the colour tags vanish from the dump, the Chinese
        // characters pass through, and the quotes and the line break are escaped to keep each
        // object on one line.
        title->AddComponent<Text>()->SetText("<color=#ff0000>修仙</color> \"1\"\nline");
        Child("Hidden", root->gameObject(), {100, 100})->SetActive(false);
        MakeCanvas("Inner", 10, root->gameObject());
        Canvas* top = MakeCanvas("Top", 5);
        // The fractional width tests rounding to one decimal. The left edge is 540 + 100 - 150.125
        // = 489.875, printed as 489.9, and the bottom edge is 960 - 200 - 40 = 720, since y counts
        // upwards.
        RectTransform* popup = RectTransform::Of(Child("Popup", top->gameObject(), {300.25f, 80}));
        popup->SetAnchoredPosition({100, -200});
        // A closed root canvas is left out of the dump altogether, unlike the inactive object
        // inside an open one, which is listed as inactive.
        MakeCanvas("Closed", 20)->gameObject()->SetActive(false);
    }
    // Root canvases come in sorting order. A nested canvas stays under its parent, so Inner with
    // order 10 is printed before Top with order 5.
    static constexpr const char* kExpected =
        "Root active rect=(0, 0, 1080, 1920) canvas sort=0\n"
        "  Panel active rect=(440, 910, 200, 100)\n"
        "    Title active rect=(490, 935, 100, 50) text=\"修仙 \\\"1\\\"\\nline\"\n"
        "  Hidden inactive rect=(490, 910, 100, 100)\n"
        "  Inner active rect=(490, 910, 100, 100) canvas sort=10\n"
        "Top active rect=(0, 0, 1080, 1920) canvas sort=5\n"
        "  Popup active rect=(489.9, 720, 300.3, 80)\n";
};

TEST_F(DumpUiTreeTest, PrintsOpenCanvasesWithNamesStatesRectsAndTexts) {
    BuildScreens();
    Frames(1);
    std::ostringstream out;
    DumpUiTree(out);
    EXPECT_EQ(out.str(), kExpected);
}

TEST_F(DumpUiTreeTest, EmptyWorldPrintsNothing) {
    std::ostringstream out;
    DumpUiTree(out);
    EXPECT_EQ(out.str(), "");
}

TEST_F(DumpUiTreeTest, DumpUiOptionPrintsTheTreeAfterTheFrames) {
    // The screens are built in the start hook, so they come into being inside the run and before
    // its single frame.
    AppRunner::SetStartHook([] { BuildScreens(); });
    AppOptions o;
    o.headless = true;
    o.dumpUi = true;
    o.frames = 1;
    testing_support::TempDir dir;
    o.dataDir = dir.path();
    // Captures everything the run writes to standard output, so a stray line beside the tree would
    // fail the comparison too.
    testing::internal::CaptureStdout();
    int code = AppRunner::Run(o);
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(printed, kExpected);
}

}  // namespace

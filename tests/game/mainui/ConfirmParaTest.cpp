// The payload records of the confirm and text-input dialogs.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/LocalizationComponent.h"
#include "game/common/ConfirmPara.h"
#include "game/mainui/ConfirmInputPara.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/support/TestSupport.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Localization::LocalizationComponent;

// Checks the records by building them, chaining their setters and reading back labels, types and
// actions. The button labels come from whatever CoreMain::Loc points to, so the fixture puts its
// own localization component there and the tests add raw strings under the two keys before they
// construct a record. The actions are run directly, with no dialog open.
const char* kConfirm = "[ConfirmPara.e83a256e4f5bb4ff8b3d804b5473217a]";
const char* kCancel = "[ConfirmPara.625fb26b4b3340f7872b411f401e754c]";

class ConfirmParaTest : public game_test_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // CoreMain::Loc is global, so the old pointer is kept here and put back in TearDown;
        // otherwise later tests would see this fixture's component.
        saved_ = CoreMain::Loc;
        loc_ = engine::GameObject::Create("Loc")->AddComponent<LocalizationComponent>();
        CoreMain::Loc = loc_;
    }
    void TearDown() override {
        CoreMain::Loc = saved_;
        GameTest::TearDown();
    }
    LocalizationComponent* loc_ = nullptr;

private:
    LocalizationComponent* saved_ = nullptr;
};

TEST_F(ConfirmParaTest, AMessageAndAConfirmActionAskWithTwoDefaultButtons) {
    loc_->AddRawString(kConfirm, "OK");
    loc_->AddRawString(kCancel, "Back");
    int confirmed = 0;
    ConfirmPara para;
    ConfirmPara& same = para.SetConfirmInfo("Refine?").SetConfirmAction([&] { ++confirmed; });
    EXPECT_EQ(&same, &para);
    EXPECT_EQ(para.ConfirmInfo(), "Refine?");
    EXPECT_EQ(para.ConfirmBtnInfo(), "OK");
    EXPECT_EQ(para.CancelBtnInfo(), "Back");
    EXPECT_EQ(para.ConfirmTipType(), ConfirmTipType::DoubleOptions);
    EXPECT_FALSE(para.IsSingleConfirm());
    EXPECT_FALSE(para.IsRoamAd());
    // No cancel action was set, so the getter returns an empty function, which tests as false.
    EXPECT_FALSE(para.CancelAction());
    para.ConfirmAction()();
    EXPECT_EQ(confirmed, 1);
}

TEST_F(ConfirmParaTest, DefaultLabelsAreThoseOfTheLanguageWhenTheRecordIsMade) {
    loc_->AddRawString(kConfirm, "OK");
    ConfirmPara before;
    // Replacing the component stands for a change of language. The first record still says "OK"
    // afterwards, which shows that the label is taken at construction and not looked up on each
    // read.
    CoreMain::Loc = engine::GameObject::Create("Loc2")->AddComponent<LocalizationComponent>();
    CoreMain::Loc->AddRawString(kConfirm, "確定");
    ConfirmPara after;
    EXPECT_EQ(before.ConfirmBtnInfo(), "OK");
    EXPECT_EQ(after.ConfirmBtnInfo(), "確定");
    // Labels the sender gives replace the defaults.
    after.SetConfirmBtnInfo("Eat").SetCancelBtnInfo("Keep");
    EXPECT_EQ(after.ConfirmBtnInfo(), "Eat");
    EXPECT_EQ(after.CancelBtnInfo(), "Keep");
}

TEST_F(ConfirmParaTest, InputRecordAsksForANumberUnlessToldOtherwise) {
    ConfirmInputPara para;
    EXPECT_EQ(para.ConfirmType, ConfirmInputType::Cost);
    std::string typed;
    ConfirmInputPara& same =
        para.SetInfo("Name?").SetType(ConfirmInputType::Str).SetStrAction([&](const std::string& text) {
            typed = text;
        });
    EXPECT_EQ(&same, &para);
    EXPECT_EQ(para.ConfirmType, ConfirmInputType::Str);
    para.StrAction("abc");
    EXPECT_EQ(typed, "abc");
    // Setting the string action leaves the other two callbacks empty, so code that calls them has
    // to test them first.
    EXPECT_FALSE(para.FinishAction);
    EXPECT_FALSE(para.RenameAction);
}

}  // namespace
}  // namespace Halvoran

/*
 * Checks the message channel between senders and receivers, both on the component directly and
 * through forms. A receiver is stored under an exact string key, and a send runs the receivers of
 * that key in the order they were registered. Forms also record what they register, which lets
 * their release take the receivers out of the component again. Removal works by equality, so the
 * tests also fix when two receivers count as equal.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/ui/MessageReceiver.h"
#include "tests/framework/ui/UiFrameworkTest.h"

namespace test_ui {

using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Lines = std::vector<std::string>;

// Declared outside the unnamed namespace, as the warning checked below spells the type
// test_ui::TipPara.
struct TipPara {
    std::string content;
};

// Registers its handlers when it initialises, as forms do.
class MessageForm : public RecordingForm {
public:
    static constexpr UITemplateName TemplateName{"PlainForm"};
    void OnInit(const std::any& userData) override {
        // The base step has to come first, because it makes the table in which the two
        // registrations are recorded.
        RecordingForm::OnInit(userData);
        // Made from the object and the method, so an equal receiver can be built later for the
        // removal without keeping this one.
        RegisterUIMessageReceiver("MessageFormShowTip", MessageReceiver::Of(this, &MessageForm::ShowTip));
        RegisterUIMessageReceiver("MessageFormRefresh", MessageReceiver::Of(this, &MessageForm::Refresh));
    }
    void ShowTip(const TipPara& para) { Note("ShowTip " + para.content); }
    void Refresh() { Note("Refresh"); }
};

// Registers before its base step has made the registration table.
class EarlyRegisteringForm : public RecordingForm {
public:
    static constexpr UITemplateName TemplateName{"PlainForm"};
    void OnInit(const std::any& userData) override {
        // Comes before the base step on purpose. The registration has no table to go into, and the
        // creation of the form fails.
        RegisterUIMessageReceiver("EarlyRegisteringFormRefresh", MessageReceiver([](const std::any&) {}));
        RecordingForm::OnInit(userData);
    }
};

namespace {

class UIMessageTest : public UiFrameworkTest {
protected:
    // Two calls give two unequal receivers, even for the same text. A test that wants to remove
    // one has to keep the returned value or a copy of it.
    MessageReceiver Noting(const std::string& what) {
        return MessageReceiver([what](const std::any& p) { Note(what + Describe(p)); });
    }
};

TEST_F(UIMessageTest, ReceiversRunInRegistrationOrderWithTheSameParameter) {
    ui->RegisterUIMessageReceiver("TipPanelShowTip", Noting("first"));
    ui->RegisterUIMessageReceiver("TipPanelShowTip", Noting("second"));
    ui->RegisterUIMessageReceiver("TipPanelOther", Noting("other"));
    ui->SendUIMessage("TipPanelShowTip", std::string("hi"));
    EXPECT_EQ(Calls(), (Lines{"first(hi)", "second(hi)"}));
}

TEST_F(UIMessageTest, KeysAreExactAndAKeyWithoutReceiversDoesNothing) {
    ui->RegisterUIMessageReceiver("TipPanelShowTip", Noting("tip"));
    engine::LogCapture log;
    // Differs from the registered key in case alone, and that is enough to miss it.
    ui->SendUIMessage("tippanelshowtip", 1);
    ui->SendUIMessage("Nobody", 1);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(log.Lines().empty()) << "dropped silently";
}

TEST_F(UIMessageTest, TheSameReceiverTwiceRunsTwiceAndEachRemovalTakesOne) {
    MessageReceiver r = Noting("r");
    ui->RegisterUIMessageReceiver("K", r);
    ui->RegisterUIMessageReceiver("K", Noting("other"));
    ui->RegisterUIMessageReceiver("K", r);
    ui->SendUIMessage("K", {});
    // Registering an equal receiver again adds a second entry and keeps the place of the first.
    EXPECT_EQ(Calls(), (Lines{"r", "other", "r"}));

    Calls().clear();
    ui->RemoveUIMessageReceiver("K", r);  // the last equal one
    ui->SendUIMessage("K", {});
    // Of r, other, r the last entry goes, which leaves r, other. Removing the first one instead
    // would give other, r.
    EXPECT_EQ(Calls(), (Lines{"r", "other"}));

    ui->RemoveUIMessageReceiver("K", r);
    ui->RemoveUIMessageReceiver("K", r);  // nothing left to remove
    ui->RemoveUIMessageReceiver("Absent", r);
    // The next removal takes the remaining r. The one after it and the one for an unknown key
    // change nothing, so only other is left.
    EXPECT_EQ(ui->MessageReceiverCount("K"), 1);
}

TEST_F(UIMessageTest, RemovingEverythingLeavesAnEmptyKeyThatDoesNothing) {
    MessageReceiver r = Noting("r");
    ui->RegisterUIMessageReceiver("K", r);
    ui->RemoveUIMessageReceiver("K", r);
    ui->RemoveUIMessageReceiver("K", r);
    ui->SendUIMessage("K", {});
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(ui->MessageReceiverCount("K"), 0);
}

TEST_F(UIMessageTest, ASendUsesTheReceiversOfWhenItBegan) {
    MessageReceiver late = Noting("late");
    MessageReceiver second = Noting("second");
    // Changes the receiver list of K in the middle of a send on K. The captures by reference are
    // good because both sends happen within this test body.
    ui->RegisterUIMessageReceiver("K", MessageReceiver([&](const std::any&) {
                                      Note("first");
                                      ui->RegisterUIMessageReceiver("K", late);
                                      ui->RemoveUIMessageReceiver("K", second);
                                  }));
    ui->RegisterUIMessageReceiver("K", second);
    ui->SendUIMessage("K", {});
    // The first send keeps to first and second, although second has been removed by the time its
    // turn comes.
    EXPECT_EQ(Calls(), (Lines{"first", "second"})) << "added and removed receivers count from the next send";
    Calls().clear();
    ui->SendUIMessage("K", {});
    // The second send starts with first and late. During it first registers late once more, and
    // that extra entry again waits for a later send.
    EXPECT_EQ(Calls(), (Lines{"first", "late"}));
}

TEST_F(UIMessageTest, AFailingReceiverEndsTheSendAndReachesTheSender) {
    ui->RegisterUIMessageReceiver("K", Noting("first"));
    ui->RegisterUIMessageReceiver("K",
                                  MessageReceiver([](const std::any&) { throw std::runtime_error("boom"); }));
    ui->RegisterUIMessageReceiver("K", Noting("third"));
    // The component does not catch the exception, so the third receiver never gets its turn and
    // the sender has to deal with the error.
    EXPECT_THROW(ui->SendUIMessage("K", {}), std::runtime_error);
    EXPECT_EQ(Calls(), (Lines{"first"}));
}

TEST_F(UIMessageTest, TypedHandlersIgnoreParametersOfAnotherTypeAndTheSendWarnsOfThem) {
    MessageForm* form = OpenNow<MessageForm>();
    ASSERT_NE(form, nullptr);
    Calls().clear();
    engine::LogCapture log;
    ui->SendUIMessage("MessageFormShowTip", TipPara{"hello"});
    // ShowTip takes a TipPara, so the int is not delivered and gives the one warning. The empty
    // parameter after it is not delivered either, but stays silent.
    ui->SendUIMessage("MessageFormShowTip", 7);
    ui->SendUIMessage("MessageFormShowTip", {});
    ui->SendUIMessage("MessageFormRefresh", 5);
    EXPECT_EQ(Calls(), (Lines{"ShowTip hello", "Refresh"}));
    // Only warnings are compared, so log lines of other levels do not disturb the test.
    std::vector<std::string> warnings;
    for (const auto& line : log.Lines())
        if (line.level == engine::LogLevel::Warning) warnings.push_back(line.text);
    // No parameter is no wrong type, and a handler without parameter takes whatever comes.
    EXPECT_EQ(warnings, (Lines{"UI message MessageFormShowTip: its receiver takes test_ui::TipPara, not int; "
                               "not delivered"}));
}

TEST_F(UIMessageTest, ClosedFormsReceiveAndReleasedFormsNoLonger) {
    OpenNow<MessageForm>();
    ui->Close<MessageForm>();
    Calls().clear();
    // A closed form stays registered, so its handlers must cope with messages that arrive while it
    // is parked.
    ui->SendUIMessage("MessageFormShowTip", TipPara{"closed"});
    EXPECT_EQ(Calls(), (Lines{"ShowTip closed"}));

    Calls().clear();
    ui->Release<MessageForm>();
    ui->SendUIMessage("MessageFormShowTip", TipPara{"released"});
    ui->SendUIMessage("MessageFormRefresh", {});
    // Only the two release steps are recorded. Neither message sent afterwards reached the form.
    EXPECT_EQ(Calls(), (Lines{"MessageForm.OnRelease", "MessageForm.OnDispose"}));
    EXPECT_EQ(ui->MessageReceiverCount("MessageFormShowTip"), 0);
    EXPECT_EQ(ui->MessageReceiverCount("MessageFormRefresh"), 0);
}

TEST_F(UIMessageTest, ARemovalNeedsOnlyAnEqualReceiver) {
    MessageForm* form = OpenNow<MessageForm>();
    // A receiver made anew from the same object and method is equal to the registered one.
    form->RemoveUIMessageReceiver("MessageFormRefresh", MessageReceiver::Of(form, &MessageForm::Refresh));
    EXPECT_EQ(ui->MessageReceiverCount("MessageFormRefresh"), 0);
    // The key stays in the form's table with an empty list, so at() does not throw here.
    EXPECT_EQ(form->RegisteredUIMessageReceivers()->at("MessageFormRefresh").size(), 0u);

    // One the form never recorded still leaves the component.
    MessageReceiver direct = Noting("direct");
    ui->RegisterUIMessageReceiver("MessageFormShowTip", direct);
    form->RemoveUIMessageReceiver("MessageFormShowTip", direct);
    // There were two receivers, the form's own and the direct one. The form passes the removal on
    // although its table does not know the receiver.
    EXPECT_EQ(ui->MessageReceiverCount("MessageFormShowTip"), 1);

    // Never opened or initialised. It only lends a second object address to the comparison.
    MessageForm other;
    EXPECT_FALSE(MessageReceiver::Of(form, &MessageForm::Refresh) ==
                 MessageReceiver::Of(&other, &MessageForm::Refresh));
    EXPECT_FALSE(MessageReceiver::Of(form, &MessageForm::Refresh) ==
                 MessageReceiver::Of(form, &MessageForm::ShowTip));
    EXPECT_FALSE(Noting("a") == Noting("a")) << "free handlers are equal only to their copies";
}

TEST_F(UIMessageTest, RegisteringBeforeTheBaseInitFailsTheForm) {
    engine::LogCapture log;
    ui->Open<EarlyRegisteringForm>();
    Frames(1);
    EXPECT_TRUE(
        log.HasExact(engine::LogLevel::Error,
                     "UIComponent: the form test_ui.EarlyRegisteringForm could not be created: "
                     "test_ui.EarlyRegisteringForm: UI message \"EarlyRegisteringFormRefresh\" registered "
                     "before OnInit"));
    // The failed registration must not leave a receiver behind for a form that does not exist.
    EXPECT_EQ(ui->MessageReceiverCount("EarlyRegisteringFormRefresh"), 0);
}

}  // namespace
}  // namespace test_ui

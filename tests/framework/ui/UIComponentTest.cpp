/*
 * Drives a live UIComponent through opening, closing, loading and releasing forms, and checks the
 * recorded callbacks, the stack and the handle status. A new form does not exist yet when Open
 * returns. Frames(1) delivers its template, so tests act before that frame to reach the loading
 * state and after it to reach the open one. The forms write their callbacks to the shared list
 * behind Calls(), which tests clear just before the step they measure. The fixture has already
 * loaded the mask form, so pool counts on its component start at one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/HandleUIForm.h"
#include "framework/ui/MaskUIForm.h"
#include "tests/framework/ui/UiFrameworkTest.h"

namespace test_ui {
namespace {

using Corvane::Framework::Runtime::HotFix::UI::HandleUIForm;
using Corvane::Framework::Runtime::HotFix::UI::MaskUIForm;
using Corvane::Framework::Runtime::HotFix::UI::UIFromStatus;
using engine::LogLevel;
using Lines = std::vector<std::string>;

class UIComponentTest : public UiFrameworkTest {
protected:
    // Gives Loading when the component holds no handle for T, so a result of Loading cannot tell a
    // missing handle from one that reports Loading itself. A check for another value also proves
    // that the handle exists.
    template <typename T>
    UIFromStatus Status() const {
        const HandleUIForm* h = ui->FindHandle(typeid(T));
        return h ? h->Status : UIFromStatus::Loading;
    }
    // The callback keeps its own copy of the text, so it may run after the argument has gone, for
    // instance on a later frame.
    std::function<void()> Noting(const std::string& what) {
        return [what] { Note(what); };
    }
};

// A form whose closing asks for its own close again, as a closing that hands things over may.
class SelfClosingForm : public RecordingForm {
public:
    static constexpr UITemplateName TemplateName{"PlainForm"};
    // The component creates the form itself, so the test hands over the pointer through a static.
    // While it is null the form closes like a plain RecordingForm.
    static inline UIComponent* component = nullptr;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override {
        RecordingForm::OnClose(userData, closeComplete);
        // Asks again after the base step has run. The nested request must not reach OnClose a
        // second time, or the two would call each other without end.
        if (component) component->Close<SelfClosingForm>({}, [] { Note("inner onClosed"); });
    }
};

TEST_F(UIComponentTest, ACloseAskedForWhileTheFormClosesIsTheSameClose) {
    SelfClosingForm::component = ui.get();
    ui->Open<SelfClosingForm>(OpenMode::Cover, 1);
    Frames(1);
    ASSERT_EQ(Status<SelfClosingForm>(), UIFromStatus::Open);
    Calls().clear();
    // Only the outer close carries the parameter 2. If the nested one reached the form too, a
    // second OnClose without a number would show up in the list.
    ui->Close<SelfClosingForm>(2, Noting("onClosed"));
    // Cleared before the form opens again and before teardown destroys the component, since the
    // static outlives both.
    SelfClosingForm::component = nullptr;
    // Both callbacks run, the nested one first, although the form was told to close only once.
    EXPECT_EQ(Calls(), (Lines{"SelfClosingForm.OnClose(2)", "inner onClosed", "onClosed"}));
    EXPECT_EQ(Status<SelfClosingForm>(), UIFromStatus::Close);
    // Closed once, it opens again as any closed form does.
    Calls().clear();
    ui->Open<SelfClosingForm>(OpenMode::Cover, 3);
    Frames(1);
    EXPECT_EQ(Status<SelfClosingForm>(), UIFromStatus::Open);
    ASSERT_FALSE(Calls().empty());
    // Looks for the one entry that matters, because the reopening also records sort order, reopen
    // and update calls.
    EXPECT_NE(std::find(Calls().begin(), Calls().end(), "SelfClosingForm.OnOpen(3)"), Calls().end());
}

TEST_F(UIComponentTest, FormGoesThroughItsLifecycleInOrder) {
    ui->Open<FormA>(OpenMode::Cover, 7, [](FormA*) { Note("onOpen"); });
    EXPECT_TRUE(Calls().empty()) << "the template arrives on a later frame";
    // The handle exists from the moment of the request, and its status stays None until the
    // template is there.
    EXPECT_EQ(Status<FormA>(), UIFromStatus::None);

    Frames(1);
    // One frame covers the whole way from arrival to the first update. The caller's callback runs
    // after the sort order is set but before OnOpen, so it sees an initialised form that has not
    // handled its parameter yet.
    EXPECT_EQ(Calls(), (Lines{"FormA.InstallField", "FormA.OnInit(7)", "FormA.OnSortOrderChanged(0)",
                              "onOpen", "FormA.OnOpen(7)", "FormA.OnUpdate"}));
    FormA* a = ui->Get<FormA>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->FormKey, "test_ui.FormA");
    // The object is named after the class, with the template name in brackets.
    EXPECT_EQ(a->EngineObject()->name(), "FormA(PlainForm)");
    EXPECT_EQ(a->EngineObject()->parent(), Root());
    EXPECT_TRUE(a->Canvas()->overrideSorting());

    Calls().clear();
    Frames(2);
    EXPECT_EQ(Calls(), (Lines{"FormA.OnUpdate", "FormA.OnUpdate"}));

    Calls().clear();
    ui->Close<FormA>(3, Noting("onClosed"));
    EXPECT_EQ(Calls(), (Lines{"FormA.OnClose(3)", "onClosed"}));
    EXPECT_EQ(Status<FormA>(), UIFromStatus::Close);
    EXPECT_EQ(a->EngineObject()->parent(), StandBy());
    EXPECT_FALSE(a->EngineObject()->activeSelf());
    Frames(1);
    // The list was not cleared after the close, so the two entries are OnClose and onClosed. A
    // third would be an update of the closed form.
    EXPECT_EQ(Calls().size(), 2u) << "a closed form is not stepped";

    Calls().clear();
    ui->Open<FormA>(OpenMode::Cover, 8, [](FormA*) { Note("onOpen"); });
    // No frame is needed this time, since the instance is already in the pool. InstallField and
    // OnInit do not run again, and OnReopen comes before OnOpen with the same parameter.
    EXPECT_EQ(Calls(),
              (Lines{"FormA.OnSortOrderChanged(0)", "onOpen", "FormA.OnReopen(8)", "FormA.OnOpen(8)"}));
    EXPECT_EQ(ui->Get<FormA>(), a) << "the pooled instance comes back";
    EXPECT_EQ(a->EngineObject()->parent(), Root());
    EXPECT_TRUE(a->EngineObject()->activeSelf());

    Calls().clear();
    // Taken before the release because the raw pointer a cannot tell whether its object still
    // exists. The reference turns false once the object is destroyed.
    engine::Ref<engine::GameObject> object(a->EngineObject());
    ui->Close<FormA>();
    // Drops the OnClose entry, so the next list shows what Release alone does to a closed form.
    Calls().clear();
    ui->Release<FormA>();
    EXPECT_EQ(Calls(), (Lines{"FormA.OnRelease", "FormA.OnDispose"}));
    EXPECT_FALSE(object) << "release destroys the form's object";
    EXPECT_EQ(ui->FindHandle(typeid(FormA)), nullptr);
}

TEST_F(UIComponentTest, StackIndexGivesTheSortOrderUnlessTheFormPinsIt) {
    FormA* a = OpenNow<FormA>();
    FormB* b = OpenNow<FormB>();
    PinnedForm* pinned = OpenNow<PinnedForm>();
    EXPECT_EQ(StackNames(), (Lines{"FormA", "FormB", "PinnedForm"}));
    // The order is the stack index times 100, so index 0 gives 0 and index 1 gives 100. PinnedForm
    // at index 2 would get 200, but it overwrites that with 13500 in its own OnSortOrderChanged.
    EXPECT_EQ(SortingOrder(a), 0);
    EXPECT_EQ(SortingOrder(b), 100);
    EXPECT_EQ(SortingOrder(pinned), 13500);
    EXPECT_EQ(ui->GetOpeningFormCount(), 3);
    EXPECT_TRUE(ui->Has<FormB>());
    EXPECT_FALSE(ui->Has<FormC>());
    EXPECT_EQ(ui->Get<FormC>(), nullptr);

    ui->Close<FormA>();
    // FormB is now at index 0 but still has the order from index 1.
    EXPECT_EQ(SortingOrder(b), 100) << "orders are recomputed on the next open, not on close";
    FormC* c = OpenNow<FormC>();
    EXPECT_EQ(StackNames(), (Lines{"FormB", "PinnedForm", "FormC"}));
    // Opening FormC renumbers the stack: FormB at index 0 gets 0, PinnedForm at index 1 pins
    // itself again, and FormC at index 2 gets 200.
    EXPECT_EQ(SortingOrder(b), 0);
    EXPECT_EQ(SortingOrder(pinned), 13500);
    EXPECT_EQ(SortingOrder(c), 200);
}

TEST_F(UIComponentTest, OpeningAnOpenFormOnlyWarnsAndCallsBack) {
    FormA* a = OpenNow<FormA>();
    Calls().clear();
    engine::LogCapture log;
    FormA* given = nullptr;
    ui->Open<FormA>(OpenMode::Cover, 5, [&](FormA* f) { given = f; });
    // The message says that the form is already open. The match is exact, so changing the text in
    // the component breaks this test.
    EXPECT_TRUE(log.HasExact(LogLevel::Warning, "界面已经被打开"));
    // The callback still receives the existing instance, without waiting for a frame. The new
    // parameter 5 reaches no handler of the form.
    EXPECT_EQ(given, a);
    EXPECT_TRUE(Calls().empty()) << "neither OnOpen nor OnReopen";
}

TEST_F(UIComponentTest, OnlyOpenFormsAreSteppedTopFirst) {
    OpenNow<FormA>();
    OpenNow<FormB>();
    // LoadNow leaves FormC initialised but closed, so it must be missing from the updates below.
    LoadNow<FormC>();
    Calls().clear();
    Frames(1);
    EXPECT_EQ(Calls(), (Lines{"FormB.OnUpdate", "FormA.OnUpdate"}));
}

TEST_F(UIComponentTest, CloseOtherClosesEveryUnlockedFormTopDown) {
    OpenNow<FormA>();
    OpenNow<LockedForm>();
    OpenNow<FormB>();
    Calls().clear();
    ui->Open<FormC>(OpenMode::CloseOther);
    Frames(1);
    // The locked form survives and moves down to index 0, with the new form on top of it.
    EXPECT_EQ(StackNames(), (Lines{"LockedForm", "FormC"}));
    Lines closes;
    // The frame also records the creation of FormC and the updates, so only the closes are picked
    // out, in the order they happened.
    for (auto& c : Calls())
        if (c.find("OnClose") != std::string::npos) closes.push_back(c);
    EXPECT_EQ(closes, (Lines{"FormB.OnClose", "FormA.OnClose"}));
}

TEST_F(UIComponentTest, TopSwitchReplacesTheTopAndBringsItBack) {
    OpenNow<FormA>(1);
    // TopSwitch closes FormA but remembers it together with its parameter 1, so that closing FormB
    // can bring it back.
    OpenNow<FormB>({}, OpenMode::TopSwitch);
    EXPECT_EQ(StackNames(), (Lines{"FormB"}));
    EXPECT_EQ(Status<FormA>(), UIFromStatus::Close);

    Calls().clear();
    ui->Close<FormB>();
    EXPECT_EQ(StackNames(), (Lines{"FormA"}));
    // The return happens inside the Close call and takes the pooled path through OnReopen. The 1
    // is the parameter FormA was first opened with.
    EXPECT_EQ(Calls(),
              (Lines{"FormB.OnClose", "FormA.OnSortOrderChanged(0)", "FormA.OnReopen(1)", "FormA.OnOpen(1)"}))
        << "the form that comes back gets its own parameter";

    // The form that came back left the switched list, so a later plain open of it closes nothing.
    ui->Close<FormA>();
    OpenNow<FormC>();
    // If FormA were still remembered as switched, this open would close another form. FormC
    // staying on the stack shows that it is not.
    ui->Open<FormA>();
    EXPECT_EQ(StackNames(), (Lines{"FormC", "FormA"}));
}

TEST_F(UIComponentTest, OpeningTheSwitchedFormClosesTheFormThatReplacedIt) {
    OpenNow<FormA>();
    OpenNow<FormB>({}, OpenMode::TopSwitch);
    Calls().clear();
    // FormB closes first, and its closing must not bring FormA back by itself. FormA then opens
    // just once, with the new parameter 2.
    ui->Open<FormA>(OpenMode::Cover, 2);
    EXPECT_EQ(StackNames(), (Lines{"FormA"}));
    EXPECT_EQ(Calls(), (Lines{"FormB.OnClose", "FormA.OnSortOrderChanged(0)", "FormA.OnReopen(2)",
                              "FormA.OnOpen(2)"}));
}

TEST_F(UIComponentTest, LockedFormsStayOpenUnlessTheLockIsIgnored) {
    OpenNow<LockedForm>();
    OpenNow<FormA>();
    Calls().clear();
    // A caller that waits for onClosed therefore cannot take the callback as proof that the form
    // has closed. It has to ask Has.
    ui->Close<LockedForm>({}, Noting("onClosed"));
    EXPECT_EQ(Calls(), (Lines{"onClosed"})) << "the callback runs although the form stayed open";
    EXPECT_TRUE(ui->Has<LockedForm>());

    ui->CloseAll(false);
    EXPECT_EQ(StackNames(), (Lines{"LockedForm"}));
    // With false, the locked form keeps its handle while the closed FormA loses its own.
    ui->ReleaseAll(false);
    EXPECT_NE(ui->FindHandle(typeid(LockedForm)), nullptr);
    EXPECT_EQ(ui->FindHandle(typeid(FormA)), nullptr);

    // The last argument overrides the lock for this one call. CloseAll(true) below does the same
    // for the whole stack.
    ui->Close<LockedForm>({}, {}, false, true);
    EXPECT_FALSE(ui->Has<LockedForm>());
    OpenNow<LockedForm>();
    ui->CloseAll(true);
    EXPECT_EQ(ui->GetOpeningFormCount(), 0);
    ui->ReleaseAll(true);
    EXPECT_EQ(ui->PoolCount(), 1) << "the mask is never released by ReleaseAll";
    EXPECT_NE(ui->FindHandle(typeid(MaskUIForm)), nullptr);
}

TEST_F(UIComponentTest, CloseAllThenReleaseAllLeavesOnlyTheMaskAndFormsLoadAgain) {
    OpenNow<FormA>();
    OpenNow<FormB>();
    LoadNow<FormC>();
    ui->CloseAll(false);
    ui->ReleaseAll(false);
    EXPECT_EQ(ui->PoolCount(), 1);
    // The parked mask sits under StandBy, so an empty Root means that both opened forms are really
    // destroyed.
    EXPECT_EQ(Root()->childCount(), 0);
    Calls().clear();
    ui->Open<FormA>();
    // Nothing is left to reopen, so the open waits for a frame like the very first one did.
    EXPECT_TRUE(Calls().empty());
    Frames(1);
    EXPECT_EQ(Calls().front(), "FormA.InstallField") << "a new form from a new instance of the template";
}

TEST_F(UIComponentTest, ClosingCallsBackOnlyForRequestedForms) {
    int closed = 0;
    // FormC has no handle yet, so there is nothing to close and the callback is dropped. Code that
    // waits on it would wait forever.
    ui->Close<FormC>({}, [&] { ++closed; });
    EXPECT_EQ(closed, 0) << "never requested";
    LoadNow<FormC>();
    ui->Close<FormC>({}, [&] { ++closed; });
    EXPECT_EQ(closed, 1) << "closing a closed form still calls back";
}

TEST_F(UIComponentTest, LoadedFormIsInitialisedParkedAndReopenedLater) {
    FormC* c = LoadNow<FormC>();
    ASSERT_NE(c, nullptr);
    // Loading stops after OnInit. There is no sort order, OnOpen or update until somebody opens
    // the form.
    EXPECT_EQ(Calls(), (Lines{"FormC.InstallField", "FormC.OnInit"}));
    EXPECT_EQ(Status<FormC>(), UIFromStatus::Close);
    EXPECT_EQ(c->EngineObject()->parent(), StandBy());
    EXPECT_EQ(ui->GetOpeningFormCount(), 0);
    EXPECT_FALSE(ui->LoadFailed<FormC>());

    FormC* again = nullptr;
    // The callback has run by the time Load returns, so no frame is stepped before the check.
    ui->Load<FormC>({}, [&](FormC* f) { again = f; });
    EXPECT_EQ(again, c) << "an existing form is handed over at once";

    Calls().clear();
    ui->Open<FormC>();
    EXPECT_EQ(Calls(), (Lines{"FormC.OnSortOrderChanged(0)", "FormC.OnReopen", "FormC.OnOpen"}))
        << "the first visible opening of a loaded form is a reopen";
}

TEST_F(UIComponentTest, ReleasingAnOpenFormTakesItOffTheStack) {
    OpenNow<FormA>();
    OpenNow<MaskedForm>();
    OpenNow<FormB>();
    // Releases the form while it is still open, without a Close first. Both the form and the mask
    // below it have to leave the stack.
    ui->Release<MaskedForm>();
    EXPECT_EQ(StackNames(), (Lines{"FormA", "FormB"})) << "the mask goes with the form that asked for it";
    Calls().clear();
    Frames(1);
    EXPECT_EQ(Calls(), (Lines{"FormB.OnUpdate", "FormA.OnUpdate"}));
}

TEST_F(UIComponentTest, FormClosedWhileLoadingStaysClosed) {
    int opened = 0;
    ui->Open<FormA>(OpenMode::Cover, {}, [&](FormA*) { ++opened; });
    int closed = 0;
    // Closes before the template has arrived, when there is no instance whose OnClose could run.
    ui->Close<FormA>({}, [&] { ++closed; });
    EXPECT_EQ(closed, 1) << "the close calls back at once";
    EXPECT_EQ(Status<FormA>(), UIFromStatus::Close);
    Frames(1);
    // The arriving template is still built and initialised, then parked. The close cancels the
    // opening, not the load.
    EXPECT_EQ(Calls(), (Lines{"FormA.InstallField", "FormA.OnInit"}));
    // The onOpen callback of the cancelled request is dropped for good.
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(ui->GetOpeningFormCount(), 0);
    EXPECT_EQ(Status<FormA>(), UIFromStatus::Close);
    const HandleUIForm* h = ui->FindHandle(typeid(FormA));
    EXPECT_EQ(h->UIFormBase->EngineObject()->parent(), StandBy());

    // Opens within the call, because the load that was finished in the background left an instance
    // in the pool.
    ui->Open<FormA>();
    EXPECT_EQ(StackNames(), (Lines{"FormA"}));
}

TEST_F(UIComponentTest, EveryOpenDuringTheLoadCallsBackAndTheLatestParameterWins) {
    ui->Open<FormA>(OpenMode::Cover, 1, [](FormA*) { Note("first"); });
    ui->Open<FormA>(OpenMode::Cover, 2, [](FormA*) { Note("second"); });
    Frames(1);
    // OnInit gets the parameter of the request that started the load, 1, while OnOpen gets the
    // latest, 2. Both callbacks run in the order of the requests, and OnOpen runs once.
    EXPECT_EQ(Calls(), (Lines{"FormA.InstallField", "FormA.OnInit(1)", "FormA.OnSortOrderChanged(0)", "first",
                              "second", "FormA.OnOpen(2)", "FormA.OnUpdate"}));
    EXPECT_EQ(StackNames(), (Lines{"FormA"}));
}

TEST_F(UIComponentTest, LoadDuringAnOpenLoadWaitsForIt) {
    ui->Open<FormA>();
    bool loaded = false;
    ui->Load<FormA>({}, [&](FormA* f) {
        loaded = true;
        EXPECT_NE(f, nullptr);
    });
    // The two are the mask and FormA. A second handle for the joined load would make it three.
    EXPECT_EQ(ui->PoolCount(), 2) << "one handle per class";
    Frames(1);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(StackNames(), (Lines{"FormA"}));
}

TEST_F(UIComponentTest, FormReleasedWhileLoadingIsNeverBuilt) {
    ui->Open<FormA>(OpenMode::Cover, {}, [](FormA*) { Note("onOpen"); });
    ui->Release<FormA>();
    // Two frames leave room for the template to arrive and, wrongly, be built after all.
    Frames(2);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(Root()->childCount(), 0);
    EXPECT_EQ(ui->PoolCount(), 1);
}

TEST_F(UIComponentTest, MaskSitsOnceDirectlyBelowTheTopmostFormThatAsksForIt) {
    OpenNow<FormA>();
    MaskedForm* masked = OpenNow<MaskedForm>();
    // The mask takes a stack index of its own. FormA is at 0, the mask at 1 and MaskedForm at 2,
    // which gives MaskedForm the order 200.
    EXPECT_EQ(StackNames(), (Lines{"FormA", "MaskUIForm", "MaskedForm"}));
    EXPECT_EQ(SortingOrder(masked), 200);
    OpenNow<MaskedForm2>();
    // The same mask moves up below the new top form. The lower MaskedForm no longer has one of its
    // own.
    EXPECT_EQ(StackNames(), (Lines{"FormA", "MaskedForm", "MaskUIForm", "MaskedForm2"}));
    ui->Close<MaskedForm2>();
    EXPECT_EQ(StackNames(), (Lines{"FormA", "MaskUIForm", "MaskedForm"}));
    ui->Close<MaskedForm>();
    EXPECT_EQ(StackNames(), (Lines{"FormA"}));
    const HandleUIForm* mask = ui->FindHandle(typeid(MaskUIForm));
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->UIFormBase->EngineObject()->parent(), StandBy());
    // The lock is what keeps the mask out of an ordinary CloseAll or ReleaseAll.
    EXPECT_TRUE(mask->UIFormBase->Lock());
}

TEST_F(UIComponentTest, MissingTemplateIsLoggedAndTheFormStaysLoading) {
    engine::LogCapture log;
    int opened = 0;
    ui->Open<MissingTemplateForm>(OpenMode::Cover, {}, [&](MissingTemplateForm*) { ++opened; });
    Frames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "UIComponent: the form test_ui.MissingTemplateForm could not be loaded"));
    // The failed handle stays in the pool, so a second open finds it and neither calls back nor
    // opens the form. Release is what clears the failure.
    ui->Open<MissingTemplateForm>(OpenMode::Cover, {}, [&](MissingTemplateForm*) { ++opened; });
    Frames(1);
    EXPECT_EQ(opened, 0);
    EXPECT_NE(ui->FindHandle(typeid(MissingTemplateForm)), nullptr);
    EXPECT_TRUE(ui->LoadFailed<MissingTemplateForm>()) << "a caller waiting on the form can tell";
    ui->Release<MissingTemplateForm>();
    EXPECT_EQ(ui->FindHandle(typeid(MissingTemplateForm)), nullptr) << "released, a later open tries again";
    // Without a handle there is no failure to report, so false here does not mean that the form is
    // loaded.
    EXPECT_FALSE(ui->LoadFailed<MissingTemplateForm>());
}

TEST_F(UIComponentTest, TemplateWithoutCanvasFailsTheFormLoudly) {
    engine::LogCapture log;
    ui->Open<NoCanvasForm>();
    Frames(2);
    // The template itself loads. The failure comes later, while the form is being created, and
    // LoadFailed reports both kinds alike.
    EXPECT_TRUE(
        log.HasExact(LogLevel::Error,
                     "UIComponent: the form test_ui.NoCanvasForm could not be created: test_ui.NoCanvasForm: "
                     "the form's root has no Canvas"));
    EXPECT_EQ(Root()->Find("NoCanvasForm(NoCanvas)"), nullptr) << "the half-made instance is gone";
    EXPECT_FALSE(ui->Has<NoCanvasForm>());
    EXPECT_TRUE(ui->LoadFailed<NoCanvasForm>());
}

TEST_F(UIComponentTest, RectMarginInsetsBothRoots) {
    ui->SetRectMargin(10, 20, 30, 40);
    for (engine::GameObject* go : {Root(), StandBy()}) {
        auto* rt = engine::RectTransform::Of(go);
        // Arguments three and two become offsetMin, (30, 20). Arguments four and one are negated
        // into offsetMax, (-40, -10), because the upper corner moves inwards.
        EXPECT_EQ(rt->offsetMin(), (engine::Vector2{30, 20}));
        EXPECT_EQ(rt->offsetMax(), (engine::Vector2{-40, -10}));
    }
}

TEST_F(UIComponentTest, WithoutConfigurationNoFormLoads) {
    engine::LogCapture log;
    // Built without the config that the fixture passes to its own component, so it has no mask and
    // its pool starts empty.
    UIComponent bare;
    EXPECT_TRUE(
        log.HasExact(LogLevel::Error, "UIComponent: no UIConfig in the scene; forms cannot be loaded"));
    bare.Open<FormA>();
    Frames(1);
    EXPECT_TRUE(
        log.HasExact(LogLevel::Error, "UIComponent: no UIConfig to load the form test_ui.FormA with"));
    // The refused open leaves no handle behind.
    EXPECT_EQ(bare.PoolCount(), 0);
}

}  // namespace
}  // namespace test_ui

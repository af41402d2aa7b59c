/*
 * Checks that a form's fields are bound to the children and components of its template, and that
 * groups nested in it follow the form's life. Each panel's InstallField names paths inside
 * TestPanel.json; BindEngineObject runs it against an instantiated object, while the UI component
 * does so when a form is opened. The overrides write to one shared call list through Note, which
 * the tests clear and compare to see the order of callbacks. Failed bindings are checked on both
 * routes: as a thrown UIFieldBindingError and as a log line with no form left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIFieldBindingError.h"
#include "framework/ui/UIGroupBase.h"
#include "tests/framework/ui/UiFrameworkTest.h"

namespace test_ui {

using Corvane::Framework::Runtime::HotFix::UI::UIFieldBindingError;
using Corvane::Framework::Runtime::HotFix::UI::UIGroupBase;
using Lines = std::vector<std::string>;

namespace BoundPanelNS {
// Group used as a part of the panels below. The field's path is relative to the object the group
// is bound to, so "Count" means "List/Count" when the group sits on "List".
class ListUIGroup : public UIGroupBase {
public:
    void InstallField() override {
        UIGroupBase::InstallField();
        Bind(m_CountText, "Count");
        Note("ListUIGroup.InstallField");
    }
    void OnInit(const std::any& userData) override {
        UIGroupBase::OnInit(userData);
        Note("ListUIGroup.OnInit");
    }
    void OnFormOpen(const std::any&) override { Note("ListUIGroup.OnFormOpen"); }
    void OnUpdate() override {
        UIGroupBase::OnUpdate();
        Note("ListUIGroup.OnUpdate");
    }
    void OnClose(const std::any&) override { Note("ListUIGroup.OnClose"); }
    void OnRelease() override { Note("ListUIGroup.OnRelease"); }

    engine::Text* m_CountText = nullptr;
};
}  // namespace BoundPanelNS

// Binds every kind of field against TestPanel.json.
class BoundPanel : public RecordingForm {
public:
    static constexpr UITemplateName TemplateName{"TestPanel"};
    void InstallField() override {
        // The base call goes first so that the form's own InstallField entry stands before that of
        // the group, which BindGroup sets up further down.
        RecordingForm::InstallField();
        Bind(m_TitleText, "Top/Title");
        Bind(m_CloseButton, "Close");
        Bind(m_CloseImage, "Close");
        Bind(m_HitImage, "Hit");
        BindGroup(m_ListUIGroup, "List");
    }

    engine::Text* m_TitleText = nullptr;
    engine::Button* m_CloseButton = nullptr;
    engine::Image* m_CloseImage = nullptr;
    engine::Ref<engine::Image> m_HitImage;
    std::shared_ptr<BoundPanelNS::ListUIGroup> m_ListUIGroup;
};

class MissingChildPanel : public RecordingForm {
public:
    static constexpr UITemplateName TemplateName{"TestPanel"};
    void InstallField() override { Bind(m_NopeText, "Top/Nope"); }
    engine::Text* m_NopeText = nullptr;
};

class WrongComponentPanel : public RecordingForm {
public:
    static constexpr UITemplateName TemplateName{"TestPanel"};
    // The child exists but carries no Button, so the error names the component and not a missing
    // child.
    void InstallField() override { Bind(m_TitleButton, "Top/Title"); }
    engine::Button* m_TitleButton = nullptr;
};

class MissingGroupPanel : public RecordingForm {
public:
    static constexpr UITemplateName TemplateName{"TestPanel"};
    void InstallField() override { BindGroup(m_NopeUIGroup, "Nope"); }
    std::shared_ptr<BoundPanelNS::ListUIGroup> m_NopeUIGroup;
};

// The group's own binding fails: its "Count" is looked for below "Top".
class BrokenGroupPanel : public RecordingForm {
public:
    static constexpr UITemplateName TemplateName{"TestPanel"};
    // "Top" is found, so the group is made and its own InstallField fails; the group's error is
    // passed on behind the form's name and the path "Top".
    void InstallField() override { BindGroup(m_TopUIGroup, "Top"); }
    std::shared_ptr<BoundPanelNS::ListUIGroup> m_TopUIGroup;
};

namespace {

class FieldBindingTest : public UiFrameworkTest {
protected:
    static engine::GameObject* Instantiate() {
        auto templ = engine::ObjectTemplate::LoadFile(
            engine::Paths::Join(engine::Paths::ContentDir(), "test/ui/TestPanel.json"));
        // A template that does not load gives null, which the first test asserts on before it
        // binds.
        return templ ? templ->Instantiate(nullptr) : nullptr;
    }
};

TEST_F(FieldBindingTest, FieldsBindByPathAndComponentHeadless) {
    engine::GameObject* go = Instantiate();
    ASSERT_NE(go, nullptr);
    auto panel = std::make_shared<BoundPanel>();
    panel->BindEngineObject(go);
    EXPECT_EQ(panel->m_TitleText, go->Find("Top/Title")->GetComponent<engine::Text>());
    ASSERT_NE(panel->m_CloseButton, nullptr);
    EXPECT_EQ(panel->m_CloseImage->gameObject(), panel->m_CloseButton->gameObject())
        << "one child, two fields";
    EXPECT_EQ(panel->m_HitImage.Get(), go->Find("Hit")->GetComponent<engine::Image>());
    ASSERT_NE(panel->m_ListUIGroup, nullptr);
    EXPECT_EQ(panel->m_ListUIGroup->EngineObject(), go->Find("List"));
    EXPECT_EQ(panel->m_ListUIGroup->m_CountText, go->Find("List/Count")->GetComponent<engine::Text>());
    EXPECT_EQ(panel->m_ListUIGroup->Parent<BoundPanel>(), panel.get());
    EXPECT_EQ(panel->SubGroups().size(), 1u);
}

// One failing form type with its expected message. The two functions hide the type, so one loop
// can bind the form directly through make and open it through the UI component.
struct BindingFailure {
    std::function<std::shared_ptr<UIFormBase>()> make;
    std::function<void(UIComponent&)> open;
    std::string message;
};

template <typename T>
BindingFailure Failure(std::string message) {
    return {[] { return std::make_shared<T>(); }, [](UIComponent& ui) { ui.Open<T>(); }, std::move(message)};
}

TEST_F(FieldBindingTest, EachMissingPieceFailsNamingTheFormThePathAndTheType) {
    const std::vector<BindingFailure> cases = {
        Failure<MissingChildPanel>(
            "test_ui.MissingChildPanel: field binding failed: no child \"Top/Nope\" for a Text"),
        Failure<WrongComponentPanel>(
            "test_ui.WrongComponentPanel: field binding failed: \"Top/Title\" has no Button"),
        Failure<MissingGroupPanel>(
            "test_ui.MissingGroupPanel: field binding failed: no child \"Nope\" for a ListUIGroup"),
        Failure<BrokenGroupPanel>(
            "test_ui.BrokenGroupPanel: in \"Top\": test_ui.BoundPanelNS.ListUIGroup: field "
            "binding failed: no child \"Count\" for a Text"),
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        engine::GameObject* go = Instantiate();
        auto form = c.make();
        try {
            form->BindEngineObject(go);
            ADD_FAILURE() << "binding did not fail";
        } catch (const UIFieldBindingError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }

        // Through the UI component the form is not made, and the log says why.
        engine::LogCapture log;
        c.open(*ui);
        Frames(1);
        // The form's name ends at the first colon. For the broken group this gives
        // "test_ui.BrokenGroupPanel", the outer form and not the group, although the message names
        // both.
        std::string name = c.message.substr(0, c.message.find(':'));
        EXPECT_TRUE(log.HasExact(engine::LogLevel::Error,
                                 "UIComponent: the form " + name + " could not be created: " + c.message))
            << log.Dump();
        // A failed form must not stay counted as opening.
        EXPECT_EQ(ui->GetOpeningFormCount(), 0);
    }
    Frames(1);
    EXPECT_EQ(Root()->childCount(), 0) << "no half-bound form is left on screen";
}

TEST_F(FieldBindingTest, GroupsFollowTheirFormThroughItsLife) {
    // The group is initialised before the form's OnInit and updated before the form's OnUpdate,
    // but hears of the opening only after the form's OnOpen. So a form may use its groups from
    // OnInit on.
    OpenNow<BoundPanel>();
    EXPECT_EQ(Calls(), (Lines{"BoundPanel.InstallField", "ListUIGroup.InstallField", "ListUIGroup.OnInit",
                              "BoundPanel.OnInit", "BoundPanel.OnSortOrderChanged(0)", "BoundPanel.OnOpen",
                              "ListUIGroup.OnFormOpen", "ListUIGroup.OnUpdate", "BoundPanel.OnUpdate"}));
    auto group = ui->Get<BoundPanel>()->m_ListUIGroup;

    Calls().clear();
    group->Close({}, [] { Note("closeComplete"); });
    EXPECT_EQ(Calls(), (Lines{"closeComplete", "ListUIGroup.OnClose"}))
        << "a group calls back before OnClose";
    EXPECT_FALSE(group->EngineObject()->activeSelf());

    Calls().clear();
    // The group was closed on its own above, and closing the form adds no second
    // ListUIGroup.OnClose.
    ui->Close<BoundPanel>({}, [] { Note("onClosed"); });
    EXPECT_EQ(Calls(), (Lines{"BoundPanel.OnClose", "onClosed"})) << "a form hides before the callback";

    Calls().clear();
    // The group is released before the form, so the form's OnRelease runs after the group's.
    ui->Release<BoundPanel>();
    EXPECT_EQ(Calls(), (Lines{"ListUIGroup.OnRelease", "BoundPanel.OnRelease", "BoundPanel.OnDispose"}));
}

TEST_F(FieldBindingTest, AGroupRegisteredForUpdatesIsSteppedUntilItsObjectGoes) {
    engine::GameObject* go = Instantiate();
    engine::GameObject* list = go->Find("List");
    {
        auto group = std::make_shared<BoundPanelNS::ListUIGroup>();
        group->BindEngineObject(list);
        group->OnInit({});
        // No form opens this group, so without this call nothing here would step it.
        group->RegisterUpdateEvent();
    }  // only the per-frame event holds it now
    Calls().clear();
    Frames(2);
    EXPECT_EQ(Calls(), (Lines{"ListUIGroup.OnUpdate", "ListUIGroup.OnUpdate"}));
    engine::GameObject::Destroy(list);
    Frames(1);
    // Calls are cleared only after the frame that follows Destroy, so a step taken in that frame
    // would not count; the two frames after it must bring none.
    Calls().clear();
    Frames(2);
    EXPECT_TRUE(Calls().empty());
}

}  // namespace
}  // namespace test_ui

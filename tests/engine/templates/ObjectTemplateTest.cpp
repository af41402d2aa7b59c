/*
 * Builds object trees from JSON text and checks the result, the error messages and cloning. A
 * small test component is registered with one plain property and one that refers to another object
 * by path. The plain value is written while the component is being built, whereas the reference is
 * looked up in a deferred step, once the object it names can exist. Failing templates must log the
 * file and the place and leave no object behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/templates/TemplateContext.h"
#include "engine/templates/TemplateRegistry.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::GameObject;
using engine::ObjectTemplate;

// A component with a reference to another object of the same template.
class Pointer : public engine::Component {
public:
    int value = 0;
    GameObject* target = nullptr;
    bool awoke = false;
    // Starts at -1, a value the template does not use, so a wake that came before the properties
    // would show up as something other than 7.
    int valueAtAwake = -1;

protected:
    void Awake() override {
        awoke = true;
        valueAtAwake = value;
    }
};

// Has to run before a template that names TestPointer is instantiated, otherwise the type is an
// unknown component.
void RegisterPointer() {
    engine::TemplateRegistry::Register<Pointer>("TestPointer");
    engine::TemplateRegistry::Property<Pointer>(
        "TestPointer", "value",
        [](Pointer& p, const nlohmann::json& v, engine::TemplateContext& c) { p.value = c.Int(v); });
    engine::TemplateRegistry::Property<Pointer>(
        "TestPointer", "target", [](Pointer& p, const nlohmann::json& v, engine::TemplateContext& c) {
            std::string path = c.String(v);
            // Body/Label is a descendant built after this component, so the lookup has to wait.
            // The path is captured by value because the local string is gone by then; the
            // component and the context are held by reference and must still exist when the step
            // runs.
            c.Defer([&p, &c, path] { p.target = c.FindObject(path); });
        });
}

const char* kPanel = R"({
  "name": "Panel",
  "components": [ { "type": "TestPointer", "value": 7, "target": "Body/Label" } ],
  "children": [
    { "name": "Body", "components": [ { "type": "Transform", "localPosition": [1, 2] } ],
      "children": [ { "name": "Label" } ] },
    { "name": "Hidden", "active": false, "components": [ { "type": "TestPointer" } ] }
  ]
})";

class ObjectTemplateTest : public testing_support::WorldTest {
protected:
    // The world is set up first, then the test component is registered on top of it.
    void SetUp() override {
        WorldTest::SetUp();
        RegisterPointer();
    }
};

TEST_F(ObjectTemplateTest, BuildsTheTreeWithPropertiesAndReferences) {
    auto t = ObjectTemplate::Parse(kPanel, "panel.json");
    ASSERT_NE(t, nullptr);
    GameObject* go = t->Instantiate();
    ASSERT_NE(go, nullptr);
    auto* p = go->GetComponent<Pointer>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->value, 7);
    EXPECT_EQ(p->valueAtAwake, 7) << "properties are set before the component wakes";
    EXPECT_EQ(p->target, go->Find("Body/Label"));
    EXPECT_EQ(go->Find("Body")->transform()->localPosition().y, 2);
    GameObject* hidden = go->Find("Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->activeSelf());
    // Hidden is built inactive, so its component exists but has not been woken.
    EXPECT_FALSE(hidden->GetComponent<Pointer>()->awoke);
}

struct BadTemplate {
    const char* text;
    const char* error;
};

// Inherits the registration from the fixture above, so cases can misuse TestPointer as well as
// unknown types.
class ObjectTemplateErrors : public ObjectTemplateTest, public ::testing::WithParamInterface<BadTemplate> {};

TEST_P(ObjectTemplateErrors, NamesTheFileAndThePlace) {
    engine::LogCapture log;
    auto t = ObjectTemplate::Parse(GetParam().text, "bad.json");
    // A case may fail in Parse, as the cut-off JSON can, or later in Instantiate; both end as null
    // here.
    GameObject* built = t ? t->Instantiate() : nullptr;
    EXPECT_EQ(built, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, GetParam().error)) << log.Dump();
    EXPECT_EQ(GameObject::FindByName("A"), nullptr) << "nothing of a failed build is left";
}

// The place is the object path plus the component index: a fault in the first component of B,
// child of A, reads A/B.components[0]. The lambda turns index 1 into the test name Case1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ObjectTemplateErrors,
    ::testing::Values(
        BadTemplate{R"({"name":"A","components":[{"type":"Nope"}]})",
                    "bad.json: A.components[0]: unknown component \"Nope\""},
        BadTemplate{
            R"({"name":"A","children":[{"name":"B","components":[{"type":"TestPointer","valu":1}]}]})",
            "bad.json: A/B.components[0]: unknown property \"valu\" of TestPointer"},
        BadTemplate{R"({"name":"A","components":[{"type":"TestPointer","value":"x"}]})",
                    "bad.json: A.components[0].value: expected a whole number"},
        BadTemplate{R"({"name":"A","components":[{"type":"TestPointer","target":"Missing"}]})",
                    "bad.json: A.components[0].target: no object at 'Missing'"},
        BadTemplate{R"({"name":"A","colour":1})", "bad.json: A: unknown key \"colour\""},
        BadTemplate{R"({"name":"A", )", "bad.json: [json.exception.parse_error"}),
    [](const ::testing::TestParamInfo<BadTemplate>& info) { return "Case" + std::to_string(info.index); });

TEST_F(ObjectTemplateTest, CloneRebuildsFromTheTemplate) {
    auto t = ObjectTemplate::Parse(kPanel, "panel.json");
    GameObject* go = t->Instantiate();
    GameObject* body = go->Find("Body");
    // Clones a subtree, not the root, and gives the parent explicitly. The checks show that the
    // child Label and the position [1, 2] come along.
    GameObject* copy = ObjectTemplate::Clone(body, go);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, body);
    EXPECT_EQ(copy->parent(), go);
    EXPECT_NE(copy->Find("Label"), nullptr);
    EXPECT_EQ(copy->transform()->localPosition().x, 1);
}

}  // namespace

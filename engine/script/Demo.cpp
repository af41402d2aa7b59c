/*
 * Builds the demo screen from a template file and connects its button, toggle and list to handlers
 * that write debug lines. Show registers the list components first, then loads and instantiates
 * the template, finds the three controls by path, attaches the handlers and fills the list. It
 * returns the root object, or null if a step up to finding the controls fails.
 */
#include "engine/script/Demo.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/script/DemoListView.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

const std::vector<std::string> kItems = {"青云峰 Azure Peak", "灵药园 Herb Garden", "藏经阁 Scripture Hall",
                                         "炼丹房 Alchemy Room", "演武场 Training Ground"};

// A missing object and a missing component both give null and the same error line, which names the
// full path.
template <typename T>
T* Need(GameObject* root, const char* path, const char* what) {
    GameObject* go = root->Find(path);
    T* found = go ? go->GetComponent<T>() : nullptr;
    if (!found) Log::Error(std::string("Demo: no ") + what + " at " + root->name() + "/" + path);
    return found;
}

}  // namespace

void Demo::RegisterComponents() {
    // Show calls this each time, so the flag keeps a second call from registering the names again.
    static bool done = false;
    if (done) return;
    done = true;
    TemplateRegistry::RegisterComponent("DemoListView", [](GameObject& go) -> Component* {
        RectTransform::Ensure(&go);
        return go.AddComponent<DemoListView>();
    });
    TemplateRegistry::RegisterBase("DemoListView", "RecycleListView");
    TemplateRegistry::RegisterComponent("DemoListCell", [](GameObject& go) -> Component* {
        RectTransform::Ensure(&go);
        return go.AddComponent<DemoListCell>();
    });
}

GameObject* Demo::Show() {
    RegisterComponents();
    auto demo = ObjectTemplate::LoadFile(Paths::Join(Paths::ContentDir(), kTemplate));
    if (!demo) return nullptr;
    EventSystem::Ensure();
    GameObject* root = demo->Instantiate();
    if (!root) return nullptr;

    auto* button = Need<Button>(root, "Panel/Button", "Button");
    auto* toggle = Need<Toggle>(root, "Panel/Toggle", "Toggle");
    auto* list = Need<DemoListView>(root, "Panel/List", "DemoListView");
    // Tested only after all three lookups, so a template lacking two controls logs both; the
    // partly usable tree is then destroyed instead of returned.
    if (!button || !toggle || !list) {
        GameObject::DestroyImmediate(root);
        return nullptr;
    }
    button->onClick().AddListener([] { Log::Debug("demo: button clicked"); });
    toggle->onValueChanged().AddListener(
        [](bool on) { Log::Debug(on ? "demo: toggle on" : "demo: toggle off"); });
    // The handler captures a Ref, not the raw pointer, and checks it at each click. Clicking index
    // 2 logs "demo: selected 2", sets SelectedIndex to 2 and refreshes the contents.
    Ref<DemoListView> view(list);
    list->context().OnCellClicked = [view](int index) {
        Log::Debug("demo: selected " + std::to_string(index));
        if (auto* v = view.Get()) {
            v->context().SelectedIndex = index;
            v->UpdateContents();
        }
    };
    list->UpdateData(kItems);
    return root;
}

}  // namespace engine

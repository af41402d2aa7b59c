/*
 * Turns a template address into an instance through one replaceable function shared by the whole
 * process. The folder version hands back a handle at once and posts the building to the main
 * thread, where the operation then fails with a logged error or succeeds with the instance.
 */
#include "framework/ui/UITemplateLoader.h"

#include <memory>

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Ref.h"
#include "engine/io/Paths.h"
#include "engine/templates/ObjectTemplate.h"

namespace Corvane::Framework::Runtime::HotFix::UI {
namespace {

UITemplateLoader::Instantiator& Current() {
    static UITemplateLoader::Instantiator current;
    return current;
}

}  // namespace

engine::AsyncOperationHandle<engine::GameObject*> UITemplateLoader::Instantiate(const std::string& address,
                                                                                engine::GameObject* parent) {
    // An empty function tests false, so the first use and a Set with an empty instantiator both
    // end up here.
    if (!Current()) Current() = FromFolder();
    return Current()(address, parent);
}

void UITemplateLoader::Set(Instantiator instantiator) {
    Current() = std::move(instantiator);
}

UITemplateLoader::Instantiator UITemplateLoader::FromFolder(std::string folder) {
    return [folder](const std::string& address, engine::GameObject* parent) {
        using Op = engine::AsyncOperation<engine::GameObject*>;
        auto op = std::make_shared<Op>();
        engine::Ref<engine::GameObject> parentRef(parent);
        // Remembered apart from the reference, because a null reference later could mean either
        // that no parent was asked for or that the parent has died.
        bool hadParent = parent != nullptr;
        std::string path =
            engine::Paths::Join(folder.empty() ? engine::Paths::ContentDir() : folder, address);
        // The posted job must not keep the operation alive itself, or dropping every handle would
        // no longer cancel the build.
        std::weak_ptr<Op> weak = op;
        // Like the content system, the instance arrives on a later frame, never inside the request. Nothing
        // is built once every handle is gone or released.
        engine::MainThread::Post([weak, path, address, parentRef, hadParent] {
            auto op = weak.lock();
            if (!op || !op->IsValid()) return;
            engine::GameObject* parent = parentRef.Get();
            // Without this check the instance would be built with no parent instead of under the
            // one the caller chose.
            if (hadParent && !parent) {
                std::string error =
                    "UI: the parent for \"" + address + "\" was destroyed before it could be built";
                engine::Log::Error(error);
                return op->Fail(error);
            }
            auto templ = engine::ObjectTemplate::LoadFile(path);
            engine::GameObject* instance = templ ? templ->Instantiate(parent) : nullptr;
            if (!instance) {
                std::string error = "UI: cannot build the form template \"" + path + "\"";
                engine::Log::Error(error);
                return op->Fail(error);
            }
            // The value and the release step are set before Succeed, so code told of the
            // completion finds both in place.
            op->value = instance;
            engine::Ref<engine::GameObject> made(instance);
            // Holds a Ref and not the raw pointer: an instance already destroyed by other means
            // reads as null here and is not destroyed again.
            op->AddReleaseStep([made] {
                if (engine::GameObject* go = made.Get()) engine::GameObject::Destroy(go);
            });
            op->Succeed();
        });
        return engine::AsyncOperationHandle<engine::GameObject*>(op);
    };
}

UITemplateLoader::Instantiator UITemplateLoader::FromContent() {
    return [](const std::string& address, engine::GameObject* parent) {
        return engine::Content::InstantiateAsync(address, parent);
    };
}

}  // namespace Corvane::Framework::Runtime::HotFix::UI

#pragma once
// How the UI component instantiates form templates. The default reads the
// template file at its address below the content folder and builds it on the
// next frame; FromContent() goes through the content system (the address is
// then a catalog key). Either way the result arrives on a later frame and
// releasing the handle destroys the instance.
#include <functional>
#include <string>

#include "engine/content/AsyncOperationHandle.h"

namespace engine {
class GameObject;
}

namespace Corvane::Framework::Runtime::HotFix::UI {

class UITemplateLoader {
public:
    using Instantiator = std::function<engine::AsyncOperationHandle<engine::GameObject*>(
        const std::string& address, engine::GameObject* parent)>;

    static constexpr const char* kExtension = ".json";

    static engine::AsyncOperationHandle<engine::GameObject*> Instantiate(const std::string& address,
                                                                         engine::GameObject* parent);
    // An empty instantiator goes back to the default.
    static void Set(Instantiator instantiator);

    // Files under `folder` (the content folder when empty), built on the next frame.
    static Instantiator FromFolder(std::string folder = {});
    // Content::InstantiateAsync and its release.
    static Instantiator FromContent();
};

}  // namespace Corvane::Framework::Runtime::HotFix::UI

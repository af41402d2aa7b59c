#pragma once
// Form templates that never arrive: an open stays asked for (UIComponent::OpenParameter shows it) and
// no form's own code runs, for tests of the rules that open forms.
#include <memory>
#include <string>

#include "engine/content/AsyncOperation.h"
#include "engine/content/AsyncOperationHandle.h"
#include "engine/core/GameObject.h"
#include "framework/ui/UITemplateLoader.h"

namespace game_test_support {

inline void KeepFormsPending() {
    Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader::Set(
        [](const std::string&, engine::GameObject*) {
            return engine::AsyncOperationHandle<engine::GameObject*>(
                std::make_shared<engine::AsyncOperation<engine::GameObject*>>());
        });
}

// Back to the templates of the content folder.
inline void LoadFormsAgain() {
    Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader::Set({});
}

}  // namespace game_test_support

#pragma once
// The UI component's configuration, placed in the start scene: the mask
// form's template, the visible root of open forms, the stand-by root of
// closed and preloaded ones, and the folder of the form templates.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/core/ComponentConfig.h"

namespace Corvane::Framework::Runtime::UI {

class UIConfig : public ComponentConfig {
public:
    const std::string& MaskUiFormTemplate() const { return m_MaskUIFormTemplate; }
    engine::Transform* Root() const { return m_Root.Get(); }
    engine::Transform* StandBy() const { return m_StandBy.Get(); }
    const std::string& TemplatePath() const { return m_TemplatePath; }

    void SetMaskUiFormTemplate(std::string address) { m_MaskUIFormTemplate = std::move(address); }
    void SetRoot(engine::Transform* root) { m_Root = engine::Ref<engine::Transform>(root); }
    void SetStandBy(engine::Transform* standBy) { m_StandBy = engine::Ref<engine::Transform>(standBy); }
    void SetTemplatePath(std::string folder) { m_TemplatePath = std::move(folder); }

private:
    std::string m_MaskUIFormTemplate;
    engine::Ref<engine::Transform> m_Root;
    engine::Ref<engine::Transform> m_StandBy;
    std::string m_TemplatePath;
};

}  // namespace Corvane::Framework::Runtime::UI

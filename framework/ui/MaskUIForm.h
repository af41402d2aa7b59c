#pragma once
// The shared mask the UI component puts directly below a form that asks for
// one. Made once at start, locked, from the configured mask template, whose
// root carries the mask's image.
#include "engine/core/Math.h"
#include "framework/ui/UIFormBase.h"

namespace engine {
class Image;
}

namespace Corvane::Framework::Runtime::HotFix::UI {

class MaskUIForm : public UIFormBase {
public:
    void InstallField() override;
    void SetColor(engine::Color color, bool rayCast);

    engine::Image* m_Background = nullptr;
};

}  // namespace Corvane::Framework::Runtime::HotFix::UI

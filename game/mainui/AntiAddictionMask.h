#pragma once
// The anti-addiction overlay of the title page: a full-screen button that stands over the page while the
// play-time check asks the player to stop. The check itself belongs to the store kit; this build has none.
#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

namespace engine {
class Button;
}

namespace Halvoran {

class AntiAddictionMask : public engine::Component {
public:
    static void RegisterTemplate();

    engine::Button* btnClick = nullptr;

    // Binds its own button and hides the overlay.
    void Init();
    // Completes at once: no play-time kit runs on this platform.
    engine::Task<> BeginAntiAddictionUIKit();
};

}  // namespace Halvoran

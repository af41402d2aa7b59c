/*
 * Registers the overlay's template and keeps the overlay hidden from Init on.
 */
#include "game/mainui/AntiAddictionMask.h"

#include "engine/core/GameObject.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"

namespace Halvoran {

void AntiAddictionMask::RegisterTemplate() {
    engine::TemplateRegistry::Register<AntiAddictionMask>("AntiAddictionMask");
}

void AntiAddictionMask::Init() {
    btnClick = gameObject()->GetComponent<engine::Button>();
    gameObject()->SetActive(false);
}

// The lone co_return makes this a coroutine, so callers can await it like a real check.
engine::Task<> AntiAddictionMask::BeginAntiAddictionUIKit() {
    co_return;
}

}  // namespace Halvoran

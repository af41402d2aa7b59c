/*
 * Animates the caption with a routine that Start launches after preparing its texts; without a
 * Text on the object nothing runs.
 */
#include "game/mainui/AutoLoadingText.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/Routines.h"
#include "engine/tasks/WaitForSeconds.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Text.h"

namespace Halvoran {

void AutoLoadingText::RegisterTemplate() {
    engine::TemplateRegistry::Register<AutoLoadingText>("AutoLoadingText");
}

void AutoLoadingText::Start() {
    txtInfo = gameObject()->GetComponent<engine::Text>();
    if (!txtInfo) return;
    txtInfo->SetText(std::string(kCaption) + ".");
    const std::string base = txtInfo->text();
    // The base already ends in one dot, so the prepared captions carry two, three and four dots.
    infos = {base + ".", base + "..", base + "..."};
    engine::Routines::Start(this, Cycle());
}

engine::Routine AutoLoadingText::Cycle() {
    std::size_t next = 0;
    while (gameObject()->activeInHierarchy()) {
        co_yield engine::WaitForSeconds(kStepSeconds);
        // The widget may have been hidden during the wait, so this is checked again before the
        // text is touched.
        if (!gameObject()->activeInHierarchy()) break;
        txtInfo->SetText(infos[next]);
        // Wraps the index: 0, 1, 2, then 0 again.
        next = (next + 1) % infos.size();
    }
}

}  // namespace Halvoran

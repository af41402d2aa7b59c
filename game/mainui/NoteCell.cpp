/*
 * Finds the Text on the cell's own object and writes each item into it; UpdateContent repeats a
 * failed lookup and skips the item if there is still none.
 */
#include "game/mainui/NoteCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace Halvoran {

void NoteCell::Initialize() {
    message = gameObject()->GetComponent<engine::Text>();
    if (!message) engine::Log::Error(gameObject()->name() + ": a note cell without a text");
}

void NoteCell::UpdateContent(const std::string& itemData) {
    if (!message) message = gameObject()->GetComponent<engine::Text>();
    if (message) message->SetText(itemData);
}

}  // namespace Halvoran

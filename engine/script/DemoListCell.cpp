/*
 * Refits one list row to the item handed to it, setting its object name, label and background tint
 * in one call.
 */
#include "engine/script/DemoListCell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

void DemoListCell::UpdateContent(const std::string& item) {
    gameObject()->SetName("Item" + std::to_string(Index()));
    if (auto* label = gameObject()->GetComponentInChildren<Text>(true)) label->SetText(item);
    // Without a context the row counts as not selected.
    bool selected = context() && context()->SelectedIndex == Index();
    if (auto* background = gameObject()->GetComponent<Image>())
        background->SetColor(selected ? Color{0.85f, 0.62f, 0.22f, 1} : Color{0.22f, 0.25f, 0.33f, 1});
}

}  // namespace engine

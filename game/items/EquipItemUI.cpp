/*
 * Keeps the equipment it is given and shows its icon; a null one leaves the image as it was.
 */
#include "game/items/EquipItemUI.h"

#include "engine/ui/Image.h"
#include "game/items/EquipItemLogic.h"

namespace Halvoran {

void EquipItemUI::Init(std::shared_ptr<EquipItemLogic> logic) {
    equipLogic = std::move(logic);
    if (!equipLogic) return;
    SetSprite(gameObject()->GetComponent<engine::Image>(), equipLogic->Icon());
}

}  // namespace Halvoran

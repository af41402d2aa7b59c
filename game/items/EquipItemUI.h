#pragma once
// The small icon of one equipment in a battle role's equipment row: the widget's own image shows it.
#include <memory>

#include "framework/ui/game/UIRoot.h"

namespace Halvoran {

class EquipItemLogic;

class EquipItemUI : public UIRoot {
public:
    void Init(std::shared_ptr<EquipItemLogic> logic);

    std::shared_ptr<EquipItemLogic> equipLogic;
};

}  // namespace Halvoran

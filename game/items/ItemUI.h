#pragma once
// The base of the widgets that show one item (bag slots, reward boxes): it keeps the item and offers one
// use operation, which the base leaves empty.
#include <memory>

#include "framework/ui/game/UIRoot.h"

namespace Halvoran {

class ItemLogic;

class ItemUI : public UIRoot {
public:
    const std::shared_ptr<ItemLogic>& Logic() const { return logic; }
    void SetLogic(std::shared_ptr<ItemLogic> value) { logic = std::move(value); }

    virtual void UseLogic() {}

protected:
    std::shared_ptr<ItemLogic> logic;
};

}  // namespace Halvoran

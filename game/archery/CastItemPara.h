#pragma once
// An item of the casting list chosen or let go.
#include <memory>

namespace Halvoran {

class ItemLogic;

class CastItemPara {
public:
    const std::shared_ptr<ItemLogic>& Item() const { return item; }
    bool IsChoosed() const { return isChoosed; }
    CastItemPara& SetItem(std::shared_ptr<ItemLogic> tmpItem) {
        item = std::move(tmpItem);
        return *this;
    }
    CastItemPara& SetIsChoosed(bool tmpState) {
        isChoosed = tmpState;
        return *this;
    }

private:
    std::shared_ptr<ItemLogic> item;
    bool isChoosed = false;
};

}  // namespace Halvoran

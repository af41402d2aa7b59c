#pragma once
// What a trade card asks the trade form to show: the item, whose it is, whether it is the offer already
// made, and where the card stands in the list.
#include <memory>

namespace engine {
class Image;
}

namespace Halvoran {

class ItemLogic;

class TransactionItemPara {
public:
    std::shared_ptr<ItemLogic> item;
    engine::Image* imgItem = nullptr;
    bool isPlayerItem = true;
    bool isRechoose = false;
    float posX = 0;

    TransactionItemPara& SetItemLogic(std::shared_ptr<ItemLogic> v) {
        item = std::move(v);
        return *this;
    }
    TransactionItemPara& SetItemImage(engine::Image* v) {
        imgItem = v;
        return *this;
    }
    TransactionItemPara& SetIsPlayerItem(bool v) {
        isPlayerItem = v;
        return *this;
    }
    TransactionItemPara& SetIsRechoose(bool v) {
        isRechoose = v;
        return *this;
    }
    TransactionItemPara& SetPosX(float v) {
        posX = v;
        return *this;
    }
};

}  // namespace Halvoran

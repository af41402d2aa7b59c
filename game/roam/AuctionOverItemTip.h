#pragma once
// One line of the auction-over tip: the sold item's number and name, and its price.
#include <string>

#include "framework/ui/game/UIRoot.h"

namespace engine {
class Text;
}

namespace Halvoran {

class AuctionOverItemTip : public UIRoot {
public:
    engine::Text* txtInfo = nullptr;
    engine::Text* txtFeesInfo = nullptr;

    void Init(const std::string& line, const std::string& fee);
};

}  // namespace Halvoran

/*
 * Looks up the two text widgets of an auction-over line, then writes the given strings into them
 * unchanged.
 */
#include "game/roam/AuctionOverItemTip.h"

#include "engine/ui/Text.h"
#include "game/common/WidgetChild.h"

namespace Halvoran {

void AuctionOverItemTip::Init(const std::string& line, const std::string& fee) {
    txtInfo = WidgetChild<engine::Text>(this, "");
    txtFeesInfo = WidgetChild<engine::Text>(this, "FeesInfo");
    SetText(txtInfo, line);
    SetText(txtFeesInfo, fee);
}

}  // namespace Halvoran

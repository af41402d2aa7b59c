// The shop's purchase counts and the auction's fresh marks on the player.
#include "game/core/ProfileMgr.h"
#include "game/items/ItemLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

void PlayerLogic::AddBuyItem(Config::ItemType type, int32_t count) {
    buyItemDic[type] += count;
}

void PlayerLogic::ClearBuyItemDic() {
    buyItemDic.clear();
    curBuyCount = 0;
}

bool PlayerLogic::JudgeBuyItemCount(Config::ItemType type, int32_t count) const {
    if (buyItemDic.empty()) return false;
    auto it = buyItemDic.find(type);
    return it != buyItemDic.end() && it->second >= count;
}

bool PlayerLogic::JudgeBuyItemCount(const std::vector<Config::ItemType>& types, int32_t count) const {
    if (buyItemDic.empty()) return false;
    int32_t sum = 0;
    for (Config::ItemType type : types)
        if (auto it = buyItemDic.find(type); it != buyItemDic.end()) sum += it->second;
    return sum >= count;
}

void PlayerLogic::ResetAuctionItemIsNewGetFromAuction() {
    for (auto& [type, items] : gotItems)
        for (const std::shared_ptr<ItemLogic>& item : items)
            if (item) item->SetIsNewGetFromAuction(false);
    ProfileMgr::RequestSave();
}

}  // namespace Halvoran

// The player's fishing state: the kept fish, best first, the fish coins and the lake pearl.
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/FishToolData.h"
#include "config/tables/LakePearlToolData.h"
#include "engine/core/Log.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/fishing/FishLogic.h"
#include "game/fishing/LakePearlLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

// Keeps the list sorted after every addition. needRefreshGotFish decides whether the account's
// fish records are updated, needSave whether a save is requested; a null fish is ignored.
void PlayerLogic::GetFish(std::shared_ptr<FishLogic> l, bool needSave, bool needRefreshGotFish) {
    if (!l) return;
    // Id and quality are read now because l is moved into the list below and is empty afterwards.
    const int32_t id = l->Id();
    const Config::FishQuality quality = l->FishQuality();
    fishes.push_back(std::move(l));
    SortFish();
    if (needRefreshGotFish) {
        GeneralInfoLogic& account = *GeneralInfoLogic::Instance();
        account.AddGotFish(id);
        account.AddFish(quality);
    }
    if (needSave) ProfileMgr::RequestSave();
}

// Highest quality first, null entries last. The sort is stable, so fish of equal quality keep
// their order and a new one lands behind its equals.
void PlayerLogic::SortFish() {
    std::stable_sort(fishes.begin(), fishes.end(),
                     [](const std::shared_ptr<FishLogic>& a, const std::shared_ptr<FishLogic>& b) {
                         // Two nulls count as equal, which keeps this a valid strict ordering.
                         if (!a || !b) return static_cast<bool>(a) && !b;
                         return static_cast<int>(a->FishQuality()) > static_cast<int>(b->FishQuality());
                     });
}

// Matches by pointer, not by id, and requests a save even when nothing was found.
void PlayerLogic::RemoveFish(const std::shared_ptr<FishLogic>& l) {
    auto it = std::find(fishes.begin(), fishes.end(), l);
    if (it != fishes.end()) fishes.erase(it);
    ProfileMgr::RequestSave();
}

void PlayerLogic::AddFishCoin(float value) {
    // Fractions round up: 2.1 adds 3.
    fishCoin += std::ceil(value);
}

// Does nothing once a pearl exists, so repeated calls do not replace it.
void PlayerLogic::SetLakePearl() {
    if (LakePearl()) return;
    // The cast gives null both for a missing row and for one of another type.
    auto row = std::dynamic_pointer_cast<Config::LakePearlToolData>(
        ConfigDataMgr::GetFishToolData(Config::FishToolType::LakePearl, 0));
    if (!row) {
        engine::Log::Warning("PlayerLogic: no lake-pearl row of level 0; the player gets no lake pearl");
        return;
    }
    auto pearl = std::make_shared<LakePearlLogic>();
    // Initialised before it is stored, so lakePearl never holds a half-built pearl.
    pearl->Init(*row);
    lakePearl = std::move(pearl);
}

}  // namespace Halvoran

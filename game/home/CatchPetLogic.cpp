/*
 * Holds one encounter with a pet that can be tamed: Init loads the row and the starting values,
 * JudgeLeave rolls whether it goes, and GetPet turns it into an owned pet. A failed row lookup is
 * logged and treated like a missing row.
 */
#include "game/home/CatchPetLogic.h"

#include <algorithm>
#include <exception>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/PetItemData.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "game/home/PetLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

void CatchPetLogic::SetCurTameValue(float v) {
    // Only the top is capped, at tameValue but never below 1. The callback runs even when the
    // value stays the same.
    curTameValue = std::min(v, std::max(tameValue, 1.0f));
    if (OnCurTameValue) OnCurTameValue();
}

void CatchPetLogic::SetLeaveRate(float v) {
    leaveRate = std::clamp(v, 0.0f, 1.0f);
}

bool CatchPetLogic::Init(int32_t rowId) {
    std::shared_ptr<Config::PetItemData> row;
    try {
        row = ConfigDataMgr::GetPetDataById(rowId);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CatchPetLogic: ") + e.what());
    }
    if (!row) {
        engine::Log::Error("CatchPetLogic: no pet row " + std::to_string(rowId));
        return false;
    }
    id = row->Id;
    name = row->Name;
    description = row->Description;
    // Must precede SetCurTameValue, which caps by it; a player who can tame directly starts at the
    // full value.
    tameValue = kTameValue;
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    SetCurTameValue(player && player->CanTamePetDirect() ? kTameValue : 0);
    leaveRate = kLeaveRate;
    leaveExtra = 0;
    return true;
}

bool CatchPetLogic::JudgeLeave() {
    if (curTameValue < kFleeTame) return true;
    const bool leave = engine::Random::value() < leaveRate + leaveExtra;
    // The extra chance counts for one roll: with a rate of 0.3 and an extra of 0.2, this roll
    // leaves at 0.5 and the next at 0.3.
    leaveExtra = 0;
    return leave;
}

std::shared_ptr<PetLogic> CatchPetLogic::GetPet() const {
    std::shared_ptr<Config::PetItemData> row;
    try {
        row = ConfigDataMgr::GetPetDataById(id);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CatchPetLogic: ") + e.what());
    }
    if (!row) return nullptr;
    auto pet = std::make_shared<PetLogic>();
    pet->Init(*row);
    // Each call makes a new pet and hands it to the player, so call it once per catch.
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current()) player->GetPet(pet);
    return pet;
}

}  // namespace Halvoran

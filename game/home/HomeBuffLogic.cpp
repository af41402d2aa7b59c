/*
 * Puts a pet mood's home effect into force on the current player. Init copies a config row;
 * TakeEffect then splits on IsStatic: a standing effect writes its drawn value straight into the
 * player's home attributes, while a chance effect only joins or leaves the player's HomeBuffs
 * list. CheckEffect rolls against the rate and then grows the herbs or counts towards a harvest.
 * That count is saved with the object, so progress survives a reload.
 */
#include "game/home/HomeBuffLogic.h"

#include <algorithm>

#include "config/tables/HomeBuffData.h"
#include "config/tables/PetEnums.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

using Config::HomeBuffType;

HomeBuffLogic::HomeBuffLogic() : buffType(HomeBuffType::HerbGrowSpeed) {}

void HomeBuffLogic::Init(const Config::HomeBuffData& row) {
    rate = row.Rate;
    buffType = row.BuffType;
    value = row.Value;
    isRange = row.IsRange;
    min = row.Min;
    max = row.Max;
    isPercent = row.isPercent;
    duration = row.Duration;
    takeHerbLimit = row.TakeHerbLimit;
}

float HomeBuffLogic::DrawValue() const {
    return isRange ? engine::Random::Range(min, max) : value;
}

void HomeBuffLogic::TakeEffect(bool isOn) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    if (IsStatic()) {
        curEffectValue = DrawValue();
        player->SetHomeBuffAttr(buffType, curEffectValue, isPercent, isOn);
        return;
    }
    auto& list = player->HomeBuffs();
    if (isOn) {
        // The pet's mood owns the effect through a shared pointer; a loose one cannot be listed.
        if (std::shared_ptr<HomeBuffLogic> self = weak_from_this().lock())
            list.push_back(std::move(self));
        else
            engine::Log::Error("HomeBuffLogic: a chance effect not held by its owner cannot be switched on");
        return;
    }
    // Matched by object identity, so another effect with the same numbers stays; one that is not
    // listed changes nothing.
    auto held = std::find_if(list.begin(), list.end(), [this](const auto& b) { return b.get() == this; });
    if (held != list.end()) list.erase(held);
}

void HomeBuffLogic::CheckEffect() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || player->IsDead()) return;
    if (!(engine::Random::value() < rate)) return;
    switch (buffType) {
        case HomeBuffType::HerbGrowSpeed:
            player->HomeHerbGrow(DrawValue());
            break;
        case HomeBuffType::PetTakeHerb:
            // Only passed rolls get here, so duration counts successful rolls, not years: at 3 the
            // third one harvests and the count restarts at 0. With tokenHerb at the limit the
            // count stands still too.
            if (tokenHerb >= takeHerbLimit) break;
            curDura += 1;
            if (duration <= curDura) {
                curDura = 0;
                player->RandHarvest();
            }
            break;
        default:
            break;
    }
}

void HomeBuffLogic::Serialize(engine::save::Archive& ar) {
    ar.Field("rate", rate);
    ar.Field("buffType", buffType);
    ar.Field("value", value);
    ar.Field("isRange", isRange);
    ar.Field("min", min);
    ar.Field("max", max);
    ar.Field("isPercent", isPercent);
    ar.Field("curEffectValue", curEffectValue);
    ar.Field("duration", duration);
    ar.Field("takeHerbLimit", takeHerbLimit);
    ar.Field("curDura", curDura);
    ar.Field("tokenHerb", tokenHerb);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::HomeBuffLogic, "HomeBuffLogic")

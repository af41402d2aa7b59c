/*
 * Copies a mood row into an object that can be saved, with effects of its own that are switched as
 * a group.
 */
#include "game/home/MoodLogic.h"

#include "config/tables/PetMoodData.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "game/home/HomeBuffLogic.h"

namespace Halvoran {

void MoodLogic::RefreshInfo(const Config::PetMoodData& row) {
    id = row.Id;
    name = row.Name;
    desc = row.Desc;
    // Without this, refreshes would pile up: a row with 3 effects followed by one with 2 must
    // leave 2, not 5.
    buffLogics.clear();
    for (const auto& data : row.BuffDatas) {
        auto effect = std::make_shared<HomeBuffLogic>();
        effect->Init(data);
        buffLogics.push_back(std::move(effect));
    }
}

void MoodLogic::TakeEffect(bool isOn) {
    for (const auto& effect : buffLogics)
        if (effect) effect->TakeEffect(isOn);
}

void MoodLogic::Serialize(engine::save::Archive& ar) {
    ar.Field("id", id);
    ar.Field("name", name);
    ar.Field("desc", desc);
    ar.Field("buffLogics", buffLogics);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::MoodLogic, "MoodLogic")

#include "game/battle/SkillLogic.h"

#include <algorithm>

#include "config/model/ConfigEnums.h"
#include "engine/core/Log.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "framework/resources/ResMgr.h"
#include "game/character/CharacterLogic.h"
#include "game/items/ItemEnum.h"
#include "game/items/ItemText.h"

namespace Halvoran {

namespace {

constexpr const char* kUnformedNameKey = "[SkillLogic.c1bf8d7b4d64c76aa16aef5a1bd993db]";
constexpr const char* kUnformedDescKey = "[SkillLogic.366366e14f3ba41f57b801d6b8ea6cd0]";
constexpr const char* kUnformedTagKey = "[SkillLogic.998526b70141a30cdd56d4bf6236d1d3]";

std::string QualityName(Config::ItemQuality q) {
    return std::string(Config::EnumNamesOf(Config::ItemQuality{}).NameOf(static_cast<int>(q)));
}

}  // namespace

void SkillLogic::Init(Config::ItemQuality qua) {
    static bool told = false;
    if (!told) {
        told = true;
        engine::Log::Warning("SkillLogic: skills wait for the battle skills to be composed from the skill table; "
                          "a new skill is an unformed one of its quality");
    }
    quality = qua;
    skillType = Config::BuffType::Initiative;
    curState = SkillState::UnLoaded;
    tags.clear();
    name = ItemText::Format("SkillLogic", kUnformedNameKey, {ItemEnum::GetItemQualityName(qua)});
    description = ItemText::GS(kUnformedDescKey);
    LoadPictures();
}

std::string SkillLogic::GetTags() const {
    std::vector<std::string> seen;
    std::string joined;
    for (const auto& tag : tags) {
        if (std::find(seen.begin(), seen.end(), tag) != seen.end()) continue;
        if (!seen.empty()) joined += "、";
        seen.push_back(tag);
        joined += tag;
    }
    return joined;
}

std::string SkillLogic::GetTagLine() const {
    std::string line = GetTags();
    return line.empty() ? ItemText::GS(kUnformedTagKey) : line;
}

void SkillLogic::LoadSkill(bool isOn, CharacterLogic* character) {
    curState = isOn ? SkillState::Loaded : SkillState::UnLoaded;
    if (skillType != Config::BuffType::Passive || !character) return;
    auto self = std::static_pointer_cast<SkillLogic>(shared_from_this());
    if (isOn)
        character->PassiveSkillOn(self);
    else
        character->PassiveSkillOff(self);
}

void SkillLogic::Load() {
    ItemLogic::Load();
    LoadPictures();
}

void SkillLogic::LoadPictures() {
    ResMgr* res = ResMgr::HasInstance() ? ResMgr::Instance() : nullptr;
    if (!res) return;
    // A late picture finds the skill gone through the weak owner.
    std::weak_ptr<ItemLogic> alive = weak_from_this();
    if (alive.expired()) return;
    auto give = [alive](std::shared_ptr<engine::Sprite>& slot) {
        return [alive, &slot](const std::shared_ptr<engine::Sprite>& sprite) {
            if (auto owner = alive.lock(); owner && sprite) slot = sprite;
        };
    };
    const std::string q = QualityName(quality);
    res->SetSpriteHelp("GongfaBook_" + q, give(bookIcon), {});
    res->SetSpriteHelp("SkillBkg_" + q, give(bkgIcon), {});
    res->SetSpriteHelp(std::string("SkillMain_Unformed"), give(mainIcon), {});
}

void SkillLogic::Serialize(engine::save::Archive& ar) {
    ItemLogic::Serialize(ar);
    ar.Field("skillType", skillType);
    ar.Field("curState", curState);
    ar.Field("tags", tags);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::SkillLogic, "SkillLogic")

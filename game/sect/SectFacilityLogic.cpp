/*
 * Turns a facility's level into texts and game effects. Init and Upgrade both go through SetLevel,
 * which limits the level, refreshes the texts from the config row, runs the effect for the
 * facility's type and raises the level signal last, so listeners find the other fields already
 * refreshed. Init sets type and owner before the level, because the effect reads both. The owner
 * is held weakly, and the steps that need it are skipped when it is gone.
 */
#include "game/sect/SectFacilityLogic.h"

#include <algorithm>
#include <any>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/MissionEnums.h"
#include "config/tables/SectFacilityData.h"
#include "config/tables/ShopEnums.h"
#include "engine/core/Log.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/items/ItemEnum.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectLogic.h"

namespace Halvoran {
namespace {

using Config::SectFacilityType;

constexpr const char* kLevelNameKeys[] = {
    "[SectFacilityLogic.Level.7d2446d9b6bfb0bbbe1f79172820f93e]",
    "[SectFacilityLogic.Level.7b8aac2fd59c81d4575e62cd91c3e956]",
    "[SectFacilityLogic.Level.1c7e8f0eea224fe3fdafe4d6f81ba611]",
    "[SectFacilityLogic.Level.a66b50b7f78232efde0f03cebbdc0460]",
};
// The mission hall's first level allows this many sect missions without asking the table.
constexpr int32_t kFirstLevelSectMissions = 2;

std::string TypeName(SectFacilityType type) {
    return std::string(Config::EnumNamesOf(type).NameOf(static_cast<int>(type)));
}

}  // namespace

// Level 1 reads entry 0 and level 4 entry 3, so the key table must hold one entry for each level
// from kMinLevel to kMaxLevel.
std::optional<std::string> SectFacilityLogic::GetLevelName(int32_t level) {
    if (level < kMinLevel || level > kMaxLevel) return std::nullopt;
    return GameText::GS(kLevelNameKeys[level - kMinLevel]);
}

void SectFacilityLogic::SetLevel(int32_t v) {
    level = std::clamp(v, kMinLevel, kMaxLevel);
    OnLv();
    OnLevel.Invoke(level);
}

void SectFacilityLogic::OnLv() {
    SetFacilityInfo(type, level);
    TakeEffect();
}

void SectFacilityLogic::Init(SectFacilityType facilityType, int32_t facilityLevel, bool isOldSave,
                             const std::shared_ptr<PlayerLogic>& owner) {
    player = isOldSave ? owner : PlayerLogic::Current();
    type = facilityType;
    name = ItemEnum::GetSectFacilityNameByType(type);
    // A missing row is only logged: the title keeps its earlier value, and the level is still set
    // and applied below.
    auto row = ConfigDataMgr::GetSectFacilityConfigByType(type);
    if (row)
        title = row->Title;
    else
        engine::Log::Error("SectFacilityLogic: no facility row of Type " + TypeName(type));
    SetLevel(facilityLevel);
    // Comes after the level listeners have run, so effectDesc ends as the first grade's text even
    // if a listener replaced it.
    SetFacilityInfo(type, level);
}

// The level argument is ignored: the level text comes from the level field, which must be set
// first. Without a row or grades the effect fields keep their old values.
void SectFacilityLogic::SetFacilityInfo(SectFacilityType facilityType, int32_t) {
    auto row = ConfigDataMgr::GetSectFacilityConfigByType(facilityType);
    // The first grade describes the facility whatever its level.
    if (row && !row->GradeConfigs.empty()) {
        const Config::FacilityGradeConfig& first = row->GradeConfigs.front();
        if (!first.GradeEffect.empty()) effectType = first.GradeEffect.front().Type;
        effectDesc = first.Description;
    }
    SetFacilityLvDesc();
}

void SectFacilityLogic::SetFacilityLvDesc() {
    if (auto text = GetLevelName(level)) levelDesc = *text;
}

void SectFacilityLogic::TakeEffect() {
    std::shared_ptr<PlayerLogic> owner = player.lock();
    switch (type) {
        case SectFacilityType::SectHall: {
            if (!owner || !owner->SectLogic()) return;
            const std::shared_ptr<SectLogic>& sect = owner->SectLogic();
            sect->RefreshSectPositionCountDic(level, false, owner->SectPosition());
            sect->StartCreateSectPosition();
            break;
        }
        case SectFacilityType::SectMissionHall:
            // Level 1 gives 2 missions; levels 2 to 4 take their count from the table.
            if (owner)
                owner->SetSectMissionReserve(level <= kMinLevel
                                                 ? kFirstLevelSectMissions
                                                 : ConfigDataMgr::GetSectMissionCountByScretLv(level));
            // Posted even without an owner, since only the reserve above depends on one.
            Post("MissionWndRefreshMissionByType", std::any(Config::MissionType::Sect));
            break;
        case SectFacilityType::SectTreasurePavilion:
            Post("ShopPanelLogicRefreshShopItem", std::any(Config::ShopType::Sect));
            break;
        case SectFacilityType::SectSecretArea:
            break;
    }
}

void SectFacilityLogic::Upgrade() {
    // SetLevel already applies the effect; it runs again at the end, once the point is taken. The
    // points are not checked here, so the caller has to do it.
    SetLevel(level + 1);
    std::shared_ptr<PlayerLogic> owner = player.lock();
    if (owner && owner->SectLogic())
        owner->SectLogic()->SetSectBuildPoints(owner->SectLogic()->SectBuildPoints() - 1);
    TakeEffect();
}

void SectFacilityLogic::Serialize(engine::save::Archive& ar) {
    ar.Field("level", level);
    ar.Field("levelDesc", levelDesc);
    ar.Field("name", name);
    ar.Field("title", title);
    ar.Field("type", type);
    ar.Field("effectType", effectType);
    ar.Field("effectDesc", effectDesc);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::SectFacilityLogic, "SectFacilityLogic")

#pragma once
// One buff of a skill part: a timed buff with the chance and moment it takes effect, the characters
// that carry it and those it changes. A real buff changes their values outright and is never undone.
#include "config/model/BuffData.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/SkillEnums.h"
#include "framework/resources/AssetReferenceSpriteAsset.h"

namespace Halvoran::Config {

struct SkillBuffData : BuffData {
    Config::BuffType BuffType = Config::BuffType::Initiative;
    float TriRate = 1;
    RoleType InfRole = RoleType::Player;
    bool IsRealInf = false;
    AssetReferenceSpriteAsset Icon;
    Config::TriggerTime TriggerTime = Config::TriggerTime::AtOnce;
    RoleType Role = RoleType::Player;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config

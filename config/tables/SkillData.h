#pragma once
// One skill from which gongfa are assembled: when it acts, the names and tags of its buffs, what it
// adds to a gongfa's learning and removal cost, and its variants by buff quality. Only skills with
// CanRand go into rolled gongfa.
#include <string>
#include <vector>

#include "config/model/ItemData.h"
#include "config/tables/SkillEnums.h"
#include "config/tables/SkillPartData.h"

namespace Halvoran::Config {

struct SkillData : ItemData {
    bool CanRand = true;
    TriggerTime SkillTrigger = TriggerTime::AtOnce;
    float TriTime = 0;
    float CdTime = 0;
    std::vector<std::string> Tags;
    std::vector<std::string> RandNames;
    bool IsSPBuff = false;
    float SPLearn = 0;
    float SPRemove = 0;
    std::vector<SkillPartData> BuffParts;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config

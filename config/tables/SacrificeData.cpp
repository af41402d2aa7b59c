/*
 * Runs the ItemData part first, then the outcome's kind, level floor and three grant lists; of its
 * own fields only RewardType is Required.
 */
#include "config/tables/SacrificeData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SacrificeData::Visit(FieldVisitor& v) {
    ItemData::Visit(v);
    Field(v, "RewardType", RewardType, Need::Required);
    Field(v, "MinLv", MinLv);
    Field(v, "RewardItems", RewardItems);
    Field(v, "RewardBuffs", RewardBuffs);
    Field(v, "SpeDatas", SpeDatas);
}

}  // namespace Halvoran::Config

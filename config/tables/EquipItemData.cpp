/*
 * Visits the common item fields, then what equipment adds: the lock flags and tags that decide
 * which draws a piece may enter, its quality, and its buffs, rewards and entries. Of the added
 * fields only the quality is required.
 */
#include "config/tables/EquipItemData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void EquipItemData::Visit(FieldVisitor& v) {
    ItemData::Visit(v);
    Field(v, "IsAchieveLimit", IsAchieveLimit);
    Field(v, "IsFesDragonBoatLimit", IsFesDragonBoatLimit);
    Field(v, "IsArcheryLImit", IsArcheryLImit);
    Field(v, "XianLiaoList", XianLiaoList);
    Field(v, "Tags", Tags);
    Field(v, "EquipQuality", EquipQuality, Need::Required);
    Field(v, "EquipType", EquipType);
    Field(v, "BuffDatas", BuffDatas);
    Field(v, "Rewards", Rewards);
    Field(v, "AreaIds", AreaIds);
    Field(v, "SpecialRewards", SpecialRewards);
    // The key repeats the member's spelling, so renaming one side alone would break the match.
    Field(v, "SpecailRewardTakeEffectAfterUsed", SpecailRewardTakeEffectAfterUsed);
    Field(v, "IsSuperEquip", IsSuperEquip);
    Field(v, "CloudLv", CloudLv);
    Field(v, "EntryDatas", EntryDatas);
}

}  // namespace Halvoran::Config

/*
 * Lists, for the herb, elixir, earth, material, upgrade, spirit-energy and furnace tables, which
 * fields a visitor sees and under what names. A table's Visit passes its row lists on, and rows
 * hold nested lists whose element types have a Visit of their own. Types built on ItemData or
 * BaseConfig visit that base first, then add their own fields. The fields marked required are
 * mostly those the lookups match on.
 */
#include "config/model/FieldVisitor.h"
#include "config/tables/ElixirConfig.h"
#include "config/tables/HerbConfig.h"

namespace Halvoran::Config {

void HerbBuffData::Visit(FieldVisitor& v) {
    Field(v, "Quality", Quality);
    Field(v, "Buffs", Buffs);
    Field(v, "Rewards", Rewards);
}

// Quality is a plain int32_t here, whereas the Quality inside each entry of Buffs is an
// ItemQuality.
void HerbData::Visit(FieldVisitor& v) {
    ItemData::Visit(v);
    Field(v, "Quality", Quality);
    Field(v, "AppearCost", AppearCost);
    Field(v, "ValueRate", ValueRate);
    Field(v, "Buffs", Buffs);
}

// Both are required because the ladder queries compare ages with LvLimit and match or count up
// from Quality.
void HerbQualityData::Visit(FieldVisitor& v) {
    Field(v, "Quality", Quality, Need::Required);
    Field(v, "LvLimit", LvLimit, Need::Required);
}

void HerbConfig::Visit(FieldVisitor& v) {
    BaseConfig<HerbData>::Visit(v);
    Field(v, "QualityDatas", QualityDatas);
}

void ElixirEffectData::Visit(FieldVisitor& v) {
    Field(v, "Quality", Quality);
    Field(v, "Buffs", Buffs);
    Field(v, "RewardDatas", RewardDatas);
}

// ElementTypes and CanRoll decide which random elixir queries can return the row.
void ElixirData::Visit(FieldVisitor& v) {
    ItemData::Visit(v);
    Field(v, "Remark", Remark);
    Field(v, "CanRoll", CanRoll);
    Field(v, "ElementTypes", ElementTypes);
    Field(v, "EffectDatas", EffectDatas);
}

}  // namespace Halvoran::Config

#include "config/tables/EarthConfig.h"
#include "config/tables/HomeLevelConfigs.h"
#include "config/tables/MaterialConfig.h"

namespace Halvoran::Config {

// Id is what GetQiLvDataById searches for and what JudgeIsQiLvLimit compares with the last row.
void ReikiLvData::Visit(FieldVisitor& v) {
    Field(v, "Id", Id, Need::Required);
    Field(v, "UpgradeNeed", UpgradeNeed);
    Field(v, "GatherQiPerYear", GatherQiPerYear);
    Field(v, "CostQiPerYear", CostQiPerYear);
}

void ReikiLvConfig::Visit(FieldVisitor& v) {
    Field(v, "Datas", Datas);
}

// Lv is the key GetFurnaceDateByLv matches exactly.
void FurnaceData::Visit(FieldVisitor& v) {
    Field(v, "Lv", Lv, Need::Required);
    Field(v, "MinRate", MinRate);
    Field(v, "MaxRate", MaxRate);
}

void FurnaceConfig::Visit(FieldVisitor& v) {
    Field(v, "Datas", Datas);
}

// MaterialType, MinLv and MaxLv together form the filter of GetMaterialByLv; UsedLv plays no part
// in it.
void MaterialData::Visit(FieldVisitor& v) {
    ItemData::Visit(v);
    Field(v, "MaterialType", MaterialType, Need::Required);
    Field(v, "Years", Years);
    Field(v, "MinLv", MinLv);
    Field(v, "MaxLv", MaxLv);
    Field(v, "UsedLv", UsedLv);
}

// MaterialId is required even when IsHerb is set.
void UpgradeMaterial::Visit(FieldVisitor& v) {
    Field(v, "IsHerb", IsHerb);
    Field(v, "HerbYears", HerbYears);
    Field(v, "MaterialId", MaterialId, Need::Required);
    Field(v, "NeedCount", NeedCount);
}

// Lv is the key of the three upgrade queries, which take the first row that matches.
void UpgradeData::Visit(FieldVisitor& v) {
    Field(v, "Lv", Lv, Need::Required);
    Field(v, "TriggerSurvive", TriggerSurvive);
    Field(v, "Materials", Materials);
}

void EarthData::Visit(FieldVisitor& v) {
    ItemData::Visit(v);
    Field(v, "Quality", Quality);
    Field(v, "Max", Max);
    Field(v, "Addition", Addition);
}

void EarthElement::Visit(FieldVisitor& v) {
    Field(v, "EleType", EleType);
}

void EarthConfig::Visit(FieldVisitor& v) {
    BaseConfig<EarthData>::Visit(v);
    Field(v, "EarthElements", EarthElements);
}

}  // namespace Halvoran::Config

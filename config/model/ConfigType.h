#pragma once
// Names every configuration table. A table's asset bears exactly the name of its value; 85 and 90 are
// left unused, and None names no table.
#include <optional>
#include <span>
#include <string_view>

// X(name, value), in value order.
// clang-format off
#define HALVORAN_CONFIG_TYPES(X)                                                                          \
    X(TalentConfig, 0) X(PetConfig, 1) X(SkillConfig, 2) X(EnemyConfig, 3) X(FirstAffixConfig, 4)         \
    X(SecondAffixConfig, 5) X(LastAffixConfig, 6) X(EquipConfig, 7) X(NormalMissionConfig, 8)             \
    X(SectMissionConfig, 9) X(XinfaAffixConfig, 10) X(GongfaConfig, 11) X(EntryLvUpConfig, 12)            \
    X(SectConfig, 13) X(RewardBoxConfig, 14) X(EventConfig, 15) X(NameConfig, 16) X(GongfaQuaConfig, 17)  \
    X(LvRankConfig, 18) X(BodyLvConfig, 19) X(InitialAttrConfig, 20) X(ShopConfig, 21)                    \
    X(LinggenConfig, 22) X(ProfessionConfig, 23) X(ConstitutionConfig, 24) X(GongfaLastAffix, 25)         \
    X(PracticeLvConfig, 26) X(CampRatioConfig, 27) X(XinfaRateConfig, 28) X(CharacterTemplateConfig, 29)  \
    X(TagConfig, 30) X(SectPosTempConfig, 31) X(XinfaTemplateConfig, 32) X(SectBuffConfig, 33)            \
    X(SacrificeConfig, 34) X(MissionLvConfig, 35) X(EarthConfig, 36) X(HerbConfig, 37)                    \
    X(ReikiLvConfig, 38) X(SamsaraConfig, 39) X(EnvironmentConfig, 40) X(MonsterFightConfig, 41)          \
    X(ExtraEntryTemplateConfig, 42) X(SectSacrificeConfig, 43) X(CornucopiaConfig, 44)                    \
    X(SectFairylandConfig, 45) X(ElixirConfig, 46) X(FurnaceConfig, 47) X(MaterialConfig, 48)             \
    X(UpgradeConfig, 49) X(AuctionConfig, 50) X(XinfaUpgradeConfig, 51) X(HangConfig, 52)                 \
    X(RushJobConfig, 53) X(ExtraEntryConfig, 54) X(LearnXFQuaConfig, 55) X(SocialConfig, 56)              \
    X(SocialGraveConfig, 57) X(SuperEquipConfig, 58) X(SEquipDialogConfig, 59) X(GiftConfig, 60)          \
    X(SectEntryConfig, 61) X(PetEntryLvUpConfig, 62) X(XinfaDescConfig, 63) X(PetMoodConfig, 64)          \
    X(PetPersonalityConfig, 65) X(SectEventConfig, 66) X(TreeConfig, 67) X(SectFacilityConfig, 68)        \
    X(TreasureConfig, 69) X(TreeEventConfig, 70) X(ReunionTreeConfig, 71) X(RoamBuildingConfig, 72)       \
    X(RoamEventConfig, 73) X(FishConfig, 74) X(FishToolConfig, 75) X(FishShopConfig, 76)                  \
    X(ApoBuildingConfig, 77) X(ApoEventConfig, 78) X(ApoEquipConfig, 79) X(ApoBattleNoteConfig, 80)       \
    X(TransactionItemConfig, 81) X(AchieveConfig, 82) X(ApoBattleRewardConfig, 83)                        \
    X(DragonBoatFesMissionConfig, 84) X(PayingRoleConfig, 86) X(BowFragConfig, 87)                        \
    X(CloudGameRewardConfig, 88) X(ArcherySuccessConfig, 89) X(CardConfig, 91) X(CardShopConfig, 92)      \
    X(CardLevelConfig, 93) X(CardTagConfig, 94) X(CardSkillConfig, 95) X(BFLevelConfig, 96)
// clang-format on

namespace Halvoran::Config {

enum class ConfigType : int {
    None = -1,
#define HALVORAN_CONFIG_TYPE_VALUE(name, value) name = value,
    HALVORAN_CONFIG_TYPES(HALVORAN_CONFIG_TYPE_VALUE)
#undef HALVORAN_CONFIG_TYPE_VALUE
};

// One past the highest value, for tables indexed by value.
inline constexpr int kConfigTypeEnd = 97;

// "TalentConfig" for TalentConfig, "None" for None; empty for a number that is no value.
std::string_view ConfigTypeName(ConfigType type);
// Exact names only, letter case included; "None" parses to None.
std::optional<ConfigType> ParseConfigType(std::string_view name);
// Every value that names a table, in value order (None left out).
std::span<const ConfigType> AllConfigTypes();

}  // namespace Halvoran::Config

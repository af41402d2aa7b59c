#pragma once
// The one query layer over the configuration tables. It holds no data: every query fetches its table
// (GetConfig: one look-up among the loaded tables) and walks its rows afresh (ConfigQuery). The
// tables are made once at start from the table assets the resource manager holds (LoadAll), or, for
// tests and tools, straight from a content folder (LoadFromFolder).
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "config/model/ConfigType.h"
#include "framework/core/MonoSingleton.h"

namespace Halvoran::Config {
class ConfigSchema;
class ConfigTable;
}  // namespace Halvoran::Config

// The rows and tables of the growth and character-template queries (config/tables/).
namespace Halvoran::Config {
class LvRankConfig;
class BodyLvConfig;
class LinggenConfig;
class InitialAttrConfig;
class IInitialAttrHolder;
class ProfessionConfig;
struct ProfessionData;
class ConstitutionConfig;
struct ConstitutionData;
class PracticeLvConfig;
struct PracticeLvData;
class CharacterTemplateConfig;
struct CharacterTemplateData;
enum class RelationshipType : int;
class CloudGameRewardConfig;
class CloudGameRewardData;
struct CloudGameRewardPart;
struct CloudGameRewardPart2;
struct CloudGameEventData;
enum class GameEndType : int;
class ArcherySuccessConfig;
struct ArcheryUnlockPart;
class PayingRoleConfig;
class PayingRoleData;
class EnvironmentConfig;
class EnvironmentData;
enum class AttributeType : int;
enum class SexType : int;
}  // namespace Halvoran::Config

// The rows and tables of the talent, reward-box, name, gift and bow-fragment queries (config/tables/).
namespace Halvoran::Config {
class TalentConfig;
struct TalentItemData;
class ITalentCharacter;
class RewardBoxConfig;
struct RewardBoxData;
class NameConfig;
class GiftConfig;
struct GiftData;
class BowFragConfig;
struct BowFragData;
enum class ItemQuality : int;
enum class RewardBoxLv : int;
}  // namespace Halvoran::Config

// The rows and tables of the event, festival, home and mission queries (config/tables/).
namespace Halvoran::Config {
class EventConfig;
struct EventItemData;
enum class EventType : int;
enum class RevengeRelationShip : int;
class HerbConfig;
struct HerbData;
struct HerbQualityData;
class ElixirConfig;
struct ElixirData;
enum class ElementType : int;
class EarthConfig;
struct EarthData;
struct EarthElement;
class ReikiLvConfig;
struct ReikiLvData;
class FurnaceConfig;
struct FurnaceData;
class MaterialConfig;
struct MaterialData;
enum class MaterialType : int;
class UpgradeConfig;
struct UpgradeMaterial;
class HangConfig;
struct HangRewardData;
struct RewardPara;
}  // namespace Halvoran::Config

// The rows and tables of the xinfa and entry level-up queries (config/tables/).

namespace Halvoran::Config {
class EntryLvUpConfig;
struct EntryLvUpData;
class ExtraEntryTemplateConfig;
struct ExtraEntryTemplateData;
class PetEntryLvUpConfig;
class XinfaRateConfig;
class LearnXFQuaConfig;
class XinfaUpgradeConfig;
struct XinfaUpgradeData;
class XinfaTemplateConfig;
struct XinfaTemplateData;
class TagConfig;
class XinfaDescConfig;
class XinfaConfig;
struct XinfaData;
class LastAffixConfig;
struct LastAffixData;
class XinfaAffixConfig;
struct XinfaEntryData;
struct XinfaAffixData;
class ExtraEntryConfig;
class GongfaQuaConfig;
class GongfaLastAffix;
class CampRatioConfig;
struct CampRatioData;
struct FullXinfaData;
struct EntryData;
enum class EntryType : int;
enum class AffixType : int;
enum class EntryLv : int;
enum class BuffQuality : int;
enum class StandPoint : int;
}  // namespace Halvoran::Config

// The rows and tables of the equipment queries (config/tables/).
namespace Halvoran::Config {
class EquipConfig;
struct EquipItemData;
enum class EquipTag : int;
enum class ItemQuality : int;
}  // namespace Halvoran::Config

// The rows and tables of the skill, gongfa and enemy queries (config/tables/).
namespace Halvoran::Config {
class SkillConfig;
struct SkillData;
class GongfaConfig;
struct GongfaData;
class EnemyConfig;
struct EnemyItemData;
enum class ItemQuality : int;
}  // namespace Halvoran::Config

// The rows and tables of the mission, monster-fight and rush-job queries (config/tables/).
namespace Halvoran::Config {
class MissionConfig;
struct MissionData;
class MissionLvConfig;
struct MissionLvData;
class MonsterFightConfig;
struct MonsterFightData;
class RushJobConfig;
struct RushJobData;
struct RushJobReward;
struct RewardData;
enum class MissionType : int;
enum class RushJobType : int;
enum class ThreeQuality : int;
enum class StandPoint : int;
enum class RewardBoxLv : int;
}  // namespace Halvoran::Config

// The rows and tables of the sect, sect facility and sect event queries (config/tables/).
namespace Halvoran::Config {
class SectConfig;
struct SectData;
struct DetachedSectData;
class SectPosTempConfig;
struct SectPosTempData;
class SectBuffConfig;
struct SectBuffData;
class SectEntryConfig;
class SectFacilityConfig;
struct SectFacilityData;
struct FacilityGradeConfig;
struct SectTreasureConfig;
struct ShopItemPart;
class SectEventConfig;
struct SectEventData;
struct EntryData;
struct XinfaAffixData;
enum class SectLv : int;
enum class StandPoint : int;
enum class AttributeType : int;
enum class SectPosition : int;
enum class SectFacilityType : int;
enum class ItemType : int;
}  // namespace Halvoran::Config

// The rows and tables of the offering, fairyland, cornucopia, social and trade queries (config/tables/).
namespace Halvoran::Config {
class SacrificeConfig;
struct SacrificeData;
class CornucopiaConfig;
struct CornucopiaData;
class SectFairylandConfig;
struct CushionPracticeData;
class SocialConfig;
class SocialGraveConfig;
struct SocialDialogData;
struct FavorabilityData;
class TransactionItemConfig;
struct TransactionItemPart;
struct RewardData;
enum class SacrificeType : int;
enum class SacrificeRewardType : int;
enum class SectFairylandType : int;
enum class TransactionResultType : int;
enum class SectLv : int;
}  // namespace Halvoran::Config

// The rows and tables of the samsara and super-equipment queries (config/tables/).
#include <optional>

namespace Halvoran::Config {
class SamsaraConfig;
struct SamsaraMissionData;
class SuperEquipConfig;
struct EquipItemData;
class SEquipDialogConfig;
struct SEquipDialogWords;
class AssetReferenceSpriteAsset;
}  // namespace Halvoran::Config

// The rows and tables of the pet and spirit-tree queries (config/tables/).
namespace Halvoran::Config {
class PetConfig;
struct PetItemData;
class PetMoodConfig;
struct PetMoodData;
class PetPersonalityConfig;
struct PetPersonalityData;
class TreeConfig;
struct TreeData;
struct TreeLvData;
class TreeEventConfig;
class ReunionTreeConfig;
struct TreeEventData;
enum class ItemQuality : int;
enum class MoodLevel : int;
enum class TreeEventDatabaseType : int;
enum class TreeEventPreCondition : int;
}  // namespace Halvoran::Config

// The rows and tables of the shop, credit, auction, fish-shop and fishing queries (config/tables/).
namespace Halvoran::Config {
class ShopConfig;
struct ShopItemPart;
class AuctionConfig;
struct AuctionPara;
class FishShopConfig;
struct FishShopItemData;
class FishConfig;
struct FishData;
class FishToolConfig;
struct FishToolData;
class AssetReferenceSpriteAsset;
enum class ShopItemQuality : int;
enum class FishToolType : int;
enum class FishQuality : int;
enum class ItemQuality : int;
enum class ItemType : int;
}  // namespace Halvoran::Config

// The rows and tables of the roam and apotheosis queries (config/tables/).
namespace Halvoran::Config {
class RoamBuildingConfig;
struct RoamBuildingData;
class RoamEventConfig;
struct RoamEventData;
struct SocialWords;
class ApoEquipConfig;
struct ApoEquipData;
class ApoBattleNoteConfig;
struct ApoBattleNoteData;
class ApoBattleRewardConfig;
struct ApoBattleRewardData;
enum class ConfirmButtonType : int;
enum class ApoItemType : int;
enum class ApoBattleParaType : int;
}  // namespace Halvoran::Config

// The rows and tables of the achievement, card and festival queries (config/tables/).
namespace Halvoran::Config {
class AchieveConfig;
struct AchieveData;
struct AchieveLvData;
class CardConfig;
struct CardItemData;
class CardShopConfig;
struct CardShopItemData;
class CardLevelConfig;
struct CardLevelPart;
struct CardLevelItemData;
struct CardPackPowerPart;
class CardTagConfig;
struct CardTagItemData;
class CardSkillConfig;
struct CardSkillItemData;
class BFLevelConfig;
struct BFLevelItemData;
class DragonBoatFesMissionConfig;
struct DragonBoatFesMissionData;
struct DragonBoatFesMissionRewardPart;
class ICardRole;
struct RewardData;
enum class CardType : int;
enum class CardLevel : int;
enum class CardPackType : int;
enum class BFLevelType : int;
enum class AILevelType : int;
}  // namespace Halvoran::Config

namespace Halvoran {

class ConfigDataMgr : public MonoSingleton<ConfigDataMgr> {
public:
    // The table registered under `type`, or null.
    static std::shared_ptr<Config::ConfigTable> GetConfigObj(Config::ConfigType type);

    // typed getter: the table under `type` as class T; null when none was registered. A table of
    // another class there is an authoring fault: Config::ConfigQueryError.
    template <typename T>
    static std::shared_ptr<T> GetConfig(Config::ConfigType type) {
        std::shared_ptr<Config::ConfigTable> table = GetConfigObj(type);
        if (!table) return nullptr;
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(table);
        if (!typed) FailWrongClass(type, typeid(T));
        return typed;
    }
    // The same for a class that names its one value: `static constexpr Config::ConfigType kConfigType`.
    template <typename T>
    requires requires { T::kConfigType; }
    static std::shared_ptr<T> GetConfig() { return GetConfig<T>(T::kConfigType); }
    // The getter of an unguarded query: a missing table is a Config::ConfigQueryError.
    template <typename T>
    static std::shared_ptr<T> RequireConfig(Config::ConfigType type) {
        std::shared_ptr<T> typed = GetConfig<T>(type);
        if (!typed) FailNotLoaded(type);
        return typed;
    }
    template <typename T>
    requires requires { T::kConfigType; }
    static std::shared_ptr<T> RequireConfig() { return RequireConfig<T>(T::kConfigType); }

    // Tells the resource manager which asset names are tables: exactly the ConfigType names. Call it
    // before ResMgr::LoadConfig.
    static void InstallResFilter();
    // Makes the typed tables of the schema from the table assets the resource manager holds, then runs
    // the checks across tables. Every error is logged and appended; tables that fit are kept even when
    // others fail. True when there was no error.
    static bool LoadAll(std::vector<std::string>& errors);
    static bool LoadAll(std::vector<std::string>& errors, const Config::ConfigSchema& schema);
    // The same from the files <folder>/<Name>.json.
    static bool LoadFromFolder(const std::string& folder, std::vector<std::string>& errors);
    static bool LoadFromFolder(const std::string& folder, std::vector<std::string>& errors,
                               const Config::ConfigSchema& schema);
    // Drops every loaded table (tests, tools).
    static void UnloadAll();

    // The content check of the tables: both sets (content/config and content/config-foreign under the
    // content folder) load without error, every table has its file in each, and every check across
    // tables holds. Appends "file: place: message" lines; the --check-content hook.
    static void CheckContent(std::vector<std::string>& errors);
    static void CheckContentAt(const std::string& contentDir, std::vector<std::string>& errors,
                               const Config::ConfigSchema& schema);

    // "content/config/" for a folder inside the content folder, else the folder itself with "/".
    static std::string SourcePrefix(const std::string& folder);

    // --- queries of the growth and character-template tables (config/tables/Growth*, Template*) ---
    // Growth tables. Costs are multiplied by the current player's cloud-level factor
    // (Config::IGrowthQueryContext); a query whose table is not loaded fails unless it says otherwise.
    static std::shared_ptr<Config::LvRankConfig> GetLvRankConfig();
    // LvRankIncrease of the first row of the practice level; 0 when none.
    static int32_t GetLvRankIncByLv(int lv);
    // Sum of LvRankIncrease over every row with CurrentLv <= lv.
    static int32_t GetLvRankTotalIncByLv(int lv);
    static std::shared_ptr<Config::BodyLvConfig> GetBodyLvConfig();
    // Value of the body level's row; 1 when none.
    static double GetBodyLvIncrease(int lv);
    // (UpgradeNeed of the body level's row, or 1) times the cloud-level factor.
    static double GetBodyLvUpgradeNeed(int lv);
    // True from the last named body level on.
    static bool JudgeBodyIsLimited(int lv);
    // BodyNames[lv]; empty past the end; a negative level fails.
    static std::string GetBodyLvName(int lv);
    // The body level's row caps it at practice level lv.
    static bool JudgeBodyIsUpgradeLimit(int bodyLv, int lv);
    // Name of the first body level capped at practice level lv; empty when none.
    static std::string GetLimitBodyLvByLv(int lv);
    static std::shared_ptr<Config::LinggenConfig> GetLinggenConfig();
    // CanLearn of the spirit-root level's row; 1 when none.
    static int32_t GetCanLearnCountByLv(int lv);
    // UpgradeNeed of the level's row times the cloud-level factor; a plain 1 when none.
    static double GetLinggenUpgradeNeed(int lv);
    static bool JudgeLinggenIsUpgradeLimit(int lgLv, int lv);
    static bool JudgeLinggenIsLimited(int lv);
    static std::string GetLinggenLvName(int lv);
    static std::string GetLimitLinggenLvByLv(int lv);
    static std::shared_ptr<Config::InitialAttrConfig> GetInitialAttrConfig();
    // A drawn starting value of Atk, Hp or LifeTime; 0 for every other attribute.
    static double GetInitialAttrValue(Config::AttributeType type);
    // The character's starting value of type grown by the rows of its growth list up to practice
    // level high.
    static double GetInitialAttrIncValue(Config::AttributeType type, int high,
                                         const Config::IInitialAttrHolder& c);
    // baseValue: the level rows of Atk and HpLimit change nothing.
    static double GetAttrValueByLv(int lv, Config::AttributeType type, double baseValue);
    static std::shared_ptr<Config::ProfessionConfig> GetProfessionConfig();
    // The profession of the id; a profession drawn by weight when no row has it.
    static Config::ProfessionData* GetProfessionDataById(int id);
    // Weighted pick by Rate; nothing when the table or its list is missing or empty.
    static Config::ProfessionData* GetRandProfessionData();
    static std::vector<Config::ProfessionData*> GetRandProDatasList(int count);
    static std::shared_ptr<Config::ConstitutionConfig> GetConstitutionConfig();
    static std::vector<Config::ConstitutionData*> GetRandConstitutions(int count);
    static std::shared_ptr<Config::PracticeLvConfig> GetPracticeLvConfig();
    static Config::PracticeLvData* GetPracticeLvDataByLv(int lv);
    // The practice level's name within cloud level cloudLv, lv clamped to the names; empty when the
    // cloud level has no row.
    static std::string GetPracticeLvNameByLv(int lv, int cloudLv);
    // The cloud level's name; a localized fallback when it has no row.
    static std::string GetCloudLvNameByLv(int lv);
    static int32_t GetCloudLvCount();
    // Practice levels of the ladder: the names of the first cloud level.
    static int32_t GetPracticeLvNameCount();
    static int32_t GetRandPracticeLv();

    // Character templates.
    static std::shared_ptr<Config::CharacterTemplateConfig> GetCharacterTemplateConfig();
    static Config::CharacterTemplateData* GetCharacterDataById(int id);
    // A uniform pick among the templates of the relationship; nothing when none.
    static Config::CharacterTemplateData* GetRandCharacterDataByType(Config::RelationshipType type);
    static Config::CharacterTemplateData* GetTemplateByRelationshipType(Config::RelationshipType type);
    // The weighted level difference of the template; 0 without level data.
    static int32_t GetLvDiffer(const Config::CharacterTemplateData* data);

    // Cloud games: rows by the cloud game's number (Id).
    static std::shared_ptr<Config::CloudGameRewardConfig> GetCloudRewardConfig();
    static std::shared_ptr<Config::CloudGameRewardData> GetCloudRewardConfigByCloudLv(int cloudLv);
    // The score band reached (the last listed); the MinCount 0 band when none is; nothing, with a
    // debug line, when the cloud game has no row.
    static Config::CloudGameRewardPart* GetCloudGameRewardPartByScore(int lv, int score, bool isRevert);
    static float GetCloudGameRewardMinScore(int cloudLv);
    // The ending's part in the row of cloud game 2.
    static Config::CloudGameRewardPart2* GetCloudGameRewardPart2(Config::GameEndType type);
    // The cloud game that leads to the next cloud level (CloudLv = cloudLv + 1).
    static Config::CloudGameEventData* GetCloudGameEventDataByCloudLv(int cloudLv);
    static std::vector<std::string> GetAimEventGuidList();

    // Archery.
    static std::shared_ptr<Config::ArcherySuccessConfig> GetArcherySuccessConfig();
    static std::vector<Config::ArcheryUnlockPart>& GetArcheryUnlockData();

    // Special roles.
    static std::shared_ptr<Config::PayingRoleConfig> GetPayingRoleConfig();
    static std::shared_ptr<Config::PayingRoleData> GetPayingRoleDataByNum(int num, Config::SexType sexType);
    static std::shared_ptr<Config::PayingRoleData> GetRandPayingRoleData();
    static std::string GetPayingRoleStoryEventGuidById(int num, Config::SexType sexType);
    static bool JudgeIsPayingRoleCharacter(int tmpNum);
    // A portrait number for a new character: below the account's portrait count, never 28 to 30.
    static int32_t GetRandRoleNum();

    // Weather.
    static std::shared_ptr<Config::EnvironmentConfig> GetEnvironmentConfig();
    static std::shared_ptr<Config::EnvironmentData> GetEnvironmentDataById(int id);
    // The next weather drawn by the player's weather weights; with isDif never the current one.
    static std::shared_ptr<Config::EnvironmentData> GetRandEnvironment(bool isDif);
    // --- end growth and character-template queries ---

    // --- queries of the talent, reward-box, name, gift and bow-fragment tables ---
    // Limited talents (any lock flag) are drawn only once their id stands in the account's unlocked
    // talents; lookups by id ignore the locks.
    static std::shared_ptr<Config::TalentConfig> GetTalentConfig();
    // First talent of the id; nothing, after a red debug line, when none has it.
    static std::shared_ptr<Config::TalentItemData> GetTalentById(int id);
    // Weighted pick over Rates (Rate + AddRate * add); White when Rates is empty.
    static Config::ItemQuality GetRandTalentQuality(float add);
    // Up to count different talents, each of a quality drawn with the character's cloud level as bonus;
    // a pass whose quality has no talent left adds nothing. A missing character is a ConfigQueryError.
    static std::vector<std::shared_ptr<Config::TalentItemData>> GetRandTalent(
        int count, const Config::ITalentCharacter* c);
    // Up to count different talents of quality qua, never gotId.
    static std::vector<std::shared_ptr<Config::TalentItemData>> GetRandTalent(int count,
                                                                              Config::ItemQuality qua,
                                                                              int gotId);
    // One talent of a quality drawn without bonus, not in gots; nothing when that quality has none.
    static std::shared_ptr<Config::TalentItemData> GetRandTalent(const std::vector<int>& gots);
    // One talent of quality qua, not in gots; nothing when there is none.
    static std::shared_ptr<Config::TalentItemData> GetRandTalent(const std::vector<int>& gots,
                                                                 Config::ItemQuality qua);
    // True when id stands in InfOtherTalents.
    static bool JudgeInfOtherTalentQua(int id);
    // Appends the quality-setting talents to got (the caller's list changes), then GetRandTalent(got).
    static std::shared_ptr<Config::TalentItemData> GetRandTalentWithoutInf(std::vector<int>& got);

    static std::shared_ptr<Config::RewardBoxConfig> GetRewardBoxConfig();
    // A uniform pick among the boxes of level lv; with hasDDBox the Bet boxes take no part.
    static std::shared_ptr<Config::RewardBoxData> GetRewardBoxDataByLv(Config::RewardBoxLv lv, bool hasDDBox);
    static std::shared_ptr<Config::RewardBoxData> GetRewardBoxDataById(int id);
    // Name of the first box of level lv, else the localized fallback name.
    static std::string GetBoxNameByBoxLv(Config::RewardBoxLv lv);

    static std::shared_ptr<Config::NameConfig> GetNameConfig();
    // Uniform picks; empty text for an empty pool. A full name leaves out a part whose pool is empty.
    static std::string GetRandFirstName();
    static std::string GetRandLastName();
    static std::string GetRandName();

    static std::shared_ptr<Config::GiftConfig> GetGiftConfig();
    // First gift row of the quality; nothing, after a red debug line, when none has it.
    static std::shared_ptr<Config::GiftData> GetConfigByQuality(Config::ItemQuality itemQuality);

    static std::shared_ptr<Config::BowFragConfig> GetBowFragConfig();
    // The fragment of the id; a ConfigQueryError when none has it.
    static std::shared_ptr<Config::BowFragData> GetBowFragDataByFragID(int id);
    // A uniform pick among the fragments the current player has not got; nothing when all are got.
    static std::shared_ptr<Config::BowFragData> GetRandomFragDataPlayerNotGot();
    // --- end talent and reward-box queries ---

    // --- queries of the xinfa, affix and entry level-up tables ---
    // Entry growth per advance. The lookups by attribute write a red debug line when no row has it.
    static std::shared_ptr<Config::EntryLvUpConfig> GetEntryLvUpConfig();
    static std::shared_ptr<Config::ExtraEntryTemplateConfig> GetExtraEntryLvUpConfig();
    static std::shared_ptr<Config::PetEntryLvUpConfig> GetPetEntryLvUpConfig();
    static Config::EntryLvUpData* GetEntryLvDataByType(Config::AttributeType type);
    static Config::EntryLvUpData* GetMainEntryLvDataByType(Config::AttributeType type);
    static std::shared_ptr<Config::ExtraEntryTemplateData> GetExtraEntryLvDataByType(
        Config::AttributeType type);
    // A uniform pick among the templates whose attribute is not in types (all when types is null).
    static std::shared_ptr<Config::ExtraEntryTemplateData> GetRandExtraEntryLvData(
        const std::vector<Config::AttributeType>* types);
    static std::shared_ptr<Config::ExtraEntryTemplateData> GetExtraEntryById(int id);
    // Silent: nothing when the attribute has no row.
    static Config::EntryLvUpData* GetPetEntryLvUpData(Config::AttributeType attr);

    // Art quality, learning, advance, templates, tags and descriptions.
    static std::shared_ptr<Config::XinfaRateConfig> GetXinfaRateConfig();
    static std::shared_ptr<Config::LearnXFQuaConfig> GetLearnXFQuaConfig();
    static std::shared_ptr<Config::XinfaUpgradeConfig> GetXinfaUpgradeConfig();
    static std::shared_ptr<Config::XinfaTemplateConfig> GetXinfaTemplateConfig();
    static std::shared_ptr<Config::TagConfig> GetTagConfig();
    static std::shared_ptr<Config::XinfaDescConfig> GetXinfaDescConfig();
    // Weighted pick by Rate; an empty table is a ConfigQueryError.
    static Config::ItemQuality GetRandXinfaQuality();
    // The quality of an art learned at player level lv. Pending compensation or the advertisement flag
    // of the current player takes the first two weights away; the flag is cleared. White without a row.
    static Config::ItemQuality GetRandLearnXFQuaByLv(int lv);
    // Each quality's share of the level's weights (divided by their sum when it is at least 1).
    static std::map<Config::ItemQuality, float> GetQualityRateDicByLv(int lv);
    // Name of the last chance band with Rate <= value; empty when none.
    static std::string GetRateNameByValue(float value);
    static std::shared_ptr<Config::XinfaUpgradeData> GetXinfaUpgradeDataByQua(Config::ItemQuality qua);
    // UpgradeMaxLv, at least 1.
    static int32_t GetXinfaMaxUpgradeLv();
    // Weighted pick by Rate; an empty table is a ConfigQueryError.
    static Config::XinfaTemplateData* GetRandXinfaTemplateData();
    // The template of the id, else the first one; a ConfigQueryError when there is none.
    static Config::XinfaTemplateData* GetXinfaTemplateById(int id);
    // Empty text outside the list.
    static std::string GetTagByIndex(int index);
    static std::vector<std::string> GetRandTagsByCount(int count);
    static std::string GetXinfaDescByQuality(Config::ItemQuality qua);

    // Art generation: affix tables, last affixes, vice and extra entries, gongfa qualities, stand points.
    static std::shared_ptr<Config::XinfaConfig> GetFirstAffixConfig();
    static std::shared_ptr<Config::XinfaConfig> GetSecondAffixConfig();
    static std::shared_ptr<Config::LastAffixConfig> GetLastAffixConfig();
    static std::shared_ptr<Config::XinfaAffixConfig> GetXinfaAffixConfig();
    static std::shared_ptr<Config::ExtraEntryConfig> GetExtraEntryConfig();
    static std::shared_ptr<Config::GongfaQuaConfig> GetGongfaQuaConfig();
    static std::shared_ptr<Config::GongfaLastAffix> GetGongfaLastAffix();
    static std::shared_ptr<Config::CampRatioConfig> GetCampRatioConfig();
    // One of the two affix tables with equal chance, at an entry level in [minLv, maxLv].
    static Config::XinfaData* GetRandXinfaDataInAll(int minLv, int maxLv);
    // A uniform pick among the rows drawable at lv; nothing for a missing table.
    static Config::XinfaData* GetRandXinfaData(Config::XinfaConfig* config, Config::EntryLv lv);
    // A new art of quality lv: one valued vice and one valued extra entry at most (the other drawn
    // attributes pending), a last affix, tags and the name built from the affix words.
    static Config::FullXinfaData GetRandFullXinfaData(Config::ItemQuality lv);
    // In [MinCount, MaxCount) of the quality's row; 0 without one.
    static int32_t GetRandViceCount(Config::ItemQuality qua);
    // In [MinCount, MaxCount] of the quality's row; 0 without one.
    static int32_t GetRandExtraCount(Config::ItemQuality qua);
    // Up to count different values of attrs, in draw order.
    static std::vector<Config::AttributeType> GetRandAttrsHelp(
        const std::vector<Config::AttributeType>& attrs, int count);
    // One entry step of the generator over attrs.
    static void GetEntryDataHelp(Config::FullXinfaData& fullData,
                                 const std::vector<Config::AttributeType>& attrs, int count,
                                 std::string& strName, bool isVice);
    static std::string GetRandNormalName();
    // The vice entry row (isVice) or the extra entry row of the attribute.
    static std::shared_ptr<Config::XinfaEntryData> GetXFDataByType(Config::AttributeType type, bool isVice);
    static Config::XinfaAffixData* GetRandXFAffix(Config::XinfaEntryData* data);
    // A new entry of type with a rolled value; value 0 without an affix.
    static Config::EntryData GetEntryDataByType(Config::AttributeType type, bool isVice);
    // The value range of the quality, else the first; a ConfigQueryError without any.
    static const Config::XinfaAffixData& GetXinfaLastAffixDataByQua(Config::ItemQuality qua,
                                                                    const Config::LastAffixData& lastAffix);
    // Where value lies in the quality's range, 0 to 1; 1 without a range of the quality or an empty one.
    static double GetXinfaLastAffixDataRate(Config::ItemQuality qua, const Config::LastAffixData& lastAffix,
                                            double value);
    static float GetAddViceEntryRate();
    static float GetAddExtraEntryRate();
    // The buff qualities of a weighted choice of the quality's row (the table's own list); nothing
    // without a row or choices.
    static std::vector<Config::BuffQuality>* GetBuffQuaByQua(Config::ItemQuality qua);
    static std::string GetRandGongfaLastAffix();
    static Config::CampRatioData* GetCampRatioByStandPoint(Config::StandPoint sp);
    static std::string GetCampRatioDescBySP(Config::StandPoint sp);
    static std::string GetRandSectName(Config::AttributeType type);
    // Vice for battle attributes, Extra for earnings attributes, else Main.
    static Config::EntryType GetEntryTypeByAttrType(Config::AttributeType type);
    static Config::AffixType GetAffixTypeByType(Config::AttributeType type);
    // A copy of the tags of the attribute's vice entry row; empty without one.
    static std::vector<std::string> GetTagByAttrType(Config::AttributeType type);
    // --- end xinfa, affix and entry level-up queries ---

    // --- queries of the skill, equipment and samsara tables ---
    static std::shared_ptr<Config::EquipConfig> GetEquipConfig();
    // Ignores the account locks.
    static std::shared_ptr<Config::EquipItemData> GetEquipDataById(int id);
    // The name of every piece, tagged or not.
    static std::vector<std::string> GetAllNormalEquipNames();
    // Random pickers; all but GetRandEquipDataByQua keep limited pieces 50 to 68 out even when unlocked.
    static std::shared_ptr<Config::EquipItemData> GetRandEquipData();
    static std::shared_ptr<Config::EquipItemData> GetRandEquipData(const std::vector<Config::EquipTag>* tags);
    static std::shared_ptr<Config::EquipItemData> GetRandEquipWithTagsData(
        const std::vector<Config::EquipTag>* tags, bool includeNormalEquip, Config::ItemQuality q);
    static std::shared_ptr<Config::EquipItemData> GetRandEquipDataByQua(Config::ItemQuality qua);
    static std::shared_ptr<Config::EquipItemData> GetRandEquipByQuaAndTag(
        const std::vector<Config::EquipTag>* tags, Config::ItemQuality q);
    // --- end skill, equipment and samsara queries ---

    // --- queries of the event, festival, home and mission tables ---
    // Events. The trigger rules read the player and the battle through Config::IEventQueryContext.
    static std::shared_ptr<Config::EventConfig> GetEventConfig();
    static std::shared_ptr<Config::EventItemData> GetEventItemDataById(int id);
    // A new list, empty when no row has the type.
    static std::vector<std::shared_ptr<Config::EventItemData>> GetAllEventItemDataByType(
        Config::EventType type);
    // A uniform pick among the rows of the type whose trigger rules hold; nothing when none does. The
    // chosen row's toast text goes to tip (empty when it has none): judging shows nothing, the caller
    // that takes the event shows it once.
    static std::shared_ptr<Config::EventItemData> GetRandomEventItemData(Config::EventType type,
                                                                         std::string* tip = nullptr);
    // Whether the row may fire now. Posts nothing: an interval row that fires writes its toast text to
    // tip. A missing row or context is a Config::ConfigQueryError.
    static bool JudgeEventMeetConditions(const Config::EventItemData* data, std::string* tip = nullptr);
    // A uniform pick among the entries of the relationship in the first RevengeDeath row; "" when none.
    static std::string GetRandRevengeDeathDesByRelationship(Config::RevengeRelationShip revengeRelationShip);

    // Herbs and elixirs; a query whose table is not loaded fails.
    static std::shared_ptr<Config::HerbConfig> GetHerbConfig();
    static std::shared_ptr<Config::HerbData> GetHerbDataById(int id);
    // A uniform pick over all herbs; nothing when there are none.
    static std::shared_ptr<Config::HerbData> GetRandHerbData();
    static Config::HerbQualityData* GetHerbQualityDataByQua(Config::ItemQuality qua);
    // The quality of a herb of that age by the ladder; White without a ladder.
    static Config::ItemQuality GetHerbQualityByYear(double year);
    // An age from the LvLimit of the step below qua (1 when none) to the LvLimit of qua's step (1 when none).
    static float GetRandHerbYearByQua(Config::ItemQuality qua);
    // A uniform pick among the herbs whose AppearCost the cost reaches; nothing when none.
    static std::shared_ptr<Config::HerbData> GetHerbDataByCost(float cost);
    static std::shared_ptr<Config::ElixirConfig> GetElixirConfig();
    // A uniform pick among the elixirs holding every element of types (all elixirs for none).
    static std::shared_ptr<Config::ElixirData> GetElixirDataByEle(
        const std::vector<Config::ElementType>& types);
    // A uniform pick among the elixirs with CanRoll; nothing when none.
    static std::shared_ptr<Config::ElixirData> GetRandElixirData();
    static std::shared_ptr<Config::ElixirData> GetElixirDataById(int id);
    static std::shared_ptr<Config::EarthConfig> GetEarthConfig();
    static std::shared_ptr<Config::EarthData> GetEarthDataById(int id);
    static std::vector<Config::EarthElement>& GetEarthElements();
    // Spirit-energy levels; the last row is the highest (true for any id when there are none).
    static std::shared_ptr<Config::ReikiLvConfig> GetQiLvConfig();
    static Config::ReikiLvData* GetQiLvDataById(int id);
    static bool JudgeIsQiLvLimit(int id);
    static std::shared_ptr<Config::FurnaceConfig> GetFurnaceConfig();
    static Config::FurnaceData* GetFurnaceDateByLv(int lv);
    static std::shared_ptr<Config::MaterialConfig> GetMaterialConfig();
    static std::shared_ptr<Config::MaterialData> GetMaterialById(int id);
    // A uniform pick among the materials of the kind with MinLv <= lv <= MaxLv; nothing when none.
    static std::shared_ptr<Config::MaterialData> GetMaterialByLv(int lv, Config::MaterialType type);
    // The advance from practice level lv: its materials (nothing without a row), its survive trial, and
    // whether it needs any material (false without a row).
    static std::shared_ptr<Config::UpgradeConfig> GetUpgradeConfig();
    static std::vector<Config::UpgradeMaterial>* GetUpgradeMaterial(int lv);
    static bool JudgeHasSurviveByLv(int lv);
    static bool JudgeUpgradeNeedMaterial(int lv);

    // Idle rewards. The next one: a weighted pick by Rate, its amount, quality and (herbs and arts) age;
    // a new RewardPara when the table has no rows.
    static std::shared_ptr<Config::HangConfig> GetHangConfig();
    static Config::RewardPara GetRandHangRewardData();
    // A weighted pick over QualityRates; an empty list is a Config::ConfigQueryError.
    static Config::ItemQuality GetQualityByRate(const Config::HangRewardData& data);
    static float GetRandHangRewardYear();
    // --- end event, festival, home and mission queries ---

    // --- queries of the skill, gongfa and enemy tables ---
    // A query whose table is not loaded fails, except GetRandEnemy.
    static std::shared_ptr<Config::SkillConfig> GetSkillConfig();
    static std::shared_ptr<Config::GongfaConfig> GetGongfaConfig();
    static std::shared_ptr<Config::EnemyConfig> GetEnemyConfig();
    // Finds skills that are never drawn too.
    static std::shared_ptr<Config::SkillData> GetSkillById(int id);
    // The skills of a new gongfa: different drawable (CanRand) skills, two for Blue, Purple and Red, one
    // for White and Orange; fewer when fewer may be drawn.
    static std::vector<int32_t> GetRandSkillId(Config::ItemQuality qua);
    static std::shared_ptr<Config::EnemyItemData> GetEnemyById(int id);
    // A uniform pick; nothing when the table or its enemies are missing.
    static std::shared_ptr<Config::EnemyItemData> GetRandEnemy();
    static std::shared_ptr<Config::GongfaData> GetGongfaDataById(int id);
    // A uniform pick; nothing when the table has no rows.
    static std::shared_ptr<Config::GongfaData> GetRandGongfaData();
    // A uniform pick among the rows with minLv <= Lv <= maxLv; nothing when none.
    static std::shared_ptr<Config::GongfaData> GetRandGongfaByLv(int minLv, int maxLv);
    // --- end skill, gongfa and enemy queries ---

    // --- queries of the samsara and super-equipment tables ---
    // The samsara item's settings fail without their table; the other lookups answer their default.
    static std::shared_ptr<Config::SamsaraConfig> GetSamsaraConfig();
    // The missions with SamsaraCount <= count, in table order.
    static std::vector<std::shared_ptr<Config::SamsaraMissionData>> GetSamsaraMissionDataByCount(int count);
    static float GetSamsaraCdTime();
    static std::string GetSamsaraDescription();
    static Config::AssetReferenceSpriteAsset& GetSamsaraIcon();
    static std::shared_ptr<Config::SuperEquipConfig> GetSuperEquipConfig();
    static std::vector<std::string> GetAllSuperEquipNames();
    static std::shared_ptr<Config::EquipItemData> GetSuperEquipById(int id);
    // Up to count different pieces, in draw order, among those of CloudLv <= cloudLv, not in gotEquip
    // (may be null) and, when limited, unlocked for the account. Nothing (not an empty list) when no
    // piece may be offered.
    static std::optional<std::vector<std::shared_ptr<Config::EquipItemData>>> GetRandSuperEquip(
        const std::vector<int32_t>* gotEquip, int count, int cloudLv);
    static std::shared_ptr<Config::SEquipDialogConfig> GetSEquipDialogConfig();
    // The scene's own lines; a scene that does not exist is a Config::ConfigQueryError.
    static std::vector<Config::SEquipDialogWords>& GetSEquipDialogWordsById(int id);
    // The lines of a uniformly picked scene; nothing when there is none.
    static std::vector<Config::SEquipDialogWords>* GetRandSEquipDialogWords();
    // The event that ends the player's cloud stage (Config::ISamsaraQueryContext); empty when the
    // cloud level has no entry.
    static std::string GetCurCloudOverEventGuid();
    // --- end samsara and super-equipment queries ---

    // --- queries of the mission, monster-fight and rush-job tables ---
    // The normal missions for Normal, the sect missions for Sect; nothing for any other kind.
    static std::shared_ptr<Config::MissionConfig> GetMissionConfig(Config::MissionType type);
    // A uniform pick over the kind's missions; nothing when the kind has no table or no rows.
    static std::shared_ptr<Config::MissionData> GetRandMissionData(Config::MissionType type);
    static std::shared_ptr<Config::MissionData> GetMissionDataById(int id, Config::MissionType type);
    // A new mission for the player (Config::IMissionQueryContext): one of the player's level, of a stand
    // point open to sp, of cloud level at most cloudLv, neither on offer nor in progress, and for sect
    // missions not above the rank of the player's sect. Nothing when none is left.
    static std::shared_ptr<Config::MissionData> GetRandMissionDataByPlayer(Config::MissionType type,
                                                                           Config::StandPoint sp,
                                                                           int cloudLv);
    // Normal, then the stand point's own side; for Normal and Rand both sides.
    static std::vector<Config::StandPoint> GetMissionSPHelp(Config::StandPoint sp);
    static std::shared_ptr<Config::MissionLvConfig> GetMissionLvConfig();
    static Config::MissionLvData* GetMissionLvDataById(int id);
    // A box level drawn by the level's BoxRate; Primary when it has none.
    static Config::RewardBoxLv GetRandBoxLvByLvData(const Config::MissionLvData& data);
    static std::shared_ptr<Config::MonsterFightConfig> GetMonsterFightConfig();
    static std::shared_ptr<Config::MonsterFightData> GetMonsterFightDataById(int id);
    static std::shared_ptr<Config::MonsterFightData> GetRandMonsterFightData();
    static std::shared_ptr<Config::RushJobConfig> GetRushJobConfig();
    static std::shared_ptr<Config::RushJobData> GetRushJobDataByType(Config::RushJobType type);
    // The cool-down until the next rush job, in [MinCD, MaxCD].
    static float GetRandRushJobCd();
    // The Des of the last inspiration tier whose Score is below score; a localized default when none is.
    // No inspiration rush job is a Config::ConfigQueryError.
    static std::string GetInspirationScoreLevelDes(int score);
    // The tier before the first whose Score reaches score (nothing when that is the first), the last
    // tier when none reaches it; nothing without an inspiration rush job or tiers.
    static Config::RushJobReward* GetInspirationReward(int score);
    // The monster fight's level and rewards, drawn by the tiers' Rate; Low and nothing without tiers. No
    // monster-fight rush job is a Config::ConfigQueryError.
    static Config::ThreeQuality GetRandMonsterFightLv();
    static std::vector<Config::RewardData>* GetRandMonsterFightRewards();
    static std::vector<Config::RewardData>* GetMonsterFightRewardsByQua(Config::ThreeQuality qua);
    // --- end mission, monster-fight and rush-job queries ---

    // --- queries of the sect, sect facility and sect event tables ---
    // Sects. Lookups fail without their table unless they say otherwise.
    static std::shared_ptr<Config::SectConfig> GetSectConfig();
    static std::shared_ptr<Config::SectData> GetSectDataById(int id);
    // A uniform pick over all sects; nothing when the table or its list is missing or empty.
    static std::shared_ptr<Config::SectData> GetRandSectData();
    static std::shared_ptr<Config::SectData> GetSectDataByStandPoint(Config::StandPoint sp);
    // Up to count different sects of the grade, in draw order.
    static std::vector<std::shared_ptr<Config::SectData>> GetSectDataByLv(Config::SectLv lv, int count);
    // A copy of a hidden sect's texts; the two localized fallback texts when there are none.
    static Config::DetachedSectData GetRandDetachedSectData();
    // Up to count texts at different positions of NormalSectDesc, in draw order.
    static std::vector<std::string> GetRandNormalSectDesc(int count);
    static float GetSectCompensationRate();
    // The grade of the first band holding lv; Five when none does.
    static Config::SectLv GetConpensationSectLvByLv(int lv);
    // A uniform pick among the name suffixes; empty text when there are none or no table.
    static std::string GetRandLaseSectName();
    static std::shared_ptr<Config::SectPosTempConfig> GetSectPosTempConfig();
    static Config::SectPosTempData* GetSectPosTempDataByLv(Config::SectLv lv);
    // 0 for a position without a salary.
    static double GetSectPosSalary(Config::SectPosition pos);
    static std::shared_ptr<Config::SectBuffConfig> GetSectBuffConfig();
    static std::shared_ptr<Config::SectBuffData> GetSectBuffDataByLv(Config::SectLv lv);
    static std::shared_ptr<Config::SectEntryConfig> GetSectEntryConfig();
    // A new entry of a uniformly picked attribute row at grade lv (value 0 when the row has no affix
    // of it); nothing when the table or its list is missing or empty.
    static std::shared_ptr<Config::EntryData> GetRandSectEntryData(Config::SectLv lv);
    // A new entry of type valued from data and rounded up; value 0 when data is null.
    static Config::EntryData GetEntryDataByXinfaAffixData(Config::AttributeType type,
                                                          const Config::XinfaAffixData* data);
    // A new sect entry of type whose value follows the grade lv (a SectLv value) and the stand point;
    // value 0 for an attribute sects do not raise.
    static Config::EntryData GetSectEntryDataByAttrType(Config::AttributeType type, int lv,
                                                        Config::StandPoint sp);
    // Up to count attribute types of the rows, drawn without repetition of a row.
    static std::vector<Config::AttributeType> GetRandSectEntryTypes(int count);
    // A uniform pick among the name fragments of the attribute's affix at grade lv; empty text when none.
    static std::string GetRandSectNameByAttr(Config::AttributeType type, Config::SectLv lv);

    // Sect facilities and events. A facility that the query needs and the table lacks is a
    // Config::ConfigQueryError.
    static std::shared_ptr<Config::SectFacilityConfig> GetSectFacilityConfig();
    static std::shared_ptr<Config::SectFacilityData> GetSectFacilityConfigByType(
        Config::SectFacilityType type);
    static int32_t GetSectFacilityCount();
    // The text of the facility's grade of level lv; a ConfigQueryError when it has none.
    static std::string GetSectFacilityLevelDesc(Config::SectFacilityType type, int lv);
    // Nothing when the facility has no grade of the level.
    static Config::FacilityGradeConfig* GetLevelConfigByIdAndAimLevel(Config::SectFacilityType type,
                                                                      int level);
    // 2 plus the mission reserves of the mission hall's grades below lv.
    static int32_t GetSectMissionCountByScretLv(int lv);
    // The goods of the treasure pavilion's grade; a ConfigQueryError without that grade or its effect.
    static Config::SectTreasureConfig* GetTreasurePavilionItemByLv(int treasurePavilionLv);
    // The pavilion's offer of the item type; nothing, after a red debug line, when it has none.
    static Config::ShopItemPart* GetTreasureItemByType(Config::ItemType type, int treasurePavilionLv);
    // Count of that offer; 0, silently, when there is none.
    static int32_t GetSectTreasureItemCountByType(Config::ItemType type, int treasurePavilionLv);
    static std::shared_ptr<Config::SectEventConfig> GetSectEventConfig();
    static int32_t GetSectEventConfigCount();
    static std::shared_ptr<Config::SectEventData> GetSectEventConfigById(int id);
    // The Id of a uniform pick among the events other than 50 and deleteId (-1 for none); 0 when none.
    static int32_t GetRandomSectEventId(int deleteId);
    // --- end sect, sect facility and sect event queries ---

    // --- queries of the shop, credit, auction, fish-shop and fishing tables ---
    // A query whose table is not loaded fails; only GetShopItemByType logs.
    static std::shared_ptr<Config::ShopConfig> GetShopConfig();
    // The offer of the item type in the goods of the shop grade; nothing, after a red debug line, when
    // there is none.
    static Config::ShopItemPart* GetShopItemByType(Config::ItemType type, Config::ShopItemQuality qua);
    // Count of that offer; 0, silently, when there is none.
    static int32_t GetShopItemCountByType(Config::ItemType type, Config::ShopItemQuality qua);
    // The credit experience to rise from level lv; 0 for a level without a row.
    static double GetUpgradeCreditByLv(int lv);
    // The fee in percent kept from sales at credit level lv; 20 for a level without a row.
    static double GetServiceRateByLv(int lv);
    // The base price of equipment of the quality in sect contribution (isCon) or money; 0 without a row.
    static float GetEquipCostByQuality(Config::ItemQuality qua, bool isCon);
    // The base price of equipment of the quality in fish coins; 1000 without a row.
    static float GetFishShopEquipCost(Config::ItemQuality q);
    // The base price of goods of that age (at least 1): every age step up to the age adds its price per
    // started period of its Years; 0 without steps.
    static float GetItemCostByYears(float years, bool isCon);
    static std::shared_ptr<Config::AuctionConfig> GetAuctionConfig();
    // The bid increment of the band holding cost; 0 when none does.
    static double GetAuctionValueByCost(double cost);
    // The items of a new auction: a count in [MinCount, MaxCount), each with a kind and a quality drawn
    // by weight. A kind list or quality list that is empty when drawn from is a ConfigQueryError.
    static std::vector<Config::AuctionPara> GetRandCountAuction();
    // A uniform pick of a special-event GUID; empty text when the list is empty.
    static std::string GetRandShopSpEventGuid(bool isHighValueEvent);
    static std::shared_ptr<Config::FishShopConfig> GetFishShopConfig();
    static Config::FishShopItemData* GetFishShopItemData(Config::ItemType type);
    // A new list of the fish shop's goods of the item type.
    static std::vector<Config::FishShopItemData*> GetFishShopItemDatas(Config::ItemType type);
    // The fish shop's price of a fish of the quality, in [MinPrice, MaxPrice]; 1 without a row.
    static float GetRandFishValueByQuality(Config::FishQuality q);

    // Fishing.
    static std::shared_ptr<Config::FishConfig> GetFishConfig();
    static std::shared_ptr<Config::FishData> GetFishDataById(int id);
    // The band's value factor; 1 for a band without an entry.
    static float GetFishEvaluationByQua(Config::FishQuality q);
    // The band's rim picture; nothing for a band without an entry.
    static Config::AssetReferenceSpriteAsset* GetFishQuaRimByQua(Config::FishQuality q);
    // A uniform pick over all fish; nothing when there are none.
    static std::shared_ptr<Config::FishData> GetRandFishData();
    // A uniform pick among the fish of the band, else the table's first fish; no fish at all is a
    // ConfigQueryError.
    static std::shared_ptr<Config::FishData> GetRandFishDataByQua(Config::FishQuality q);
    // The band of the next catch, drawn by Weight; Normal when there are no bands.
    static Config::FishQuality GetRandFishQuaByWeight();
    static std::shared_ptr<Config::FishToolConfig> GetFishToolConfig();
    // The tool's entry of level lv; nothing past its highest level.
    static std::shared_ptr<Config::FishToolData> GetFishToolData(Config::FishToolType type, int lv);
    // --- end shop, credit, auction, fish-shop and fishing queries ---

    // --- queries of the pet and spirit-tree tables ---
    // Pets. A query whose table is not loaded fails.
    static std::shared_ptr<Config::PetConfig> GetPetConfig();
    // A uniform pick over all pets; nothing when there are none.
    static std::shared_ptr<Config::PetItemData> GetRandomPet();
    static std::shared_ptr<Config::PetItemData> GetPetDataById(int id);
    // Up to count different pets found at level lv (FindMinLv <= lv <= FindMaxLv), in draw order;
    // nothing for a count below 1.
    static std::optional<std::vector<std::shared_ptr<Config::PetItemData>>> GetRandPetsIds(int count, int lv);
    // The pets met in the secret area of level lv (its grade of Level 4 when it has none of lv): a count
    // in [MinCount, MaxCount], each a pet of a quality drawn by the grade's weights; kinds may repeat.
    // A missing grade, effect or pet of a drawn quality is a Config::ConfigQueryError.
    static std::vector<std::shared_ptr<Config::PetItemData>> GetPetsIdsByFairylandLv(int lv);
    static std::shared_ptr<Config::PetMoodConfig> GetPetMoodConfig();
    static std::shared_ptr<Config::PetPersonalityConfig> GetPetPersonalityConfig();
    // A uniform pick for an id below 0.
    static std::shared_ptr<Config::PetPersonalityData> GetPetPersonalityDataById(int id);
    static std::shared_ptr<Config::PetPersonalityData> GetRandPetPersonalityData();
    // Lowest below 25, Low below 50, High below 75, Highest from 75 on.
    static Config::MoodLevel GetMoodLevelByValue(float value);
    // The mood of the personality (a random one for an id below 0) at the level of value; nothing when
    // that mood has no row. A personality id without a row is a Config::ConfigQueryError.
    static std::shared_ptr<Config::PetMoodData> GetPetMoodDataByValue(int id, float value);
    static std::shared_ptr<Config::PetMoodData> GetPetMoodDataById(int id);
    // A uniform pick among the sun birds of the quality; nothing when none.
    static std::shared_ptr<Config::PetItemData> GetRandSunPetByQua(Config::ItemQuality QuaLv);
    static bool JudgeIsSunBird(const Config::PetItemData* petItemData);

    // Spirit trees. A query whose table is not loaded fails.
    static std::shared_ptr<Config::TreeConfig> GetTreeConfig();
    static std::shared_ptr<Config::TreeEventConfig> GetTreeEventConfig();
    static std::shared_ptr<Config::ReunionTreeConfig> GetReunionTreeConfig();
    static std::shared_ptr<Config::TreeData> GetTreeDataById(int id);
    static Config::TreeLvData* GetTreeLvDataByLv(int lv);
    // Lv of the last rung of the ladder; 0 without rungs.
    static int32_t GetTreeLvLimit();
    // Up to count different tree ids in draw order; nothing when the table has no trees.
    static std::optional<std::vector<int32_t>> GetRandTreeIds(int count);
    // The events needing no condition, then the list of each condition in order (again if repeated).
    static std::vector<std::shared_ptr<Config::TreeEventData>> GetTreeEventDataByCondition(
        const std::vector<Config::TreeEventPreCondition>& conditions);
    // A uniform pick from the normal pool plus the pools of the states, kept to the events the
    // conditions allow (unfiltered when they allow none); nothing when the pool is empty.
    static std::shared_ptr<Config::TreeEventData> GetRandTreeEventByCondition(
        const std::vector<Config::TreeEventDatabaseType>& databaseTypes,
        const std::vector<Config::TreeEventPreCondition>& conditions);
    // A uniform pick among the reunion events whose PreCondition is one of conditions; nothing when none.
    static std::shared_ptr<Config::TreeEventData> GetRandReunionTreeData(
        const std::vector<Config::TreeEventPreCondition>& conditions);
    // --- end pet and spirit-tree queries ---

    // --- queries of the offering, fairyland, cornucopia, social and trade tables ---
    // Offerings: isSect takes the sect's table (SectSacrificeConfig), else the temple's. Queries fail
    // without their table unless they say otherwise.
    static std::shared_ptr<Config::SacrificeConfig> GetSacrificeConfig();
    static std::shared_ptr<Config::SacrificeConfig> GetSectSacrificeConfig();
    // The kind of outcome drawn by the place's weights, goodRate added to the weight of Good; Nothing
    // for another place or without weights.
    static Config::SacrificeRewardType GetRandRewardTypeByType(Config::SacrificeType type, bool isSect,
                                                               float goodRate);
    // A uniform pick among the outcomes of the drawn kind (Good when isGood) that the player's highest
    // level allows (Config::IMissionQueryContext); nothing when none is left.
    static std::shared_ptr<Config::SacrificeData> GetRandSacrificeDataByType(Config::SacrificeType type,
                                                                             bool isSect, float goodRate,
                                                                             bool isGood);
    // In the temple's table only.
    static std::shared_ptr<Config::SacrificeData> GetSacrificeDataById(int id);
    // The cornucopia and the fairyland.
    static std::shared_ptr<Config::CornucopiaConfig> GetCornucopiaConfig();
    // A uniform pick among the treasures with MinLv <= lv <= MaxLv; nothing when none.
    static std::shared_ptr<Config::CornucopiaData> GetRandCornucopiaData(Config::SectLv lv);
    static std::shared_ptr<Config::SectFairylandConfig> GetSectFairylandConfig();
    // The part's cool-down; 0 for Shtm and any other value.
    static double GetCdTimeBySFType(Config::SectFairylandType type);
    // Nothing when there are no meditations.
    static Config::CushionPracticeData* GetRandCushionPractice();

    // Talk and trade.
    static std::shared_ptr<Config::SocialConfig> GetSocialConfig();
    static std::shared_ptr<Config::SocialGraveConfig> GetSocialGraveConfig();
    // The last band from the second on whose MinValue value reaches, else the first; nothing without bands.
    static Config::FavorabilityData* GetFavorDataByValue(float value);
    // The band's name; a localized fallback without bands.
    static std::string GetFavorNameByValue(float value);
    // A uniform pick among the phrases that fit favor, from the grave phrases when isDead; nothing when
    // none does.
    static std::shared_ptr<Config::SocialDialogData> GetSocialWordsByFavor(float favor, bool isDead);
    static std::shared_ptr<Config::TransactionItemConfig> GetTransactionItemConfig();
    // A part of the row at position id, drawn by Rate; nothing without the table. No row there, or a row
    // without parts, is a Config::ConfigQueryError.
    static Config::TransactionItemPart* GetRandomTransactionItemData(int id);
    // The table's own remarks for the result; a Config::ConfigQueryError when it has none.
    static std::vector<std::string>& GetTransactionWordsByReusltType(
        Config::TransactionResultType resultType);
    static std::vector<Config::RewardData>& GetShuangXiuRewards();
    // --- end offering, fairyland, cornucopia, social and trade queries ---

    // --- queries of the roam and apotheosis tables ---
    // Roaming: isApo takes the duel map's tables (ApoBuildingConfig, ApoEventConfig), else the normal
    // map's. A query whose table is not loaded fails; only GetRoamEventDialogWordsById logs.
    static std::shared_ptr<Config::RoamBuildingConfig> GetRoamBuildingConfig();
    static std::shared_ptr<Config::RoamBuildingConfig> GetApoBuildingConfig();
    // count buildings picked uniformly (repeats allowed when canDup), else up to count different ones in
    // draw order; nothing when the map has no buildings.
    static std::optional<std::vector<std::shared_ptr<Config::RoamBuildingData>>> GetRandRoamBuilding(
        int count, bool canDup, bool isApo);
    static std::shared_ptr<Config::RoamBuildingData> GetAimRoamBuildingById(int id, bool isApo);
    static std::shared_ptr<Config::RoamEventConfig> GetRoamEventConfig();
    static std::shared_ptr<Config::RoamEventConfig> GetApoEventConfig();
    // A uniform pick over the normal map's events; nothing when there are none.
    static std::shared_ptr<Config::RoamEventData> GetRandomRoamEvent();
    static std::shared_ptr<Config::RoamEventData> GetRoamEventById(int id, bool isApo);
    // A new list with the event of each id in order, an empty entry for an id without a row.
    static std::vector<std::shared_ptr<Config::RoamEventData>> GetRoamEventDatasByIds(
        const std::vector<int32_t>& Ids, bool isApo);
    // A uniform pick among the events of the building that the current player's profession allows
    // (Config::IRoamQueryContext); nothing without the building or such events. An event id of the
    // building without a row is a Config::ConfigQueryError.
    static std::shared_ptr<Config::RoamEventData> GetRandRoamEventById(int id, bool isApo);
    // The same for the building data and profession pro; on the duel map the ids in found are left out.
    static std::shared_ptr<Config::RoamEventData> GetRandRoamEventByPro(const Config::RoamBuildingData* data,
                                                                        int pro, bool isApo,
                                                                        const std::vector<int32_t>& found);
    // The table's own dialogue of the normal map event's option on button type: the words of that
    // option's first effect. Nothing, after a debug line, when that effect is no dialogue.
    static std::vector<Config::SocialWords>* GetRoamEventDialogWordsById(int id,
                                                                         Config::ConfirmButtonType type);

    // Duel items, battle log and end rewards. gotIds are the items the character holds, pro its
    // profession. A query whose table is not loaded fails unless it says otherwise.
    static std::shared_ptr<Config::ApoEquipConfig> GetApoEquipConfig();
    static std::shared_ptr<Config::ApoEquipData> GetApoEquipDataById(int id);
    // The Id of a uniform pick among the items not held that pro may receive; 0 when none.
    static int32_t GetRandApoEquipId(int pro, const std::vector<int32_t>& gotIds);
    // The same among the items of the category type.
    static int32_t GetRandApoEquipId(Config::ApoItemType type, int pro, const std::vector<int32_t>& gotIds);
    // The Ids of up to count different items open to every profession, in draw order.
    static std::vector<int32_t> GetRandNormalApoEquip(int count);
    static std::shared_ptr<Config::ApoBattleNoteConfig> GetApoBattleNoteConfig();
    // A uniform pick among the templates whose every battle argument shows one of types; nothing when
    // none can be filled or the table is missing.
    static std::shared_ptr<Config::ApoBattleNoteData> GetRandApoBattleNoteData(
        const std::vector<Config::ApoBattleParaType>& types);
    static std::shared_ptr<Config::ApoBattleRewardConfig> GetApoBattleRewardConfig();
    // A pick by Weight among the rewards whose win range holds winTimes; nothing when none does.
    static std::shared_ptr<Config::ApoBattleRewardData> GetRandApoBattleReward(int winTimes);
    // --- end roam and apotheosis queries ---

    // --- queries of the achievement, card and festival tables ---
    // Achievements. The trophy levels reached are the account's (Config::IConfigQueryContext). A query
    // whose table is not loaded fails unless it says otherwise.
    static std::shared_ptr<Config::AchieveConfig> GetAchieveConfig();
    static std::shared_ptr<Config::AchieveData> GetAchieveDataById(int id);
    // The chain heads: every achievement that no achievement with HasNext names as its successor.
    static std::vector<std::shared_ptr<Config::AchieveData>> GetAchieveWithoutLock();
    // The trophy levels reached with count trophies that the account has not yet taken, in table order;
    // nothing without levels.
    static std::optional<std::vector<Config::AchieveLvData*>> GetUnlockData(int count);
    // The first level that needs more than count trophies; nothing when none does.
    static Config::AchieveLvData* GetNextLvData(int count);

    // Cards. Lookups give nothing without their table unless they say otherwise; the card makers build
    // new rows, never changing the table's.
    static std::shared_ptr<Config::CardConfig> GetCardConfig();
    // A uniform pick over the authored cards; nothing when there are none.
    static std::shared_ptr<Config::CardItemData> GetRandCardData();
    static std::shared_ptr<Config::CardItemData> GetAimCardDataById(int aimCardId);
    static std::shared_ptr<Config::CardLevelConfig> GetCardLevelConfig();
    static Config::CardLevelPart* GetAimCardLevelDataByCardType(Config::CardType type);
    // The grade's power range within the school's part; a school without a part is a ConfigQueryError.
    static Config::CardLevelItemData* GetCardLevelDataByLevel(Config::CardType cardType,
                                                              Config::CardLevel level);
    // A power drawn in the grade's range, both ends included; 0 without parts. A school or grade without
    // a range is a ConfigQueryError; the table is required.
    static int32_t GetCardPowerValueByLevel(Config::CardType cardType, Config::CardLevel cardLevel);
    static std::shared_ptr<Config::CardShopConfig> GetCardShopConfig();
    static int32_t GetCardShopItemCount();
    static std::shared_ptr<Config::CardShopItemData> GetCardShopItemDataById(int id);
    static Config::CardPackPowerPart* GetCardPackPowerPartByType(Config::CardPackType packType);
    // A card of a character generated from a uniformly picked template (Config::ICardMakerContext): its
    // grade drawn by the pack's weights unless setCardLevel gives setLevel, its type setType or, for
    // None, the character's profession; the power range always that of the profession.
    static std::shared_ptr<Config::CardItemData> CreateRandCard(Config::CardPackType packType,
                                                                Config::CardType setType, bool setCardLevel,
                                                                Config::CardLevel setLevel);
    // The card of that character, its grade drawn by the pack's weights.
    static std::shared_ptr<Config::CardItemData> CreateAimRoleCard(
        Config::CardPackType packType, const Config::ICardRole& tmpCharacterLogic);
    // A new card copied from the authored card of that id and completed with a generated character;
    // nothing when no card has the id.
    static std::shared_ptr<Config::CardItemData> CreateAimCardById(int tmpId);
    static std::shared_ptr<Config::CardTagConfig> GetCardTagConfig();
    // The Id of a uniform pick among the tags whose IsRoleLimit is isLimit; -1 without tags or for counts
    // of 0 or less. Tags but none of that kind is a ConfigQueryError.
    static int32_t GetRandCardTagId(bool isLimit, int counts);
    static Config::CardTagItemData* GetAimTagDataByTagId(int id);
    static std::shared_ptr<Config::CardSkillConfig> GetCardSkillConfig();
    // The table's list; nothing when it is missing or empty.
    static std::vector<std::shared_ptr<Config::CardSkillItemData>>* GetAllCardSkillItemDatas();
    static std::shared_ptr<Config::CardSkillItemData> GetCardSkillItemDataById(int tmpid);
    // A uniform pick among the skills whose IsRoleLimit is isLimit, for a skill card only those not
    // acting on the card itself; nothing without skills, a ConfigQueryError when none is of that kind.
    static std::shared_ptr<Config::CardSkillItemData> GetRandCardSkillItemData(bool isLimit,
                                                                               bool isSkillCard);
    // A uniform pick among the school's skills: ShuXiu those acting on the enemy, QiXiu those acting on
    // its own side (neither on the card itself), TiXiu any; nothing for None or a school without a part.
    // A school with skills but none of its kind is a ConfigQueryError.
    static std::shared_ptr<Config::CardSkillItemData> GetRandSkillItemDataByCardType(Config::CardType type);

    // Battle fields.
    static std::shared_ptr<Config::BFLevelConfig> GetBFLevelConfig();
    static Config::BFLevelItemData* GetBfLevelItemDataByLevel(Config::BFLevelType levelType);
    // The table's list; nothing when it is missing or empty.
    static std::vector<Config::BFLevelItemData>* GetAllBFLevelDatas();
    // One reward for each of 1 to 5 wins in a row, picked uniformly from its pool (card tickets only when
    // canGetTicet). A missing level, win count or an empty pick is a ConfigQueryError.
    static std::vector<Config::RewardData*> GetBFRewardDatasByBFLevelType(Config::BFLevelType type,
                                                                          bool canGetTicet);
    // The reward for five wins: the pool's first card ticket while none was won today, else that ticket
    // one time in nine and otherwise a uniform pick among the other rewards.
    static Config::RewardData* GetFiveWinRewardByBFLevelType(Config::BFLevelType levelType,
                                                             bool hasGetTicketDaily);
    static std::string GetCardBattleEventGuid();
    // (MinCount, MaxCount) of the top-grade cards of an opponent of that difficulty.
    static std::pair<int32_t, int32_t> GetAIAimLevelXianCardCountRange(Config::AILevelType levelType);

    // Festival missions. The granted tiers are the account's (Config::IConfigQueryContext).
    static std::shared_ptr<Config::DragonBoatFesMissionConfig> GetFesDBMissionConfig();
    // A ConfigQueryError when no mission has the id.
    static std::shared_ptr<Config::DragonBoatFesMissionData> GetFesDBMissionDataByID(int id);
    // The same, null when no mission has the id (or the table is not loaded).
    static std::shared_ptr<Config::DragonBoatFesMissionData> FindFesDBMissionDataByID(int id);
    // The tiers reached with count tokens and not yet granted, in table order; nothing without tiers.
    static std::optional<std::vector<Config::DragonBoatFesMissionRewardPart*>> GetFesDBUnlockRewardData(
        int count);
    // The first tier not yet granted that needs more than count tokens; nothing without tiers or once the
    // account holds as many granted tiers as there are tiers.
    static Config::DragonBoatFesMissionRewardPart* GetNextFesDBRewardData(int count);
    // --- end achievement, card and festival queries ---

private:
    [[noreturn]] static void FailWrongClass(Config::ConfigType type, const std::type_info& wanted);
    [[noreturn]] static void FailNotLoaded(Config::ConfigType type);
};

}  // namespace Halvoran

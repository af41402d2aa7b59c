#pragma once
// A cultivation art (heart method): a bag item of type Xinfa that a character learns and then carries.
// It holds a main entry, vice entries, extra entries and a stand-point entry; while carried, their real
// values sit in the character's Entry source (lifetime in the Initial source). Advancing (spending the
// player's exp) grows the entries, may add extra entries and, for an Evil art, may deviate its main entry.
//
// How others use it:
// - a new art: `Init(quality, standPoint, extraName)`; a reloaded one: `Load()` (never re-rolls).
// - learning / forgetting: `TakeEffect(true, c)` once, `TakeEffect(false, c)` once; they are not guarded
//   against double application, callers pair them.
// - advancing: `JudgeCanUpgrade()` then `AdvanceXinfa(true)` (cost, toasts, icon); `XinfaAdvance()` is the
//   free advance. An art carried by nobody advances its values without touching any character.
// - texts: `GetEntryDesc` and the list texts, `GetTags`, `GetIconPath`.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/tables/EntryType.h"
#include "game/items/ItemLogic.h"

namespace Halvoran::Config {
struct EntryLvUpData;
struct ExtraEntryTemplateData;
struct XinfaTemplateData;
}  // namespace Halvoran::Config

namespace Halvoran {

class CharacterLogic;
class EntryLogic;
class PlayerLogic;

// Where an art stands: a book not yet got, a book in the bag, or an art in effect on a character.
enum class ItemState : int { NotGet = 0, InBag = 1, Carried = 2 };

// The multipliers an art's template gives each kind of entry; rebuilt from the template row, never saved.
class XinfaTemplateLogic {
public:
    XinfaTemplateLogic() = default;
    // The first rate of a kind wins.
    void Init(const Config::XinfaTemplateData& data);

    int32_t Id() const { return id; }
    const std::map<Config::EntryType, double>& AdditionRates() const { return additionRates; }

private:
    int32_t id = 0;
    std::map<Config::EntryType, double> additionRates;
};

class XinfaLogic : public ItemLogic {
public:
    using EntryList = std::vector<std::shared_ptr<EntryLogic>>;

    XinfaLogic();

    EntryList& ViceEntryLogics() { return viceEntryLogics; }
    const EntryList& ViceEntryLogics() const { return viceEntryLogics; }
    const std::shared_ptr<EntryLogic>& BaseEntryLogic() const { return baseEntryLogic; }
    void SetBaseEntryLogic(std::shared_ptr<EntryLogic> v) { baseEntryLogic = std::move(v); }
    EntryList& ExtraEntryLogics() { return extraEntryLogics; }
    const EntryList& ExtraEntryLogics() const { return extraEntryLogics; }
    ItemState State() const { return state; }
    void SetState(ItemState v) { state = v; }
    int32_t HighLv() const { return highLv; }
    // Also raises the highest level ever reached.
    void SetHighLv(int32_t v);
    Config::StandPoint XinfaStandPoint() const { return xinfaPoint; }
    void SetXinfaStandPoint(Config::StandPoint v) { xinfaPoint = v; }
    const std::vector<std::string>& Tags() const { return tags; }
    bool IsUpdate() const { return isUpdate; }
    void SetIsUpdate(bool v) { isUpdate = v; }
    // The character the art is in effect on; null when off or when that character is gone.
    std::shared_ptr<CharacterLogic> CurEffectCharacter() const { return curEffectCharacter.lock(); }
    const std::shared_ptr<EntryLogic>& StandPointEntry() const { return standPointEntry; }
    void SetStandPointEntry(std::shared_ptr<EntryLogic> v) { standPointEntry = std::move(v); }
    int32_t CurTemplateId() const { return curTemplateId; }
    const XinfaTemplateLogic& TemplateLogic() const { return templateLogic; }
    void SetTemplate(const Config::XinfaTemplateData& data);
    int32_t ExtraEntryLimit() const { return extraEntryLimit; }
    void SetExtraEntryLimit(int32_t v) { extraEntryLimit = v; }
    double XinfaSpValue() const { return xinfaSPValue; }
    const std::string& ExtraName() const { return extraName; }
    void SetExtraName(std::string v) { extraName = std::move(v); }
    std::map<int32_t, Config::AttributeType>& ExtraEntriesIds() { return extraEntriesIds; }
    int32_t SPEntryId() const { return sPEntryId; }
    void SetSPEntryId(int32_t v) { sPEntryId = v; }
    int32_t PreHighestLv() const { return preHighestLv; }
    double BaseUpgradeNeed() const { return baseUpgradeNeed; }
    void SetBaseUpgradeNeed(double v) { baseUpgradeNeed = v; }
    float UpgradeRate() const { return upgradeRate; }
    void SetUpgradeRate(float v) { upgradeRate = v; }
    std::vector<Config::AttributeType>& ViceAttrs() { return viceAttrs; }
    std::vector<Config::AttributeType>& ExtraAttrs() { return extraAttrs; }
    int32_t IconId() const { return iconId; }
    void SetIconId(int32_t value) { iconId = value; }

    using ItemLogic::Init;
    // Rolls a new art of the quality and stand point; extra is the prefix shown before its name.
    void Init(Config::ItemQuality qua, Config::StandPoint sp, const std::string& extra);

    using ItemLogic::Use;
    void Use() override;
    // Rebuilds what saves do not keep (icon, template, the carrier of a carried art); never re-rolls.
    void Load() override;

    // Puts the art's effect on c (isOn) or takes it off; a null c changes no character.
    void TakeEffect(bool isOn, CharacterLogic* c);
    void SetCurCharacter(CharacterLogic* c);

    // The value an entry gives: grown value, times the template's and the stand point's rates, a positive
    // result below 1 raised to 1; the stand-point entry (None) unscaled.
    double GetRealValue(const EntryLogic& logic, Config::EntryType type) const;
    double GetCampAddRateByAttr(Config::AttributeType type) const;
    void SetEntryAttr(const EntryLogic& logic, CharacterLogic& c, float rate, Config::EntryType type) const;

    // "name+value%" with the real value; isAbbr turns the formatter's two decimals on.
    std::string GetEntryDesc(const EntryLogic& logic, Config::EntryType type, bool isAbbr) const;
    std::string GetMainEntryDesc(bool isAbbr) const;
    std::string GetViceEntryDesc(bool isAbbr) const;
    std::string GetEntraEntryDesc(bool isAbbr) const;
    std::string GetExtraAndSpEntryDesc(bool isAbbr) const;
    std::string GetXinfaEffectDescNew() const;
    std::string GetStandPoitnEntryDesc() const;
    // The distinct tags of the main, vice and extra entries' attributes, joined by "、".
    std::string GetTags() const;

    // The icon band by advance level: 0 below 4, 1 for 4 to 7, 2 for 8 to 10, 3 from 11.
    int32_t GetIconLastNum() const;
    std::string GetIconPath() const;
    void InitStandPointValue();

    // The exp the next advance costs the current player.
    double GetHighAdvanceNeed() const;
    bool JudgeCanUpgrade() const;
    // Keeps the current player's record of learnt art entries (rate > 0 adds, else subtracts).
    void UpdateAttrsXinfaEntry(const EntryLogic& entryLogic, Config::EntryType entryType, float rate) const;
    // Back to advance level 0: growth cleared, extra and stand-point entries dropped; the effect is left
    // as it is.
    void ResetXinfa();

    // ---- Advance ----
    // The paid advance: costs the player's exp, shows its toasts when showTip, refreshes the icon.
    void AdvanceXinfa(bool showTip);
    // The advance itself, without cost or toast.
    void XinfaAdvance();
    // baseValue grown by lv steps of the row's element for this art's quality.
    double GetLvUpValue(const Config::EntryLvUpData* data, int lv, double baseValue, int digit) const;
    void AdvanceExtraEntry();
    double GetExtraLvUpValue(const Config::ExtraEntryTemplateData* data, double baseValue) const;

    // After a saved life loads: each learnt art runs Load; when the life has arts but no record of their
    // entries (an older save), the record is filled from them.
    static void LoadLearnt(PlayerLogic& player);

    void Serialize(engine::save::Archive& ar) override;

private:
    void LoadIconByPath();
    void LoadIconByGuid(const std::string& guid);
    void AddNewEntry(Config::AttributeType attr, bool isVice);

    EntryList viceEntryLogics;
    std::shared_ptr<EntryLogic> baseEntryLogic;
    EntryList extraEntryLogics;
    ItemState state = ItemState::NotGet;
    int32_t highLv = 0;
    Config::StandPoint xinfaPoint = Config::StandPoint::Justice;
    std::vector<std::string> tags;
    bool isUpdate = false;
    std::weak_ptr<CharacterLogic> curEffectCharacter;
    std::shared_ptr<EntryLogic> standPointEntry;
    int32_t standPointEntryId = 0;
    int32_t curTemplateId = 0;
    XinfaTemplateLogic templateLogic;
    // A save made before arts had their own limit keeps the limit a new art gets.
    int32_t extraEntryLimit = 2;
    double xinfaSPValue = 0;
    std::string extraName;
    std::map<int32_t, Config::AttributeType> extraEntriesIds;
    int32_t sPEntryId = -1;
    int32_t preHighestLv = 0;
    double baseUpgradeNeed = 0;
    float upgradeRate = 0;
    std::vector<Config::AttributeType> viceAttrs;
    std::vector<Config::AttributeType> extraAttrs;
    int32_t iconId = 0;
    // Expires with the art, so a sprite arriving after it is gone is dropped.
    std::shared_ptr<const bool> iconAlive_ = std::make_shared<const bool>(true);
};

}  // namespace Halvoran

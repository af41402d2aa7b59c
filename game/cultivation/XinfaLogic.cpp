/*
 * Builds an item made of attribute entries, applies them to a character and works out its upgrade
 * cost, texts and icon. Init draws the entries and random values from config; Load later rebuilds
 * the template, the icon and the link to the character. GetRealValue is the common point:
 * TakeEffect, GetEntryDesc and UpdateAttrsXinfaEntry take their figures from it, scaled by
 * template and stand point. highLv drives both the cost and the icon.
 */
#include "game/cultivation/XinfaLogic.h"

#include <algorithm>
#include <cmath>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQueryError.h"
#include "config/tables/AffixType.h"
#include "config/tables/CampRatioData.h"
#include "config/tables/FullXinfaData.h"
#include "config/tables/XinfaTemplateData.h"
#include "config/tables/XinfaUpgradeData.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/io/Random.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "framework/resources/ResMgr.h"
#include "game/character/AttributePara.h"
#include "game/character/CharacterLogic.h"
#include "game/common/GameText.h"
#include "game/cultivation/EntryLogic.h"
#include "game/cultivation/GotXinfaPanel.h"
#include "game/cultivation/LearnPara.h"
#include "game/items/ItemEnum.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Config::AttributeType;
using Config::EntryType;
using Config::StandPoint;

// These are lookup keys for GameText::GS, not text to show.
constexpr const char* kDefaultNameEndKey = "[XinfaLogic.36a6e0a0e8188bbd7fc7a8dec6a38018]";
constexpr const char* kDefaultTagKey = "[XinfaLogic.3c9438d7caa21dbb29c5f201245585f2]";
constexpr const char* kSpSeparator = "-----------------\n";

// Counts characters, not bytes: a byte of the form 10xxxxxx continues a character and is skipped,
// so a three-byte Chinese character counts as 1.
std::size_t Utf8Length(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::shared_ptr<EntryLogic> MakeEntry(const Config::EntryData& data) {
    return std::make_shared<EntryLogic>(data);
}

std::string JoinLines(const XinfaLogic& art, const XinfaLogic::EntryList& entries, EntryType type,
                      bool isAbbr) {
    std::string text;
    for (const auto& entry : entries) {
        // Skipped before the line break is added, so a null entry leaves no blank line.
        if (!entry) continue;
        if (!text.empty()) text += "\n";
        text += art.GetEntryDesc(*entry, type, isAbbr);
    }
    return text;
}

}  // namespace

void XinfaTemplateLogic::Init(const Config::XinfaTemplateData& data) {
    id = data.Id;
    // emplace keeps the first rate of a type; a later row of the same type is ignored.
    for (const auto& rate : data.EntryAddRates)
        additionRates.emplace(rate.Type, static_cast<double>(rate.Rate));
}

XinfaLogic::XinfaLogic() = default;

void XinfaLogic::SetHighLv(int32_t v) {
    highLv = v;
    // The highest level only rises: setting 5 and then 2 leaves highLv at 2 and preHighestLv at 5.
    preHighestLv = std::max(preHighestLv, highLv);
}

void XinfaLogic::SetTemplate(const Config::XinfaTemplateData& data) {
    // Starts from an empty template, because emplace would otherwise keep the rates of the old
    // one.
    templateLogic = XinfaTemplateLogic();
    templateLogic.Init(data);
    curTemplateId = data.Id;
}

void XinfaLogic::Init(Config::ItemQuality qua, StandPoint sp, const std::string& extra) {
    extraEntryLimit = 2;
    state = ItemState::InBag;
    highLv = 0;
    preHighestLv = std::max(preHighestLv, 0);
    type = Config::ItemType::Xinfa;
    quality = qua;
    // Quality and stand point are set before the draws below, which use them to pick the camp row,
    // the stand-point value and the upgrade row.
    xinfaPoint = sp;
    isUpdate = false;

    Config::FullXinfaData full = ConfigDataMgr::GetRandFullXinfaData(qua);
    for (const auto& data : full.ViceEntryDatas) viceEntryLogics.push_back(MakeEntry(data));
    viceAttrs.insert(viceAttrs.end(), full.ViceEntryAttrs.begin(), full.ViceEntryAttrs.end());
    const Config::LastAffixData& lastAffix = full.LastAffixData;
    // Without affixes no main entry is made, so the methods below test baseEntryLogic for null
    // before using it.
    if (!lastAffix.Affixs.empty()) {
        const Config::XinfaAffixData& affix = ConfigDataMgr::GetXinfaLastAffixDataByQua(qua, lastAffix);
        baseEntryLogic = MakeEntry(ConfigDataMgr::GetEntryDataByXinfaAffixData(lastAffix.AttrType, &affix));
    }
    for (const auto& data : full.ExtraEntryDatas) extraEntryLogics.push_back(MakeEntry(data));
    extraAttrs.insert(extraAttrs.end(), full.ExtraEntryAttrs.begin(), full.ExtraEntryAttrs.end());

    // A stand-point entry that is already there is kept and no new one is drawn.
    if (!standPointEntry) {
        const Config::CampRatioData* camp = ConfigDataMgr::GetCampRatioByStandPoint(xinfaPoint);
        if (camp && !camp->AddEntry.empty()) {
            const int count = static_cast<int>(camp->AddEntry.size());
            int at = engine::Random::Range(0, count);
            // A fixed index that the row does not have falls back to the drawn one.
            if (sPEntryId >= 0 && sPEntryId < count) at = sPEntryId;
            const auto& row = camp->AddEntry[static_cast<std::size_t>(at)];
            Config::EntryData data;
            data.AttrType = row.AttributeType;
            data.Value = row.Value;
            data.IsPercent = row.IsPercent;
            standPointEntry = MakeEntry(data);
        }
    }

    extraName = extra;
    name = full.Name;
    // A single Chinese character takes three bytes but has length 1 here, so it gets the ending
    // too; the byte size would miss it.
    if (Utf8Length(name) <= 1) name += GameText::GS(kDefaultNameEndKey);
    tags = full.tags;
    if (tags.empty()) tags.push_back(GameText::GS(kDefaultTagKey));

    if (const Config::XinfaTemplateData* row = ConfigDataMgr::GetRandXinfaTemplateData()) SetTemplate(*row);
    InitStandPointValue();
    // Cost base and growth are drawn once and saved, so the price of a level does not change
    // between loads. The fixed ranges serve a quality that has no upgrade row.
    if (auto upgrade = ConfigDataMgr::GetXinfaUpgradeDataByQua(quality)) {
        baseUpgradeNeed = engine::Random::Range(upgrade->BaseNeedMin, upgrade->BaseNeedMax);
        upgradeRate = engine::Random::Range(upgrade->UpgradeRateMin, upgrade->UpgradeRateMax);
    } else {
        baseUpgradeNeed = engine::Random::Range(1000, 3000);
        upgradeRate = engine::Random::Range(10.0f, 20.0f);
    }
    evaHelpValue = engine::Random::Range(0.85f, 1.15f);

    // Set before the icon is loaded, because LoadIconByPath builds its name from iconId.
    iconId = lastAffix.IconId;
    if (lastAffix.Icon.RuntimeKeyIsValid() && !lastAffix.Icon.AssetGUID().empty())
        LoadIconByGuid(lastAffix.Icon.AssetGUID());
    else
        LoadIconByPath();
}

void XinfaLogic::Use() {
    // The bag has checked for room before the book is used.
    LearnXinfaPara para;
    // shared_from_this requires that a shared_ptr already owns this object.
    para.SetXinfaLogic(std::static_pointer_cast<XinfaLogic>(shared_from_this()))
        .SetShowTip(true)
        .SetSpawn(true)
        .SetAim(PlayerLogic::Current());
    GotXinfaPanel::LearnXinfa(para);
    ItemLogic::Use();
}

void XinfaLogic::Load() {
    ItemLogic::Load();
    LoadIconByPath();
    // The template's rates are not saved, only its id, so they are looked up again here. A failing
    // query is logged and the load goes on; without rates GetRealValue simply leaves out the
    // template factor.
    try {
        if (const Config::XinfaTemplateData* row = ConfigDataMgr::GetXinfaTemplateById(curTemplateId)) {
            // Copied first, because SetTemplate overwrites curTemplateId.
            const int32_t savedId = curTemplateId;
            SetTemplate(*row);
            // The id stays as saved, even when its row is gone and the first template stands in.
            curTemplateId = savedId;
        }
    } catch (const Config::ConfigQueryError& e) {
        engine::Log::Error(std::string("XinfaLogic::Load: ") + e.what());
    }
    // Restores only the link to the current player; the entries are not applied to the player
    // here.
    if (state == ItemState::Carried) {
        const auto& player = PlayerLogic::Current();
        curEffectCharacter = player ? std::weak_ptr<CharacterLogic>(player) : std::weak_ptr<CharacterLogic>();
    }
}

void XinfaLogic::SetCurCharacter(CharacterLogic* c) {
    // The link is weak, so it does not keep the character alive.
    curEffectCharacter = c ? c->weak_from_this() : std::weak_ptr<CharacterLogic>();
}

// Applies the entries with rate 1 or takes them back with rate -1: an entry worth 30 gives +30 and
// later -30. The values are worked out afresh on each call, so switch off before changing extra
// values, template or stand point, or the amount taken back will differ from the amount given.
// With a null character only the link and, when switching on, the state change.
void XinfaLogic::TakeEffect(bool isOn, CharacterLogic* c) {
    if (isOn) {
        SetCurCharacter(c);
        state = ItemState::Carried;
    } else {
        curEffectCharacter.reset();
    }
    if (!c) return;
    const float rate = isOn ? 1.0f : -1.0f;
    for (const auto& entry : viceEntryLogics)
        if (entry) SetEntryAttr(*entry, *c, rate, EntryType::Vice);
    if (baseEntryLogic) SetEntryAttr(*baseEntryLogic, *c, rate, EntryType::Main);
    for (const auto& entry : extraEntryLogics)
        if (entry) SetEntryAttr(*entry, *c, rate, EntryType::Extra);
    if (standPointEntry) SetEntryAttr(*standPointEntry, *c, rate, EntryType::None);
}

// Multiplies the entry's own value by the template rate of its kind and by the camp rate of its
// attribute: 50 with rates 1.2 and 1.5 becomes 60 and then 90. A result between 0 and 1 is lifted
// to 1, while zero and negative values stay. EntryType::None, used for the stand-point entry,
// skips both the scaling and the lift.
double XinfaLogic::GetRealValue(const EntryLogic& logic, EntryType entryType) const {
    double v = logic.GetRealValue(false);
    if (entryType == EntryType::None) return v;
    const auto& rates = templateLogic.AdditionRates();
    if (auto it = rates.find(entryType); it != rates.end()) v *= it->second;
    v *= GetCampAddRateByAttr(logic.AttrType());
    if (v > 0 && v < 1) v = 1;
    return v;
}

double XinfaLogic::GetCampAddRateByAttr(AttributeType attr) const {
    const Config::CampRatioData* camp = ConfigDataMgr::GetCampRatioByStandPoint(xinfaPoint);
    // No camp row means no scaling, hence the factor 1.
    if (!camp) return 1;
    switch (ConfigDataMgr::GetAffixTypeByType(attr)) {
        case Config::AffixType::Battle:
            return camp->FiveElePracticeTimes;
        case Config::AffixType::Earnings:
            return camp->EarningsPracticeTimes;
        default:
            return camp->PracticeTimes;
    }
}

void XinfaLogic::SetEntryAttr(const EntryLogic& logic, CharacterLogic& c, float rate,
                              EntryType entryType) const {
    // LifeTime goes to the Initial group and other attributes to the Entry group. The choice
    // depends on the attribute alone, so switching off reaches the same group that switching on
    // changed.
    AttributePara para;
    para.SetAttrType(logic.AttrType())
        .SetIsPer(logic.IsPercent())
        .SetValue(GetRealValue(logic, entryType) * rate)
        .SetCharacterAttrType(logic.AttrType() == AttributeType::LifeTime ? Config::CharacterAttrType::Initial
                                                                          : Config::CharacterAttrType::Entry);
    c.SetAttrByType(para);
}

std::string XinfaLogic::GetEntryDesc(const EntryLogic& logic, EntryType entryType, bool isAbbr) const {
    // Takes the value from the same GetRealValue as SetEntryAttr, so text and effect follow the
    // same scaling.
    return EntryLogic::FormatEntryText(logic.AttrType(), GetRealValue(logic, entryType), logic.IsPercent(),
                                       isAbbr);
}

std::string XinfaLogic::GetMainEntryDesc(bool isAbbr) const {
    return baseEntryLogic ? GetEntryDesc(*baseEntryLogic, EntryType::Main, isAbbr) : std::string();
}

std::string XinfaLogic::GetViceEntryDesc(bool isAbbr) const {
    return JoinLines(*this, viceEntryLogics, EntryType::Vice, isAbbr);
}

std::string XinfaLogic::GetEntraEntryDesc(bool isAbbr) const {
    return JoinLines(*this, extraEntryLogics, EntryType::Extra, isAbbr);
}

std::string XinfaLogic::GetExtraAndSpEntryDesc(bool isAbbr) const {
    std::string text = GetEntraEntryDesc(isAbbr);
    // Without a stand-point entry the separator is left out too, and the result may be empty.
    if (!standPointEntry) return text;
    if (!text.empty()) text += "\n";
    text += kSpSeparator;
    const std::string desc = ConfigDataMgr::GetCampRatioDescBySP(xinfaPoint);
    text += desc;
    if (!desc.empty()) text += "\n";
    text += GetEntryDesc(*standPointEntry, EntryType::None, isAbbr);
    return text;
}

std::string XinfaLogic::GetXinfaEffectDescNew() const {
    std::string text = GetMainEntryDesc(true);
    auto add = [&](const std::shared_ptr<EntryLogic>& entry, EntryType entryType) {
        if (entry) text += "\n" + GetEntryDesc(*entry, entryType, true);
    };
    for (const auto& entry : viceEntryLogics) add(entry, EntryType::Vice);
    for (const auto& entry : extraEntryLogics) add(entry, EntryType::Extra);
    add(standPointEntry, EntryType::None);
    return text;
}

std::string XinfaLogic::GetStandPoitnEntryDesc() const {
    if (!standPointEntry) return {};
    // The stand-point entry never grows, so its real value is the value it was given.
    return EntryLogic::FormatEntryText(standPointEntry->AttrType(), standPointEntry->GetRealValue(false),
                                       standPointEntry->IsPercent(), true);
}

// Lists each tag once, in order of first appearance with the main entry first: entries tagged A, B
// and B, C give A、B、C. The stand-point entry adds no tags.
std::string XinfaLogic::GetTags() const {
    std::vector<std::string> seen;
    auto add = [&](const std::shared_ptr<EntryLogic>& entry) {
        if (!entry) return;
        for (const auto& tag : ConfigDataMgr::GetTagByAttrType(entry->AttrType()))
            if (std::find(seen.begin(), seen.end(), tag) == seen.end()) seen.push_back(tag);
    };
    add(baseEntryLogic);
    for (const auto& entry : viceEntryLogics) add(entry);
    for (const auto& entry : extraEntryLogics) add(entry);
    std::string text;
    for (const auto& tag : seen) text += (text.empty() ? "" : "、") + tag;
    return text;
}

int32_t XinfaLogic::GetIconLastNum() const {
    // Levels up to 3 give 0, levels 4 to 7 give 1, 8 to 10 give 2, and 11 or more give 3.
    if (highLv < 4) return 0;
    if (highLv < 8) return 1;
    if (highLv < 11) return 2;
    return 3;
}

std::string XinfaLogic::GetIconPath() const {
    // iconId 7 at level 5 gives Xinfa_7_1. The name changes when highLv crosses a step, so the
    // icon has to be loaded again then.
    return "Xinfa_" + std::to_string(iconId) + "_" + std::to_string(GetIconLastNum());
}

void XinfaLogic::InitStandPointValue() {
    // Evil gets a negative value, Justice a positive one and any other stand point exactly 0. Each
    // call draws anew, so a reset can change the value.
    switch (xinfaPoint) {
        case StandPoint::Evil:
            xinfaSPValue = engine::Random::Range(-20, -10);
            break;
        case StandPoint::Justice:
            xinfaSPValue = engine::Random::Range(10, 20);
            break;
        default:
            xinfaSPValue = 0;
            break;
    }
}

// The cost grows by a power of the level: base 1000, rate 10 and level 2 give 100000. With a camp
// factor of 1 and cloud level 5 this doubles to 200000, as each cloud level adds 20 percent. A
// missing camp row or player leaves its factor at 1.
double XinfaLogic::GetHighAdvanceNeed() const {
    double n = std::ceil(baseUpgradeNeed * std::pow(static_cast<double>(upgradeRate), highLv));
    const Config::CampRatioData* camp = ConfigDataMgr::GetCampRatioByStandPoint(xinfaPoint);
    const double times = camp ? static_cast<double>(camp->UpGradePracticeTimes) : 1.0;
    const auto& player = PlayerLogic::Current();
    const int cloudLv = player ? player->CloudLv() : 0;
    n = n * times * (1 + 0.2 * cloudLv);
    // The floor of 1 keeps an upgrade from being free, even with a camp factor of 0.
    return std::max(1.0, std::ceil(n));
}

bool XinfaLogic::JudgeCanUpgrade() const {
    if (highLv >= ConfigDataMgr::GetXinfaMaxUpgradeLv()) return false;
    const auto& player = PlayerLogic::Current();
    // Experience equal to the need is enough; without a player the answer is no.
    return player && GetHighAdvanceNeed() <= player->Exp();
}

// Keeps the current player's totals per attribute, flat amounts in slot 0 and percentages in slot
// 1: a flat 30 and then 5 percent give {30, 5}. Only the sign of rate counts, and a rate of 0
// subtracts.
void XinfaLogic::UpdateAttrsXinfaEntry(const EntryLogic& entryLogic, EntryType entryType, float rate) const {
    const auto& player = PlayerLogic::Current();
    if (!player) return;
    auto& record = player->AttrXinfaEntries();
    auto it = record.find(entryLogic.AttrType());
    if (it == record.end()) {
        // Taking back an attribute that has no record is logged and dropped, so no total starts
        // out negative.
        if (rate <= 0) {
            engine::Log::Debug(
                "未记录属性" +
                std::string(
                    EnumNamesOf(entryLogic.AttrType()).NameOf(static_cast<int>(entryLogic.AttrType()))) +
                "的影响数值");
            return;
        }
        engine::Log::Debug("生效");
        it = record.emplace(entryLogic.AttrType(), std::vector<double>{0, 0}).first;
    }
    std::vector<double>& pair = it->second;
    // The slot index below can be 1, which would be out of range in a shorter list.
    if (pair.size() < 2) pair.resize(2, 0);
    const double value = GetRealValue(entryLogic, entryType);
    pair[entryLogic.IsPercent() ? 1 : 0] += rate > 0 ? value : -value;
}

// Returns to level 0 but keeps preHighestLv. Main and vice entries stay with their extra value
// cleared, while the extra and stand-point entries are dropped. No character is touched, so an
// item in effect must be switched off first, while its entries still give the values that were
// applied.
void XinfaLogic::ResetXinfa() {
    highLv = 0;
    preHighestLv = std::max(preHighestLv, 0);
    type = Config::ItemType::Xinfa;
    isUpdate = false;
    if (baseEntryLogic) baseEntryLogic->SetExtraValue(0);
    for (const auto& entry : viceEntryLogics)
        if (entry) entry->SetExtraValue(0);
    extraEntryLogics.clear();
    standPointEntry.reset();
    InitStandPointValue();
}

void XinfaLogic::LoadLearnt(PlayerLogic& player) {
    // With no totals recorded yet, the player's own update runs instead and no item is loaded
    // here.
    if (player.AttrXinfaEntries().empty()) {
        player.UpdateLearnXinfaEntried();
        return;
    }
    for (const auto& art : player.LearntXinfas())
        if (art) art->Load();
}

void XinfaLogic::LoadIconByPath() {
    LoadIconByGuid(GetIconPath());
}

// The sprite cache takes a content address or a sprite reference's GUID alike.
void XinfaLogic::LoadIconByGuid(const std::string& guid) {
    if (!ResMgr::HasInstance()) return;
    // The sprite may arrive after this object is gone. The callback therefore tests the weak token
    // before it touches any member through this.
    std::weak_ptr<const bool> alive = iconAlive_;
    ResMgr::Instance()->SetSpriteHelp(guid,
                                      [this, alive](const std::shared_ptr<engine::Sprite>& sprite) {
                                          if (!alive.expired() && sprite) icon = sprite;
                                      },
                                      {});
}

// The template's rates and the link to the character are not written; Load sets them up again from
// curTemplateId and state.
void XinfaLogic::Serialize(engine::save::Archive& ar) {
    ItemLogic::Serialize(ar);
    // Each field has its own key: a save from before a field existed keeps the constructor's value.
    ar.Field("viceEntryLogics", viceEntryLogics);
    ar.Field("baseEntryLogic", baseEntryLogic);
    ar.Field("extraEntryLogics", extraEntryLogics);
    ar.Field("state", state);
    ar.Field("highLv", highLv);
    ar.Field("xinfaPoint", xinfaPoint);
    ar.Field("tags", tags);
    ar.Field("isUpdate", isUpdate);
    ar.Field("standPointEntry", standPointEntry);
    ar.Field("standPointEntryId", standPointEntryId);
    ar.Field("curTemplateId", curTemplateId);
    ar.Field("extraEntryLimit", extraEntryLimit);
    ar.Field("xinfaSPValue", xinfaSPValue);
    ar.Field("extraName", extraName);
    ar.Field("extraEntriesIds", extraEntriesIds);
    ar.Field("sPEntryId", sPEntryId);
    ar.Field("preHighestLv", preHighestLv);
    ar.Field("baseUpgradeNeed", baseUpgradeNeed);
    ar.Field("upgradeRate", upgradeRate);
    ar.Field("viceAttrs", viceAttrs);
    ar.Field("extraAttrs", extraAttrs);
    ar.Field("iconId", iconId);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::XinfaLogic, "XinfaLogic")

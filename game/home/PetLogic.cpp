/*
 * Holds the rules of a pet's life: its creation from a config row, experience and levels, mood,
 * walks, being carried and being set free. Experience enters through SetExp, which calls Advance
 * at the limit, and Advance hands the remainder back to SetExp. Entries and mood act on the game
 * only while isCarried is set, so Advance and SetMoodValue take the old effects of a carried pet
 * off before they change anything and put the new ones on afterwards. SetMood only replaces
 * curMoodLogic and leaves that switching to its callers.
 */
#include "game/home/PetLogic.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "config/model/ConfigDataMgr.h"
#include "config/model/RandomHelp.h"
#include "config/tables/EntryLvUpData.h"
#include "config/tables/PetItemData.h"
#include "config/tables/PetMoodData.h"
#include "config/tables/PetPersonalityData.h"
#include "engine/core/Log.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/character/AttributePara.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/core/GameMgr.h"
#include "game/cultivation/EntryLogic.h"
#include "game/home/HomeBuffLogic.h"
#include "game/home/MoodLogic.h"
#include "game/items/ItemEnum.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

namespace {

namespace HotFix = Corvane::Framework::Runtime::HotFix;
using Text = CorvaneUtility::Runtime::RuntimeUtilities::Text;
using Config::RandomHelp;

constexpr const char* kLevelUpKey = "[PetLogic.7151cb57c8630505d6cf3f4de57e8f91]";
constexpr const char* kStillWalkingKey = "[PetLogic.615aab0f9ce70928a08df1279ff8db2f]";
constexpr const char* kWalkStartedKey = "[PetLogic.a1c470a46096dc0d989760d1de5f2a98]";
constexpr const char* kWalkEndedKey = "[PetLogic.11aa4c2ed74ae8c3054eb1a7ae1d56ea]";
constexpr const char* kHappyFarewellKey = "[PetLogic.5d5ade9e4fe3fe1af93cb5f099e2479b]";
constexpr const char* kSadFarewellKey = "[PetLogic.2299b5802035177a62ef7263532499a7]";

constexpr double kFirstExpLimit = 100;
constexpr double kExpLimitBase = 50;
// Taming straight away makes every applied entry half as large again.
constexpr double kTameFactor = 1.5;
constexpr float kHappyFarewellMood = 50;

// A localized format filled in; a text that is no valid format is logged and shown as it stands.
std::string Fill(const char* key, const std::vector<Text::Arg>& args) {
    return GameText::Format("PetLogic", key, args);
}

// To the nearest whole number, halves to the even one.
double RoundHalfToEven(double v) {
    // 2.5 gives 2, 3.5 gives 4, and -1.5 splits into -2 and 0.5 and gives -2.
    const double low = std::floor(v);
    const double rest = v - low;
    if (rest > 0.5) return low + 1;
    if (rest < 0.5) return low;
    return std::fmod(low, 2) == 0 ? low : low + 1;
}

double TameFactor() {
    const auto& player = PlayerLogic::Current();
    return player && player->CanTamePetDirect() ? kTameFactor : 1;
}

}  // namespace

// The order matters: GetEntryCount reads petLv, and SetMood looks its row up by personalityId, so
// both must be set first. A personality that is already set is kept, not drawn again.
void PetLogic::Init(const Config::PetItemData& row) {
    id = row.Id;
    name = row.Name;
    description = row.Description;
    type = row.Type;
    atkType = row.AtkType;
    petLv = static_cast<int32_t>(row.PetLv);
    lv = 0;
    petState = PetState::Relax;
    exp = 0;
    expLimit = kFirstExpLimit;

    petEntries.clear();
    for (const auto& fixed : row.FixedEntries) petEntries.push_back(MakeEntry(fixed));
    extraEntries.clear();
    for (const auto& drawn : RandomHelp::GetRandDatasList(GetEntryCount(), row.RandEntries))
        extraEntries.push_back(MakeEntry(drawn));

    SetPersonality();
    SetMoodValue(kMaxMood);
    SetMood(kMaxMood);
    walkCd = kWalkYears;
    isWalk = false;
    isCarried = false;
    hasHeartSymbol = false;
}

std::shared_ptr<EntryLogic> PetLogic::MakeEntry(const Config::RangeEntryData& row) {
    auto entry = std::make_shared<EntryLogic>();
    entry->SetAttrType(row.AttrType);
    entry->SetIsPercent(row.IsPercent);
    // A rounded 0 is stored as 1 even when the range lies below zero: -0.4 becomes 1, while -3.2
    // becomes -3.
    double value = RoundHalfToEven(RandomHelp::RollFloat(row.MinValue, row.MaxValue));
    // An entry never rounds away to nothing.
    if (std::fabs(value) < 1) value = 1;
    entry->SetValue(value);
    return entry;
}

int PetLogic::GetEntryCount() const {
    switch (petLv) {
        case 2:
        case 3:
            return 2;
        case 4:
            return 3;
        default:
            return 1;
    }
}

// One call can raise several levels. With 350 at level 0, the limit of 100 leaves 250, the next
// limit of 200 leaves 50, and the pet rests at level 2 with 50 of 400.
void PetLogic::SetExp(double value) {
    exp = value;
    if (exp >= ExpLimit()) Advance();
    if (exp < 0) exp = 0;
}

void PetLogic::AddExp(double value) {
    SetExp(exp + value);
}

void PetLogic::Advance() {
    lv += 1;
    // The effects must come off while the entries still hold the values they were applied with;
    // after growth the amount removed would differ from the amount once added.
    if (isCarried) TakeEffect(false);
    for (const auto& entry : petEntries)
        if (entry) GrowEntry(*entry);
    for (const auto& entry : extraEntries)
        if (entry) GrowEntry(*entry);
    if (isCarried) TakeEffect(true);

    // Read before expLimit is overwritten, as this is what the level cost. With lv already raised,
    // reaching level 1 sets the limit to 4 times 50, or 200.
    const double spent = ExpLimit();
    expLimit = std::pow(2.0, lv + 1) * kExpLimitBase;
    SetExp(exp - spent);

    Toast(Fill(kLevelUpKey, {name}), true);
    PostRefresh();
}

// Growth goes into the extra value and leaves the rolled value alone; an attribute without a row
// does not grow. A total between -1 and 1 is replaced by 1: a rolled value of -3 then gets an
// extra of 4.
void PetLogic::GrowEntry(EntryLogic& entry) const {
    Config::EntryLvUpData* row = ConfigDataMgr::GetPetEntryLvUpData(entry.AttrType());
    if (!row) return;
    entry.SetExtraValue(GetLvUpValueHelp(*row, entry.ExtraValue()));
    if (std::fabs(entry.GetRealValue()) < 1) entry.SetExtraValue(1 - entry.Value());
}

// Uses the step whose Quality equals the pet's grade, or returns base unchanged if there is none.
// A percent step multiplies and rounds up: 10 with a roll of 15 gives 11.5, then 12, and 0 stays
// 0. With a flat roll of 3, 5 becomes 8 and -5 becomes -8.
double PetLogic::GetLvUpValueHelp(const Config::EntryLvUpData& row, double base) const {
    auto level = std::find_if(row.EntryLvDatas.begin(), row.EntryLvDatas.end(),
                              [this](const auto& d) { return static_cast<int32_t>(d.Quality) == petLv; });
    if (level == row.EntryLvDatas.end()) return base;
    const double roll = RandomHelp::RollInt(static_cast<int>(level->Min), static_cast<int>(level->Max));
    if (level->IsPercent) return std::ceil((roll / 100 + 1) * base);
    // A positive roll moves a negative total further from zero.
    if (roll >= 1 && base < 0) return base - roll;
    return base + roll;
}

// Keeps no record of what is applied and does not check isCarried, so callers must pair each
// switching on with one switching off.
void PetLogic::TakeEffect(bool isOn) {
    const auto& player = PlayerLogic::Current();
    if (!player) return;
    const double rate = isOn ? 1 : -1;
    for (const auto& entry : petEntries)
        if (entry) SetEntryAttr(*entry, *player, rate);
    for (const auto& entry : extraEntries)
        if (entry) SetEntryAttr(*entry, *player, rate);
}

void PetLogic::SetEntryAttr(const EntryLogic& entry, CharacterLogic& character, double rate) const {
    AttributePara para;
    para.SetAttrType(entry.AttrType())
        .SetIsPer(entry.IsPercent())
        .SetValue(GetRealValue(entry) * TameFactor() * rate)
        .SetCharacterAttrType(Config::CharacterAttrType::Entry);
    character.SetAttrByType(para);
}

double PetLogic::GetRealValue(const EntryLogic& entry) {
    const double value = std::ceil(entry.GetRealValue(true));
    return value == 0 ? 1 : value;
}

// Only the sign of rate counts here, not its size. Slot 0 sums the flat values of an attribute and
// slot 1 its percentages.
void PetLogic::UpdateAttrPetEntries(const EntryLogic& entry, double rate) {
    const auto& player = PlayerLogic::Current();
    if (!player) return;
    const double value = GetRealValue(entry) * TameFactor() * (rate > 0 ? 1 : -1);
    auto& table = player->AttrPetEntries();
    auto cell = table.find(entry.AttrType());
    if (cell == table.end()) {
        if (!(rate > 0)) {
            engine::Log::Debug(Text::Format(
                "未记录属性{0}的影响数值",
                std::string(EnumNamesOf(entry.AttrType()).NameOf(static_cast<int>(entry.AttrType())))));
            return;
        }
        engine::Log::Debug("生效");
        cell = table.emplace(entry.AttrType(), std::vector<double>{0, 0}).first;
    }
    std::vector<double>& slots = cell->second;
    if (slots.size() < 2) slots.resize(2, 0);
    slots[entry.IsPercent() ? 1 : 0] += value;
}

// A pet that is not carried only stores the number, so its curMoodLogic can lag behind until the
// next SetMood. For a carried pet the old effects go first, because SetMood drops the object that
// knows them.
void PetLogic::SetMoodValue(float value) {
    const float before = moodValue;
    moodValue = std::clamp(value, 0.0f, kMaxMood);
    if (!isCarried || !JudgeMoodHasChanged(before, moodValue)) return;
    if (curMoodLogic) curMoodLogic->TakeEffect(false);
    SetMood(moodValue);
    curMoodLogic->TakeEffect(true);
}

// Makes a new MoodLogic even when the lookup throws or finds nothing, so curMoodLogic is not null
// afterwards and callers use it unchecked.
void PetLogic::SetMood(float v) {
    std::shared_ptr<Config::PetMoodData> row;
    try {
        row = ConfigDataMgr::GetPetMoodDataByValue(personalityId, v);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("PetLogic: ") + e.what());
    }
    // A mood the tables do not know brings no effects.
    curMoodLogic = std::make_shared<MoodLogic>();
    if (row)
        curMoodLogic->RefreshInfo(*row);
    else
        engine::Log::Error("PetLogic: personality " + std::to_string(personalityId) + " of pet " + name +
                           " names no mood row for mood " + std::to_string(v));
}

bool PetLogic::JudgeMoodHasChanged(float before, float after) {
    return ConfigDataMgr::GetMoodLevelByValue(before) != ConfigDataMgr::GetMoodLevelByValue(after);
}

// An id of -1 means none is set. A failed draw leaves it at -1, so the call in Load can try again.
void PetLogic::SetPersonality() {
    if (personalityId != -1) return;
    std::shared_ptr<Config::PetPersonalityData> row;
    try {
        row = ConfigDataMgr::GetRandPetPersonalityData();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("PetLogic: ") + e.what());
    }
    if (!row) return;
    personalityId = row->Id;
    personalityName = row->Name;
}

void PetLogic::Walk() {
    if (isWalk) {
        Toast(Fill(kStillWalkingKey, {name, walkCd}), true);
        return;
    }
    isWalk = true;
    Toast(Fill(kWalkStartedKey, {name, walkCd}), true);
    PostRefresh();
    Post("HomeWndRefreshPetIcon");
}

void PetLogic::ResetWalk() {
    SetMoodValue(kMaxMood);
    isWalk = false;
    Toast(Fill(kWalkEndedKey, {name}), true);
    walkCd = kWalkYears;
}

void PetLogic::ChangeCarriedState() {
    if (isCarried) {
        isCarried = false;
        if (curMoodLogic) curMoodLogic->TakeEffect(false);
        TakeEffect(false);
        return;
    }
    isCarried = true;
    // The mood value may have crossed a level while the pet was not carried, so the mood is
    // rebuilt before it takes effect.
    SetMood(moodValue);
    curMoodLogic->TakeEffect(true);
    TakeEffect(true);
}

// Finds the pet by address in the player's list. A carried pet loses its effects before it leaves,
// or they would stay on the player.
void PetLogic::Free() {
    const auto& player = PlayerLogic::Current();
    if (!player) return;
    auto& pets = player->Pets();
    auto held = std::find_if(pets.begin(), pets.end(), [this](const auto& p) { return p.get() == this; });
    if (held == pets.end()) return;
    // Held while the list lets go of it.
    std::shared_ptr<PetLogic> self = *held;
    if (isCarried) {
        TakeEffect(false);
        if (curMoodLogic) curMoodLogic->TakeEffect(false);
        isCarried = false;
    }
    pets.erase(held);
    // Reads name and moodValue after the erase, which is why self still holds the pet. A mood of
    // exactly 50 gets the sad farewell.
    Toast(Fill(moodValue > kHappyFarewellMood ? kHappyFarewellKey : kSadFarewellKey, {name}), true);
    Post("HomeWndRefreshPetIcon");
}

// The personality comes first because SetMood needs its id. Only mood effects are handled here;
// the entries are not applied again.
void PetLogic::Load() {
    SetPersonality();
    // The saved chance effects of the old mood are still on the player's yearly list; the new mood
    // brings its own, so the old ones leave rather than roll twice.
    if (isCarried && curMoodLogic)
        for (const auto& effect : curMoodLogic->BuffLogics())
            if (effect && !effect->IsStatic()) effect->TakeEffect(false);
    SetMood(moodValue);
    if (isCarried) curMoodLogic->TakeEffect(true);
}

std::string PetLogic::GetEffectDesc() const {
    std::string text;
    auto add = [&text](const std::vector<std::shared_ptr<EntryLogic>>& entries) {
        for (const auto& entry : entries) {
            if (!entry) continue;
            if (!text.empty()) text += "\n";
            text += GetEntryDesc(*entry);
        }
    };
    add(petEntries);
    add(extraEntries);
    return text;
}

// Shows the value before TameFactor, so a line can read 4 where the player gains 6.
std::string PetLogic::GetEntryDesc(const EntryLogic& entry) {
    const double value = GetRealValue(entry);
    std::string text = ItemEnum::GetAttrName(entry.AttrType());
    if (value > 0) text += "+";
    text += GameMgr::GetValueChineseString(value, true, 2);
    if (entry.IsPercent()) text += "%";
    return text;
}

// A pet that no shared_ptr owns gives null here and posts nothing, where shared_from_this would
// throw.
void PetLogic::PostRefresh() {
    std::shared_ptr<PetLogic> self = weak_from_this().lock();
    if (self) Post("PetInfoPanelRefreshPetInfo", std::any(self));
}

// curMoodLogic is saved too, since Load needs the old mood's chance effects in order to take them
// off.
void PetLogic::Serialize(engine::save::Archive& ar) {
    MonsterLogic::Serialize(ar);
    ar.Field("type", type);
    ar.Field("atkType", atkType);
    ar.Field("petLv", petLv);
    ar.Field("petState", petState);
    ar.Field("exp", exp);
    ar.Field("expLimit", expLimit);
    ar.Field("lifeTime", lifeTime);
    ar.Field("lv", lv);
    ar.Field("petEntries", petEntries);
    ar.Field("moodValue", moodValue);
    ar.Field("isWalk", isWalk);
    ar.Field("walkCd", walkCd);
    ar.Field("hasHeartSymbol", hasHeartSymbol);
    ar.Field("isCarried", isCarried);
    ar.Field("curMoodLogic", curMoodLogic);
    ar.Field("personalityId", personalityId);
    ar.Field("personalityName", personalityName);
    ar.Field("extraEntries", extraEntries);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::PetLogic, "PetLogic")

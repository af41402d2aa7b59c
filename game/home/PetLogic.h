#pragma once
// A pet the player keeps: its grade, level and entries, personality and mood, walk and carried state.
// Only the carried pet acts: its entries count in the player's attributes and its mood's effects in the
// home; every switch of the carried state goes through this class so the two stay in step.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/tables/PetEnums.h"
#include "game/home/MonsterLogic.h"

namespace engine {
class Image;
}
namespace Halvoran::Config {
struct EntryLvUpData;
struct PetItemData;
struct RangeEntryData;
}  // namespace Halvoran::Config

namespace Halvoran {

class CharacterLogic;
class EntryLogic;
class MoodLogic;

enum class PetState : int32_t { Relax = 0, Belligerent = 1 };

class PetLogic : public MonsterLogic, public std::enable_shared_from_this<PetLogic> {
public:
    static constexpr float kMaxMood = 100;
    static constexpr float kWalkYears = 100;

    PetLogic() = default;

    Config::PetType Type() const { return type; }
    void SetType(Config::PetType v) { type = v; }
    Config::PetAtkType AtkType() const { return atkType; }
    void SetAtkType(Config::PetAtkType v) { atkType = v; }
    int32_t PetLv() const { return petLv; }
    void SetPetLv(int32_t v) { petLv = v; }
    PetState GetPetState() const { return petState; }
    void SetPetState(PetState v) { petState = v; }
    double Exp() const { return exp; }
    // Stores the experience, then levels up when it reaches the limit; never left negative.
    void SetExp(double value);
    // Never below 1, so that no level is free.
    double ExpLimit() const { return expLimit > 1 ? expLimit : 1; }
    void SetExpLimit(double v) { expLimit = v; }
    double LifeTime() const { return lifeTime; }
    void SetLifeTime(double v) { lifeTime = v; }
    int32_t Lv() const { return lv; }
    void SetLv(int32_t v) { lv = v; }
    std::vector<std::shared_ptr<EntryLogic>>& PetEntries() { return petEntries; }
    std::vector<std::shared_ptr<EntryLogic>>& ExtraEntries() { return extraEntries; }
    float MoodValue() const { return moodValue; }
    // Clamped to 0..100; a carried pet whose mood level changes swaps its mood and the mood's effects.
    void SetMoodValue(float value);
    bool IsWalk() const { return isWalk; }
    void SetIsWalk(bool value) { isWalk = value; }
    float WalkCd() const { return walkCd; }
    void SetWalkCd(float value) { walkCd = value; }
    bool HasHeartSymbol() const { return hasHeartSymbol; }
    void SetHasHeartSymbol(bool v) { hasHeartSymbol = v; }
    bool IsCarried() const { return isCarried; }
    void SetIsCarried(bool value) { isCarried = value; }
    const std::shared_ptr<MoodLogic>& CurMoodLogic() const { return curMoodLogic; }
    int32_t PersonalityId() const { return personalityId; }
    void SetPersonalityId(int32_t v) { personalityId = v; }
    const std::string& PersonalityName() const { return personalityName; }
    void SetPersonalityName(std::string v) { personalityName = std::move(v); }

    // A new pet of the row: rolled entries, a drawn personality, full mood, at home.
    void Init(const Config::PetItemData& row);
    // Adds experience; may raise one or more levels.
    void AddExp(double value);
    // One level up: every entry grows, a carried pet's entries are applied anew, the limit doubles.
    void Advance();
    // Random entries the grade gets.
    int GetEntryCount() const;
    // The growth of an entry whose growth so far is base, by one level of the row.
    double GetLvUpValueHelp(const Config::EntryLvUpData& row, double base) const;

    // Applies (on) or removes (off) every entry on the current player.
    void TakeEffect(bool isOn);
    void SetEntryAttr(const EntryLogic& entry, CharacterLogic& character, double rate) const;
    // What one entry adds: the bonus-raised value rounded up, never 0.
    static double GetRealValue(const EntryLogic& entry);
    // Adds one entry to the current player's pet-entry table (rate above 0) or takes it out.
    static void UpdateAttrPetEntries(const EntryLogic& entry, double rate);

    // The mood of this personality at mood value v.
    void SetMood(float v);
    static bool JudgeMoodHasChanged(float before, float after);
    // Draws a personality when none is set.
    void SetPersonality();

    void Walk();
    // Back from the walk, happy again.
    void ResetWalk();
    // Carries the pet or puts it down, with its effects.
    void ChangeCarriedState();
    // Lets the current player's pet go; nothing for a pet that is not the player's.
    void Free();
    // Rebuilds after a load what saves do not keep: the mood row and, when carried, its home effects.
    virtual void Load();

    // Every entry as text, fixed ones first, one a line.
    std::string GetEffectDesc() const;
    static std::string GetEntryDesc(const EntryLogic& entry);

    void Serialize(engine::save::Archive& ar) override;

private:
    static std::shared_ptr<EntryLogic> MakeEntry(const Config::RangeEntryData& row);
    void GrowEntry(EntryLogic& entry) const;
    void PostRefresh();

    Config::PetType type = Config::PetType::Attack;
    Config::PetAtkType atkType = Config::PetAtkType::Physical;
    int32_t petLv = 0;
    PetState petState = PetState::Relax;
    double exp = 0;
    double expLimit = 0;
    double lifeTime = 0;
    int32_t lv = 0;
    std::vector<std::shared_ptr<EntryLogic>> petEntries;
    float moodValue = 0;
    bool isWalk = false;
    float walkCd = kWalkYears;
    bool hasHeartSymbol = false;
    bool isCarried = false;
    std::shared_ptr<MoodLogic> curMoodLogic;
    int32_t personalityId = -1;
    std::string personalityName;
    std::vector<std::shared_ptr<EntryLogic>> extraEntries;
};

}  // namespace Halvoran

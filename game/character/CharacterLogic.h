/*
 * Declares the state of one character and the operations that work on it. The inline setters store
 * what they are given, without a check or a notification, while setters with rules are defined out
 * of line. Attribute effects are kept per source in separate stores beside the base numbers, so an
 * effective value is worked out by laying the Buff, Entry, Event and Equip stores over a base that
 * stays as it was. Duel numbers live in their own float fields, apart from the hp, atk and def of
 * normal fights. Skills, pets, relations and the sect are held by shared pointer.
 */
#pragma once
// The one model of every character: the player, partners, NPCs and enemies. It holds identity, levels,
// lifetime, wallets, stand point, relationships, pets, arts, sect post and the attribute stores; every
// change of a shown value raises a change event that open forms subscribe to. Events are never saved:
// owners subscribe again after a load. Derived classes override the virtual operations.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/tables/RelationshipType.h"
#include "config/tables/SectEnums.h"
#include "engine/core/Signal.h"
#include "engine/save/OrderedMap.h"
#include "framework/utilities/ObserveList.h"
#include "game/character/AttrStoreHelp.h"
#include "game/character/CharacterEnums.h"
#include "game/items/ItemEnumTypes.h"

namespace engine::save {
class Archive;
}

namespace Halvoran {

// Forward declarations are enough because this header holds these types by shared_ptr or takes
// them by reference. Code that follows one of the pointers must include the type's own header, and
// so would an inline body added here that does the same.
class ApoBuffLogic;
class ApoEquipLogic;
class ApoSpecialBuffLogic;
class AttributePara;
class BuffLogic;
class EquipItemLogic;
class GongfaLogic;
class HomeLogic;
class PetLogic;
class ProfessionLogic;
class SectLogic;
class SkillBuffLogic;
class SkillLogic;
class TalentItemLogic;
class XinfaLogic;

// A character has to be owned by a shared_ptr before shared_from_this is called on it; on a stack
// object, or inside the constructor, that call throws std::bad_weak_ptr. A callback that may run
// later, such as an ending handed to Suffering, can capture the shared pointer to keep the
// character alive until then.
class CharacterLogic : public std::enable_shared_from_this<CharacterLogic> {
public:
    using CharacterList = std::vector<std::shared_ptr<CharacterLogic>>;

    CharacterLogic() = default;
    // A copy would share the same skill, buff and pet objects with the first character, so a
    // change to one would show in both. Deleting the copy operations also leaves the class without
    // a move, which is why lists hold characters by pointer.
    CharacterLogic(const CharacterLogic&) = delete;
    CharacterLogic& operator=(const CharacterLogic&) = delete;
    // Virtual, so that deleting a derived character through a base pointer also runs the derived
    // destructor.
    virtual ~CharacterLogic();

    // ---- Plain properties ----
    int32_t FaintCount() const { return faintCount; }
    // Like the other inline setters of this class, it stores the value as given: no range check
    // and no event. A form that shows such a value has to be refreshed by the caller.
    void SetFaintCount(int32_t v) { faintCount = v; }
    int32_t CanLearnSkill() const { return canLearnSkill; }
    void SetCanLearnSkill(int32_t v) { canLearnSkill = v; }
    // Returns the list itself, not a copy. Adding or erasing here changes the character at once
    // but does not run PassiveSkillOn or PassiveSkillOff, and it invalidates iterators of a loop
    // already running over the list.
    std::vector<std::shared_ptr<SkillLogic>>& PassiveSkills() { return passiveSkills; }
    std::vector<std::shared_ptr<SkillLogic>>& LearntSkills() { return learntSkills; }
    std::vector<std::shared_ptr<SkillBuffLogic>>& SkillBuffs() { return skillBuffs; }
    std::vector<std::shared_ptr<BuffLogic>>& Buffs() { return buffs; }
    // A write through this reference goes straight into the store, past SetAttrByType, so the
    // accessor itself brings no attribute event with it.
    AttrStore& BuffEffectAttr() { return buffEffectAttr; }
    // The type is written with its namespace because the method of the same name hides the class
    // name inside this scope. SectLogic, SectPosition and RelationshipType are qualified for the
    // same reason.
    const std::shared_ptr<Halvoran::HomeLogic>& HomeLogic() const { return homeLogic; }
    // Taken by value and moved in, so the character shares ownership from here on. Passing null
    // drops its hold on the old object.
    void SetHomeLogic(std::shared_ptr<Halvoran::HomeLogic> v) { homeLogic = std::move(v); }
    int32_t LearnXinfaMaxCount() const { return learnXinfaMaxCount; }
    void SetLearnXinfaMaxCount(int32_t v) { learnXinfaMaxCount = v; }
    std::vector<std::shared_ptr<GongfaLogic>>& GotGongfaLogics() { return gotGongfaLogics; }
    ObserveList<std::shared_ptr<XinfaLogic>>& LearntXinfas() { return learntXinfas; }
    AttrStore& EntryEffectAttr() { return entryEffectAttr; }
    engine::OrderedMap<Config::RelationshipType, CharacterList>& Relationships() { return relationships; }
    SectFairylandType CurFairylandType() const { return curFairylandType; }
    void SetCurFairylandType(SectFairylandType v) { curFairylandType = v; }
    bool IsDeadByRevenge() const { return isDeadByRevenge; }
    void SetIsDeadByRevenge(bool v) { isDeadByRevenge = v; }
    float IncTenthsOfExp() const { return incTenthsOfExp; }
    void SetIncTenthsOfExp(float v) { incTenthsOfExp = v; }
    float RefineRate() const { return refineRate; }
    void SetRefineRate(float v) { refineRate = v; }
    double SpValueIncSpeed() const { return spValueIncSpeed; }
    void SetSpValueIncSpeed(double v) { spValueIncSpeed = v; }
    AttrStore& InitialAttr() { return initialAttr; }
    AttrStore& EventEffectAttr() { return eventEffectAttr; }
    engine::OrderedMap<Config::StandPoint, double>& StandPointDic() { return standPointDic; }
    std::vector<std::shared_ptr<EquipItemLogic>>& EquipLogics() { return equipLogics; }
    AttrStore& EquipEffectAttr() { return equipEffectAttr; }
    AttrStore& ElementAttr() { return elementAttr; }
    double Def() const { return def; }
    // Changes the stored base number. Effects from the stores are not part of def, so a value that
    // already includes them must not be written back here, or they would count twice.
    void SetDef(double v) { def = v; }
    FightRole Role() const { return role; }
    void SetRole(FightRole v) { role = v; }
    double Mp() const { return mp; }
    void SetMp(double v) { mp = v; }
    double MpLimit() const { return mpLimit; }
    void SetMpLimit(double v) { mpLimit = v; }
    int64_t Charm() const { return charm; }
    void SetCharm(int64_t v) { charm = v; }
    double PracticeInc() const { return practiceInc; }
    void SetPracticeInc(double v) { practiceInc = v; }
    ObserveList<std::shared_ptr<TalentItemLogic>>& Talents() { return talents; }
    // A single value of this character, separate from the Relationships() map, which files other
    // characters under a type. Setting one does not touch the other.
    Config::RelationshipType RelationshipType() const { return relationshipType; }
    void SetRelationshipType(Config::RelationshipType v) { relationshipType = v; }
    // Created empty when none is held.
    std::vector<std::shared_ptr<PetLogic>>& Pets() { return pets; }

    // ---- Duel state (operations in CharacterLogicApo.cpp) ----
    float ApoHp() const { return apoHp; }
    // Pulled down to the real HP limit; raises OnApoHp.
    void SetApoHp(float v);
    float ApoHpLimit() const { return apoHpLimit; }
    // Stores the limit and leaves apoHp alone. Duel HP is pulled down when SetApoHp is next
    // called, so after lowering the limit, set the HP again if it must fit at once.
    void SetApoHpLimit(float v) { apoHpLimit = v; }
    float ApoAtk() const { return apoAtk; }
    void SetApoAtk(float v) { apoAtk = v; }
    float ApoDef() const { return apoDef; }
    void SetApoDef(float v) { apoDef = v; }
    float ApoExpSpeed() const { return apoExpSpeed; }
    void SetApoExpSpeed(float v) { apoExpSpeed = v; }
    bool IsApoDead() const { return isApoDead; }
    // Sets the flag alone. It is independent of isDead and of IsAlive(), which looks at the normal
    // hp.
    void SetIsApoDead(bool v) { isApoDead = v; }
    int32_t ApoRank() const { return apoRank; }
    void SetApoRank(int32_t v) { apoRank = v; }
    engine::OrderedMap<int32_t, int32_t>& ApoItems() { return apoItems; }
    float ApoExp() const { return apoExp; }
    // Stores the number alone: apoLv and apoExpLimit do not move with it, even when the value
    // passes the limit.
    void SetApoExp(float v) { apoExp = v; }
    float ApoExpLimit() const { return apoExpLimit; }
    void SetApoExpLimit(float v) { apoExpLimit = v; }
    int32_t ApoLv() const { return apoLv; }
    // Stores the level, then sets its numbers.
    void SetApoLv(int32_t v);
    engine::OrderedMap<ApoAttrType, std::vector<float>>& ApoAttrAddition() { return apoAttrAddition; }
    std::vector<std::shared_ptr<ApoBuffLogic>>& ApoBuffLogics() { return apoBuffLogics; }
    engine::OrderedMap<ApoSpeEffectType, float>& ApoSpeEffectAddition() { return apoSpeEffectAddition; }
    int32_t StealCount() const { return stealCount; }
    void SetStealCount(int32_t v) { stealCount = v; }
    int32_t WinTimes() const { return winTimes; }
    void SetWinTimes(int32_t v) { winTimes = v; }
    int32_t ApoRankLv() const { return apoRankLv; }
    void SetApoRankLv(int32_t v) { apoRankLv = v; }
    std::vector<std::shared_ptr<ApoSpecialBuffLogic>>& ApoSpecialBuffLogics() { return apoSpecialBuffLogics; }
    engine::OrderedMap<ApoSpecialBuffType, float>& ApoSpeBuffAttr() { return apoSpeBuffAttr; }

    // Takes no level, so apoLv has to hold the wanted one first. SetApoLv keeps that order by
    // storing the level before it sets the numbers.
    void SetApoAttrByApoLv();
    float GetApoFluValueHelp(float baseValue) const;
    float GetApoRealAttr(ApoAttrType type) const;
    void ApoHurt(float value);
    void ApoDead();
    void ApoItemTakeEffectHelp(int id, int count);
    void UseApoItem(int id, int count);
    std::string GetParaValueHelp(Config::ApoBattleParaType type, const ApoEquipLogic& logic) const;
    void RemoveApoItem(int id, int count);
    void ClearApoItemById(int id);
    void AddApoExp(float value);
    void AddApoExpByTimes(int times);
    void ChangeRank();
    void AddApoAttrAddition(ApoAttrType type, bool isPer, float value);
    void RefreshApoBuffRound(int r);
    void RemoveBuffAfterApoBattle();
    void AddApoSpeBuffValue(ApoSpecialBuffType type, float value);
    void ApoSpeTakeEffect(ApoSpeEffectType type, float value);
    // The clearing half of ApoSpeEffectOnBattleBegin. It has to come before the items are applied,
    // otherwise effects of items no longer held would carry over into the next fight.
    void ResetApoSpeEffect();
    void ApoItemSpeTakeEffect();
    // A fight starts from exactly the special effects of the items then held: clears, then applies them.
    void ApoSpeEffectOnBattleBegin();
    float GetApoSpeAttr(ApoSpeEffectType type) const;
    void UseRandApoItem();
    int32_t GetApoItemCount() const;

    // ---- Properties with rules (setters in CharacterLogic.cpp) ----
    // Last name followed by first name, whatever the stored name holds.
    std::string Name() const { return lastName + firstName; }
    // The value given here does not come back from Name(), which joins the two parts without a
    // separator: last name "Yun" and first name "He" read as "YunHe". To change the shown name,
    // set the parts.
    void SetName(std::string v);
    const std::string& FirstName() const { return firstName; }
    void SetFirstName(std::string v);
    const std::string& LastName() const { return lastName; }
    void SetLastName(std::string v);
    double Hp() const { return hp; }
    void SetHp(double v);
    double HpLimit() const { return hpLimit; }
    void SetHpLimit(double v);
    double Exp() const { return exp; }
    void SetExp(double v);
    // Never below 1.
    double ExpLimit() const;
    // What is stored and what ExpLimit() returns can differ, since the getter has a floor of 1. A
    // new character stores 0 and reads 1, so dividing exp by the getter's result cannot divide by
    // zero.
    void SetExpLimit(double v);
    bool HasExpLimit() const { return hasExpLimit; }
    void SetHasExpLimit(bool v);
    double LifeTime() const { return lifeTime; }
    void SetLifeTime(double v);
    double LifeTimeLimit() const { return lifeTimeLimit; }
    void SetLifeTimeLimit(double v);
    double Money() const { return money; }
    void SetMoney(double v);
    int32_t HighLv() const { return highLv; }
    void SetHighLv(int32_t v);
    double ExpIncSpeed() const { return expIncSpeed; }
    void SetExpIncSpeed(double v);
    double Atk() const { return atk; }
    void SetAtk(double v);
    double TotalLifeTime() const { return totalLifeTime; }
    void SetTotalLifeTime(double v);
    double Renown() const { return renown; }
    void SetRenown(double v);
    double TotalExp() const { return totalExp; }
    void SetTotalExp(double v);
    int32_t LinggenLv() const { return linggenlv; }
    void SetLinggenLv(int32_t v);
    int32_t BodyLv() const { return bodyLv; }
    void SetBodyLv(int32_t v);
    int32_t CloudLv() const { return cloudLv; }
    void SetCloudLv(int32_t v);
    Config::SexType CharacterSex() const { return characterSex; }
    void SetCharacterSex(Config::SexType v);
    int32_t HeadSymbol() const { return headSymbol; }
    void SetHeadSymbol(int32_t v);
    float LvRank() const { return lvRank; }
    void SetLvRank(float v);
    double MoneyIncSpeed() const { return moneyIncSpeed; }
    void SetMoneyIncSpeed(double v);
    double LifeTimeIncSpeed() const { return lifeTimeIncSpeed; }
    void SetLifeTimeIncSpeed(double v);
    Config::SectPosition SectPosition() const { return sectPosition; }
    void SetSectPosition(Config::SectPosition v);
    float SectSalaryTime() const { return sectSalaryTime; }
    void SetSectSalaryTime(float v);
    bool JoinNewSect() const { return joinNewSect; }
    void SetJoinNewSect(bool v);
    double SectFairylandCd() const { return sectFairylandCd; }
    void SetSectFairylandCd(double v);
    double SectContribution() const { return sectContribution; }
    void SetSectContribution(double v);
    const std::shared_ptr<Halvoran::SectLogic>& SectLogic() const { return sectLogic; }
    void SetSectLogic(std::shared_ptr<Halvoran::SectLogic> v);
    int32_t CreditLv() const { return creditLv; }
    void SetCreditLv(int32_t v);
    double CreditExp() const { return creditExp; }
    void SetCreditExp(double v);
    bool HasPartner() const { return hasPartner; }
    void SetHasPartner(bool v);
    const std::shared_ptr<ProfessionLogic>& Profession() const { return profession; }
    void SetProfession(std::shared_ptr<ProfessionLogic> v);
    bool IsDead() const { return isDead; }
    // The flag is held apart from hp: IsAlive() does not look at it, so code that needs both facts
    // must test both.
    void SetIsDead(bool v);

    // ---- Virtual operations, in slot order ----
    virtual void ResetApoAttr();
    // The declaration order of the virtual methods fixes their slots, so inserting or moving one
    // requires rebuilding whatever was compiled against this header.
    virtual void AddApoItem(int id, int count, bool showTip);
    virtual void Attack();
    virtual void Hurt(double value);
    virtual void Dead();
    virtual void NaturalDead(bool isInitiative);
    virtual void PassiveSkillOn(std::shared_ptr<SkillLogic> skill);
    // The pointer comes by reference. When it is taken from passiveSkills itself, pass a local
    // copy, because erasing that element would change or end what the reference names.
    virtual void PassiveSkillOff(const std::shared_ptr<SkillLogic>& skill);
    // Gains and losses go through separate methods, and the loss carries its own sign: gaining 30
    // is AddExp(30), losing 30 is MinusExp(-30).
    virtual void AddExp(double e);
    // e is the (negative) change.
    virtual void MinusExp(double e);
    virtual void Advance();
    virtual void GetRandTalentAtBirth(int count);
    // Needs the character and the type, since the lists are kept per type and the same character
    // can stand under several. Pass a local copy of the pointer when it comes from the list being
    // changed.
    virtual void RemoveRelationship(const std::shared_ptr<CharacterLogic>& logic,
                                    Config::RelationshipType type);
    virtual void AddLifeTime(double value);
    // Drops the subscribers of the change events OnAtk to OnName; seven events keep theirs.
    virtual void ClearAction();
    virtual void AddMoney(double value);

    // ---- Further operations ----
    void InvokeActionOnStart();
    // True while lifetime is above 0 (callers rely on this sense).
    bool IsLifeDone() const { return lifeTime > 0; }
    bool IsExpLimitReached() const;
    // The overload without an argument shares its name with the property setter
    // SetExpLimit(double). Leaving out the number by mistake still compiles and calls this one
    // instead.
    void SetExpLimit();
    double GetCloudAddition() const;
    // Opens the tribulation with its two endings; false (logged) when no trial form can open, in which
    // case neither ending will run and the caller resumes what it paused.
    bool Suffering(std::function<void()> success, std::function<void()> fail);
    void AdvanceHelp(const std::string& info, const std::function<void()>& extraAc);
    void AdvanceAttr();
    // Takes the breakthrough materials of the current player's level, or of the level given.
    void CostNeed();
    void CostNeed(int32_t lv);
    void LoadTalents() {}
    void LoadPets();
    // Takes a pet in and returns nothing, in spite of its name; the held pets are read through
    // Pets().
    void GetPet(std::shared_ptr<PetLogic> pet);
    void RefreshPetWalkCd(float time);
    void RefreshPetMood();
    bool JudgeCanLearnSkill() const;
    // The battle checks, run every fixed step of a fight. Timed passive skills count their period and
    // unfired ones fire when their trigger holds; skill buffs take effect, count their time and leave when
    // done. Outside a battle CheckBuff takes back the buffs that last a battle.
    void CheckSkill(float deltaTime);
    void CheckBuff();
    // Passive skills restart before a fight.
    void ResetPassiveSkill();
    int32_t GetCanLearnXinfaCount() const;
    // The list keeps a strong reference, so a character stays in memory for as long as a
    // relationship list still names it, dead or not.
    void AddRelationship(std::shared_ptr<CharacterLogic> c, Config::RelationshipType type);
    void ClearRelationship(Config::RelationshipType type);
    // The list itself; null when the type has none.
    CharacterList* GetCharactersByRelationshipType(Config::RelationshipType type);
    int GetRelationshipGroupCount(RelationshipGroup group);
    bool JudgeAimRelationshipsHasAlive(Config::RelationshipType type);
    Config::StandPoint GetCurStandPoint(const engine::OrderedMap<Config::StandPoint, double>* tmp);
    float GetStandPointRate(Config::StandPoint sp, const engine::OrderedMap<Config::StandPoint, double>* tmp);
    float GetEvilJusticeRate() const;
    void GetSectSalary(float rate);
    double GetSalaryHelp() const { return 0; }
    void RefreshSectSalaryTime(float time);
    void ResethSectSalaryTime();
    void RefreshSectFairylandCd(float year);
    void AddCreditExp(double value);
    bool IsCreditExpLimit() const;
    bool JudgeConsumablesNeed(Config::ConsumableType type, double value) const;
    double GetConsumableValueByType(Config::ConsumableType type) const;

    // ---- Attributes ----
    // The one write path of every attribute change.
    void SetAttrByType(const AttributePara& attrPara);
    // Attribute changes belong in SetAttrByType, the one write path; calling this directly steps
    // round it.
    void SetAttrValue(Config::AttributeType type, double value, bool isAdd);
    void SetElementValue(Config::AttributeType type, double value, bool isPer);
    // Static because the answer depends on the type alone and needs no character.
    static bool IsEleAttr(Config::AttributeType type);
    void InvokeAttrAction(Config::AttributeType type);
    // Static and given its store, so the same preparation can serve whichever effect store is
    // passed, without tying it to one member.
    static void InitEffectAttr(AttrStore& store);
    void InitEleAttr();
    void InitInitialAttr();
    // Starts from preValue and not from the stored property. This lets a caller ask what the
    // effects would make of a base the character does not have, as LifeIncOn does for the lifetime
    // speed.
    double GetAttrWithExtraByType(Config::AttributeType type, double preValue) const;
    double GetCurValue(Config::AttributeType type) const;
    double GetCurAtk() const;
    double GetCurDef() const;
    double GetCurHpLimit() const;
    double GetCurSpValueIncSpeed() const;
    float GetCurRefineRate() const;
    float GetCurIncTenths() const;
    double GetCurPracticeInc() const;
    double GetBodyLvIncrease() const;
    double GetCurExpIncSpeed() const;
    double GetCurLifeIncSpeed() const;
    double GetCurMoneyIncSpeed() const;
    double GetCurEleAttr(Config::AttributeType type) const;
    // type picks the source and attr the attribute. StoreOf returns null for Base and Current, so
    // these two cannot be read from a store and need a path of their own.
    double GetValueByChaAttrType(Config::CharacterAttrType type, Config::AttributeType attr) const;
    // Advances the FixedTime buffs by time years; a buff whose countdown ends takes itself off.
    void RefreshCharacterBuff(float time);

    // ---- Battle state ----
    void SetBattleAttrOnBattleBegin(int lvDif);
    void ResetBattleAttr();
    // Looks at hp alone: 0.5 is alive, 0 is not. A new character starts with hp 0 and so is not
    // alive until its HP is set.
    bool IsAlive() const { return hp > 0; }

    // An override that adds fields must also call this one, or the state held in this class is
    // missing from the save.
    virtual void Serialize(engine::save::Archive& ar);

    // ---- Change events (never saved) ----
    engine::Signal<float, float> OnApoHp;
    // A signal without arguments tells that something changed and not what; the subscriber reads
    // the new value from the character.
    engine::Signal<> OnSectFairylandCd;
    engine::Signal<double, double> OnCreditExp;
    engine::Signal<int> OnCreditLv;
    // First of the run of events that ClearAction empties. The four declared above it keep their
    // subscribers, so whoever subscribes to those has to unsubscribe on their own account.
    engine::Signal<double> OnAtk;
    engine::Signal<double, double> OnLifeTime;
    engine::Signal<int> OnHighLv;
    engine::Signal<double, double> OnExp;
    engine::Signal<double> OnCurExp;
    engine::Signal<double, double> OnHp;
    engine::Signal<bool> OnPassiveBattleSkill;
    engine::Signal<> OnBatEvent;
    engine::Signal<> OnLifeTimeLimit;
    engine::Signal<double> OnLife;
    engine::Signal<> OnHighLvUp;
    engine::Signal<double> OnContribution;
    engine::Signal<double, double> OnTotalExp;
    engine::Signal<int> OnBodyLv;
    engine::Signal<int> OnLinggenLv;
    engine::Signal<double, double> OnChangeCurExp;
    engine::Signal<double> OnTotalLifeTime;
    engine::Signal<> OnHeadSymbol;
    engine::Signal<> OnAdvance;
    engine::Signal<Config::StandPoint> OnStandPoint;
    engine::Signal<std::shared_ptr<Halvoran::SectLogic>> OnSect;
    engine::Signal<Config::SectPosition> OnSectPosition;
    engine::Signal<double> OnLifeTimeIncSpeed;
    engine::Signal<double> OnMoneyIncSpeed;
    engine::Signal<double> OnExpIncSpeed;
    engine::Signal<double> OnMoney;
    engine::Signal<> OnElement;
    engine::Signal<double> OnExpLimit;
    engine::Signal<float> OnLvRank;
    engine::Signal<std::string> OnProfession;
    // Last event of the run that ClearAction empties. OnRenown, OnPracticeClick and OnDead below
    // keep their subscribers, which with the four above OnAtk makes the seven. When adding an
    // event, decide which group it belongs to and keep ClearAction in step.
    engine::Signal<std::string> OnName;
    engine::Signal<double> OnRenown;
    engine::Signal<double> OnPracticeClick;
    engine::Signal<bool> OnDead;

protected:
    // Duel state.
    float apoHp = 0, apoHpLimit = 0, apoAtk = 0, apoDef = 0;
    bool isApoDead = false;
    int32_t apoRank = 0;
    engine::OrderedMap<int32_t, int32_t> apoItems;
    float apoExp = 0, apoExpLimit = 0;
    int32_t apoLv = 0;
    float apoExpSpeed = 0;
    engine::OrderedMap<ApoAttrType, std::vector<float>> apoAttrAddition;
    std::vector<std::shared_ptr<ApoBuffLogic>> apoBuffLogics;
    engine::OrderedMap<ApoSpeEffectType, float> apoSpeEffectAddition;
    int32_t stealCount = 0, winTimes = 0, apoRankLv = 0;
    std::vector<std::shared_ptr<ApoSpecialBuffLogic>> apoSpecialBuffLogics;
    engine::OrderedMap<ApoSpecialBuffType, float> apoSpeBuffAttr;
    // Starts at 1, unlike the other counters here, so a new character does not read 0.
    int32_t faintCount = 1;

    std::vector<std::shared_ptr<BuffLogic>> buffs;
    std::vector<std::shared_ptr<SkillBuffLogic>> skillBuffs;
    std::vector<std::shared_ptr<SkillLogic>> passiveSkills;
    std::vector<std::shared_ptr<SkillLogic>> learntSkills;
    int32_t canLearnSkill = 0;
    // One of the four stores that ExtraCell sums, with entryEffectAttr, eventEffectAttr and
    // equipEffectAttr. Keeping the sources apart lets one be taken back without disturbing the
    // others.
    AttrStore buffEffectAttr;
    std::shared_ptr<Halvoran::HomeLogic> homeLogic;
    AttrStore entryEffectAttr;
    ObserveList<std::shared_ptr<XinfaLogic>> learntXinfas;
    std::vector<std::shared_ptr<GongfaLogic>> gotGongfaLogics;
    int32_t learnXinfaMaxCount = 0;
    std::vector<std::shared_ptr<PetLogic>> pets;
    bool hasExpLimit = false;
    std::shared_ptr<ProfessionLogic> profession;
    // Keyed by type, with a list under each key. A type may have no entry, so a lookup has to
    // allow for null, as GetCharactersByRelationshipType does.
    engine::OrderedMap<Config::RelationshipType, CharacterList> relationships;
    std::shared_ptr<Halvoran::SectLogic> sectLogic;
    double sectContribution = 0;
    double sectFairylandCd = 0;
    SectFairylandType curFairylandType = SectFairylandType::Cushion;
    bool joinNewSect = true;
    float sectSalaryTime = 100;
    Config::SectPosition sectPosition = Config::SectPosition::Waimen;
    int32_t creditLv = 0;
    double creditExp = 0;
    std::string firstName, lastName;
    // Stored by itself and not used by Name(), so it can differ from the joined parts.
    std::string name;
    double hp = 0, hpLimit = 0;
    double exp = 0, expLimit = 0;
    // At the starting 0 IsLifeDone() returns false, and with 12 left it returns true: the method
    // reports that life remains, contrary to how its name reads.
    double lifeTime = 0, lifeTimeLimit = 0;
    double money = 0;
    int64_t charm = 0;
    double mp = 0, mpLimit = 0;
    int32_t highLv = 0;
    double expIncSpeed = 0;
    double practiceInc = 0;
    ObserveList<std::shared_ptr<TalentItemLogic>> talents;
    double atk = 0;
    FightRole role = FightRole::LeftLeader;
    double def = 0;
    // Not among the four stores ExtraCell adds up; element values have their own setter,
    // SetElementValue, and their own getter, GetCurEleAttr.
    AttrStore elementAttr;
    AttrStore equipEffectAttr;
    std::vector<std::shared_ptr<EquipItemLogic>> equipLogics;
    engine::OrderedMap<Config::StandPoint, double> standPointDic;
    int32_t bodyLv = 0;
    int32_t linggenlv = 0;
    double totalExp = 0;
    double lifeTimeIncSpeed = 0;
    double renown = 0;
    double totalLifeTime = 0;
    int32_t cloudLv = 0;
    AttrStore eventEffectAttr;
    Config::SexType characterSex = Config::SexType::Female;
    int32_t headSymbol = 0;
    float lvRank = 0;
    double moneyIncSpeed = 0;
    double spValueIncSpeed = 0;
    // The starting value is a real relationship and not a mark for "unset", so a character whose
    // type was never assigned reads as Master. The same holds for role and characterSex.
    Config::RelationshipType relationshipType = Config::RelationshipType::Master;
    bool isDead = false;
    bool hasPartner = false;
    float refineRate = 0;
    float incTenthsOfExp = 0;
    bool isDeadByRevenge = false;
    // Also outside the sum of ExtraCell, so what is written here does not reach an effective value
    // by that route.
    AttrStore initialAttr;

protected:
    // Whether an advance may bring the tribulation; partners and enemies never meet it.
    virtual bool CanMeetTribulation() const;

private:
    // The store of a source; null for Base, Current and unknown sources.
    AttrStore* StoreOf(Config::CharacterAttrType type);
    // Sum of one cell over the Buff, Entry, Event and Equip stores.
    double ExtraCell(Config::AttributeType type, int index) const;
    // The base property named like the type; false (and logged) when there is none.
    bool BaseValue(Config::AttributeType type, double& out) const;
    // Effective LifeTimeIncSpeed of this character on a given base speed.
    double LifeIncOn(double base) const {
        // The given base goes in as preValue and the stored lifeTimeIncSpeed is not read. The
        // effect of a planned speed can thus be worked out before it is set, and the character is
        // left unchanged.
        return GetAttrWithExtraByType(Config::AttributeType::LifeTimeIncSpeed, base);
    }
    void PlainLevelUp();
    void SurviveSuccess();
    void SurviveFail();
    // MissionReserve from the level, then save (player only).
    void PlayerAfterAdvance();
};

}  // namespace Halvoran

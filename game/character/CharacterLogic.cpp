/*
 * Holds one character's experience, life, money, attributes, ties and sect standing, and reports
 * changes to listeners through signals. Setters apply the rules for a value, store it and raise
 * its signal, so other methods change state through them instead of writing fields. Attributes are
 * layered: a base field is combined on reading with flat and percent cells from the buff, entry,
 * event and equip stores. Advance either levels up directly or opens a trial whose two callbacks
 * finish the job. Player-only effects are reached by casting this to PlayerLogic and are skipped
 * for other characters.
 */
#include "game/character/CharacterLogic.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/EquipEnums.h"
#include "config/tables/EquipItemData.h"
#include "config/tables/IInitialAttrHolder.h"
#include "config/tables/ITalentCharacter.h"
#include "config/tables/MaterialConfig.h"
#include "config/tables/PracticeLvData.h"
#include "config/tables/TalentItemData.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/SkillLogic.h"
#include "game/character/ApoBuffLogic.h"
#include "game/character/ApoSpecialBuffLogic.h"
#include "game/character/AttributePara.h"
#include "game/character/BuffLogic.h"
#include "game/character/ProfessionLogic.h"
#include "game/character/SkillBuffLogic.h"
#include "game/cloudgame/SurvivePanel.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/core/GameMgr.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/cultivation/GongfaLogic.h"
#include "game/cultivation/SamsaraLogic.h"
#include "game/cultivation/TalentItemLogic.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/home/HomeLogic.h"
#include "game/home/PetLogic.h"
#include "game/items/EquipItemLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectLogic.h"
#include "game/social/SocialWnd.h"

namespace Halvoran {

using Config::AttributeType;
using Config::CharacterAttrType;
using Text = CorvaneUtility::Runtime::RuntimeUtilities::Text;
namespace HotFix = Corvane::Framework::Runtime::HotFix;

namespace {

constexpr int kMaxPets = 16;
constexpr double kTotalLifeSpan = 10000;
// Offset of the hint inside each 10000-year period, ten years before the mark itself, so hints
// fall at 9990, 19990 and so on.
constexpr double kBowToastMark = 9990;

const char* BoolText(bool v) {
    return v ? "True" : "False";
}

// Adapter that lets the config tables read an attribute store without knowing CharacterLogic. It
// keeps a reference, so it must not outlive the store; AdvanceAttr builds it on the stack for the
// length of its lookups. A type with no entry yields null.
struct InitialHolder : Config::IInitialAttrHolder {
    explicit InitialHolder(const AttrStore& s) : store(s) {}
    const std::vector<double>* FindInitialAttr(AttributeType type) const override {
        auto it = store.find(type);
        return it == store.end() ? nullptr : &it->second;
    }
    const AttrStore& store;
};

// Hands cloudLv to the talent draw through the config interface. The level is copied, so a later
// change of cloudLv does not reach a holder already built.
struct TalentHolder : Config::ITalentCharacter {
    explicit TalentHolder(int32_t lv) : cloud(lv) {}
    int32_t CloudLv() const override { return cloud; }
    int32_t cloud;
};

// How many marks of `span` years starting at `offset` lie in (old, new].
bool Crossed(double oldValue, double newValue, double offset) {
    // Compares which 10000-year period each value falls in, counted from the offset. With offset
    // 9990, going from 9985 to 9995 gives floor(-0.0005) = -1 and floor(0.0005) = 0, so a mark was
    // crossed. Starting exactly on a mark does not count it again.
    return std::floor((newValue - offset) / kTotalLifeSpan) >
           std::floor((oldValue - offset) / kTotalLifeSpan);
}

}  // namespace

CharacterLogic::~CharacterLogic() = default;

// ---------------------------------------------------------------- setters with rules

void CharacterLogic::SetName(std::string v) {
    name = std::move(v);
    OnName.Invoke(Name());
}

// Listeners get the result of Name(), not the part that changed, so the first and last name
// setters share one signal with SetName.
void CharacterLogic::SetFirstName(std::string v) {
    firstName = std::move(v);
    OnName.Invoke(Name());
}

void CharacterLogic::SetLastName(std::string v) {
    lastName = std::move(v);
    OnName.Invoke(Name());
}

// The cap is the effective limit with buffs and equipment, not the bare hpLimit field. The signal
// goes out even when the clamped value equals the old one, which Hurt uses to refresh listeners
// after a miss.
void CharacterLogic::SetHp(double v) {
    double limit = GetCurHpLimit();
    hp = std::max(0.0, v);
    if (hp > limit) hp = limit;
    OnHp.Invoke(hp, limit);
}

// Current hp is not trimmed here; a lowered limit takes hold at the next SetHp. Code that raises
// both has to set the limit first, or SetHp would still clamp to the old one.
void CharacterLogic::SetHpLimit(double v) {
    hpLimit = v;
    OnHp.Invoke(hp, GetCurHpLimit());
}

// A dead character always ends on 0, and so does a result below 1, for example 0.6. The ceiling
// applies only while hasExpLimit is set; without it exp may pass ExpLimit(). OnChangeCurExp
// carries old and new values so that listeners can work out the gain.
void CharacterLogic::SetExp(double v) {
    double old = exp;
    double value = std::max(0.0, v);
    if (isDead || value < 1) value = 0;
    if (hasExpLimit) value = std::min(value, ExpLimit());
    exp = value;
    OnChangeCurExp.Invoke(old, exp);
    OnExp.Invoke(exp, ExpLimit());
    OnCurExp.Invoke(exp);
}

// Floors the stored limit at 1, so a zero or missing limit does not make an empty experience bar
// count as full in IsExpLimitReached.
double CharacterLogic::ExpLimit() const {
    return std::max(1.0, expLimit);
}

void CharacterLogic::SetExpLimit(double v) {
    expLimit = v;
    OnExpLimit.Invoke(v);
}

void CharacterLogic::SetHasExpLimit(bool v) {
    hasExpLimit = v;
    engine::Log::Debug(std::string("hasExpLimit is :") + BoolText(v));
}

// Single gate for remaining life, including death. A player with locked life gets the full limit
// whatever v is. Otherwise v is capped and rounded up, so 0.3 becomes 1 and only zero or less
// leads to death, unless the player cannot die, in which case 1 is the floor.
void CharacterLogic::SetLifeTime(double v) {
    auto* player = dynamic_cast<PlayerLogic*>(this);
    double value;
    if (player && player->IsLockLife()) {
        value = lifeTimeLimit;
    } else {
        double capped = std::min(lifeTimeLimit, v);
        value = player && player->CantDeadOneThouandYears() ? std::max(1.0, capped) : std::ceil(capped);
    }
    lifeTime = value;
    if (lifeTime < 1) {
        // A rebirth is tried before death. Its 100000 years are written straight to the field, so
        // the lifeTimeLimit cap used above does not apply to them.
        if (player && player->PhoenixNirvanaCount() > 0) {
            player->Nirvana();
            lifeTime = 100000;
        } else {
            // Zero is written after the call, so the field ends at 0 whatever NaturalDead did to
            // it, and the signals below then report 0.
            NaturalDead(false);
            lifeTime = 0;
        }
    }
    OnLife.Invoke(lifeTime);
    OnLifeTime.Invoke(lifeTime, lifeTimeLimit);
}

// Rounds up but leaves lifeTime alone; a remaining life above the new limit is cut only when
// SetLifeTime next runs.
void CharacterLogic::SetLifeTimeLimit(double v) {
    lifeTimeLimit = std::ceil(v);
    OnLifeTimeLimit.Invoke();
}

// Rounds up to whole units and never goes below zero. The equipment condition is told of gains
// only: going from 100 to 80.2 stores 81 and reports 0, not -19.
void CharacterLogic::SetMoney(double v) {
    double old = money;
    money = std::max(0.0, std::ceil(v));
    OnMoney.Invoke(money);
    if (auto* player = dynamic_cast<PlayerLogic*>(this))
        player->RefreshSuperEquipCondition(std::max(0.0, money - old),
                                           Config::SEEntryConditionType::GetMoney);
}

void CharacterLogic::SetHighLv(int32_t v) {
    int32_t old = highLv;
    highLv = v;
    auto* player = dynamic_cast<PlayerLogic*>(this);
    if (v > old) {
        // The rank moves by the difference between the two table values, so a jump over several
        // levels adds the same as climbing them one by one, provided the ranks between are whole
        // table steps. Setting a lower level takes no rank away.
        SetLvRank(lvRank + static_cast<float>(ConfigDataMgr::GetLvRankIncByLv(v) -
                                              ConfigDataMgr::GetLvRankIncByLv(old)));
        OnHighLvUp.Invoke();
        if (player) {
            Post("PlayerStatusWndChangeShowTipState", std::any(false));
            player->SetShareLifeTimeEventCd(0);
            player->SetHasTriggerLifeTimeEvent(false);
        }
    }
    OnHighLv.Invoke(v);
    // Levels up to 10 stop gaining experience at the limit, while above 10 the ceiling is lifted
    // and AddExp pushes the limit ahead of the experience instead.
    if (v > 10) {
        SetHasExpLimit(false);
        if (cloudLv == 8) GameMgr::EventLogByEventType(EventLogType::CloudLv9);
    } else {
        SetHasExpLimit(true);
    }
}

// Stores the base speed but reports the effective one, with extras and player doublings, since
// that is the rate listeners display or use.
void CharacterLogic::SetExpIncSpeed(double v) {
    expIncSpeed = v;
    OnExpIncSpeed.Invoke(GetCurExpIncSpeed());
}

void CharacterLogic::SetAtk(double v) {
    atk = v;
    OnAtk.Invoke(v);
}

// Beyond storing the value, this drives the player's age-based rewards. Losses count as 0 for the
// equipment conditions, and a player who cannot get the bow or already has it leaves before the
// marks are checked.
void CharacterLogic::SetTotalLifeTime(double v) {
    double old = totalLifeTime;
    totalLifeTime = v;
    OnTotalLifeTime.Invoke(v);
    auto* player = dynamic_cast<PlayerLogic*>(this);
    if (!player) return;
    double d = v - old;
    player->RefreshSuperEquipCondition(std::max(d, 0.0), Config::SEEntryConditionType::PassedYears);
    player->RefreshSuperEquipDuraYears(static_cast<float>(std::max(d, 0.0)));
    GeneralInfoLogic::Instance()->AddTotalLife(d);
    if (!player->CanGetSuperBow() || player->HasGotSuperBow()) return;
    // Crossings, not exact values: a long offline update adds many years in one step.
    if (Crossed(old, v, kBowToastMark))
        Toast(GameText::GS("[CharacterLogic.7fb6dfb996559f1dd9aa646594775a8b]"));
    // A step from 9980 to 10005 crosses both marks and shows the hint and the gift in one call.
    // The flag is set only when the bag accepts the bow, so after a refusal the next multiple of
    // 10000 gives another chance.
    if (v > 0 && Crossed(old, v, 0)) {
        auto row = ConfigDataMgr::GetEquipDataById(104);
        if (!row) return;
        auto bow = std::make_shared<EquipItemLogic>();
        bow->Init(*row);
        if (player->AddItem(bow, false, true, true)) {
            player->SetHasGotSuperBow(true);
            Toast(GameText::GS("[CharacterLogic.b328326f982a708df68095da8785c57a]"));
        }
    }
}

void CharacterLogic::SetRenown(double v) {
    renown = std::max(0.0, v);
    OnRenown.Invoke(renown);
}

void CharacterLogic::SetTotalExp(double v) {
    double old = totalExp;
    totalExp = v;
    OnTotalExp.Invoke(old, v);
}

void CharacterLogic::SetLinggenLv(int32_t v) {
    linggenlv = v;
    OnLinggenLv.Invoke(v);
}

void CharacterLogic::SetBodyLv(int32_t v) {
    bodyLv = v;
    OnBodyLv.Invoke(v);
}

// Kept within 0 to 9 without a signal; GetCloudAddition and the practice level names read the
// level when they need it.
void CharacterLogic::SetCloudLv(int32_t v) {
    cloudLv = std::clamp(v, 0, 9);
}

// Raises the head symbol signal, the same one SetHeadSymbol uses, so its listeners also refresh
// when the sex changes.
void CharacterLogic::SetCharacterSex(Config::SexType v) {
    characterSex = v;
    OnHeadSymbol.Invoke();
}

void CharacterLogic::SetHeadSymbol(int32_t v) {
    headSymbol = v;
    OnHeadSymbol.Invoke();
}

void CharacterLogic::SetLvRank(float v) {
    lvRank = v;
    OnLvRank.Invoke(v);
}

void CharacterLogic::SetMoneyIncSpeed(double v) {
    moneyIncSpeed = v;
    OnMoneyIncSpeed.Invoke(GetCurMoneyIncSpeed());
}

void CharacterLogic::SetLifeTimeIncSpeed(double v) {
    lifeTimeIncSpeed = v;
    OnLifeTimeIncSpeed.Invoke(GetCurLifeIncSpeed());
}

void CharacterLogic::SetSectPosition(Config::SectPosition v) {
    sectPosition = v;
    OnSectPosition.Invoke(v);
}

// Setting the countdown below 1 pays the salary and winds it forward by whole periods of 100. With
// v = -150, n is ceil(151 / 100) = 2 and the countdown ends at 50; with v = 0, n is 1 and it ends
// at 100. The result is therefore at least 1 again.
void CharacterLogic::SetSectSalaryTime(float v) {
    sectSalaryTime = v;
    if (v < 1) {
        float n = std::ceil((1 - v) / 100);
        GetSectSalary(1);
        sectSalaryTime += n * 100;
    }
}

void CharacterLogic::SetJoinNewSect(bool v) {
    joinNewSect = v;
    engine::Log::Debug(std::string("set joinNewSect is :") + BoolText(v));
}

void CharacterLogic::SetSectFairylandCd(double v) {
    sectFairylandCd = v;
    OnSectFairylandCd.Invoke();
}

void CharacterLogic::SetSectContribution(double v) {
    sectContribution = std::ceil(v);
    OnContribution.Invoke(sectContribution);
}

void CharacterLogic::SetSectLogic(std::shared_ptr<Halvoran::SectLogic> v) {
    sectLogic = std::move(v);
    OnSect.Invoke(sectLogic);
}

void CharacterLogic::SetCreditLv(int32_t v) {
    creditLv = v;
    OnCreditLv.Invoke(v);
}

namespace {
bool CreditNeed(int lv, double& need) {
    need = ConfigDataMgr::GetUpgradeCreditByLv(lv);
    return true;
}
}  // namespace

// Levels 0 and 1 can rise, by one level per call at most, and the surplus carries over. If level 0
// needs 100 and v is 130, the character goes to level 1 with 30. Any further rise waits for the
// next call.
void CharacterLogic::SetCreditExp(double v) {
    creditExp = v;
    double need = 0;
    if (creditLv <= 1 && CreditNeed(creditLv, need) && creditExp >= need) {
        creditExp -= need;
        SetCreditLv(creditLv + 1);
    }
    // Looked up again because creditLv may have just changed; listeners need the requirement of
    // the level now held.
    double now = 0;
    CreditNeed(creditLv, now);
    OnCreditExp.Invoke(creditExp, now);
}

// The life rate is announced because GetCurLifeIncSpeed averages with the partner's rate once this
// flag is set, so the flag alone can change the result.
void CharacterLogic::SetHasPartner(bool v) {
    hasPartner = v;
    OnLifeTimeIncSpeed.Invoke(GetCurLifeIncSpeed());
}

// A null profession is allowed and clears it; listeners then receive a fallback text in place of a
// name.
void CharacterLogic::SetProfession(std::shared_ptr<ProfessionLogic> v) {
    profession = std::move(v);
    OnProfession.Invoke(profession
                            ? profession->Name()
                            : GameText::GS("[CharacterLogic.Profession.afb11ece0e5accb0589fca92f840d77e]"));
    engine::Log::Debug("设置玩家职业为：" + (profession ? profession->ToString() : std::string()));
}

void CharacterLogic::SetIsDead(bool v) {
    isDead = v;
    OnDead.Invoke(v);
}

// ---------------------------------------------------------------- virtual operations

void CharacterLogic::Attack() {
    if (!BattleMgr::HasInstance()) return;
    auto other = BattleMgr::Instance()->GetOtherCharacter(role);
    if (other && other->Hp() > 0) other->Hurt(atk);
}

// The battle event is raised before any check, so it also fires for a missed hit or a target
// already down. The early return on hp at 0 keeps Dead from running a second time for later hits.
void CharacterLogic::Hurt(double value) {
    OnBatEvent.Invoke();
    if (hp <= 0) return;
    auto* player = dynamic_cast<PlayerLogic*>(this);
    if (player && player->Missed()) {
        // Writes the same hp back to raise OnHp without damage, so listeners still refresh after a
        // dodge.
        SetHp(hp);
        return;
    }
    SetHp(hp - value);
    if (hp <= 0) Dead();
}

// Empty by default, so falling to 0 hp does not by itself set isDead; NaturalDead is what sets the
// flag.
void CharacterLogic::Dead() {}

void CharacterLogic::NaturalDead(bool) {
    SetIsDead(true);
}

void CharacterLogic::PassiveSkillOn(std::shared_ptr<SkillLogic> skill) {
    passiveSkills.push_back(std::move(skill));
}

// Matches by pointer, not by skill content, and removes one entry per call. A skill switched on
// twice has to be switched off twice, and an unknown one is ignored.
void CharacterLogic::PassiveSkillOff(const std::shared_ptr<SkillLogic>& skill) {
    auto it = std::find(passiveSkills.begin(), passiveSkills.end(), skill);
    if (it != passiveSkills.end()) passiveSkills.erase(it);
}

// Gains are rounded up, so 0.2 adds 1. Below the limit the sum goes to SetExp, which drops any
// excess while hasExpLimit is on; at or above the limit the path depends on that flag.
void CharacterLogic::AddExp(double e) {
    double a = std::ceil(e);
    double limit = ExpLimit();
    // A negative gain lowers the experience and goes no further; losses belong to MinusExp.
    if (a < 0) {
        if (exp < limit) SetExp(exp + a);
        return;
    }
    if (a > 0 && exp < limit) {
        SetExp(exp + a);
        return;
    }
    // A capped character at the limit loses the gain. An uncapped one gets its limit moved to one
    // above the new total: 100 of 100 plus 20 becomes 120 of 121. The limit is set first so that
    // the signals from SetExp carry the new one.
    if (hasExpLimit) return;
    double n = exp + a;
    SetExpLimit(n + 1);
    SetExp(n);
}

void CharacterLogic::MinusExp(double e) {
    SetExp(std::floor(exp + e));
}

// Stops at the last named level, because both paths look up the name of highLv + 1. Levels marked
// in the config go through a trial and end in SurviveSuccess or SurviveFail; the rest, and level
// 0, rise at once through PlainLevelUp.
void CharacterLogic::Advance() {
    if (highLv >= ConfigDataMgr::GetPracticeLvNameCount() - 1) return;
    if (CanMeetTribulation() && highLv > 0 && ConfigDataMgr::JudgeHasSurviveByLv(highLv)) {
        // Without a trial the breakthrough does not happen, and time paused for it goes on.
        if (!Suffering([this] { SurviveSuccess(); }, [this] { SurviveFail(); }))
            IGameMgr::Current().ChangeTimePauseState(false);
        return;
    }
    // The text is built before the rise, so highLv + 1 names the level being reached. Building it
    // after PlainLevelUp would name one level too many.
    std::string info =
        Text::Format(GameText::GS("[CharacterLogic.Practice.334025f2fb47c4aaebbafbe94c7a81d0]"),
                     ConfigDataMgr::GetPracticeLvNameByLv(highLv + 1, cloudLv));
    AdvanceHelp(info, [this] { PlainLevelUp(); });
}

bool CharacterLogic::CanMeetTribulation() const {
    return true;
}

// Draws talents with cloudLv as input to the draw, applies each one to this character and then
// stores it. Null rows are skipped, so fewer than count talents may be added.
void CharacterLogic::GetRandTalentAtBirth(int count) {
    TalentHolder holder(cloudLv);
    for (const auto& row : ConfigDataMgr::GetRandTalent(count, &holder)) {
        if (!row) continue;
        auto talent = std::make_shared<TalentItemLogic>();
        talent->Init(*row);
        talent->TalentTakeEffect(this, false);
        talents.Add(talent);
    }
}

// Drops the map key together with its last character, so a later GetCharactersByRelationshipType
// returns null for that type. A missing type or character is ignored.
void CharacterLogic::RemoveRelationship(const std::shared_ptr<CharacterLogic>& logic,
                                        Config::RelationshipType type) {
    auto it = relationships.find(type);
    if (it == relationships.end()) return;
    auto& list = it->second;
    auto found = std::find(list.begin(), list.end(), logic);
    if (found != list.end()) list.erase(found);
    if (list.empty()) relationships.erase(type);
}

// Passing through SetLifeTime means the cap, the locked-life rule and death all apply; a negative
// value that uses up the remaining life ends the character.
void CharacterLogic::AddLifeTime(double value) {
    SetLifeTime(lifeTime + value);
}

// Detaches listeners only; no value changes and no signal is raised. Whoever still needs these
// signals has to subscribe again afterwards.
void CharacterLogic::ClearAction() {
    OnAtk.RemoveAllListeners();
    OnLifeTime.RemoveAllListeners();
    OnHighLv.RemoveAllListeners();
    OnExp.RemoveAllListeners();
    OnCurExp.RemoveAllListeners();
    OnHp.RemoveAllListeners();
    OnPassiveBattleSkill.RemoveAllListeners();
    OnBatEvent.RemoveAllListeners();
    OnLifeTimeLimit.RemoveAllListeners();
    OnLife.RemoveAllListeners();
    OnHighLvUp.RemoveAllListeners();
    OnContribution.RemoveAllListeners();
    OnTotalExp.RemoveAllListeners();
    OnBodyLv.RemoveAllListeners();
    OnLinggenLv.RemoveAllListeners();
    OnChangeCurExp.RemoveAllListeners();
    OnTotalLifeTime.RemoveAllListeners();
    OnHeadSymbol.RemoveAllListeners();
    OnAdvance.RemoveAllListeners();
    OnStandPoint.RemoveAllListeners();
    OnSect.RemoveAllListeners();
    OnSectPosition.RemoveAllListeners();
    OnLifeTimeIncSpeed.RemoveAllListeners();
    OnMoneyIncSpeed.RemoveAllListeners();
    OnExpIncSpeed.RemoveAllListeners();
    OnMoney.RemoveAllListeners();
    OnElement.RemoveAllListeners();
    OnExpLimit.RemoveAllListeners();
    OnLvRank.RemoveAllListeners();
    OnProfession.RemoveAllListeners();
    OnName.RemoveAllListeners();
}

// The amount is rounded up before it is added, which favours the character both ways: 2.5 adds 3,
// and -2.5 takes only 2. SetMoney stops the total at zero.
void CharacterLogic::AddMoney(double value) {
    SetMoney(std::ceil(value) + money);
}

// ---------------------------------------------------------------- further operations

void CharacterLogic::InvokeActionOnStart() {
    // Arguments are evaluated before the listener check inside this helper. Values that take work
    // to compute, such as the income speeds, are therefore guarded by their own check below and
    // skipped when nobody listens.
    auto raise = [](auto& signal, auto... args) {
        if (signal.listenerCount() > 0) signal.Invoke(args...);
    };
    raise(OnName, Name());
    raise(OnLifeTime, lifeTime, lifeTimeLimit);
    raise(OnHighLv, highLv);
    raise(OnExp, exp, ExpLimit());
    // Sends exp as both old and new value, so a listener that shows the difference sees no gain at
    // start.
    raise(OnChangeCurExp, exp, exp);
    raise(OnCurExp, exp);
    raise(OnHp, hp, GetCurHpLimit());
    if (OnStandPoint.listenerCount() > 0) OnStandPoint.Invoke(GetCurStandPoint(nullptr));
    raise(OnSect, sectLogic);
    raise(OnSectPosition, sectPosition);
    if (OnLifeTimeIncSpeed.listenerCount() > 0) OnLifeTimeIncSpeed.Invoke(GetCurLifeIncSpeed());
    if (OnMoneyIncSpeed.listenerCount() > 0) OnMoneyIncSpeed.Invoke(GetCurMoneyIncSpeed());
    if (OnExpIncSpeed.listenerCount() > 0) OnExpIncSpeed.Invoke(GetCurExpIncSpeed());
    raise(OnLvRank, lvRank);
    raise(OnExpLimit, ExpLimit());
    raise(OnRenown, renown);
    if (OnPracticeClick.listenerCount() > 0) OnPracticeClick.Invoke(GetCurValue(AttributeType::PracticeInc));
    if (OnProfession.listenerCount() > 0)
        OnProfession.Invoke(profession ? profession->Name()
                                       : GameText::GS("[CharacterLogic.afb11ece0e5accb0589fca92f840d77e]"));
    raise(OnLife, lifeTime);
    raise(OnDead, isDead);
    raise(OnTotalLifeTime, totalLifeTime);
    raise(OnMoney, money);
}

bool CharacterLogic::IsExpLimitReached() const {
    return exp >= ExpLimit();
}

double CharacterLogic::GetCloudAddition() const {
    if (cloudLv <= 0) return 1;
    return 1.1 + 0.025 * (cloudLv + 1) * (cloudLv + 1);
}

// Works out the limit for the current highLv, so it has to run after SetHighLv. A table need of
// 1000 at cloud level 1 gives 1200; a level with no row gives 1.
void CharacterLogic::SetExpLimit() {
    auto* row = ConfigDataMgr::GetPracticeLvDataByLv(highLv);
    double need = row ? row->UpgradeNeed : 0;
    SetExpLimit(std::max(1.0, need * GetCloudAddition()));
}

// Opens the trial panel and returns true only when it is really up. Each refusal is logged and
// returns false, and the caller must then let game time go on, as neither callback has been put to
// use.
bool CharacterLogic::Suffering(std::function<void()> success, std::function<void()> fail) {
    auto* ui = HotFix::CoreHotFix::UI;
    const auto refuse = [](const std::string& why) {
        engine::Log::Error("CharacterLogic.Suffering: no tribulation opens: " + why);
        return false;
    };
    if (!ui) return refuse("there is no UI");
    // A second trial asked for while one stands would be dropped with its endings.
    if (ui->Has<SurvivePanel>() || ui->OpenParameter<SurvivePanel>())
        return refuse("a tribulation is under way");
    SurviveInfo info;
    // The shared pointer travels with the two callbacks, which capture this as a raw pointer, so
    // the character stays alive for as long as the info does.
    info.curCharacter = shared_from_this();
    info.SuccessAction = std::move(success);
    info.FailAction = std::move(fail);
    ui->Open<SurvivePanel>(HotFix::UI::OpenMode::Cover, std::any(std::move(info)));
    // Open reports nothing here, so the stored panel parameter is checked to tell whether the form
    // came up.
    if (!ui->OpenParameter<SurvivePanel>()) return refuse("the survive form cannot be loaded");
    return true;
}

// Common frame of both breakthrough paths. The callback raises the level first, so that OnAdvance
// listeners and AdvanceAttr already work with the new highLv; only the player's rise is announced
// as news.
void CharacterLogic::AdvanceHelp(const std::string& info, const std::function<void()>& extraAc) {
    auto* player = dynamic_cast<PlayerLogic*>(this);
    if (player) player->SetHasFinishCloudGame(false);
    if (extraAc) extraAc();
    OnAdvance.Invoke();
    AdvanceAttr();
    if (player) News(info);
}

// Adds the table's growth for the level just reached to the base attack and hp limit. The limit
// goes before the refill, because SetHp would otherwise clamp to the old, lower limit.
void CharacterLogic::AdvanceAttr() {
    InitialHolder holder(initialAttr);
    SetAtk(atk + ConfigDataMgr::GetInitialAttrIncValue(AttributeType::Atk, highLv, holder));
    SetHpLimit(hpLimit + ConfigDataMgr::GetInitialAttrIncValue(AttributeType::Hp, highLv, holder));
    SetHp(hpLimit);
}

void CharacterLogic::PlayerAfterAdvance() {
    auto* player = dynamic_cast<PlayerLogic*>(this);
    if (!player) return;
    // Integer division: level 4 and level 5 both give 4. It reads highLv, so on a rise it must
    // come after SetHighLv.
    player->SetMissionReserve(highLv / 2 + 2);
    ProfileMgr::RequestSave();
}

// Rise without a trial. The level is set first because the new experience limit and the player
// steps read it; time is released last, once the new state is in place.
void CharacterLogic::PlainLevelUp() {
    SetHighLv(highLv + 1);
    SetExpLimit();
    if (auto* player = dynamic_cast<PlayerLogic*>(this)) {
        // Tests the level after the rise, so the guide starts on the step from 1 to 2. The extra
        // tree event is for players with a cloud level above 0.
        if (highLv == 2) {
            player->StartTreeGuide();
            if (cloudLv > 0) player->TriggerTreeEvent(true);
        }
        PlayerAfterAdvance();
    }
    IGameMgr::Current().ChangeTimePauseState(false);
}

// Ending of a passed trial. It does the same level work as PlainLevelUp but also uses up the
// breakthrough materials, and its news text names the target level before the rise.
void CharacterLogic::SurviveSuccess() {
    std::string info = GameText::GS("[CharacterLogic.Practice.ce0be020e25f57a794895294be1f2133]") +
                       ConfigDataMgr::GetPracticeLvNameByLv(highLv + 1, cloudLv);
    // The materials are those of the level the breakthrough starts from, read before the rise.
    const auto& player = PlayerLogic::Current();
    const int32_t from = player ? player->HighLv() : highLv;
    // The starting level is captured by value because SetHighLv runs before CostNeed; reading the
    // level at that point would pick the next level's materials.
    AdvanceHelp(info, [this, from] {
        SetHighLv(highLv + 1);
        SetExpLimit();
        IGameMgr::Current().ChangeTimePauseState(false);
        CostNeed(from);
        PlayerAfterAdvance();
    });
}

// Ending of a failed trial: the level stays, about a tenth of the experience is kept, so 1234
// leaves 123, and time resumes as it does after a success.
void CharacterLogic::SurviveFail() {
    Toast(GameText::GS("[CharacterLogic.Practice.f08a06bd3e16c35ab79521d7b82c3e04]"), true);
    SetExp(std::floor(exp * static_cast<double>(0.1f)));
    // Sent through the setter, so a limit below 20 still caps it, and a player with locked life
    // keeps the full limit instead of dropping to 20.
    SetLifeTime(20);
    IGameMgr::Current().ChangeTimePauseState(false);
    PlayerAfterAdvance();
}

void CharacterLogic::CostNeed() {
    if (const auto& player = PlayerLogic::Current()) CostNeed(player->HighLv());
}

// Materials come out of the current player's bag, whichever character this is called on. Without a
// player or any rows for the level, it returns before the slot refresh is posted.
void CharacterLogic::CostNeed(int32_t lv) {
    const auto& player = PlayerLogic::Current();
    if (!player) return;
    auto* rows = ConfigDataMgr::GetUpgradeMaterial(lv);
    if (!rows || rows->empty()) return;
    for (const auto& row : *rows)
        player->RemoveItemByCount(row.IsHerb ? Config::ItemType::Herb : Config::ItemType::Material,
                                  row.MaterialId, row.NeedCount);
    Post("AirBagRefreshSlotInfo", std::any());
}

void CharacterLogic::LoadPets() {
    for (const auto& pet : pets)
        if (pet) pet->Load();
}

// A pet beyond the sixteenth is not added, and the early return also keeps the player's count of
// new pets from rising for it.
void CharacterLogic::GetPet(std::shared_ptr<PetLogic> pet) {
    if (static_cast<int>(pets.size()) >= kMaxPets) return;
    pets.push_back(std::move(pet));
    if (auto* player = dynamic_cast<PlayerLogic*>(this))
        player->SetGetNewPetCounts(player->GetNewPetCounts() + 1);
}

// One call is one step, whatever length is passed: a walking pet's cooldown drops by 1, and once
// it is below 1 the walk is reset. Pets that are not walking are untouched.
void CharacterLogic::RefreshPetWalkCd(float) {
    for (const auto& pet : pets) {
        if (!pet || !pet->IsWalk()) continue;
        pet->SetWalkCd(pet->WalkCd() - 1);
        if (pet->WalkCd() < 1) pet->ResetWalk();
    }
}

// Carried pets lose 1 mood with a 5 percent chance, which averages 0.05 per call, while the others
// gain 0.2 per call until they reach 100. Mood thus recovers about four times as fast as it
// drains.
void CharacterLogic::RefreshPetMood() {
    for (const auto& pet : pets) {
        if (!pet) continue;
        if (pet->IsCarried()) {
            if (pet->MoodValue() > 0 && engine::Random::value() < 0.05f)
                pet->SetMoodValue(pet->MoodValue() - 1);
        } else if (pet->MoodValue() < 100) {
            pet->SetMoodValue(pet->MoodValue() + 0.2f);
        }
    }
}

bool CharacterLogic::JudgeCanLearnSkill() const {
    return static_cast<int>(learntSkills.size()) < canLearnSkill;
}

int32_t CharacterLogic::GetCanLearnXinfaCount() const {
    return ConfigDataMgr::GetCanLearnCountByLv(linggenlv);
}

void CharacterLogic::AddRelationship(std::shared_ptr<CharacterLogic> c, Config::RelationshipType type) {
    auto& list = relationships[type];
    // Living characters stay ahead of the dead.
    auto firstDead = std::find_if(list.begin(), list.end(), [](const auto& x) { return x && x->IsDead(); });
    // Inserted before the first dead entry, or at the end if there is none, so newcomers queue
    // behind the living. GetCurLifeIncSpeed looks only at the front of the partner list and
    // depends on this order. Duplicates are not checked.
    list.insert(firstDead, std::move(c));
}

void CharacterLogic::ClearRelationship(Config::RelationshipType type) {
    // Leaves an empty list under the type, and creates one if the type was absent, whereas
    // RemoveRelationship drops the key. Callers of GetCharactersByRelationshipType must expect an
    // empty list as well as null.
    relationships[type].clear();
}

// Returns a pointer into the live map, so changes made through it are real. Do not keep it past
// RemoveRelationship, which can erase the list it points to.
CharacterLogic::CharacterList* CharacterLogic::GetCharactersByRelationshipType(
    Config::RelationshipType type) {
    auto it = relationships.find(type);
    return it == relationships.end() ? nullptr : &it->second;
}

// Adds up list sizes, so a character held under two types of the same group counts twice, and the
// dead count as well.
int CharacterLogic::GetRelationshipGroupCount(RelationshipGroup group) {
    int count = 0;
    for (const auto& [type, list] : relationships)
        if (SocialWnd::GetGroupByRelationship(type) == group) count += static_cast<int>(list.size());
    return count;
}

bool CharacterLogic::JudgeAimRelationshipsHasAlive(Config::RelationshipType type) {
    auto* list = GetCharactersByRelationshipType(type);
    if (!list) return false;
    return std::any_of(list->begin(), list->end(), [](const auto& c) { return c && !c->IsDead(); });
}

namespace {
double Weight(const engine::OrderedMap<Config::StandPoint, double>& dic, Config::StandPoint sp) {
    auto it = dic.find(sp);
    return it == dic.end() ? 0 : it->second;
}
}  // namespace

Config::StandPoint CharacterLogic::GetCurStandPoint(
    const engine::OrderedMap<Config::StandPoint, double>* tmp) {
    // Negative weights are reset to zero in the character's own table, even when tmp is given, so
    // this query can change stored state. The weights in tmp are used as they come.
    for (auto& [sp, w] : standPointDic)
        if (w < 0) w = 0;
    const auto& dic = tmp ? *tmp : standPointDic;
    double justice = Weight(dic, Config::StandPoint::Justice);
    double normal = Weight(dic, Config::StandPoint::Normal);
    double evil = Weight(dic, Config::StandPoint::Evil);
    // Evil and justice less than 1 apart cancel out to Normal, even if both far exceed the normal
    // weight: 30 against 30.5 with normal at 0 is still Normal.
    if (std::abs(evil - justice) < 1) return Config::StandPoint::Normal;
    // With evil above normal, the larger of justice and evil wins: evil 40, normal 30, justice 20
    // gives Evil. Otherwise justice has to beat normal outright, and a tie goes to Normal.
    if (evil > normal) return justice > evil ? Config::StandPoint::Justice : Config::StandPoint::Evil;
    return justice > normal ? Config::StandPoint::Justice : Config::StandPoint::Normal;
}

float CharacterLogic::GetStandPointRate(Config::StandPoint sp,
                                        const engine::OrderedMap<Config::StandPoint, double>* tmp) {
    const auto& dic = tmp ? *tmp : standPointDic;
    double sum = Weight(dic, Config::StandPoint::Justice) + Weight(dic, Config::StandPoint::Normal) +
                 Weight(dic, Config::StandPoint::Evil);
    // Avoids dividing by zero when no weights exist; the rate is then 0.
    if (sum <= 0) sum = 1;
    float rate = static_cast<float>(Weight(dic, sp) / sum);
    // Rounded to two decimals, so three equal weights each give 0.33 and the rates need not add up
    // to 1.
    return static_cast<float>(std::round(static_cast<double>(rate) * 100.0) / 100.0);
}

float CharacterLogic::GetEvilJusticeRate() const {
    double evil = Weight(standPointDic, Config::StandPoint::Evil);
    double justice = Weight(standPointDic, Config::StandPoint::Justice);
    // Share of evil against justice only; the normal weight plays no part. The floor of 1 on the
    // divisor prevents division by zero and makes tiny weights count less: evil 0.25 with no
    // justice gives 0.25, not 1.
    return static_cast<float>(evil / std::max(1.0, evil + justice));
}

void CharacterLogic::GetSectSalary(float) {
    double salary = 0;
    if (sectLogic) {
        const int level = static_cast<int>(sectLogic->SectLv());
        // One is added so that a sect at level 0 still pays the position's base salary; level 2
        // pays three times the base. Without a sect the salary stays 0.
        salary = ConfigDataMgr::GetSectPosSalary(sectPosition) * (level + 1);
    }
    if (dynamic_cast<PlayerLogic*>(this))
        Toast(Text::Format(GameText::GS("[CharacterLogic.Sect.2afa2fd3084ed6b1ab7335f17583c54d]"), salary),
              true);
    AddMoney(salary);
}

// Uses the setter, so a countdown that falls below 1 pays out at once. Without a sect the
// countdown stands still.
void CharacterLogic::RefreshSectSalaryTime(float time) {
    if (sectLogic) SetSectSalaryTime(sectSalaryTime - time);
}

// Writes the field directly to start a full period without triggering a payment.
void CharacterLogic::ResethSectSalaryTime() {
    sectSalaryTime = 100;
}

// Counts down only while above zero. The last step may leave a negative value, which the check at
// the top then treats as finished.
void CharacterLogic::RefreshSectFairylandCd(float year) {
    if (sectFairylandCd <= 0) return;
    sectFairylandCd -= year;
    OnSectFairylandCd.Invoke();
}

// Credit gains are ignored from level 2 on, which matches SetCreditExp, where only levels 0 and 1
// can rise.
void CharacterLogic::AddCreditExp(double value) {
    if (creditLv < 2) SetCreditExp(creditExp + value);
}

bool CharacterLogic::IsCreditExpLimit() const {
    double need = 0;
    return CreditNeed(creditLv, need) && creditExp >= need;
}

// A check only; nothing is spent. Having exactly the needed amount is enough, so a price equal to
// the whole remaining life passes. Unknown types are refused.
bool CharacterLogic::JudgeConsumablesNeed(Config::ConsumableType type, double value) const {
    switch (type) {
        case Config::ConsumableType::Money:
            return value <= money;
        case Config::ConsumableType::SectContribution:
            return value <= sectContribution;
        case Config::ConsumableType::Life:
            return value <= lifeTime;
        case Config::ConsumableType::Renown:
            return value <= renown;
        case Config::ConsumableType::Credit:
            return value <= creditExp;
    }
    return false;
}

double CharacterLogic::GetConsumableValueByType(Config::ConsumableType type) const {
    switch (type) {
        case Config::ConsumableType::Money:
            return money;
        case Config::ConsumableType::SectContribution:
            return sectContribution;
        case Config::ConsumableType::Life:
            return lifeTime;
        default:
            return 0;
    }
}

// ---------------------------------------------------------------- battle state

void CharacterLogic::SetBattleAttrOnBattleBegin(int lvDif) {
    SetAtk(100 * std::pow(1.2, highLv));
    double limit = 1600 * std::pow(static_cast<double>(1.2f), highLv);
    if (!dynamic_cast<PlayerLogic*>(this)) limit *= engine::Random::Range(0.9f, 1.1f);
    if (lvDif > 0) limit *= std::pow(static_cast<double>(1.35f), lvDif);
    // The single-precision 1.2 is slightly above 1.2, so rounding up can add a point: a player at
    // level 1 gets about 1920.00008, which becomes 1921.
    SetHpLimit(std::ceil(limit));
    // Refills to the effective limit, extras included, so it must follow SetHpLimit.
    SetHp(GetCurHpLimit());
}

// Refills to the base limit without extras; SetHp still caps the value if the effective limit is
// lower.
void CharacterLogic::ResetBattleAttr() {
    SetHp(hpLimit);
}

// ---------------------------------------------------------------- attributes

AttrStore* CharacterLogic::StoreOf(CharacterAttrType type) {
    switch (type) {
        case CharacterAttrType::Entry:
            return &entryEffectAttr;
        case CharacterAttrType::Buff:
            return &buffEffectAttr;
        case CharacterAttrType::Event:
            return &eventEffectAttr;
        case CharacterAttrType::Initial:
            return &initialAttr;
        case CharacterAttrType::Equip:
            return &equipEffectAttr;
        default:
            return nullptr;
    }
}

// Entry point for attribute changes from any layer. Base changes go to the fields through their
// setters. The other layers keep two cells per type, a flat amount at index 0 and a percentage at
// index 1.
void CharacterLogic::SetAttrByType(const AttributePara& attrPara) {
    AttributeType type = attrPara.attrType;
    if (attrPara.characterAttrType == CharacterAttrType::Base) {
        if (IsEleAttr(type))
            SetElementValue(type, attrPara.value, attrPara.isPer);
        else
            SetAttrValue(type, attrPara.value, attrPara.isAdd);
        return;
    }
    if (AttrStore* store = StoreOf(attrPara.characterAttrType)) {
        std::vector<double>& entry = AttrStoreHelp::Entry(*store, type);
        // Amounts accumulate, so an effect is taken back by adding its negative. With isAdd false
        // no amount is written, and the call serves only to raise the signal below, as
        // InitInitialAttr does.
        if (attrPara.isAdd) entry[attrPara.isPer ? 1 : 0] += attrPara.value;
    }
    InvokeAttrAction(type);
}

namespace {
std::string AttrName(AttributeType type) {
    return std::string(EnumNamesOf(type).NameOf(static_cast<int>(type)));
}
void LogNoProperty(AttributeType type) {
    engine::Log::Debug("请检查CharacterLogic中的属性 ：" + AttrName(type));
}
}  // namespace

// Reads the stored field without extras. False means the type has no base field here; that case is
// logged and out is set to 0, which lets SetAttrValue stop before writing.
bool CharacterLogic::BaseValue(AttributeType type, double& out) const {
    switch (type) {
        case AttributeType::Atk:
            out = atk;
            return true;
        case AttributeType::Exp:
            out = exp;
            return true;
        case AttributeType::ExpLimit:
            out = ExpLimit();
            return true;
        case AttributeType::PracticeInc:
            out = practiceInc;
            return true;
        case AttributeType::ExpIncSpeed:
            out = expIncSpeed;
            return true;
        case AttributeType::Def:
            out = def;
            return true;
        case AttributeType::Hp:
            out = hp;
            return true;
        case AttributeType::HpLimit:
            out = hpLimit;
            return true;
        case AttributeType::LifeTimeIncSpeed:
            out = lifeTimeIncSpeed;
            return true;
        case AttributeType::MoneyIncSpeed:
            out = moneyIncSpeed;
            return true;
        case AttributeType::SpValueIncSpeed:
            out = spValueIncSpeed;
            return true;
        case AttributeType::LifeTime:
            out = lifeTime;
            return true;
        case AttributeType::RefineRate:
            out = refineRate;
            return true;
        case AttributeType::IncTenthsOfExp:
            out = incTenthsOfExp;
            return true;
        default:
            LogNoProperty(type);
            out = 0;
            return false;
    }
}

// Must cover the same types as BaseValue: one added there but not here would pass the check and
// then fall silently to the default. Setters are used where they exist, so their clamps and
// signals apply; adding -30 to 100 hp becomes SetHp(70).
void CharacterLogic::SetAttrValue(AttributeType type, double value, bool isAdd) {
    double old = 0;
    if (!BaseValue(type, old)) return;
    double v = isAdd ? old + value : value;
    switch (type) {
        case AttributeType::Atk:
            SetAtk(v);
            break;
        case AttributeType::Exp:
            SetExp(v);
            break;
        case AttributeType::ExpLimit:
            SetExpLimit(v);
            break;
        case AttributeType::PracticeInc:
            practiceInc = v;
            break;
        case AttributeType::ExpIncSpeed:
            SetExpIncSpeed(v);
            break;
        case AttributeType::Def:
            def = v;
            break;
        case AttributeType::Hp:
            SetHp(v);
            break;
        case AttributeType::HpLimit:
            SetHpLimit(v);
            break;
        case AttributeType::LifeTimeIncSpeed:
            SetLifeTimeIncSpeed(v);
            break;
        case AttributeType::MoneyIncSpeed:
            SetMoneyIncSpeed(v);
            break;
        case AttributeType::SpValueIncSpeed:
            spValueIncSpeed = v;
            break;
        case AttributeType::LifeTime:
            SetLifeTime(v);
            break;
        // Single-precision properties take the nearest float.
        case AttributeType::RefineRate:
            refineRate = static_cast<float>(v);
            break;
        case AttributeType::IncTenthsOfExp:
            incTenthsOfExp = static_cast<float>(v);
            break;
        default:
            break;
    }
}

// Always adds, to the flat or the percent cell, and raises no signal.
void CharacterLogic::SetElementValue(AttributeType type, double value, bool isPer) {
    AttrStoreHelp::Entry(elementAttr, type)[isPer ? 1 : 0] += value;
}

// Range test on enum values, so it depends on the element types staying next to each other from
// GoldEle to EarthEle. InitEleAttr walks the same range.
bool CharacterLogic::IsEleAttr(AttributeType type) {
    int v = static_cast<int>(type);
    return v >= static_cast<int>(AttributeType::GoldEle) && v <= static_cast<int>(AttributeType::EarthEle);
}

// Turns a changed layer into the matching signal, with the effective value from GetCurValue. Types
// without a case change silently.
void CharacterLogic::InvokeAttrAction(AttributeType type) {
    switch (type) {
        case AttributeType::Atk:
            OnAtk.Invoke(GetCurValue(AttributeType::Atk));
            break;
        case AttributeType::PracticeInc:
            OnPracticeClick.Invoke(GetCurValue(AttributeType::PracticeInc));
            break;
        case AttributeType::ExpIncSpeed:
            OnExpIncSpeed.Invoke(GetCurValue(AttributeType::ExpIncSpeed));
            break;
        case AttributeType::LifeTimeIncSpeed:
            OnLifeTimeIncSpeed.Invoke(GetCurValue(AttributeType::LifeTimeIncSpeed));
            break;
        case AttributeType::MoneyIncSpeed:
            OnMoneyIncSpeed.Invoke(GetCurValue(AttributeType::MoneyIncSpeed));
            break;
        // Both types share one signal that carries the two values, so a change to either refreshes
        // both.
        case AttributeType::Hp:
        case AttributeType::HpLimit:
            OnHp.Invoke(GetCurValue(AttributeType::Hp), GetCurValue(AttributeType::HpLimit));
            break;
        case AttributeType::GoldEle:
        case AttributeType::WoodEle:
        case AttributeType::WaterEle:
        case AttributeType::FireEle:
        case AttributeType::EarthEle:
            OnElement.Invoke();
            break;
        case AttributeType::LifeTime:
            // Here GetCurValue returns the initial life span, not the remaining years. The limit
            // grows by 1.414 per body level: a span of 100 at body level 2 gives 199.94, which the
            // setter rounds up to 200.
            SetLifeTimeLimit(std::pow(1.414, bodyLv) * GetCurValue(AttributeType::LifeTime));
            OnLifeTime.Invoke(lifeTime, lifeTimeLimit);
            OnTotalLifeTime.Invoke(totalLifeTime);
            break;
        default:
            break;
    }
}

// Adds zeroed cells only for missing types, so it can run on a store that already holds values
// without losing them. The loop counts from 0 to IncTenthsOfExp, so a type numbered after that
// would get no entry.
void CharacterLogic::InitEffectAttr(AttrStore& store) {
    for (int t = 0; t <= static_cast<int>(AttributeType::IncTenthsOfExp); ++t) {
        auto type = static_cast<AttributeType>(t);
        if (!store.contains(type)) store.emplace(type, std::vector<double>{0, 0});
    }
}

// Unlike InitEffectAttr this clears first, so existing element amounts are lost when it is called
// again.
void CharacterLogic::InitEleAttr() {
    elementAttr.clear();
    for (int t = static_cast<int>(AttributeType::GoldEle); t <= static_cast<int>(AttributeType::EarthEle);
         ++t)
        elementAttr.emplace(static_cast<AttributeType>(t), std::vector<double>{0, 0});
}

// Replays the initial attributes as changes. As isAdd is false the stored amounts stay as they
// are; the effect is in the signals and in lifeTimeLimit, which is worked out when the LifeTime
// entry passes through.
void CharacterLogic::InitInitialAttr() {
    // Works on a copy, because SetAttrByType accesses initialAttr itself and the map should not be
    // walked while that happens.
    std::vector<std::pair<AttributeType, double>> entries;
    for (const auto& [type, cells] : initialAttr) entries.emplace_back(type, cells.empty() ? 0 : cells[0]);
    for (const auto& [type, flat] : entries) {
        AttributePara para;
        para.SetCharacterAttrType(CharacterAttrType::Initial)
            .SetAttrType(type)
            .SetIsAdd(false)
            .SetValue(flat);
        SetAttrByType(para);
    }
}

// Sums one cell over the four layers that modify a base value: index 0 for flat amounts, index 1
// for percentages. The initial store is not part of it.
double CharacterLogic::ExtraCell(AttributeType type, int index) const {
    return AttrStoreHelp::Cell(buffEffectAttr, type, index) +
           AttrStoreHelp::Cell(entryEffectAttr, type, index) +
           AttrStoreHelp::Cell(eventEffectAttr, type, index) +
           AttrStoreHelp::Cell(equipEffectAttr, type, index);
}

double CharacterLogic::GetAttrWithExtraByType(AttributeType type, double preValue) const {
    // Flat amounts are added before the percentage, and percentages are summed rather than
    // multiplied. Base 100 with flat 20 and 30 and percentages 10 and 15 gives 150 * 1.25 = 187.5.
    return (preValue + ExtraCell(type, 0)) * (1 + ExtraCell(type, 1) / 100);
}

// Effective value as listeners and other callers see it, mostly rounded up to a whole number.
// IncTenthsOfExp keeps its fraction, and a type without a case gives 0.
double CharacterLogic::GetCurValue(AttributeType type) const {
    switch (type) {
        case AttributeType::Atk:
            return std::ceil(GetCurAtk());
        case AttributeType::Exp:
            return std::ceil(exp);
        case AttributeType::ExpLimit:
            return std::ceil(ExpLimit());
        case AttributeType::PracticeInc:
            return GetCurPracticeInc();
        case AttributeType::ExpIncSpeed:
            return std::ceil(GetCurExpIncSpeed());
        case AttributeType::Def:
            return std::ceil(GetCurDef());
        case AttributeType::Hp:
            return std::ceil(std::min(hp, hpLimit));
        case AttributeType::HpLimit:
            return std::ceil(hpLimit);
        case AttributeType::GoldEle:
        case AttributeType::WoodEle:
        case AttributeType::WaterEle:
        case AttributeType::FireEle:
        case AttributeType::EarthEle:
            return GetCurEleAttr(type);
        case AttributeType::LifeTimeIncSpeed:
            return std::ceil(GetCurLifeIncSpeed());
        case AttributeType::MoneyIncSpeed:
            return std::ceil(GetCurMoneyIncSpeed());
        case AttributeType::SpValueIncSpeed:
            return std::ceil(GetCurSpValueIncSpeed());
        // LifeTime means the span stored among the initial attributes, from which the limit is
        // derived. The remaining years are under CurLife.
        case AttributeType::LifeTime: {
            auto it = initialAttr.find(AttributeType::LifeTime);
            return it == initialAttr.end() || it->second.empty() ? 0 : std::ceil(it->second[0]);
        }
        case AttributeType::CurLife:
            return std::ceil(lifeTime);
        case AttributeType::RefineRate:
            return std::ceil(static_cast<double>(GetCurRefineRate()));
        case AttributeType::IncTenthsOfExp:
            return GetCurIncTenths();
    }
    return 0;
}

double CharacterLogic::GetCurAtk() const {
    return GetAttrWithExtraByType(AttributeType::Atk, atk);
}
double CharacterLogic::GetCurDef() const {
    return GetAttrWithExtraByType(AttributeType::Def, def);
}
// The cap used by SetHp. It moves as soon as a buff or item changes, while hp itself is adjusted
// only at the next SetHp.
double CharacterLogic::GetCurHpLimit() const {
    return GetAttrWithExtraByType(AttributeType::HpLimit, hpLimit);
}
double CharacterLogic::GetCurSpValueIncSpeed() const {
    return GetAttrWithExtraByType(AttributeType::SpValueIncSpeed, spValueIncSpeed);
}
float CharacterLogic::GetCurRefineRate() const {
    return static_cast<float>(GetAttrWithExtraByType(AttributeType::RefineRate, refineRate));
}
float CharacterLogic::GetCurIncTenths() const {
    return static_cast<float>(GetAttrWithExtraByType(AttributeType::IncTenthsOfExp, incTenthsOfExp));
}

double CharacterLogic::GetBodyLvIncrease() const {
    double v = ConfigDataMgr::GetBodyLvIncrease(bodyLv);
    auto* player = dynamic_cast<const PlayerLogic*>(this);
    // A player's practice rate raises the body bonus by half a percent per point. A table value of
    // 10 with a rate of 50 becomes 10 * 1.25 = 12.5, rounded up to 13.
    if (player && player->SamsaraLogic()) v *= 1 + player->PracticeRate() / 200.0;
    return std::ceil(v);
}

double CharacterLogic::GetCurPracticeInc() const {
    // The body bonus joins the base before extras, so percentages raise it too. The floor of 1
    // keeps one practice from yielding nothing, even under negative effects.
    return std::max(1.0, std::ceil(GetAttrWithExtraByType(AttributeType::PracticeInc,
                                                          GetBodyLvIncrease() + practiceInc)));
}

// The two player doublings stack, so with both active the rate is four times the normal one.
double CharacterLogic::GetCurExpIncSpeed() const {
    double r = GetAttrWithExtraByType(AttributeType::ExpIncSpeed, expIncSpeed);
    if (auto* player = dynamic_cast<const PlayerLogic*>(this)) {
        if (player->HasDoubleEdge()) r *= 2;
        if (player->HasTriggeredIncarnationEffect()) r *= 2;
    }
    return r;
}

double CharacterLogic::GetCurMoneyIncSpeed() const {
    double r = GetAttrWithExtraByType(AttributeType::MoneyIncSpeed, moneyIncSpeed);
    if (auto* player = dynamic_cast<const PlayerLogic*>(this))
        if (player->HasTriggeredIncarnationEffect()) r *= 2;
    return r;
}

// Own rate first, then the average with a living partner's rate. A player looks the partner up in
// the relationship list, while any other character with hasPartner set takes the current player as
// the partner.
double CharacterLogic::GetCurLifeIncSpeed() const {
    double r = LifeIncOn(lifeTimeIncSpeed);
    if (auto* player = dynamic_cast<const PlayerLogic*>(this)) {
        if (player->HasDoubleEdge()) r *= 2;
        if (player->HasTriggeredIncarnationEffect()) r *= 2;
        // The 5 is taken off after the doublings, so it is never doubled itself: a rate of 10 with
        // both active is 40, then 35.
        if (player->LeftTimeInfluencedByCangEr() > 0) r -= 5;
        if (!hasPartner) return r;
        auto it = relationships.find(Config::RelationshipType::Partner);
        if (it == relationships.end() || it->second.empty() || !it->second.front() ||
            it->second.front()->IsDead())
            return r;
        // Mean of the two rates, rounded up, both starting from this character's own
        // lifeTimeIncSpeed. For example 35 and 10 give 22.5, so 23.
        return std::ceil((r + it->second.front()->LifeIncOn(lifeTimeIncSpeed)) * 0.5);
    }
    const auto& current = PlayerLogic::Current();
    if (!hasPartner || !current) return r;
    return std::ceil((r + current->LifeIncOn(lifeTimeIncSpeed)) * 0.5);
}

double CharacterLogic::GetCurEleAttr(AttributeType type) const {
    // Elements have no base term here, so with no flat amount the result is 0 whatever the
    // percentage. A flat 30 with 25 percent gives 37.5, rounded up to 38.
    return std::ceil((1 + ExtraCell(type, 1) / 100) * ExtraCell(type, 0));
}

// For the stored layers this returns the flat cell only, leaving percentages out. Current gives
// the full effective value, and Base gives 0 for a type without a base field.
double CharacterLogic::GetValueByChaAttrType(CharacterAttrType type, AttributeType attr) const {
    switch (type) {
        case CharacterAttrType::Base: {
            double v = 0;
            BaseValue(attr, v);
            return v;
        }
        case CharacterAttrType::Entry:
            return AttrStoreHelp::Cell(entryEffectAttr, attr, 0);
        case CharacterAttrType::Buff:
            return AttrStoreHelp::Cell(buffEffectAttr, attr, 0);
        case CharacterAttrType::Event:
            return AttrStoreHelp::Cell(eventEffectAttr, attr, 0);
        case CharacterAttrType::Initial:
            return AttrStoreHelp::Cell(initialAttr, attr, 0);
        case CharacterAttrType::Current:
            return GetCurValue(attr);
        default:
            return 0;
    }
}

void CharacterLogic::RefreshCharacterBuff(float time) {
    // A snapshot: an ending buff takes itself out of the list while we walk it.
    std::vector<std::shared_ptr<BuffLogic>> snapshot = buffs;
    // Walks from the newest buff to the oldest. The copied pointers keep a removed buff alive
    // until the walk ends, the IsDone check skips one finished earlier in the same pass, and buffs
    // added meanwhile wait for the next call.
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        const auto& buff = *it;
        if (!buff || buff->IsDone() || buff->BuffDuraType() != Config::DurationType::FixedTime) continue;
        buff->RefreshTime(time);
    }
}

// ---------------------------------------------------------------- saving

void CharacterLogic::Serialize(engine::save::Archive& ar) {
    ar.Field("apoHp", apoHp);
    ar.Field("apoHpLimit", apoHpLimit);
    ar.Field("apoAtk", apoAtk);
    ar.Field("apoDef", apoDef);
    ar.Field("isApoDead", isApoDead);
    ar.Field("apoRank", apoRank);
    ar.Field("apoItems", apoItems);
    ar.Field("apoExp", apoExp);
    ar.Field("apoExpLimit", apoExpLimit);
    ar.Field("apoLv", apoLv);
    ar.Field("apoExpSpeed", apoExpSpeed);
    ar.Field("apoAttrAddition", apoAttrAddition);
    ar.Field("apoBuffLogics", apoBuffLogics);
    ar.Field("apoSpeEffectAddition", apoSpeEffectAddition);
    ar.Field("stealCount", stealCount);
    ar.Field("winTimes", winTimes);
    ar.Field("apoRankLv", apoRankLv);
    ar.Field("apoSpecialBuffLogics", apoSpecialBuffLogics);
    ar.Field("apoSpeBuffAttr", apoSpeBuffAttr);
    ar.Field("faintCount", faintCount);
    ar.Field("buffs", buffs);
    ar.Field("skillBuffs", skillBuffs);
    ar.Field("passiveSkills", passiveSkills);
    ar.Field("learntSkills", learntSkills);
    ar.Field("canLearnSkill", canLearnSkill);
    ar.Field("buffEffectAttr", buffEffectAttr);
    ar.Field("homeLogic", homeLogic);
    ar.Field("entryEffectAttr", entryEffectAttr);
    ar.Field("learntXinfas", learntXinfas);
    ar.Field("gotGongfaLogics", gotGongfaLogics);
    ar.Field("learnXinfaMaxCount", learnXinfaMaxCount);
    ar.Field("pets", pets);
    ar.Field("hasExpLimit", hasExpLimit);
    ar.Field("profession", profession);
    ar.Field("relationships", relationships);
    ar.Field("sectLogic", sectLogic);
    ar.Field("sectContribution", sectContribution);
    ar.Field("sectFairylandCd", sectFairylandCd);
    ar.Field("curFairylandType", curFairylandType);
    ar.Field("joinNewSect", joinNewSect);
    ar.Field("sectSalaryTime", sectSalaryTime);
    ar.Field("sectPosition", sectPosition);
    ar.Field("creditLv", creditLv);
    ar.Field("creditExp", creditExp);
    ar.Field("firstName", firstName);
    ar.Field("lastName", lastName);
    ar.Field("name", name);
    ar.Field("hp", hp);
    ar.Field("hpLimit", hpLimit);
    ar.Field("exp", exp);
    ar.Field("expLimit", expLimit);
    ar.Field("lifeTime", lifeTime);
    ar.Field("lifeTimeLimit", lifeTimeLimit);
    ar.Field("money", money);
    ar.Field("charm", charm);
    ar.Field("mp", mp);
    ar.Field("mpLimit", mpLimit);
    ar.Field("highLv", highLv);
    ar.Field("expIncSpeed", expIncSpeed);
    ar.Field("practiceInc", practiceInc);
    ar.Field("talents", talents);
    ar.Field("atk", atk);
    ar.Field("role", role);
    ar.Field("def", def);
    ar.Field("elementAttr", elementAttr);
    ar.Field("equipEffectAttr", equipEffectAttr);
    ar.Field("equipLogics", equipLogics);
    ar.Field("standPointDic", standPointDic);
    ar.Field("bodyLv", bodyLv);
    ar.Field("linggenlv", linggenlv);
    ar.Field("totalExp", totalExp);
    ar.Field("lifeTimeIncSpeed", lifeTimeIncSpeed);
    ar.Field("renown", renown);
    ar.Field("totalLifeTime", totalLifeTime);
    ar.Field("cloudLv", cloudLv);
    ar.Field("eventEffectAttr", eventEffectAttr);
    ar.Field("characterSex", characterSex);
    ar.Field("headSymbol", headSymbol);
    ar.Field("lvRank", lvRank);
    ar.Field("moneyIncSpeed", moneyIncSpeed);
    ar.Field("spValueIncSpeed", spValueIncSpeed);
    ar.Field("relationshipType", relationshipType);
    ar.Field("isDead", isDead);
    ar.Field("hasPartner", hasPartner);
    ar.Field("refineRate", refineRate);
    ar.Field("incTenthsOfExp", incTenthsOfExp);
    ar.Field("isDeadByRevenge", isDeadByRevenge);
    ar.Field("initialAttr", initialAttr);
}

}  // namespace Halvoran

// Makes the type known to the save system under a fixed name that does not include the namespace.
ENGINE_SAVE_REGISTER(Halvoran::CharacterLogic, "CharacterLogic")

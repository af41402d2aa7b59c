#pragma once
// The battle manager: the one owner of the running fight (is a battle on, is the fight on, who fights,
// which role views show them, how long it has lasted) and the one way other features begin a battle.
// The player is always the left leader. It runs the beam flux, the skill-and-buff check (every fixed
// step) and the battle clock, accepts the end of the fight, restores the fighters, shows the end tip
// and hands the end type to the caller's end action once the tip is dismissed.
// It holds references only: characters belong to their owners, role views to the battle window.
#include <any>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/tasks/Routine.h"
#include "framework/core/MonoSingleton.h"
#include "game/battle/BattleTypes.h"

namespace Halvoran {

class CharacterLogic;
class RoleUI;

namespace Config {
struct CharacterTemplateData;
}

class BattleMgr : public MonoSingleton<BattleMgr> {
public:
    using EndAction = std::function<void(BattleEndType)>;

    // The beams of the two sides together, for a split and for a fresh shot.
    static constexpr float kBlasterSplit = 383;
    static constexpr float kBlasterShot = 385;

    // Whether a battle runs, without making the manager.
    static bool InBattleNow() { return HasInstance() && Instance()->IsInBattle(); }
    // The running battle's right leader, without making the manager; null when none.
    static std::shared_ptr<CharacterLogic> RightLeaderNow() {
        return HasInstance() ? Instance()->RightLeader() : nullptr;
    }

    // True from the start of the fight until the end tip has been dismissed; writing raises InBattle.
    bool IsInBattle() const { return isInBattle; }
    void SetIsInBattle(bool value);
    // True from the end of the begin animation until the end of the fight has been accepted.
    bool IsInFight() const { return isInFight; }
    void SetIsInFight(bool value) { isInFight = value; }
    const std::shared_ptr<CharacterLogic>& LeftLeader() const { return leftLeader; }
    const std::shared_ptr<CharacterLogic>& RightLeader() const { return rightLeader; }
    void SetLeftLeader(std::shared_ptr<CharacterLogic> c) { leftLeader = std::move(c); }
    void SetRightLeader(std::shared_ptr<CharacterLogic> c) { rightLeader = std::move(c); }
    // Weak: a view destroyed by the window reads as missing.
    RoleUI* LeftRole() const;
    RoleUI* RightRole() const;
    void SetLeftRole(RoleUI* view);
    void SetRightRole(RoleUI* view);
    // Whole seconds of battle while game time runs; writing raises OnBattleTime.
    float BattleTime() const { return battleTime; }
    void SetBattleTime(float value);

    // The caller's end action, run once after the end tip has been dismissed.
    EndAction ExtraBattleEndAction;
    engine::Signal<> OnBattleTime;
    engine::Signal<bool> InBattle;

    // ---- Beginning a battle ----
    // False while a battle is opening, running or ending. The begin entries do not ask; callers that
    // spend or change something before they begin ask first.
    bool CanBeginBattle() const;
    void StartBattleWithCharacter(std::shared_ptr<CharacterLogic> left, std::shared_ptr<CharacterLogic> right,
                                  BattleHelpType type, EndAction extra = {},
                                  std::function<void()> roamBattleCallBack = {});
    // Against a random enemy of practice level hLv.
    void BeginBattleByTypeAndLv(BattleHelpType type, int hLv, EndAction finish = {});
    // Against an enemy spawned from a character template.
    void BeginBattleByTypeAndTmpData(BattleHelpType type, const Config::CharacterTemplateData& data,
                                     EndAction finish = {});
    void StartBattleByType(BattleHelpType type, EndAction extra);

    // ---- Driving the fight (the battle window) ----
    void SetRole(std::shared_ptr<CharacterLogic> left, std::shared_ptr<CharacterLogic> right);
    void BattleBegin(std::shared_ptr<CharacterLogic> left, std::shared_ptr<CharacterLogic> right);

    // ---- Ending ----
    // Ignored outside the fight: before the begin animation ends and after the first end.
    void BattleEnd(BattleEndType endType);

    // How the last accepted end went; what the end tip shows.
    BattleEndType LastEndType() const { return lastEndType; }

    // The player's help: hurts the character of that side's view.
    void AttackRoleExtra(FightRole role, double dam);

    // ---- Queries ----
    std::shared_ptr<CharacterLogic> GetOtherCharacter(FightRole role) const;
    RoleUI* GetOtherRoleUI(FightRole role) const;
    float GetBlasterLengthByType(FightRole role) const;
    // An event let the fight go on: both views shoot their beam again.
    void BeginShootBoth();
    // Splits the beam between the two sides.
    void SetBlasterLength(float dura);
    // The left side's share of the split before its flicker; -1 when the hp sum gives no share.
    static float BlasterShare(double leftHp, double rightHp);

    // The end tip's finish action: the caller's end action, the window cleaned and closed.
    void FinishBattle(BattleEndType endType);

    // A life has been loaded.
    void InitMgr();

    // Random battle events on every hit; no entry calls these.
    void AddBattleEvent();
    void OccurBattleEvent(std::shared_ptr<CharacterLogic> left, std::shared_ptr<CharacterLogic> right);

    void FixedUpdate() override;

private:
    engine::Routine BlasterFlux();
    engine::Routine UpdateBattleTime();
    static engine::Routine ShowBattleEndTip(BattleEndType endType);
    void StartSkillAndBuffCheck();
    void SendToWindow(const char* key, const std::any& para = {});
    // Each present view clears its effect; then both are forgotten.
    void ClearRoles();

    bool isInBattle = false;
    bool isInFight = false;
    std::shared_ptr<CharacterLogic> leftLeader;
    std::shared_ptr<CharacterLogic> rightLeader;
    engine::Ref<RoleUI> leftRole;
    engine::Ref<RoleUI> rightRole;
    float battleTime = 0;
    BattleEndType lastEndType = BattleEndType::Draw;
    // From an entry until the end tip's finish action: a battle is opening, running or ending.
    bool battleOpen = false;
    // The skill-and-buff check runs on fixed steps while set.
    bool checkingSkills = false;
    // The player's passive-battle-skill relay on InBattle.
    int passiveSkillLink_ = 0;
};

}  // namespace Halvoran

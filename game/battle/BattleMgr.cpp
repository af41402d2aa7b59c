/*
 * Runs a battle from its opening to its close. The entry methods open or notify the window and
 * store the end action; BattleBegin then takes the two leaders and starts the bar, clock and skill
 * checks. BattleEnd stops those and drops the leaders, but the battle counts as running until the
 * end tip is dismissed and FinishBattle clears the flags. Two flags matter here: battleOpen spans
 * the time from entry to FinishBattle, while isInBattle starts only with BattleBegin.
 */
#include "game/battle/BattleMgr.h"

#include <cmath>
#include <string>
#include <utility>

#include "config/tables/CharacterTemplateData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Random.h"
#include "engine/tasks/Routines.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/game/BaseUICloseFinishAcPara.h"
#include "framework/utilities/CoroutineManager.h"
#include "game/battle/BattleEndTip.h"
#include "game/character/CharacterLogic.h"
#include "game/character/CharacterMgr.h"
#include "game/character/NpcLogic.h"
#include "game/common/UiPost.h"
#include "game/core/GameMgr.h"
#include "game/events/RandEventMgr.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

namespace {

using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;

constexpr const char* kWho = "BattleMgr";
constexpr const char* kWindow = "BattleWnd";

// Never returns zero or less, because callers divide waiting times by it. Without a game manager
// the speed is 1.
float SpeedUp() {
    const float speed = GameMgr::HasInstance() ? GameMgr::Instance()->CurSpeedUp() : 1.0f;
    return speed > 0 ? speed : 1.0f;
}

// Without a game manager nothing can pause, so time counts as running.
bool GameTimeRuns() {
    return !GameMgr::HasInstance() || GameMgr::Instance()->GetTimeState() != TimeState::Pause;
}

}  // namespace

// The field is set before the listeners run, so they read the new state. They are told on every
// call, even when the value stays the same.
void BattleMgr::SetIsInBattle(bool value) {
    isInBattle = value;
    InBattle.Invoke(value);
}

void BattleMgr::SetBattleTime(float value) {
    battleTime = value;
    OnBattleTime.Invoke();
}

void BattleMgr::SendToWindow(const char* key, const std::any& para) {
    Post(key, para);
}

// ---------------------------------------------------------------- beginning

bool BattleMgr::CanBeginBattle() const {
    // battleOpen is needed as well because isInBattle is still false between an entry method and
    // BattleBegin; without it a second battle could be started in that gap.
    return !battleOpen && !isInBattle;
}

// Opens the window and posts it the type and both characters. The fight does not run yet: the
// leaders are set and isInBattle turns true only in BattleBegin.
void BattleMgr::StartBattleWithCharacter(std::shared_ptr<CharacterLogic> left,
                                         std::shared_ptr<CharacterLogic> right, BattleHelpType type,
                                         EndAction extra, std::function<void()> roamBattleCallBack) {
    std::any para;
    // With a callback the window gets a parameter object that carries it as the close action;
    // without one it gets a plain true.
    if (roamBattleCallBack) {
        BaseUICloseFinishAcPara closing;
        closing.SetPrePara(true).SetCloseAc(std::move(roamBattleCallBack));
        para = closing;
    } else {
        para = true;
    }
    battleOpen = true;
    FormsByName::Open(kWho, kWindow, para);
    SendToWindow("BattleWndStartBattleByType", std::any(type));
    ExtraBattleEndAction = std::move(extra);
    BattlePara begin;
    begin.SetLeft(std::move(left)).SetRight(std::move(right));
    SendToWindow("BattleWndBattleBeginAni", std::any(begin));
}

void BattleMgr::BeginBattleByTypeAndLv(BattleHelpType type, int hLv, EndAction finish) {
    // Checked before anything is posted or flagged, so a refused start leaves CanBeginBattle as it
    // was.
    if (!PlayerLogic::Current()) {
        engine::Log::Error("BattleMgr: no player to fight; no battle begins");
        return;
    }
    SendToWindow("BattleWndDestroyAllRoleUI");
    // Set before the enemy is spawned, so CanBeginBattle already answers false during the spawn.
    battleOpen = true;
    if (GameMgr* mgr = GameMgr::Instance()) mgr->SpawnEnemyAndFight(hLv);
    StartBattleByType(type, std::move(finish));
}

void BattleMgr::BeginBattleByTypeAndTmpData(BattleHelpType type, const Config::CharacterTemplateData& data,
                                            EndAction finish) {
    SendToWindow("BattleWndDestroyAllRoleUI");
    auto enemy = CharacterMgr::SpawnCharacter(Config::RelationshipType::Enemy, data, -1, -1);
    if (!enemy || !PlayerLogic::Current()) {
        engine::Log::Error("BattleMgr: no enemy or no player from the template " + std::to_string(data.Id) +
                           "; no battle begins");
        return;
    }
    StartBattleWithCharacter(PlayerLogic::Current(), std::move(enemy), type, std::move(finish), {});
}

void BattleMgr::StartBattleByType(BattleHelpType type, EndAction extra) {
    SendToWindow("BattleWndStartBattleByType", std::any(type));
    // Kept until FinishBattle takes it out and runs it; starting with an empty action clears an
    // earlier one.
    ExtraBattleEndAction = std::move(extra);
}

// ---------------------------------------------------------------- the fight

void BattleMgr::SetRole(std::shared_ptr<CharacterLogic> left, std::shared_ptr<CharacterLogic> right) {
    ResetBattlePara para;
    para.SetLeftCharacter(std::move(left)).SetRightCharacter(std::move(right));
    SendToWindow("BattleWndResetRoleUI", std::any(para));
}

void BattleMgr::BattleBegin(std::shared_ptr<CharacterLogic> left, std::shared_ptr<CharacterLogic> right) {
    // Has to come before the routines and the skill check start, since they stop as soon as they
    // see isInBattle false.
    SetIsInBattle(true);
    // A fight begun without an entry (the window alone) still counts as an open battle until its end.
    battleOpen = true;
    leftLeader = std::move(left);
    rightLeader = std::move(right);
    // Each side gets the level difference from its own view: levels 12 and 9 give the left leader
    // 3 and the right one -3. A missing leader counts as level 0.
    int d = (leftLeader ? leftLeader->HighLv() : 0) - (rightLeader ? rightLeader->HighLv() : 0);
    if (leftLeader) leftLeader->SetBattleAttrOnBattleBegin(d);
    if (rightLeader) rightLeader->SetBattleAttrOnBattleBegin(-d);
    SendToWindow("BattleWndSpawnPlayerSkillUI");
    engine::Routines::Start(this, BlasterFlux());
    StartSkillAndBuffCheck();
    engine::Routines::Start(this, UpdateBattleTime());
}

void BattleMgr::BattleEnd(BattleEndType endType) {
    // The flag is cleared at once, so a second call for the same fight does nothing and only one
    // end tip is scheduled.
    if (!isInFight) return;
    isInFight = false;
    lastEndType = endType;
    // Ends the bar and clock routines here, because isInBattle stays true until FinishBattle and
    // their loops would otherwise go on.
    engine::Routines::StopAll(this);
    checkingSkills = false;
    SendToWindow("BattleWndResetListener");
    SetBlasterLength(0.1f);
    // The battle attributes are reset while the leaders are still known; after the pointers are
    // dropped they could no longer be reached from here.
    if (leftLeader) leftLeader->ResetBattleAttr();
    if (rightLeader) rightLeader->ResetBattleAttr();
    leftLeader.reset();
    rightLeader.reset();
    ClearRoles();
    if (RandEventMgr* events = RandEventMgr::Instance())
        events->RemoveNoShowType(NodeEditor::EventType::BattleTrigger);
    CoroutineManager::Run(kWho, ShowBattleEndTip(endType));
}

engine::Routine BattleMgr::ShowBattleEndTip(BattleEndType endType) {
    const float speed = SpeedUp();
    // The pause before the tip shrinks with the game speed: 2 seconds at speed 1, 1 second at
    // speed 2.
    co_yield engine::WaitForSecondsRealtime(2.0f / speed);
    BattleEndPara para;
    para.SetEndType(endType).SetFinishAc([endType] {
        // The manager is looked up when the tip closes, not captured now, as the player may take
        // any length of time to dismiss it.
        if (BattleMgr* mgr = BattleMgr::Instance()) mgr->FinishBattle(endType);
    });
    if (CoreHotFix::UI) {
        CoreHotFix::UI->Open<BattleEndTip>(OpenMode::Cover, std::any(para));
    } else {
        engine::Log::Error("BattleMgr: no form component to show the battle's end; it ends unseen");
        // Run directly, since no tip will ever close to do it; otherwise battleOpen would stay
        // true and CanBeginBattle would keep refusing.
        para.FinishAc()();
    }
}

void BattleMgr::FinishBattle(BattleEndType endType) {
    // Taken before it runs: an end action may begin the next battle with its own.
    EndAction extra = std::exchange(ExtraBattleEndAction, {});
    if (extra) extra(endType);
    SendToWindow("BattleWndDestroyAllRoleUI");
    SendToWindow("ChangePanelShowPreWnd");
    SendToWindow("BattleWndResetSkill");
    // Listeners hear of the end here, after the end action has run. Once battleOpen is cleared
    // too, CanBeginBattle can answer true again.
    SetIsInBattle(false);
    battleOpen = false;
    FormsByName::Close(kWho, kWindow);
}

// ---------------------------------------------------------------- queries

std::shared_ptr<CharacterLogic> BattleMgr::GetOtherCharacter(FightRole role) const {
    // Any role but LeftLeader gets the left leader.
    return role == FightRole::LeftLeader ? rightLeader : leftLeader;
}

// Gives one side's part of kBlasterShot by its share of both HP values: with 300 left and 100
// right, the left side gets three quarters and the right a quarter. A missing leader, or no HP on
// either side, gives the full length.
float BattleMgr::GetBlasterLengthByType(FightRole role) const {
    if (!leftLeader || !rightLeader) return kBlasterShot;
    const double sum = leftLeader->Hp() + rightLeader->Hp();
    if (!(sum > 0)) return kBlasterShot;
    const auto& side = role == FightRole::RightLeader ? rightLeader : leftLeader;
    return static_cast<float>(side->Hp() / sum * kBlasterShot);
}

// Gives the left side's part of kBlasterSplit, so 300 against 100 makes three quarters of it. A
// result of -1 means there is no share and must not be used as a length.
float BattleMgr::BlasterShare(double leftHp, double rightHp) {
    const double sum = leftHp + rightHp;
    // Both fallen: no share to split (0 / 0).
    if (!(sum > 0)) return -1;
    return static_cast<float>(leftHp / sum * kBlasterSplit);
}

// ---------------------------------------------------------------- routines

engine::Routine BattleMgr::BlasterFlux() {
    co_yield engine::WaitForSecondsRealtime(1.0f);
    while (isInBattle) {
        co_yield engine::WaitForSecondsRealtime(0.1f);
        // While paused the loop goes back to its wait, so the bar stands still without the routine
        // ending.
        if (!GameTimeRuns()) continue;
        // A lost role ends the routine for good; only the next BattleBegin starts it again.
        if (!LeftRole() || !RightRole()) co_return;
        SetBlasterLength(0.1f);
    }
}

void BattleMgr::StartSkillAndBuffCheck() {
    if (leftLeader) leftLeader->ResetPassiveSkill();
    if (rightLeader) rightLeader->ResetPassiveSkill();
    // Raised after both passive skill resets, so FixedUpdate does not check skills before them.
    checkingSkills = true;
}

void BattleMgr::FixedUpdate() {
    if (!checkingSkills) return;
    if (!isInBattle) {
        checkingSkills = false;
        return;
    }
    const float step = engine::Time::fixedDeltaTime();
    // Held for the step: a skill that ends the fight clears the leaders.
    auto left = leftLeader;
    auto right = rightLeader;
    // Both sides' skills are checked before either side's buffs, so the buff checks see the
    // effects of both.
    if (left) left->CheckSkill(step);
    if (right) right->CheckSkill(step);
    if (left) left->CheckBuff();
    if (right) right->CheckBuff();
}

engine::Routine BattleMgr::UpdateBattleTime() {
    SetBattleTime(0);
    while (isInBattle) {
        // The speed is read again for every tick, so a change counts from the next one. At speed 2
        // a battle second lasts half a real second; a tick that ends during a pause adds nothing.
        co_yield engine::WaitForSecondsRealtime(1.0f / SpeedUp());
        if (GameTimeRuns()) SetBattleTime(battleTime + 1);
    }
}

// ---------------------------------------------------------------- set-up and events

void BattleMgr::InitMgr() {
    // The earlier listener is removed first, so repeated set-ups do not raise the passive skill
    // event several times. A link of 0 means none is attached.
    if (passiveSkillLink_) InBattle.RemoveListener(passiveSkillLink_);
    passiveSkillLink_ = 0;
    // Held weakly, so the listener does not keep a replaced player alive.
    std::weak_ptr<PlayerLogic> player = PlayerLogic::Current();
    if (!player.expired())
        passiveSkillLink_ = InBattle.AddListener([player](bool on) {
            if (auto p = player.lock()) p->OnPassiveBattleSkill.Invoke(on);
        });
    engine::Routines::StopAll(this);
    checkingSkills = false;
    isInFight = false;
    battleOpen = false;
    // The new listener is already attached, so this call also tells the current player's passive
    // skills that no battle is on.
    SetIsInBattle(false);
    SetBattleTime(0);
    leftLeader.reset();
    rightLeader.reset();
    leftRole.Reset();
    rightRole.Reset();
}

// Lets a leader's battle event set off a random event of the battle trigger type. It needs the
// leaders in place, so it has an effect only between BattleBegin and BattleEnd.
void BattleMgr::AddBattleEvent() {
    auto occur = [] {
        if (RandEventMgr* events = RandEventMgr::Instance())
            events->OccurEvent(NodeEditor::EventTypeName(NodeEditor::EventType::BattleTrigger)).Forget();
    };
    if (leftLeader) leftLeader->OnBatEvent.AddListener(occur);
    if (rightLeader) rightLeader->OnBatEvent.AddListener(occur);
}

void BattleMgr::OccurBattleEvent(std::shared_ptr<CharacterLogic>, std::shared_ptr<CharacterLogic>) {}

}  // namespace Halvoran

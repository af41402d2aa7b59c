// The graph results that start battles and mini-games or act inside them.
#include <any>
#include <cmath>
#include <memory>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/BattleEndType.h"
#include "engine/core/Log.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/UIComponent.h"
#include "game/battle/ApoRewardLogic.h"
#include "game/battle/ApoRewardTip.h"
#include "game/battle/BattleMgr.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/core/ProfileMgr.h"
#include "game/events/EventResult.h"
#include "game/events/RandEventMgr.h"
#include "game/mainui/TransitionsPanel.h"
#include "game/mainui/TransitionsPara.h"
#include "game/mainui/WndName.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"

namespace Halvoran::NodeEditor {

namespace HotFix = Corvane::Framework::Runtime::HotFix;

namespace {

void Save() {
    ProfileMgr::RequestSave();
}

// The existence check comes first so that a call made when there is no event manager does nothing.
void AllowEvents() {
    if (RandEventMgr::HasInstance()) RandEventMgr::Instance()->SetDontTriggerEvent(false);
}

bool InBattle() {
    return BattleMgr::InBattleNow();
}

constexpr const char* kAuctionKept = "经过一番搏斗，保住了宝贝，可得当心呀";

// The callers return right after this, so an empty template variable costs a warning and the rest
// of the graph carries on without a battle.
void NoEnemy(const char* result) {
    engine::Log::Warning(std::string("EventResult.") + result +
                         ": the template variable holds none; no battle");
}

// Takes the shared pointer by value: the coroutine's frame then keeps the reward alive across the
// await, although the callback that started it has already let go of its own copy.
engine::Task<> GrantToPlayer(std::shared_ptr<RewardLogic> reward) {
    co_await reward->GetReward(PlayerLogic::Current().get(), false, false, true, nullptr);
}

}  // namespace

// Gives every reward to every character in the group, but builds the tip text for the player alone
// and only from attribute rewards. With rewards A, B and C where only A and C are attributes, the
// player's tip reads A, a line break, then C, while other characters receive all three silently.
void EventResult::GetApoReward(const CharacterGroup& variable,
                               const std::vector<Config::ApoRewardData>& rewards) {
    if (!variable || variable->empty() || rewards.empty()) return;
    // Each reward is initialised once and the same object then serves all the characters, so
    // GetReward is called on it once per non-null character.
    std::vector<ApoRewardLogic> built(rewards.size());
    for (std::size_t i = 0; i < rewards.size(); ++i) built[i].Init(rewards[i]);
    for (auto& c : *variable) {
        if (!c) continue;
        const bool isPlayer = dynamic_cast<PlayerLogic*>(c.get()) != nullptr;
        std::string text;
        for (auto& reward : built) {
            reward.GetReward(*c, 1);
            if (!reward.IsAttr() || !isPlayer) continue;
            if (!text.empty()) text += "\n";
            text += reward.GetDesc();
        }
        if (isPlayer) ApoRewardTip::Show(text);
    }
}

void EventResult::TriggerBattle(const TemplatePtr& variable,
                                const std::vector<TriggerBattlePara>& battleParas) {
    if (!variable) return NoEnemy("TriggerBattle");
    // The list is captured by copy because the callback runs when the battle ends, by which time
    // the caller's vector may be gone.
    BattleMgr::Instance()->BeginBattleByTypeAndTmpData(
        BattleHelpType::Click, *variable, [battleParas](Config::BattleEndType how) {
            const auto& player = PlayerLogic::Current();
            if (!player) return;
            for (const auto& entry : battleParas) {
                if (entry.EndType != how) continue;
                for (const auto& row : entry.Rewards) {
                    auto reward = std::make_shared<RewardLogic>();
                    reward->Init(row, Config::StandPoint::Normal);
                    GrantToPlayer(reward).Forget();
                }
                // Only the first entry with the matching end type pays out; a second entry for the
                // same end type would never be read. An end type without an entry gives nothing.
                return;
            }
        });
}

void EventResult::TriggerAuctionBattle(const TemplatePtr& variable,
                                       const std::vector<TriggerAuctionBattlePara>& battleParas) {
    if (!variable) return NoEnemy("TriggerAuctionBattle");
    BattleMgr::Instance()->BeginBattleByTypeAndTmpData(
        BattleHelpType::Click, *variable, [battleParas](Config::BattleEndType how) {
            for (const auto& entry : battleParas) {
                if (entry.EndType != how) continue;
                for (AuctionBattleResult result : entry.BattleResults)
                    if (result == AuctionBattleResult::LostAllAuctionItems && HotFix::CoreHotFix::UI)
                        HotFix::CoreHotFix::UI->SendUIMessage("ShopPanelAuctionSpEventLoseGotItems",
                                                              std::any());
                // Leaves the loop rather than the callback, so the toast for a win below is shown
                // whether or not an entry matched.
                break;
            }
            if (how == Config::BattleEndType::Win) Toast(kAuctionKept, true);
        });
}

// Turns a graph's choice into a step of the running battle: Next and Cancel both end it as a win,
// Die ends it as a loss, Continue lets both sides shoot on, and Survive changes nothing.
void EventResult::TriggerInBattle(BattleEventType type) {
    if (!InBattle()) return;
    auto end = [](Config::BattleEndType how) { BattleMgr::Instance()->BattleEnd(how); };
    switch (type) {
        case BattleEventType::Next:
        case BattleEventType::Cancel:
            end(Config::BattleEndType::Win);
            break;
        case BattleEventType::Die:
            end(Config::BattleEndType::Lose);
            break;
        case BattleEventType::Continue:
            BattleMgr::Instance()->BeginShootBoth();
            break;
        case BattleEventType::Survive:
            break;
    }
}

void EventResult::TriggerSurviveCloud() {
    auto& player = PlayerLogic::Current();
    if (!player) return;
    // No trial: the events it held back may come again.
    if (!player->Suffering(&EventResult::SurviveWon, &EventResult::SurviveLost)) AllowEvents();
}

void EventResult::SurviveWon() {
    // A copy of the pointer, not a reference, since the callback below captures it and needs the
    // player to live until the advance help calls back.
    std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    if (!player) return;
    // Named before the level changes.
    const std::string text = std::string(kSurviveWon) +
                             ConfigDataMgr::GetPracticeLvNameByLv(player->HighLv() + 1, player->CloudLv());
    // The level, the limit, the release of events and the save all wait for this callback. With
    // HighLv at 3 the text names level 4 at once, and the player reaches 4 only here.
    player->AdvanceHelp(text, [player] {
        player->SetHighLv(player->HighLv() + 1);
        player->SetExpLimit();
        AllowEvents();
        Save();
    });
}

void EventResult::SurviveLost() {
    std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    if (!player) return;
    Toast(kSurviveLost, true);
    // A tenth of the experience is kept, rounded down: 1234 becomes 123, and anything below 10
    // becomes 0.
    player->SetExp(std::floor(player->Exp() * 0.1));
    player->SetLifeTime(20);
    AllowEvents();
    Save();
    player->CostNeed();
}

void EventResult::TriCloudGame() {
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current()) player->TriggerCloudGame();
}

void EventResult::Jump2CardBattleField() {
    using Corvane::Framework::Runtime::HotFix::CoreHotFix;
    using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
    // Keeps a second request from starting another transition while the form is already open.
    if (FormsByName::IsOpen("CardBattleField")) return;
    Post("ChangePanelShowAimWnd", std::any(WndName::SocialWnd));
    if (!CoreHotFix::UI) return;
    TransitionsPara para;
    // The form opens in the middle of the transition. The action has to be set before Open,
    // because std::any takes a copy of the parameters.
    para.SetMidAction([] {
        FormsByName::Open("EventResult", "CardBattleField");
        Post("ChangePanelHideBtnBkgImage");
    });
    CoreHotFix::UI->Open<TransitionsPanel>(OpenMode::Cover, std::any(para));
}

}  // namespace Halvoran::NodeEditor

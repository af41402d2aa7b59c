// The graph results that start battles and mini-games or act inside them. Those whose feature is not in
// the game yet log what they wait for and change nothing.
#include <cmath>
#include <memory>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/BattleEndType.h"
#include "engine/core/Log.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/battle/ApoRewardLogic.h"
#include "game/battle/ApoRewardTip.h"
#include "game/character/CharacterHooks.h"
#include "game/events/EventResult.h"
#include "game/events/RandEventMgr.h"
#include "game/mainui/TipPara.h"
#include "game/core/ProfileMgr.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran::NodeEditor {

namespace HotFix = Corvane::Framework::Runtime::HotFix;

namespace {

void Waits(const char* result, const char* what) {
    engine::Log::Warning(std::string("EventResult.") + result + ": waits for " + what + "; nothing changed");
}

void Toast(const std::string& text) {
    TipPara para;
    para.SetInfo(text);
    if (HotFix::CoreHotFix::UI) HotFix::CoreHotFix::UI->SendUIMessage("TipPanelShowTip", std::any(para));
}

void Save() {
    ProfileMgr::RequestSave();
}

void AllowEvents() {
    if (RandEventMgr::HasInstance()) RandEventMgr::Instance()->SetDontTriggerEvent(false);
}

bool InBattle() {
    return CharacterHooks::isInBattle && CharacterHooks::isInBattle();
}

}  // namespace

void EventResult::GetApoReward(const CharacterGroup& variable, const std::vector<Config::ApoRewardData>& rewards) {
    if (!variable || variable->empty() || rewards.empty()) return;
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

void EventResult::TriggerBattle(const TemplatePtr&, const std::vector<TriggerBattlePara>&) {
    Waits("TriggerBattle", "the battle manager's click battle");
}

void EventResult::TriggerAuctionBattle(const TemplatePtr&, const std::vector<TriggerAuctionBattlePara>&) {
    Waits("TriggerAuctionBattle", "the battle manager's click battle and the auction");
}

void EventResult::TriggerInBattle(BattleEventType type) {
    if (!InBattle()) return;
    auto end = [](Config::BattleEndType how) {
        if (CharacterHooks::battleEnd) CharacterHooks::battleEnd(how);
    };
    switch (type) {
        case BattleEventType::Next:
        case BattleEventType::Cancel: end(Config::BattleEndType::Win); break;
        case BattleEventType::Die: end(Config::BattleEndType::Lose); break;
        case BattleEventType::Continue: Waits("TriggerInBattle", "the battle window's role views"); break;
        case BattleEventType::Survive: break;
    }
}

void EventResult::TriggerSurviveCloud() {
    auto& player = PlayerLogic::Current();
    if (!player) return;
    // No trial: the events it held back may come again.
    if (!player->Suffering(&EventResult::SurviveWon, &EventResult::SurviveLost)) AllowEvents();
}

void EventResult::SurviveWon() {
    std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    if (!player) return;
    // Named before the level changes.
    const std::string text =
        std::string(kSurviveWon) + ConfigDataMgr::GetPracticeLvNameByLv(player->HighLv() + 1, player->CloudLv());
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
    Toast(kSurviveLost);
    player->SetExp(std::floor(player->Exp() * 0.1));
    player->SetLifeTime(20);
    AllowEvents();
    Save();
    player->CostNeed();
}

void EventResult::TriCloudGame() {
    Waits("TriCloudGame", "the cloud mini-games");
}

void EventResult::Jump2CardBattleField() {
    Waits("Jump2CardBattleField", "the card battle field");
}

}  // namespace Halvoran::NodeEditor

#include "journeys/cards/CardBattleScriptCommands.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/EnumValues.h"
#include "config/tables/CardItemData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/InputQueue.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/cards/AIOnBattleCardInfo.h"
#include "game/cards/CardBattle.h"
#include "game/cards/CardBattleField.h"
#include "game/cards/CardBattlePanel.h"
#include "game/cards/CardLogic.h"
#include "game/cards/ChooseCardPanel.h"
#include "game/cards/MiniCardSlotUI.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"
#include "journeys/ScriptCommandSupport.h"

namespace Halvoran {
namespace {

using Args = std::vector<std::string>;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using ScriptCommandSupport::Shown;
using ScriptCommandSupport::TextOf;
using ScriptCommandSupport::WholeNumber;

double notedMoney = -1;
int notedBattle = -1;

CardBattlePanel* Battle() {
    CardBattlePanel* form = CoreHotFix::UI ? CoreHotFix::UI->Get<CardBattlePanel>() : nullptr;
    return form && CardBattlePanel::IsInCardBattle ? form : nullptr;
}

// A tap at the middle of an object, through the input queue as a finger gives it.
bool TapAt(engine::GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    const engine::RectTransform* rect = engine::RectTransform::Of(go);
    if (!rect) return false;
    const engine::Vector2 p = engine::RectTransformUtility::ScreenCenter(rect);
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || p.x < 0 || p.y < 0 || p.x > engine::Screen::width() ||
        p.y > engine::Screen::height())
        return false;
    engine::InputQueue::PushPointerDown(p);
    engine::InputQueue::PushPointerUp(p);
    return true;
}

bool TapSlot(MiniCardSlotUI* slot) {
    return slot && slot->btnClickArea && TapAt(slot->btnClickArea->gameObject());
}

// Plays the player's turns by taps, one tap a call, as a player does: a hand card, its confirm in the full
// view, then its place and its aim. Passes once the end tip shows; with until-ai, once the opponent's played
// card is shown instead.
std::string TapPlayerTurn();

std::string TapCardBattle(const Args& args) {
    if (args.size() > 1 || (args.size() == 1 && args[0] != "until-ai")) return "expected nothing or until-ai";
    if (args.empty()) return TapPlayerTurn();
    if (CoreHotFix::UI && CoreHotFix::UI->Get<AIOnBattleCardInfo>()) return "";
    const std::string tapped = TapPlayerTurn();
    return tapped.empty() ? "the battle ended before the opponent's card was shown" : tapped;
}

std::string TapPlayerTurn() {
    CardBattlePanel* form = Battle();
    if (!form) return "no card battle is open";
    if (form->EndTipShown()) return "";
    if (engine::GameObject* confirm =
            engine::ScriptRunner::FindActive("UI/Root/FullCardInfoPanel/CurCardSlot/Confirm")) {
        TapAt(confirm);
        return "confirming a hand card";
    }
    const CardBattle& battle = form->Battle();
    if (!form->PlayerTurn() || battle.IsOver()) return "waiting for the player's turn";
    switch (battle.State()) {
        case CardBattle::PlayState::ChoosePlace: {
            auto places = battle.PlaceableSlots();
            if (!places.empty()) TapSlot(form->GridSlot(true, places.front()));
            return "placing a card";
        }
        case CardBattle::PlayState::WaitTarget: {
            const bool own = battle.WaitingTarget() == CardEffectTarget::Self;
            auto aims = battle.ChoosableSlots(own);
            TapSlot(form->GridSlot(own, aims.empty() ? 0 : aims.front()));
            return "aiming a skill";
        }
        case CardBattle::PlayState::None:
            break;
    }
    for (int i = 0; i < CardBattle::kSlots; ++i) {
        MiniCardSlotUI* slot = form->HandSlot(i);
        if (battle.TapHand(i).empty() && slot && Shown(slot->gameObject()) && slot->btnClickArea &&
            slot->btnClickArea->interactable()) {
            TapSlot(slot);
            return "tapping a hand card";
        }
    }
    return "no hand card to play";
}

// The end tip shows, the result was recorded once, the final scores read as the model counts them.
std::string ExpectCardBattleOver(const Args&) {
    CardBattlePanel* form = Battle();
    if (!form) return "no card battle is open";
    const CardBattle& battle = form->Battle();
    if (!battle.IsOver()) return "the battle is not over";
    if (!form->EndTipShown()) return "the end tip is not shown";
    if (form->ResultCount() != 1)
        return "the result was recorded " + std::to_string(form->ResultCount()) + " times";
    if (battle.PlayerPlays() < 6 || battle.AIPlays() < 6)
        return "plays " + std::to_string(battle.PlayerPlays()) + " and " + std::to_string(battle.AIPlays());
    auto shown = [](const char* path) {
        engine::GameObject* go = engine::ScriptRunner::FindActive(path);
        return go ? TextOf(go->GetComponent<engine::Text>()) : std::string("(hidden)");
    };
    const std::string mine =
        shown("UI/Root/CardBattlePanel/Rim/CardBattleArea/SelfCardPart/PlayerPVDi/SelfTotalPV");
    const std::string theirs =
        shown("UI/Root/CardBattlePanel/Rim/CardBattleArea/EnemyCardSV/AIPVDi/EnemyTotalPV");
    if (mine != std::to_string(static_cast<long long>(battle.Score(true))) ||
        theirs != std::to_string(static_cast<long long>(battle.Score(false))))
        return "the scores read " + mine + " and " + theirs;
    return "";
}

// A battle just begun: no play counted, the first three deck cards in the hand, nothing on the grids.
std::string ExpectCardBattleFresh(const Args&) {
    CardBattlePanel* form = Battle();
    if (!form) return "no card battle is open";
    const CardBattle& battle = form->Battle();
    if (battle.BattleNumber() == notedBattle) return "the same battle as before";
    if (battle.PlayerPlays() != 0 || battle.AIPlays() != 0 || battle.IsOver())
        return "the counters are not new";
    if (battle.State() != CardBattle::PlayState::None) return "a play is under way";
    for (int i = 0; i < CardBattle::kSlots; ++i)
        if (battle.Grid(true, i).card || battle.Grid(false, i).card) return "a grid holds a card";
    if (battle.AIHand().size() + battle.AIReady().size() != 6) return "the opponent holds no six new cards";
    return "";
}

std::string NoteCardBattle(const Args&) {
    CardBattlePanel* form = Battle();
    notedBattle = form ? form->Battle().BattleNumber() : -1;
    return "";
}

std::string NoteMoney(const Args&) {
    const auto& player = PlayerLogic::Current();
    if (!player) return "no life";
    notedMoney = player->Money();
    return "";
}

// The money grew by N since it was noted.
std::string ExpectMoneyPlus(const Args& args) {
    double plus = 0;
    if (args.size() != 1 || !ScriptCommandSupport::Number(args[0], plus)) return "expected the money gained";
    const auto& player = PlayerLogic::Current();
    if (!player) return "no life";
    if (player->Money() != notedMoney + plus)
        return "the money is " + std::to_string(player->Money()) + ", noted " + std::to_string(notedMoney);
    return "";
}

// Sets the battle's result for the next end: the player's cards shown at N each (a won level battle
// without waiting on the draws of the opponent's cards).
std::string SetCardBattleOwnPower(const Args& args) {
    int power = 0;
    if (args.size() != 1 || !WholeNumber(args[0], power)) return "expected the power";
    for (const auto& card : GeneralInfoLogic::Instance()->Cards())
        if (card) card->SetPowerValue(static_cast<float>(power));
    return "";
}

// Body cards at the front of the collection (a new account may hold only a friend's spell), made as a
// pack makes them.
std::string GiveBodyCards(const Args& args) {
    int count = 0;
    if (args.size() != 1 || !WholeNumber(args[0], count) || count < 1) return "expected the number of cards";
    auto account = GeneralInfoLogic::Instance();
    auto& cards = account->Cards();
    for (int i = 0; i < count; ++i) {
        auto data = ConfigDataMgr::CreateRandCard(Config::CardPackType::Default, CardType::TiXiu, true,
                                                  CardLevel::Fan);
        if (!data) return "the card tables made no card";
        auto card = std::make_shared<CardLogic>();
        card->Init(*data, false);
        cards.insert(cards.begin(), card);
    }
    if (account->CardSlotCount() < static_cast<int>(cards.size()))
        account->SetCardSlotCount(static_cast<int>(cards.size()));
    account->Save();
    return "";
}

// The card-battle window opens now, as its count-down running out opens it.
std::string OpenCardBattleWindow(const Args&) {
    const auto& player = PlayerLogic::Current();
    if (!player) return "no life";
    player->SetBFLastTime(0);
    player->SetBFCD(0);
    return player->BFLastTime() > 0 ? "" : "the window did not open";
}

// The card-battle window stays shut for this life (a journey about something else passes many years, and
// the window's event would take it to the social window).
std::string HoldCardBattleWindow(const Args&) {
    const auto& player = PlayerLogic::Current();
    if (!player) return "no life";
    player->SetBFCD(1e9f);
    return "";
}

bool LevelOf(const std::string& word, Config::BFLevelType& out) {
    for (auto level : {Config::BFLevelType::Primary, Config::BFLevelType::Middle, Config::BFLevelType::High})
        if (word == Config::EnumValues::NameOf(level)) {
            out = level;
            return true;
        }
    return false;
}

// The window's streak of a level; with the battle field open on that level, its lit markers too.
std::string ExpectBattleFieldStreak(const Args& args) {
    int streak = 0;
    Config::BFLevelType level{};
    if (args.size() != 2 || !LevelOf(args[0], level) || !WholeNumber(args[1], streak))
        return "expected a level and the streak";
    const auto& player = PlayerLogic::Current();
    if (!player) return "no life";
    const int held = player->SessionSuccessiveCountDic()[level];
    if (held != streak) return "the streak is " + std::to_string(held);
    CardBattleField* field = CoreHotFix::UI ? CoreHotFix::UI->Get<CardBattleField>() : nullptr;
    if (field && CardBattleFieldState::IsInCardBattleField &&
        CardBattleFieldState::ChoosedBFLevelType == level &&
        field->LitMarkers() != BattleFieldRules::LitRewards(streak))
        return "the detail page lights " + std::to_string(field->LitMarkers());
    return "";
}

// How many rewards on show of a level were taken.
std::string ExpectBattleFieldClaimed(const Args& args) {
    int claimed = 0;
    Config::BFLevelType level{};
    if (args.size() != 2 || !LevelOf(args[0], level) || !WholeNumber(args[1], claimed))
        return "expected a level and the rewards taken";
    const auto& player = PlayerLogic::Current();
    if (!player) return "no life";
    int taken = 0;
    for (const auto& reward : player->CurBFRewardDic()[level])
        if (reward && reward->HasGetReward()) ++taken;
    if (taken != claimed) return std::to_string(taken) + " rewards taken";
    return "";
}

}  // namespace

void CardBattleScriptCommands::Install() {
    engine::ScriptRunner::AddCommand("tap-card-battle", TapCardBattle);
    engine::ScriptRunner::AddCommand("expect-card-battle-over", ExpectCardBattleOver);
    engine::ScriptRunner::AddCommand("expect-card-battle-fresh", ExpectCardBattleFresh);
    engine::ScriptRunner::AddCommand("note-card-battle", NoteCardBattle);
    engine::ScriptRunner::AddCommand("note-money", NoteMoney);
    engine::ScriptRunner::AddCommand("expect-money-plus", ExpectMoneyPlus);
    engine::ScriptRunner::AddCommand("set-card-power", SetCardBattleOwnPower);
    engine::ScriptRunner::AddCommand("give-body-cards", GiveBodyCards);
    engine::ScriptRunner::AddCommand("open-card-battle-window", OpenCardBattleWindow);
    engine::ScriptRunner::AddCommand("hold-card-battle-window", HoldCardBattleWindow);
    engine::ScriptRunner::AddCommand("expect-battle-field-streak", ExpectBattleFieldStreak);
    engine::ScriptRunner::AddCommand("expect-battle-field-claimed", ExpectBattleFieldClaimed);
}

}  // namespace Halvoran

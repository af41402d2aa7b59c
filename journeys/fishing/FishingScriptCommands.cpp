#include "journeys/fishing/FishingScriptCommands.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/FishConfig.h"
#include "config/tables/RoamEventData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/InputQueue.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/core/time/NetworkTime.h"
#include "framework/ui/UIComponent.h"
#include "game/ads/SpeedUpPanel.h"
#include "game/common/GameText.h"
#include "game/core/GameMgr.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/fishing/DancePanel.h"
#include "game/fishing/FishLogic.h"
#include "game/fishing/FishShop.h"
#include "game/fishing/FishingPanel.h"
#include "game/fishing/LakePearl.h"
#include "game/fishing/LakePearlLogic.h"
#include "game/items/ItemManual.h"
#include "game/items/ManualType.h"
#include "game/mainui/NormalTip.h"
#include "game/mainui/TipPanel.h"
#include "game/player/PlayerLogic.h"
#include "game/roam/RoamPanel.h"
#include "journeys/ScriptCommandSupport.h"

namespace Halvoran {
namespace {

using Args = std::vector<std::string>;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using ScriptCommandSupport::Shown;
using ScriptCommandSupport::TextOf;
using ScriptCommandSupport::WholeNumber;

template <typename T>
T* Open() {
    return CoreHotFix::UI ? CoreHotFix::UI->Get<T>() : nullptr;
}

void Tap(engine::Component* target) {
    auto* rect = engine::RectTransform::Of(target->gameObject());
    const engine::Vector2 p = engine::RectTransformUtility::ScreenCenter(rect);
    engine::InputQueue::PushPointerDown(p);
    engine::InputQueue::PushPointerUp(p);
}

// The open roaming map shows the event of that id, as a building's visit does.
std::string FishingRoamEvent(const Args& args) {
    int id = 0;
    if (args.size() != 1 || !WholeNumber(args[0], id)) return "expected a roam event id";
    RoamPanel* map = Open<RoamPanel>();
    if (!map) return "the roaming map is not open";
    auto event = ConfigDataMgr::GetRoamEventById(id, false);
    if (!event) return "no roam event " + args[0];
    map->ShowRoamChoosePanel(event);
    return "";
}

// Plays the tension game as a player does: a tap on the pull button whenever the strain has sunk to the
// bottom of the moving area. Passes once the fishing is over.
std::string FishingReel(const Args&) {
    FishingPanel* form = Open<FishingPanel>();
    if (!form) return "the fishing form is not open";
    if (!form->IsInFishing()) return "";
    if (!form->CanPull()) return "the fish is not hooked yet";
    // One tap at a time: the next waits until the last has counted.
    static int lastTapAt = -1;
    if (form->ClickCount() < lastTapAt) lastTapAt = -1;
    const float low = std::min(form->PerfectCenter() - 7, 72.0f);
    if (form->ClickCount() != lastTapAt && form->CurLineDura() <= low && Shown(form->m_PullButton)) {
        lastTapAt = form->ClickCount();
        Tap(form->m_PullButton);
    }
    return "reeling: strain " + std::to_string(form->CurLineDura()) + ", power " +
           std::to_string(form->CurFishPower());
}

// idle | hooked | tension | ended: where the fishing stands; with BAIT, also the casts left.
std::string ExpectFishing(const Args& args) {
    FishingPanel* form = Open<FishingPanel>();
    if (args.empty() || args.size() > 2) return "expected idle, hooked or tension, and the bait left";
    if (args[0] == "closed") return form ? "the fishing form is open" : "";
    if (!form) return "the fishing form is not open";
    const std::string state = form->CanPull()       ? "tension"
                              : form->IsFishing()   ? "hooked"
                              : form->IsInFishing() ? "casting"
                                                    : "idle";
    if (state != args[0]) return "the fishing is " + state;
    int bait = 0;
    if (args.size() == 2) {
        if (!WholeNumber(args[1], bait)) return "expected a bait count";
        if (form->CurBaitCount() != bait) return "the bait left is " + std::to_string(form->CurBaitCount());
        const std::string shown = TextOf(form->m_BaitInfoText);
        if (shown.find(std::to_string(bait)) == std::string::npos) return "the bait text reads " + shown;
    }
    return "";
}

// The player keeps COUNT fish; with a form, its list shows as many (lake-pearl slots, swimmers; shop slots).
std::string ExpectFish(const Args& args) {
    int n = 0;
    if (args.empty() || args.size() > 2 || !WholeNumber(args[0], n))
        return "expected a fish count and a form";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "no life";
    if (static_cast<int>(player->Fishes().size()) != n)
        return "the player keeps " + std::to_string(player->Fishes().size()) + " fish";
    if (args.size() == 1) return "";
    if (args[1] == "pearl") {
        LakePearl* form = Open<LakePearl>();
        if (!form) return "the lake pearl is not open";
        if (form->IsBuilding()) return "the lake pearl is still building";
        if (static_cast<int>(form->FishSlots().size()) != n)
            return "the lake pearl lists " + std::to_string(form->FishSlots().size());
        if (static_cast<int>(form->Swimmers().size()) != n)
            return "the lake pearl swims " + std::to_string(form->Swimmers().size());
        for (std::size_t i = 0; i < form->FishSlots().size(); ++i)
            if (form->FishSlots()[i]->Logic() != player->Fishes()[i])
                return "slot " + std::to_string(i) + " shows another fish";
        return "";
    }
    if (args[1] == "shop") {
        FishShop* form = Open<FishShop>();
        if (!form) return "the fish shop is not open";
        if (form->IsBuilding()) return "the fish shop is still building";
        if (static_cast<int>(form->FishSlots().size()) != n)
            return "the fish shop lists " + std::to_string(form->FishSlots().size());
        return "";
    }
    return "expected pearl or shop";
}

// The fish coins, pole, line and lake-pearl levels.
std::string ExpectFishTools(const Args& args) {
    int coin = 0, pole = 0, line = 0, pearl = 0;
    if (args.size() != 4 || !WholeNumber(args[0], coin) || !WholeNumber(args[1], pole) ||
        !WholeNumber(args[2], line) || !WholeNumber(args[3], pearl))
        return "expected fish coins, pole, line and lake-pearl levels";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "no life";
    const int pearlLv = player->LakePearl() ? player->LakePearl()->Lv() : -1;
    if (static_cast<int>(std::lround(player->FishCoin())) != coin || player->PoleLv() != pole ||
        player->LineLv() != line || pearlLv != pearl)
        return "coins " + std::to_string(player->FishCoin()) + ", pole " + std::to_string(player->PoleLv()) +
               ", line " + std::to_string(player->LineLv()) + ", pearl " + std::to_string(pearlLv);
    return "";
}

// Gives the player fish coins (the sale of the first fish pays what today's price says).
std::string SetFishCoin(const Args& args) {
    int coin = 0;
    if (args.size() != 1 || !WholeNumber(args[0], coin) || coin < 0) return "expected fish coins";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "no life";
    player->SetFishCoin(static_cast<float>(coin));
    return "";
}

// The handbook open on its fish page: one slot per fish kind, lit exactly for the kinds the account caught.
std::string ExpectFishManual(const Args&) {
    ItemManual* form = Open<ItemManual>();
    if (!form) return "the handbook is not open";
    if (form->CurType() != ManualType::Fish) return "the handbook is not on its fish page";
    auto table = ConfigDataMgr::GetFishConfig();
    if (!table || form->Slots().size() != table->BaseItemList.size())
        return "the fish page has " + std::to_string(form->Slots().size()) + " slots";
    const auto& got = GeneralInfoLogic::Instance()->GotFishes();
    int lit = 0;
    for (ManualSlot* slot : form->Slots()) {
        const bool caught = std::find(got.begin(), got.end(), slot->Id()) != got.end();
        if (slot->HasGot() != caught) return "slot of fish " + std::to_string(slot->Id()) + " is lit wrongly";
        lit += caught ? 1 : 0;
    }
    if (lit == 0) return "no caught fish is lit";
    return "";
}

double chosenTotal = 0;

// The shop's choice holds N fish and its total text shows their price; the total is kept for the sale.
std::string ExpectFishChoice(const Args& args) {
    int n = 0;
    if (args.size() != 1 || !WholeNumber(args[0], n)) return "expected a count";
    FishShop* form = Open<FishShop>();
    if (!form) return "the fish shop is not open";
    if (static_cast<int>(form->ChosenFishes().size()) != n)
        return "the choice holds " + std::to_string(form->ChosenFishes().size());
    chosenTotal = form->GetTotalPrice();
    const std::string shown = TextOf(form->m_TotalPriceText);
    if (shown.find(std::to_string(static_cast<int>(chosenTotal))) == std::string::npos)
        return "the total reads " + shown + " for " + std::to_string(chosenTotal);
    return "";
}

// After the sale: the choice is empty and the fish coins are what the choice's total said.
std::string ExpectFishSold(const Args&) {
    FishShop* form = Open<FishShop>();
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!form || !player) return "the fish shop is not open";
    if (!form->ChosenFishes().empty()) return "the choice is not cleared";
    if (std::fabs(player->FishCoin() - chosenTotal) > 0.01)
        return "the fish coins are " + std::to_string(player->FishCoin()) + ", the total was " +
               std::to_string(chosenTotal);
    return "";
}

// Keeps one fish of a random kind, as a catch does (the test panel's shortcut).
std::string AddRandFish(const Args&) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || !GameMgr::Instance()) return "no life";
    const std::size_t before = player->Fishes().size();
    GameMgr::Instance()->AddRandFish();
    return player->Fishes().size() == before + 1 ? "" : "no fish was kept";
}

// Presses the button of the next arrow while a round takes presses; passes when the round is over.
std::string DanceTap(const Args&) {
    DancePanel* form = Open<DancePanel>();
    if (!form) return "the dance is not open";
    if (!form->IsDance()) return "";
    const auto& arrows = form->DanceInfos();
    const std::size_t next = static_cast<std::size_t>(form->ClickTimes());
    if (next >= arrows.size()) return "the row is done";
    for (DanceClickUI* button : form->DanceClickUis())
        if (button->Type() == arrows[next]->Type() && Shown(button)) {
            Tap(button);
            break;
        }
    return "pressing arrow " + std::to_string(next);
}

// Passes while a round takes presses, with ROUND shown.
std::string ExpectDanceRound(const Args& args) {
    int round = 0;
    if (args.size() != 1 || !WholeNumber(args[0], round)) return "expected a round";
    DancePanel* form = Open<DancePanel>();
    if (!form) return "the dance is not open";
    if (form->DanceRound() != round) return "the round is " + std::to_string(form->DanceRound());
    if (!form->IsDance()) return "the round takes no presses";
    if (TextOf(form->m_RoundText).find(std::to_string(round)) == std::string::npos)
        return "the round text reads " + TextOf(form->m_RoundText);
    return "";
}

// The dance has closed after its four rounds, game time runs again, and the last round's draw was granted.

// Whether the time server answered: "on" or "off" (headless, no server is asked, so it starts off).
std::string SetNetwork(const Args& args) {
    if (args.size() != 1 || (args[0] != "on" && args[0] != "off")) return "expected on or off";
    NetworkTime::GetInstance()->SetHasInternet(args[0] == "on");
    return "";
}

// "" when a shown toast passes `wanted`, else what the toasts say.
std::string ToastShown(const std::function<bool(const std::string&)>& wanted) {
    TipPanel* tips = Open<TipPanel>();
    engine::GameObject* root = tips ? tips->EngineObject() : nullptr;
    if (!root) return "there is no toast form";
    std::string seen;
    for (engine::GameObject* child : root->Children()) {
        const auto* tip = child && child->activeInHierarchy() ? child->GetComponent<NormalTip>() : nullptr;
        if (!tip || tip->type != TipType::Normal) continue;
        if (wanted(tip->info)) return "";
        seen += " \"" + tip->info + "\"";
    }
    return seen.empty() ? "no toast shows" : "the toasts shown are" + seen;
}

// The dance has closed and its pay is told: the rush job's done toast, listing what it gave.
std::string ExpectDancePaid(const Args&) {
    if (!CoreHotFix::UI) return "no UI";
    if (CoreHotFix::UI->Get<DancePanel>()) return "the dance is still open";
    const std::string done = GameText::GS("[PlayerLogic.Bag.e334377c59b2417234defa9242674ad8]");
    return ToastShown(
        [&](const std::string& text) { return text.size() > done.size() && text.rfind(done, 0) == 0; });
}

// A toast of the offer banner shows: "failed" (the video did not play) or "offline".
std::string ExpectBannerToast(const Args& args) {
    if (args.size() != 1 || (args[0] != "failed" && args[0] != "offline"))
        return "expected failed or offline";
    const std::string want =
        GameText::GS(args[0] == "failed" ? SpeedUpPanel::kFailedKey : SpeedUpPanel::kNoNetworkKey);
    return ToastShown([&](const std::string& text) { return text == want; });
}

}  // namespace

void FishingScriptCommands::Install() {
    engine::ScriptRunner::AddCommand("fishing-roam-event", FishingRoamEvent);
    engine::ScriptRunner::AddCommand("fishing-reel", FishingReel);
    engine::ScriptRunner::AddCommand("expect-fishing", ExpectFishing);
    engine::ScriptRunner::AddCommand("expect-fish", ExpectFish);
    engine::ScriptRunner::AddCommand("expect-fish-tools", ExpectFishTools);
    engine::ScriptRunner::AddCommand("set-fish-coin", SetFishCoin);
    engine::ScriptRunner::AddCommand("add-rand-fish", AddRandFish);
    engine::ScriptRunner::AddCommand("expect-fish-manual", ExpectFishManual);
    engine::ScriptRunner::AddCommand("expect-fish-choice", ExpectFishChoice);
    engine::ScriptRunner::AddCommand("expect-fish-sold", ExpectFishSold);
    engine::ScriptRunner::AddCommand("dance-tap", DanceTap);
    engine::ScriptRunner::AddCommand("expect-dance-round", ExpectDanceRound);
    engine::ScriptRunner::AddCommand("expect-dance-paid", ExpectDancePaid);
    engine::ScriptRunner::AddCommand("set-network", SetNetwork);
    engine::ScriptRunner::AddCommand("expect-banner-toast", ExpectBannerToast);
}

}  // namespace Halvoran

/*
 * Checks the auction of the open shop, and what it leaves in the player's bag, for scripted
 * journeys. Each handler takes the script's arguments and answers with an empty text when all is
 * as asked, or with a sentence saying what differs. The shop and the player are looked up afresh
 * on each call; the one thing kept between calls is the noted bid. That note has to be taken while
 * the auction runs and the player leads, and the check of the win reads it once the auction is
 * over. Install binds the handlers to their command names.
 */
#include "journeys/shop/AuctionScriptCommands.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/items/ItemLogic.h"
#include "game/mainui/TipPanel.h"
#include "game/player/PlayerLogic.h"
#include "game/shop/AuctionLogic.h"
#include "game/shop/AuctionPanel.h"
#include "game/shop/ShopPanel.h"
#include "journeys/ScriptCommandSupport.h"

namespace Halvoran::AuctionScriptCommands {
namespace {

using Args = std::vector<std::string>;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using ScriptCommandSupport::Count;
using ScriptCommandSupport::Number;
using ScriptCommandSupport::Shown;
using ScriptCommandSupport::TextOf;

// Null stands for both a missing UI and a shop that is not there, so callers test the result
// before they touch a panel.
ShopPanel* Shop() {
    return CoreHotFix::UI ? CoreHotFix::UI->Get<ShopPanel>() : nullptr;
}

// The player's state just before a win. Type and id together pick out the item in the bag; the
// name serves the failure message.
struct NotedBid {
    double money = 0;
    double bid = 0;
    std::string name;
    Config::ItemType type{};
    int id = 0;
};

// One note lives for the whole run, made on first use, and a later note overwrites it.
NotedBid& Note() {
    static NotedBid note;
    return note;
}

// Counts over every item type in the bag and passes over empty slots.
int FreshCount(PlayerLogic& player) {
    int n = 0;
    for (const auto& [type, items] : player.GotItems())
        for (const auto& item : items)
            if (item && item->IsNewGetFromAuction()) ++n;
    return n;
}

std::string ExpectItems(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    ShopPanel* shop = Shop();
    if (!shop || !shop->m_AuctionPanel) return "the shop is not open";
    // Asked before the list is read, so that a roll still due is reported as such and not as a
    // wrong list.
    if (shop->NeedRefreshItem()) return "the auction's items are not rolled";
    const auto& items = shop->m_AuctionPanel->Logic().Items();
    if (items.empty()) return "the auction has no items";
    const auto& lines = shop->AuctionItemInfos();
    // Equal sizes are settled first, because the loop below indexes both lists with the same i.
    if (lines.size() != items.size())
        return "the inspect panel lists " + std::to_string(lines.size()) + " of " +
               std::to_string(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The panel counts from 1: the item at index 1 named "Sword" must read "2.Sword".
        const std::string want = std::to_string(i + 1) + "." + items[i]->Name();
        if (!lines[i] || TextOf(lines[i]) != want)
            return "line " + std::to_string(i + 1) + " reads \"" + TextOf(lines[i]) + "\", not \"" + want +
                   "\"";
    }
    return "";
}

std::string ExpectItem(const Args& args) {
    long n = 0;
    if (args.size() != 1 || !Count(args[0], n)) return "expected an item number";
    ShopPanel* shop = Shop();
    if (!shop || !shop->m_AuctionPanel) return "the shop is not open";
    if (!shop->IsAuction()) return "no auction runs";
    // The logic counts items from 0 and the script from 1, so index 2 answers to
    // "expect-auction-item 3".
    const int at = shop->m_AuctionPanel->Logic().CurAuctionNum() + 1;
    return at == n ? "" : "the auction calls item " + std::to_string(at);
}

std::string QuietRivals(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    ShopPanel* shop = Shop();
    if (!shop || !shop->m_AuctionPanel || !shop->IsAuction()) return "no auction runs";
    // This changes the running auction instead of checking it, hence the demand above that one
    // runs.
    shop->m_AuctionPanel->Logic().SetNpcReservationValue(0);
    return "";
}

std::string NoteAuction(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    ShopPanel* shop = Shop();
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    if (!shop || !shop->m_AuctionPanel || !shop->IsAuction()) return "no auction runs";
    const AuctionLogic& auction = shop->m_AuctionPanel->Logic();
    std::shared_ptr<AuctionItemLogic> item = auction.Current();
    if (!item) return "no item is called";
    // Without the lead the player's cost would not be the winning bid that the later check
    // compares with.
    if (auction.CurAuction() != AuctionRole::Player) return "the player does not hold the highest bid";
    Note() = {player->Money(), auction.PlayerCost(), item->Name(), item->Type(), item->Id()};
    return "";
}

std::string ExpectWon(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // A closed shop passes here too; only an open one with a running auction fails.
    if (ShopPanel* shop = Shop(); shop && shop->IsAuction()) return "the auction still runs";
    const NotedBid& note = Note();
    // Type, id and the fresh mark must all agree, so a like item the player already had without
    // the mark does not count.
    bool found = false;
    for (const auto& [type, items] : player->GotItems())
        for (const auto& item : items)
            if (item && type == note.type && item->Id() == note.id && item->IsNewGetFromAuction())
                found = true;
    if (!found) return note.name + " is not in the bag marked fresh from the auction";
    const double paid = note.money - player->Money();
    // One unit of difference is allowed. With 2000 noted and a bid of 500, having 1501 left (499
    // paid) passes and 1498 left (502 paid) fails.
    if (std::abs(paid - note.bid) > 1)
        return "paid " + std::to_string(paid) + " where the winning bid was " + std::to_string(note.bid);
    return "";
}

std::string ExpectNew(const Args& args) {
    long n = 0;
    if (args.size() != 1 || !Count(args[0], n)) return "expected a count";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    const int fresh = FreshCount(*player);
    return fresh == n ? "" : std::to_string(fresh) + " items are marked fresh from the auction";
}

std::string ExpectCd(const Args& args) {
    double years = 0;
    if (args.size() != 1 || !Number(args[0], years)) return "expected years";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // Asking for 10 years accepts anything from 9.5 to 10.5.
    if (std::abs(player->AuctionCD() - years) > 0.5)
        return "the cool-down is " + std::to_string(player->AuctionCD());
    return "";
}

std::string ExpectRefused(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    ShopPanel* shop = Shop();
    if (shop && shop->IsAuction()) return "an auction runs";
    // The auction's own refusal text serves twice: empty means a start would not be refused,
    // otherwise a toast must match it word for word.
    const std::string want = AuctionLogic::StartRefusal(*player);
    if (want.empty()) return "no cool-down runs";
    TipPanel* tips = CoreHotFix::UI ? CoreHotFix::UI->Get<TipPanel>() : nullptr;
    engine::GameObject* root = tips ? tips->EngineObject() : nullptr;
    if (!root) return "there is no toast form";
    std::string seen;
    for (int i = 0; i < root->childCount(); ++i) {
        engine::GameObject* toast = root->GetChild(i);
        engine::GameObject* tip = toast ? toast->Find("Tip") : nullptr;
        auto* text = tip ? tip->GetComponent<engine::Text>() : nullptr;
        // Children without a "Tip" text and toasts no longer active are passed over, so an old
        // hidden toast cannot satisfy the check.
        if (!text || !toast->activeInHierarchy()) continue;
        if (text->text() == want) return "";
        // Other visible toasts are gathered for the failure message.
        seen += " \"" + text->text() + "\"";
    }
    return "no toast reads \"" + want + "\"; shown:" + seen;
}

}  // namespace

// The handlers above are local to this source, so scripts reach them only through these names.
void Install() {
    engine::ScriptRunner::AddCommand("expect-auction-items", ExpectItems);
    engine::ScriptRunner::AddCommand("expect-auction-item", ExpectItem);
    engine::ScriptRunner::AddCommand("auction-quiet-rivals", QuietRivals);
    engine::ScriptRunner::AddCommand("note-auction", NoteAuction);
    engine::ScriptRunner::AddCommand("expect-auction-won", ExpectWon);
    engine::ScriptRunner::AddCommand("expect-auction-new", ExpectNew);
    engine::ScriptRunner::AddCommand("expect-auction-cd", ExpectCd);
    engine::ScriptRunner::AddCommand("expect-auction-refused", ExpectRefused);
}

}  // namespace Halvoran::AuctionScriptCommands

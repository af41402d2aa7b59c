/*
 * Drives and checks the shop, the special-roles form, the player's sales and trades with partners
 * for scripted journeys. A handler compares what the open form shows with the model behind it and
 * answers with an empty text, or with a sentence naming the first difference. Purchases, sales and
 * trades are checked in pairs: a note command stores the state in a static record, the journey
 * acts, and an expect command compares the new state with that record. The records hold shared
 * pointers, so entries and items can be recognised by identity after they have left the shop or
 * the bag. Install ties the handlers to their command names.
 */
#include "journeys/shop/ShopScriptCommands.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/tables/PayingRoleData.h"
#include "config/tables/ShopEnums.h"
#include "engine/core/GameObject.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/character/NpcLogic.h"
#include "game/character/PartnerLogic.h"
#include "game/common/GameText.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/events/Event.h"
#include "game/items/ItemLogic.h"
#include "game/mainui/TipPanel.h"
#include "game/player/PlayerLogic.h"
#include "game/shop/PayingRolePanel.h"
#include "game/shop/ShopItemLogic.h"
#include "game/shop/ShopPanel.h"
#include "game/shop/TransactionPanel.h"
#include "journeys/ScriptCommandSupport.h"

namespace Halvoran::ShopScriptCommands {
namespace {

using Args = std::vector<std::string>;
using Config::ItemType;
using Config::ShopType;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using ScriptCommandSupport::Count;
using ScriptCommandSupport::Shown;
using ScriptCommandSupport::TextOf;
using Entries = std::vector<std::shared_ptr<ShopItemLogic>>;

// Null when there is no UI or the form is not found; each caller turns that into its own message.
template <typename T>
T* OpenForm() {
    return CoreHotFix::UI ? CoreHotFix::UI->Get<T>() : nullptr;
}

// Every shop type but Sect uses the normal list. The result refers to the panel's own list, so a
// caller that wants to compare later has to copy it.
Entries& ListOf(ShopPanel& shop) {
    return shop.CurShopType() == ShopType::Sect ? shop.SectShopItems() : shop.NormalShopItems();
}

// The shop as it was before a purchase or a new roll. Holding the entries keeps them alive, so a
// new entry can't turn up at an old one's address and be taken for it.
struct Noted {
    Entries entries;
    // The first box among the entries, or null when the shop offered none.
    std::shared_ptr<ShopItemLogic> box;
    // Tells the later check which of the two currencies the purchase should have cost.
    ShopType shop = ShopType::Normal;
    double money = 0;
    double contribution = 0;
};
// A single record for the whole run; each note-shop replaces the one before.
Noted& Note() {
    static Noted noted;
    return noted;
}

// Compares three layers in turn: the page's entries, the shop's full list narrowed to the same
// type, and the cells that draw them.
std::string ExpectPage(const Args& args) {
    long n = 0;
    // The type is parsed only when there are two arguments, so a parsed type also guarantees that
    // args[1] exists on the next line.
    auto type = args.size() == 2 ? EnumNamesOf(ItemType{}).Parse(args[0]) : std::nullopt;
    if (!type || !Count(args[1], n)) return "expected an item type and a count";
    ShopPanel* shop = OpenForm<ShopPanel>();
    if (!shop) return "the shop is not open";
    if (shop->CurType() != static_cast<ItemType>(*type)) return "the shop shows another page";
    if (static_cast<long>(shop->Shown().size()) != n)
        return "the page shows " + std::to_string(shop->Shown().size()) + " entries";
    // Counted from the full list and not from the page, so an entry that the page leaves out is
    // noticed.
    long entries = 0;
    for (const auto& e : ListOf(*shop))
        if (e->Type() == static_cast<ItemType>(*type)) ++entries;
    if (entries != n) return "the shop's list holds " + std::to_string(entries) + " entries of the page";
    // There may be more cells than entries, but not fewer; this also keeps Shown and Cells in step
    // for the loop below.
    if (shop->Cells().size() < shop->Shown().size()) return "not every entry has its cell yet";
    for (std::size_t i = 0; i < shop->Cells().size(); ++i) {
        ShopItemUI* cell = shop->Cells()[i];
        // With 3 entries and 5 cells, cells 0 to 2 must be visible and cells 3 and 4 hidden.
        // Hidden ones are not looked at further.
        const bool used = i < shop->Shown().size();
        if (Shown(cell) != used) return "cell " + std::to_string(i) + (used ? " is hidden" : " is shown");
        if (!used) continue;
        // The entry is settled before the texts, so that title and price are judged against the
        // right goods.
        if (cell->Entry() != shop->Shown()[i]) return "cell " + std::to_string(i) + " shows another entry";
        if (!cell->Entry()->CurLogic())
            return "cell " + std::to_string(i) + " holds an entry without an item";
        if (TextOf(cell->m_TitleText) != cell->Entry()->GetTitle())
            return "cell " + std::to_string(i) + " shows the title " + TextOf(cell->m_TitleText);
        // The expected text comes from the cell's own formatter, so this tells whether the cell is
        // up to date, not whether the format is right.
        if (TextOf(cell->m_CostText) != ShopItemUI::CostText(*cell->Entry()))
            return "cell " + std::to_string(i) + " shows the price " + TextOf(cell->m_CostText);
    }
    return "";
}

std::string ExpectGrade(const Args& args) {
    auto grade = args.size() == 1 ? EnumNamesOf(Config::ShopItemQuality{}).Parse(args[0]) : std::nullopt;
    if (!grade) return "expected a grade";
    ShopPanel* shop = OpenForm<ShopPanel>();
    if (!shop) return "the shop is not open";
    // An empty list would pass the loop below without a single entry being checked, so it is
    // refused.
    if (ListOf(*shop).empty()) return "the shop has no goods";
    // Goes through the whole list of the current shop, other pages included, and names the first
    // grade that differs.
    for (const auto& e : ListOf(*shop))
        if (e->Quality() != static_cast<Config::ShopItemQuality>(*grade))
            return std::string("an entry is of the grade ") +
                   std::string(EnumNamesOf(Config::ShopItemQuality{}).NameOf(static_cast<int>(e->Quality())));
    return "";
}

// Has to run before the purchase or the roll it is meant for, with the same shop showing, since
// the list is chosen by the current shop type.
std::string NoteShop(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    ShopPanel* shop = OpenForm<ShopPanel>();
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!shop || !player) return "the shop is not open";
    Noted& note = Note();
    // A copy of the list: the panel may change its own afterwards without touching the note.
    note.entries = ListOf(*shop);
    note.box = nullptr;
    // Cleared by the line above and set to the first box found, so a box from an earlier note
    // can't linger. Having none is no failure here; expect-shop-bought reports it.
    for (const auto& e : note.entries)
        if (e->Type() == ItemType::Box) {
            note.box = e;
            break;
        }
    note.shop = shop->CurShopType();
    note.money = player->Money();
    note.contribution = player->SectContribution();
    return "";
}

// Checks a purchase from three sides: the shop lost the box and nothing else, the right currency
// fell by its price, and the bag holds it.
std::string ExpectBought(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    ShopPanel* shop = OpenForm<ShopPanel>();
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!shop || !player) return "the shop is not open";
    const Noted& note = Note();
    if (!note.box) return "no box was noted";
    Entries rest = note.entries;
    // The box was picked out of these same entries when they were noted, so the search finds it
    // and the erase has a valid position.
    rest.erase(std::find(rest.begin(), rest.end(), note.box));
    // Compares entry by entry and in order: a noted list of A, box, B must now be A, B. A
    // reordered or newly rolled list fails.
    if (ListOf(*shop) != rest) return "the shop's list is not the noted one without the box";
    const bool sect = note.shop == ShopType::Sect;
    // In the sect shop the price is taken from the contribution, elsewhere from the money; "other"
    // is the currency that must stay as it was.
    const double paid = sect ? note.contribution - player->SectContribution() : note.money - player->Money();
    const double other = sect ? note.money - player->Money() : note.contribution - player->SectContribution();
    // The margin only absorbs rounding of doubles. For a box of 120, going from 500 to 380 passes,
    // while 381 fails.
    if (std::fabs(paid - note.box->GetCost()) > 1e-6)
        return "paid " + std::to_string(paid) + " for a box of " + std::to_string(note.box->GetCost());
    if (std::fabs(other) > 1e-6) return "the other currency changed too";
    bool inBag = false;
    // Either the very item that was on offer or a box with the same id will do.
    for (auto& [type, items] : player->GotItems())
        for (const auto& item : items)
            if (item && (item == note.box->CurLogic() ||
                         (item->Type() == ItemType::Box && item->Id() == note.box->CurLogic()->Id())))
                inBag = true;
    return inBag ? "" : "the box is not in the bag";
}

// Needs a note-shop taken before the roll, for the noted entries are what the new goods are held
// against.
std::string ExpectRolled(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    ShopPanel* shop = OpenForm<ShopPanel>();
    if (!shop) return "the shop is not open";
    if (ListOf(*shop).empty()) return "the shop has no goods";
    // Entries are compared by identity, so a new entry for the same kind of item counts as rolled
    // anew.
    for (const auto& e : ListOf(*shop))
        if (std::find(Note().entries.begin(), Note().entries.end(), e) != Note().entries.end())
            return "a noted entry is still offered";
    return "";
}

std::string ExpectPrices(const Args& args) {
    auto currency = args.size() == 1 ? EnumNamesOf(Config::ConsumableType{}).Parse(args[0]) : std::nullopt;
    if (!currency) return "expected Money or SectContribution";
    ShopPanel* shop = OpenForm<ShopPanel>();
    if (!shop) return "the shop is not open";
    // Only SectContribution asks for the sect shop; any other currency name that parses is taken
    // as the normal shop.
    const ShopType wanted =
        static_cast<Config::ConsumableType>(*currency) == Config::ConsumableType::SectContribution
            ? ShopType::Sect
            : ShopType::Normal;
    // Keeps an empty page from passing with no price checked.
    if (shop->Shown().empty()) return "the page is empty";
    for (const auto& e : shop->Shown())
        if (e->ShopType() != wanted) return "an entry is priced in another currency";
    // Stops at the shorter of the two lists, so an index is valid in both even when there are
    // fewer cells than entries.
    for (std::size_t i = 0; i < shop->Shown().size() && i < shop->Cells().size(); ++i)
        if (TextOf(shop->Cells()[i]->m_CostText) != ShopItemUI::CostText(*shop->Shown()[i]))
            return "cell " + std::to_string(i) + " shows " + TextOf(shop->Cells()[i]->m_CostText);
    return "";
}

std::string ExpectCreditLevel(const Args& args) {
    long n = 0;
    if (args.size() != 1 || !Count(args[0], n)) return "expected a level";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    return player->CreditLv() == n ? "" : "the credit level is " + std::to_string(player->CreditLv());
}

std::string ExpectBuyCount(const Args& args) {
    long n = 0;
    if (args.size() != 1 || !Count(args[0], n)) return "expected a count";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    return player->CurBuyCount() == n ? "" : "the player bought " + std::to_string(player->CurBuyCount());
}

// Holds the count against both the form's record of its cards and the objects under the list, then
// looks at each card.
std::string ExpectPayingRoles(const Args& args) {
    long n = 0;
    if (args.size() != 1 || !Count(args[0], n)) return "expected a count";
    PayingRolePanel* form = OpenForm<PayingRolePanel>();
    if (!form) return "the special-roles form is not open";
    // Until the form is built its number of cards says nothing, so a script can tell "not ready"
    // from "wrong count".
    if (!form->Built()) return "the cards are still being made";
    if (static_cast<long>(form->CreatedItems().size()) != n)
        return "the form holds " + std::to_string(form->CreatedItems().size()) + " cards";
    // Counting the real children as well shows an object left in the list that the form no longer
    // records.
    const std::size_t children = form->m_ListContent->gameObject()->Children().size();
    if (static_cast<long>(children) != n) return "the list holds " + std::to_string(children) + " objects";
    for (std::size_t i = 0; i < form->CreatedItems().size(); ++i) {
        PayingRoleItemUI* card = form->CreatedItems()[i];
        if (!card->Row()) return "card " + std::to_string(i) + " has no role";
        if (TextOf(card->m_NameText) != card->Row()->Name)
            return "card " + std::to_string(i) + " shows another name";
        // The divider is hidden on each third card: cards 0 and 1 show it, card 2 does not,
        // because (2 + 1) % 3 is 0. The check fails when visibility equals that condition.
        if (Shown(card->m_FGX) == ((i + 1) % 3 == 0))
            return "card " + std::to_string(i) + " shows its divider wrongly";
    }
    return "";
}

// Shared by the commands that take a card number. On null the reason is in "error", which the
// caller hands back as its answer. The form owns the card, so the pointer is for use at once and
// not for keeping.
PayingRoleItemUI* Card(const Args& args, std::string& error) {
    long i = 0;
    if (args.size() != 1 || !Count(args[0], i)) {
        error = "expected a card number";
        return nullptr;
    }
    PayingRolePanel* form = OpenForm<PayingRolePanel>();
    if (!form || !form->Built()) {
        error = "the special-roles form is not open and built";
        return nullptr;
    }
    // The number indexes the cards directly, counted from 0: with 6 cards the last is 5, and 6 is
    // refused.
    if (i >= static_cast<long>(form->CreatedItems().size())) {
        error = "there is no card " + args[0];
        return nullptr;
    }
    return form->CreatedItems()[static_cast<std::size_t>(i)];
}

std::string PayingRoleWatched(const Args& args) {
    std::string error;
    PayingRoleItemUI* card = Card(args, error);
    if (!card) return error;
    // Calls the card's own handler for a watched video, so the journey gets its effect without one
    // being played.
    card->OnVideoWatched();
    return "";
}

std::string ExpectPayingRoleUnlocked(const Args& args) {
    std::string error;
    PayingRoleItemUI* card = Card(args, error);
    if (!card) return error;
    // The record is asked first, then the button, which has to be visible but disabled: hiding it
    // is not accepted as a sign of the unlock.
    if (!card->IsUnlocked()) return "the account record does not hold the role";
    if (card->m_BuyButton->interactable()) return "the unlock button is still enabled";
    if (!Shown(card->m_BuyButton)) return "the unlock button is hidden";
    return "";
}

std::string ExpectShownEvent(const Args& args) {
    if (args.empty()) return "expected the GUIDs of the events";
    const auto& shown = NodeEditor::Event::ShownGraphs();
    // One match is enough, so a script can list every event that chance might pick and pass on
    // whichever came.
    for (const std::string& guid : args)
        if (shown.count(guid)) return "";
    return "none of the events was shown";
}

}  // namespace

// ------------------------------------------------------------------ sale and secret area

struct NotedSale {
    // Taken when the sale is noted, to be looked for in the toast; each name has its item at the
    // same index below.
    std::vector<std::string> names;
    // Shared ownership keeps a sold item usable here after the player has let go of it.
    std::vector<std::shared_ptr<ItemLogic>> items;
    double money = 0;
};
NotedSale& SaleNote() {
    static NotedSale noted;
    return noted;
}

// Looks for this very object under every item type. Another item with the same id does not count,
// which lets the sale and trade checks follow one single item.
bool InBag(PlayerLogic& player, const std::shared_ptr<ItemLogic>& item) {
    for (const auto& [type, items] : player.GotItems())
        if (std::find(items.begin(), items.end(), item) != items.end()) return true;
    return false;
}

// Empties the bag but for the samsara item, so that a journey knows which slots the sale panel shows.
std::string EmptyBag(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    player->ClearBag();
    return "";
}

// Remembers the money and the items on sale with an asked price a buyer pays.
std::string NoteSale(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    NotedSale& note = SaleNote();
    // Emptied first, since the loop only adds; items of an earlier note would otherwise be
    // expected to sell too.
    note = {};
    note.money = player->Money();
    // Items that would not sell at their price are left out, so expect-sold makes no demand about
    // them.
    for (const auto& [item, terms] : player->OnSaleItems())
        if (item && terms && terms->JudgeCanSale()) {
            note.names.push_back(item->Name());
            note.items.push_back(item);
        }
    // An empty note is reported here, because the later check would then have no item to look at.
    return note.items.empty() ? "nothing on sale sells at its asking price" : "";
}

// The noted items sold: off the shelf and out of the bag, the money risen, the sale's toast shown.
std::string ExpectSold(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    const NotedSale& note = SaleNote();
    // A sold item must be gone from both places: leaving the shelf by being taken back into the
    // bag is not a sale.
    for (const auto& item : note.items) {
        if (player->SaleParaOf(item)) return item->Name() + " is still on sale";
        if (InBag(*player, item)) return item->Name() + " is back in the bag";
    }
    // Any rise is enough; the amount is not compared with the asked prices.
    if (player->Money() <= note.money)
        return "the money did not rise: " + std::to_string(player->Money()) + " after " +
               std::to_string(note.money);
    TipPanel* tips = OpenForm<TipPanel>();
    engine::GameObject* root = tips ? tips->EngineObject() : nullptr;
    if (!root) return "there is no toast form";
    // The wording is fetched by its key from the game's texts, so the check doesn't carry a copy
    // of it.
    const std::string received = GameText::GS("[PlayerLogic.Shop.b26788680877e2dbc7bfe2763f315fd9]");
    std::string seen;
    for (int i = 0; i < root->childCount(); ++i) {
        engine::GameObject* toast = root->GetChild(i);
        engine::GameObject* tip = toast ? toast->Find("Tip") : nullptr;
        auto* text = tip ? tip->GetComponent<engine::Text>() : nullptr;
        // Toasts that are inactive or have no "Tip" text are passed over.
        if (!text || !toast->activeInHierarchy()) continue;
        const std::string& shown = text->text();
        // One single toast must hold the wording and every noted name. With two items noted, a
        // toast naming just one is added to the list of those seen and the search goes on.
        bool all = shown.find(received) != std::string::npos;
        for (const std::string& name : note.names) all = all && shown.find(name) != std::string::npos;
        if (all) return "";
        seen += " \"" + shown + "\"";
    }
    return "no toast tells of the sale; shown:" + seen;
}

// N items on sale; with LIST every one asks that price, keeps a reservation of 1 or more and, when the
// shop's sale panel is open, stands on its shelf with that price.
std::string ExpectOnSale(const Args& args) {
    long n = 0;
    double list = 0;
    // The tests run from left to right, so neither argument is read before its presence is known;
    // the price stays 0 and unused when it isn't given.
    if (args.empty() || args.size() > 2 || !Count(args[0], n) ||
        (args.size() == 2 && !ScriptCommandSupport::Number(args[1], list)))
        return "expected a count and, maybe, the asked price";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    const auto& onSale = player->OnSaleItems();
    if (static_cast<long>(onSale.size()) != n) return std::to_string(onSale.size()) + " items are on sale";
    for (const auto& [item, terms] : onSale) {
        if (!item || !terms) return "an entry on sale has no item or no terms";
        // An item is either on the shelf or in the bag; being in both would mean it was put up for
        // sale without being taken out.
        if (InBag(*player, item)) return item->Name() + " is on sale and in the bag";
        // The price is compared exactly, and only when the script gave one.
        if (args.size() == 2 && terms->ListPrice() != list)
            return item->Name() + " asks " + std::to_string(terms->ListPrice());
        // Asked of each item whether or not the script gave a price.
        if (terms->ReservationPrice() < 1) return item->Name() + " lost its reservation price";
    }
    ShopPanel* shop = OpenForm<ShopPanel>();
    // The shelf is checked only while its panel is visible; otherwise the player's data alone
    // decides.
    if (shop && shop->m_SalePanel && Shown(shop->m_SalePanel)) {
        const auto& shelf = shop->SaleItems();
        if (static_cast<long>(shelf.size()) != n)
            return "the shelf shows " + std::to_string(shelf.size()) + " rows";
        // Each row is looked up by its item, so the order of the rows doesn't matter. Its price
        // and name are compared with that item's terms, with or without a price from the script.
        for (const OnSaleItemUI* row : shelf) {
            auto terms = player->SaleParaOf(row->CurLogic());
            if (!terms) return "a shelf row shows an item not on sale";
            if (row->SaleValue() != terms->ListPrice()) return "a shelf row shows another price";
            if (TextOf(row->m_NameText) != row->CurLogic()->Name()) return "a shelf row shows another name";
        }
    }
    return "";
}

std::string ExpectLifeLeft(const Args& args) {
    double years = 0;
    if (args.size() != 1 || !ScriptCommandSupport::Number(args[0], years))
        return "expected the years of life";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // Compared without a margin: 80 asked against 79.9 left fails.
    return player->LifeTime() == years ? "" : "the life left is " + std::to_string(player->LifeTime());
}

// ------------------------------------------------------------------ trade

// Every relation of the player holds its favour at V and offers an item (its offer renewed until it has
// one), so that a journey's trade partner accepts by its favour.
std::string ReadyTraders(const Args& args) {
    double v = 0;
    if (args.size() != 1 || !ScriptCommandSupport::Number(args[0], v)) return "expected the favour";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    int ready = 0;
    for (auto& [type, list] : player->Relationships())
        for (const auto& character : list) {
            // Relations that are no partners, and dead ones, are passed over and do not count as
            // ready.
            auto partner = std::dynamic_pointer_cast<PartnerLogic>(character);
            if (!partner || partner->IsDead()) continue;
            partner->SetFavorability(static_cast<float>(v));
            // Tries at most 60 times, so a partner that never gets an item can't hang the journey.
            // One that already has an offer keeps it, as the loop is then not entered.
            for (int i = 0; i < 60 && !partner->TransactionItem(); ++i) {
                // The wait is set to 0 before each try, so that the refresh is not held back by
                // the time left from the last one.
                partner->SetTransactionItemRefreshCD(0);
                partner->RefreshTransactionItem(1);
            }
            if (partner->TransactionItem()) ++ready;
        }
    // One partner with an offer is enough; others may still have none.
    return ready ? "" : "no relation offers an item";
}

struct NotedTrade {
    // The partner and both items are held by shared pointers, so they can be compared after they
    // have changed hands.
    std::shared_ptr<NpcLogic> npc;
    std::shared_ptr<ItemLogic> theirs;
    std::shared_ptr<ItemLogic> mine;
};
NotedTrade& TradeNote() {
    static NotedTrade noted;
    return noted;
}

// Remembers the open trade: the partner, its offer and the item the player offers.
std::string NoteTrade(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    TransactionPanel* form = OpenForm<TransactionPanel>();
    if (!form || !form->CurNpc()) return "the trade form is not open with a partner";
    // Refused before anything is stored, so a stored trade has an item from the player.
    if (!form->PlayerItem()) return "the player offers nothing yet";
    // Stored before the last two tests, so the record is already replaced when one of them fails.
    TradeNote() = {form->CurNpc(), form->CurNpc()->TransactionItem(), form->PlayerItem()};
    if (TextOf(form->m_NameText) != form->CurNpc()->Name()) return "the form names another partner";
    return TradeNote().theirs ? "" : "the partner offers nothing";
}

// The noted items changed hands: the partner now offers the player's item (none for a fish) and the
// player holds the partner's.
std::string ExpectTraded(const Args& args) {
    // Builds on a note-trade that passed, for only then are the partner and both items known to be
    // set.
    if (!args.empty()) return "takes no arguments";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    const NotedTrade& note = TradeNote();
    if (!player || !note.npc) return "no trade was noted";
    // Both bag checks go by identity, so a second item of the same kind in the bag neither hides
    // nor fakes the exchange.
    if (InBag(*player, note.mine)) return "the player still holds " + note.mine->Name();
    if (!InBag(*player, note.theirs)) return "the player did not get " + note.theirs->Name();
    // After giving a fish the partner must offer nothing; after any other item it must offer
    // exactly that one.
    const bool fish = note.mine->Type() == ItemType::Fish;
    if (note.npc->TransactionItem() != (fish ? nullptr : note.mine))
        return "the partner offers something else";
    // The owner is stored on the item itself, apart from the bag it lies in, so it is checked as
    // well.
    if (note.theirs->Belongs() != ItemBelongCharacter::Player)
        return "the got item still belongs to the partner";
    return "";
}

// The note commands and their expect commands are registered side by side, but nothing here
// enforces their order; the script has to call them in turn.
void Install() {
    engine::ScriptRunner::AddCommand("expect-shop-page", ExpectPage);
    engine::ScriptRunner::AddCommand("expect-shop-grade", ExpectGrade);
    engine::ScriptRunner::AddCommand("note-shop", NoteShop);
    engine::ScriptRunner::AddCommand("expect-shop-bought", ExpectBought);
    engine::ScriptRunner::AddCommand("expect-shop-rolled", ExpectRolled);
    engine::ScriptRunner::AddCommand("expect-shop-prices", ExpectPrices);
    engine::ScriptRunner::AddCommand("expect-credit-level", ExpectCreditLevel);
    engine::ScriptRunner::AddCommand("expect-buy-count", ExpectBuyCount);
    engine::ScriptRunner::AddCommand("expect-paying-roles", ExpectPayingRoles);
    engine::ScriptRunner::AddCommand("paying-role-watched", PayingRoleWatched);
    engine::ScriptRunner::AddCommand("expect-paying-role-unlocked", ExpectPayingRoleUnlocked);
    engine::ScriptRunner::AddCommand("expect-shown-event", ExpectShownEvent);
    engine::ScriptRunner::AddCommand("empty-bag", EmptyBag);
    engine::ScriptRunner::AddCommand("note-sale", NoteSale);
    engine::ScriptRunner::AddCommand("expect-sold", ExpectSold);
    engine::ScriptRunner::AddCommand("expect-on-sale", ExpectOnSale);
    engine::ScriptRunner::AddCommand("expect-life-left", ExpectLifeLeft);
    engine::ScriptRunner::AddCommand("ready-traders", ReadyTraders);
    engine::ScriptRunner::AddCommand("note-trade", NoteTrade);
    engine::ScriptRunner::AddCommand("expect-traded", ExpectTraded);
}

}  // namespace Halvoran::ShopScriptCommands

/*
 * Commands that fill, change and check the card collection, the library window and the draw panel.
 * Each takes its argument list and returns a string, empty for a pass and otherwise the reason it
 * failed. The giving and setting commands work on the shared GeneralInfoLogic account, and the
 * checks read the same account and compare it with the open windows. Two file-level notes carry a
 * card count and a life's name between commands, so the noting command has to run before the check
 * that needs it. The written card file takes the place of these notes when the comparison happens
 * in a later start.
 */
#include "journeys/cards/CardScriptCommands.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/CardItemData.h"
#include "engine/io/Paths.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/cards/CardLib.h"
#include "game/cards/CardLogic.h"
#include "game/cards/CardSkillLogic.h"
#include "game/cards/DrawCardPanel.h"
#include "game/cards/FullCardSlotUI.h"
#include "game/cards/MiniCardSlotUI.h"
#include "game/character/CharacterMgr.h"
#include "game/common/GameText.h"
#include "game/core/GameMgrHooks.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/mainui/TipPanel.h"
#include "game/player/PlayerLogic.h"
#include "journeys/ScriptCommandSupport.h"

namespace Halvoran {
namespace {

using Args = std::vector<std::string>;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using ScriptCommandSupport::Shown;
using ScriptCommandSupport::TextOf;
using ScriptCommandSupport::WholeNumber;

// What a journey noted to compare against later in the same start.
int notedCards = -1;
// Empty means that no life was noted. The count above uses -1 for this, because 0 is a count that
// can be noted.
std::string notedLife;

// Reads the single argument into out and returns the fault, or an empty string when it is usable.
// Zero passes and a negative number does not. Callers return the fault as their own result.
std::string OneCount(const Args& args, int& out, const char* what) {
    if (args.size() != 1 || !WholeNumber(args[0], out) || out < 0) return std::string("expected ") + what;
    return "";
}

// Cards made as a merge makes them, added to the collection as a draw adds them.
std::string GiveCards(const Args& args) {
    int count = 0;
    if (auto fault = OneCount(args, count, "the number of cards"); !fault.empty()) return fault;
    auto account = GeneralInfoLogic::Instance();
    for (int i = 0; i < count; ++i) {
        // The card is random, so a script can rely on how many cards it gets but not on which
        // ones.
        auto data = ConfigDataMgr::CreateRandCard(Config::CardPackType::Default, CardType::None, false,
                                                  CardLevel::Fan);
        // Cards added in earlier rounds stay in the collection when a later round fails here.
        if (!data) return "the card tables made no card";
        auto card = std::make_shared<CardLogic>();
        card->Init(*data, false);
        account->AddCard(card);
    }
    return "";
}

// There is no store on the desktop: stones come as a purchase would bring them.
std::string GiveXianShi(const Args& args) {
    int count = 0;
    if (auto fault = OneCount(args, count, "the number of stones"); !fault.empty()) return fault;
    auto account = GeneralInfoLogic::Instance();
    // Adds to the stones held instead of replacing them: with 30 held, a count of 50 leaves 80.
    account->SetXianShiCount(account->XianShiCount() + count);
    account->Save();
    return "";
}

// Replaces the game's network hook with a fixed answer, which holds until the hook is assigned
// again.
std::string SetCardNetwork(const Args& args) {
    if (args.size() != 1 || (args[0] != "on" && args[0] != "off")) return "expected on or off";
    const bool on = args[0] == "on";
    // The flag is captured by value because the hook outlives this call; a reference would dangle.
    GameMgrHooks::hasInternet = [on] { return on; };
    return "";
}

// Sets the slot count outright, unlike the stones, which are added. The count may be lower than
// the number of cards held, and the library check allows for that.
std::string SetCardSlots(const Args& args) {
    int count = 0;
    if (auto fault = OneCount(args, count, "the number of slots"); !fault.empty()) return fault;
    GeneralInfoLogic::Instance()->SetCardSlotCount(count);
    GeneralInfoLogic::Instance()->Save();
    return "";
}

// The common end of the number checks: the caller works out the actual value and this compares it
// with the one argument. The label serves both the usage fault and the mismatch, so 5 cards
// against an argument of 3 gives "cards 5, expected 3".
std::string ExpectNumber(const Args& args, int actual, const char* what) {
    int expected = 0;
    if (auto fault = OneCount(args, expected, what); !fault.empty()) return fault;
    if (actual != expected) return std::string(what) + " " + std::to_string(actual) + ", expected " + args[0];
    return "";
}

std::string ExpectCards(const Args& args) {
    return ExpectNumber(args, static_cast<int>(GeneralInfoLogic::Instance()->Cards().size()), "cards");
}

// The card tips a life in creation holds back for the creation's end.
std::string ExpectCreationTips(const Args& args) {
    // Counts the tips still held, so the check has to run before the creation's end releases them.
    return ExpectNumber(args, static_cast<int>(CharacterMgr::HeldCreationTipCount()), "held creation tips");
}

// The floating toasts on screen that tell of a friend's card: the friend's tip and the collection's.
std::string ExpectCardGiftToasts(const Args& args) {
    TipPanel* tips = CoreHotFix::UI ? CoreHotFix::UI->Get<TipPanel>() : nullptr;
    engine::GameObject* root = tips ? tips->EngineObject() : nullptr;
    // A missing form is a failure even when zero toasts are expected.
    if (!root) return "there is no toast form";
    const std::string friendTip = GameText::GS("[CharacterMgr.7cc5ce28e197dd3c2c692ab886409b12]");
    const std::string added = GameText::GS("[GeneralInfoLogic.Card.7cc5ce28e197dd3c2c692ab886409b12]");
    // The collection's text up to its card name.
    const std::string addedHead = added.substr(0, added.find("{0}"));
    // Only direct children of the form are looked at, and of those only active ones named
    // NormalTip, so hidden toasts do not count.
    int shown = 0;
    for (int i = 0; i < root->childCount(); ++i) {
        engine::GameObject* toast = root->GetChild(i);
        if (!toast || toast->name() != "NormalTip" || !toast->activeInHierarchy()) continue;
        engine::GameObject* tip = toast->Find("Tip");
        auto* text = tip ? tip->GetComponent<engine::Text>() : nullptr;
        // The friend's tip must match in full. The collection's text is compared by its beginning
        // only, because a card name fills the placeholder; rfind with position 0 is a test for a
        // prefix.
        if (text && (text->text() == friendTip || text->text().rfind(addedHead, 0) == 0)) ++shown;
    }
    return ExpectNumber(args, shown, "card gift toasts shown");
}

std::string ExpectXianShi(const Args& args) {
    return ExpectNumber(args, GeneralInfoLogic::Instance()->XianShiCount(), "stones");
}

std::string ExpectCardSlots(const Args& args) {
    return ExpectNumber(args, GeneralInfoLogic::Instance()->CardSlotCount(), "card slots");
}

// A card as the collection keeps it, one line.
std::string Summary(const CardLogic& card) {
    std::ostringstream out;
    const auto& skill = card.CardSkill();
    // The order of these fields is the format of the written file. A change here makes files from
    // an earlier start fail the comparison. Enums are written as numbers, and a card without a
    // skill ends in "none" followed by an empty name.
    out << card.RoleName() << "|" << static_cast<int>(card.CurCardtype()) << "|"
        << static_cast<int>(card.CurCardLevel()) << "|" << card.PowerValue() << "|" << card.TagId() << "|"
        << card.RoleIamgePath() << "|" << (skill ? std::to_string(skill->SkillId()) : "none") << "|"
        << (skill ? skill->SkillName() : "");
    return out.str();
}

// The library shows the collection: its count, one tile per slot (or per card, whichever is more) and
// the add-slot tile, each card once, with the power the model holds.
std::string ExpectCardLibShown(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    CardLib* lib = CoreHotFix::UI ? CoreHotFix::UI->Get<CardLib>() : nullptr;
    if (!lib) return "the card library is not open";
    // Asked before anything is counted, so that a library still loading gives its own reason and
    // not a wrong tile count.
    if (!lib->TemplatesLoaded()) return "the library's tiles are not made yet";
    auto account = GeneralInfoLogic::Instance();
    const auto& cards = account->Cards();
    const std::string count = std::to_string(cards.size()) + "/" + std::to_string(account->CardSlotCount());
    if (TextOf(lib->m_PackCardsCountInfoText) != count)
        return "the count shows \"" + TextOf(lib->m_PackCardsCountInfoText) + "\", the collection " + count;
    // The larger number decides, plus one tile for adding a slot: 3 cards in 10 slots need 11
    // tiles, and 12 cards in 10 slots need 13.
    const std::size_t slots = std::max(cards.size(), static_cast<std::size_t>(account->CardSlotCount()));
    if (lib->createdCards.size() != slots + 1)
        return std::to_string(lib->createdCards.size()) + " tiles for " + std::to_string(slots) + " slots";
    std::size_t withCard = 0;
    for (auto& ref : lib->createdCards) {
        MiniCardSlotUI* tile = ref.Get();
        // The list holds references that can outlive their tile, so each one is resolved and
        // tested before use.
        if (!tile) return "a tile is gone";
        // Empty slots and the add-slot tile hold no card and have nothing more to compare.
        if (!tile->Card()) continue;
        ++withCard;
        // The cast cuts off any fraction of the power, so 152.7 has to read 152.
        if (TextOf(tile->txtPowerValue) != std::to_string(static_cast<long long>(tile->Card()->PowerValue())))
            return "the tile of " + tile->Card()->RoleName() + " shows power " + TextOf(tile->txtPowerValue);
        if (!Shown(tile->transCardInfo)) return "the tile of " + tile->Card()->RoleName() + " hides its face";
    }
    if (withCard != cards.size())
        return std::to_string(withCard) + " tiles hold a card, the collection " +
               std::to_string(cards.size());
    return "";
}

// The draw panel's three cards are dealt, and every picked one is in the collection.
std::string ExpectDrawShown(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    DrawCardPanel* panel = CoreHotFix::UI ? CoreHotFix::UI->Get<DrawCardPanel>() : nullptr;
    if (!panel) return "the draw panel is not open";
    const auto& cards = GeneralInfoLogic::Instance()->Cards();
    int picked = 0;
    for (FullCardSlotUI* slot : panel->createCardSlots) {
        if (!slot->CurCardLogic()) return "slot " + std::to_string(slot->slotId) + " was dealt no card";
        // A slot that is not confirmed only has to have been dealt a card; the checks below are
        // for picked ones.
        if (!slot->IsConfirmed()) continue;
        ++picked;
        // Looks for the very card object of the slot, so another card with the same values does
        // not count.
        if (std::find(cards.begin(), cards.end(), slot->CurCardLogic()) == cards.end())
            return "the picked card " + slot->CurCardLogic()->RoleName() + " is not in the collection";
        // The slot shows the name in its vertical form, so the model's name goes through the same
        // conversion before the two are compared.
        if (TextOf(slot->txtCardRoleName) !=
            FullCardSlotUI::GetVerticalName(slot->CurCardLogic()->RoleName()))
            return "the picked card shows the name " + TextOf(slot->txtCardRoleName);
    }
    // While picking is still going on, a number of confirmed cards that differs from the draw
    // count is accepted. Once it is over, the two must agree.
    if (picked != panel->drawCardCount && !panel->IsPicking())
        return std::to_string(picked) + " cards face up, " + std::to_string(panel->drawCardCount) + " picks";
    return "";
}

// The newest card of the collection is the current (or just ended) life's own.
std::string ExpectOwnCard(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    // The name comes from note-life, which has to run earlier in the same start.
    if (notedLife.empty()) return "no life was noted";
    const auto& cards = GeneralInfoLogic::Instance()->Cards();
    if (cards.empty()) return "the collection is empty";
    // The last entry is taken as the newest, so no other card may be added between the life's own
    // card and this check.
    const auto& card = cards.back();
    if (card->RoleName() != notedLife) return "the newest card is " + card->RoleName() + ", not " + notedLife;
    // Levels 6 to 11 are accepted, both ends included.
    if (card->RoleHighLv() < 6 || card->RoleHighLv() > 11)
        return "the own card's level is " + std::to_string(card->RoleHighLv());
    return "";
}

// Adds cards until the collection holds count (a new life's friend may have given one already).
std::string GiveCardsTo(const Args& args) {
    int count = 0;
    if (auto fault = OneCount(args, count, "the number of cards"); !fault.empty()) return fault;
    const int held = static_cast<int>(GeneralInfoLogic::Instance()->Cards().size());
    // Cards are never taken away, so a collection already above the target is a failure.
    if (held > count) return "the collection holds " + std::to_string(held) + " cards already";
    // Only the difference is given: with 3 held and a target of 10, 7 are added. When the target
    // is already met, 0 is passed on and nothing changes.
    return GiveCards({std::to_string(count - held)});
}

std::string NoteCards(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    // A later note replaces the earlier one.
    notedCards = static_cast<int>(GeneralInfoLogic::Instance()->Cards().size());
    return "";
}

std::string ExpectNotedCardsPlus(const Args& args) {
    int more = 0;
    if (auto fault = OneCount(args, more, "how many cards more"); !fault.empty()) return fault;
    if (notedCards < 0) return "no count was noted";
    const int held = static_cast<int>(GeneralInfoLogic::Instance()->Cards().size());
    // The growth must be exact: after noting 4, an argument of 2 passes with 6 cards and fails
    // with 5 or 7.
    if (held != notedCards + more)
        return std::to_string(held) + " cards, noted " + std::to_string(notedCards) + " plus " + args[0];
    return "";
}

std::string NoteLife(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no player";
    // Keeps a copy of the name, so the own-card check still works after this life has ended.
    notedLife = player->Name();
    return "";
}

std::string CardsFile(const std::string& name) {
    return engine::Paths::DataDir() + "/" + name;
}

std::string WriteCards(const Args& args) {
    if (args.size() != 1) return "expected a file name";
    // Opening the file this way empties an existing one, so it holds just the latest collection.
    std::ofstream out(CardsFile(args[0]));
    for (const auto& card : GeneralInfoLogic::Instance()->Cards()) out << Summary(*card) << "\n";
    // A stream stays failed once opening or writing has failed, so this one test covers the open
    // as well as the lines.
    return out ? "" : "could not write " + args[0];
}

// Every card of the collection as an earlier start wrote it, in order, nothing drawn again.
std::string ExpectCardsAs(const Args& args) {
    if (args.size() != 1) return "expected a file name";
    std::ifstream in(CardsFile(args[0]));
    if (!in) return "no file " + args[0];
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const auto& cards = GeneralInfoLogic::Instance()->Cards();
    // The counts are compared first, which keeps the index into the lines below in range. An empty
    // collection writes an empty file, and the two match.
    if (lines.size() != cards.size())
        return std::to_string(cards.size()) + " cards, " + std::to_string(lines.size()) + " written";
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const std::string now = Summary(*cards[i]);
        if (now != lines[i]) return "card " + std::to_string(i) + " is " + now + ", was " + lines[i];
        // Two summaries that both say "none" would be equal, so a missing skill has to be caught
        // separately.
        if (!cards[i]->CardSkill()) return "card " + std::to_string(i) + " has no skill";
    }
    return "";
}

}  // namespace

// Binds the words used in scripts to the functions above. Renaming a word here breaks the scripts
// that use it.
void CardScriptCommands::Install() {
    engine::ScriptRunner::AddCommand("give-cards", GiveCards);
    engine::ScriptRunner::AddCommand("give-xianshi", GiveXianShi);
    engine::ScriptRunner::AddCommand("set-card-network", SetCardNetwork);
    engine::ScriptRunner::AddCommand("set-card-slots", SetCardSlots);
    engine::ScriptRunner::AddCommand("expect-cards", ExpectCards);
    engine::ScriptRunner::AddCommand("expect-xianshi", ExpectXianShi);
    engine::ScriptRunner::AddCommand("expect-creation-tips", ExpectCreationTips);
    engine::ScriptRunner::AddCommand("expect-card-gift-toasts", ExpectCardGiftToasts);
    engine::ScriptRunner::AddCommand("expect-card-slots", ExpectCardSlots);
    engine::ScriptRunner::AddCommand("expect-card-lib-shown", ExpectCardLibShown);
    engine::ScriptRunner::AddCommand("expect-draw-shown", ExpectDrawShown);
    engine::ScriptRunner::AddCommand("expect-own-card", ExpectOwnCard);
    engine::ScriptRunner::AddCommand("give-cards-to", GiveCardsTo);
    engine::ScriptRunner::AddCommand("note-cards", NoteCards);
    engine::ScriptRunner::AddCommand("expect-noted-cards-plus", ExpectNotedCardsPlus);
    engine::ScriptRunner::AddCommand("note-life", NoteLife);
    engine::ScriptRunner::AddCommand("write-cards", WriteCards);
    engine::ScriptRunner::AddCommand("expect-cards-as", ExpectCardsAs);
}

}  // namespace Halvoran

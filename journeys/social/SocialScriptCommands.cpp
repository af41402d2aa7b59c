/*
 * Registers journey commands that change or check the player's relations and compare the open
 * social windows with the model. Each command gets its arguments as strings and returns an empty
 * string when it passed, or a sentence saying what is wrong. The model is read afresh through
 * PlayerLogic::Current() and the windows through CoreHotFix::UI, so the window a check is about
 * must already be open. The one thing kept between commands is the pair of lifetimes that
 * note-dual stores and expect-dual reads, so note-dual has to run first.
 */
#include "journeys/social/SocialScriptCommands.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/RelationshipType.h"
#include "engine/core/GameObject.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/character/PartnerLogic.h"
#include "game/mainui/Bubble.h"
#include "game/player/PlayerLogic.h"
#include "game/social/RelationshipGraph.h"
#include "game/social/SocialInfo.h"
#include "game/social/SocialWnd.h"
#include "game/social/TalkPanel.h"
#include "journeys/ScriptCommandSupport.h"

namespace Halvoran {
namespace {

using ScriptCommandSupport::Number;
using Args = std::vector<std::string>;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;

// A missing label reads as empty text, so a check reports a mismatch instead of dereferencing
// null.
std::string TextOf(const engine::Text* t) {
    return t ? t->text() : std::string();
}

// The first partner of the player's list of that kind, or the reason there is none.
std::shared_ptr<PartnerLogic> FirstOfKind(const std::string& name, std::string& error) {
    // An unknown name ends here with its own message, so a typing error in a journey is told apart
    // from a relation that does not exist.
    const auto index = Config::RelationshipTypeNames().Parse(name);
    if (!index) {
        error = "no relationship kind " + name;
        return nullptr;
    }
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) {
        error = "there is no current player";
        return nullptr;
    }
    // The parsed number counts from one and the enum from zero: a name parsed as 3 selects the
    // enum value 2.
    auto* list = player->GetCharactersByRelationshipType(static_cast<Config::RelationshipType>(*index - 1));
    // Only the front of the list is tried. An absent list, an empty one and a first character that
    // is no PartnerLogic all end as null and share the message below.
    auto partner = list && !list->empty() ? std::dynamic_pointer_cast<PartnerLogic>(list->front()) : nullptr;
    if (!partner) error = "the player has no partner of kind " + name;
    return partner;
}

std::string SetFavor(const Args& args) {
    double v = 0;
    // The count is tested before args[1] is read, so a call with too few arguments gets the usage
    // text.
    if (args.size() != 2 || !Number(args[1], v)) return "expected KIND VALUE";
    std::string error;
    auto partner = FirstOfKind(args[0], error);
    if (!partner) return error;
    partner->SetFavorability(static_cast<float>(v));
    return "";
}

std::string ExpectFavor(const Args& args) {
    double v = 0;
    if (args.size() != 2 || !Number(args[1], v)) return "expected KIND VALUE";
    std::string error;
    auto partner = FirstOfKind(args[0], error);
    if (!partner) return error;
    // SetFavor narrows its value to float, and 0.1 as a float is about 0.1000000015, so an exact
    // comparison with the parsed double could fail. A difference below 0.001 counts as equal.
    if (std::fabs(partner->Favorability() - v) < 1e-3) return "";
    return "the favour of the " + args[0] + " is " + std::to_string(partner->Favorability()) + ", not " +
           args[1];
}

std::string ExpectTalkTimes(const Args& args) {
    double v = 0;
    if (args.size() != 2 || !Number(args[1], v)) return "expected KIND COUNT";
    std::string error;
    auto partner = FirstOfKind(args[0], error);
    if (!partner) return error;
    // The expected count is cut to a whole number, so 2.9 is checked as 2.
    if (partner->CanTalkTimes() == static_cast<int>(v)) return "";
    return "the " + args[0] + " has " + std::to_string(partner->CanTalkTimes()) + " talks left, not " +
           args[1];
}

// Each tile shows the first members of its group, at most three, and the window the player's name.
std::string ExpectSocialShown(const Args&) {
    SocialWnd* wnd = CoreHotFix::UI ? CoreHotFix::UI->Get<SocialWnd>() : nullptr;
    if (!wnd) return "the social window is not open";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    if (TextOf(wnd->m_SelfNameText) != player->Name())
        return "the window shows the name \"" + TextOf(wnd->m_SelfNameText) + "\" for " + player->Name();
    for (RelationshipPart* part : wnd->Parts()) {
        // The group is taken from the model by the tile's type, not from the tile's own portraits;
        // otherwise the tile would be compared with itself.
        const auto members = RelationshipPart::GetRelationshipGroupByType(part->CurType());
        // With room for three portraits, a group of five must show three and a group of two must
        // show two.
        const std::size_t want = std::min<std::size_t>(members.size(), RelationshipPart::kMaxHeads);
        if (part->Heads().size() != want)
            return "the tile " + part->gameObject()->name() + " shows " +
                   std::to_string(part->Heads().size()) + " portraits where the group holds " +
                   std::to_string(members.size());
        // A tile without the marker object counts as not marked empty, so it fails as soon as its
        // group has no members.
        const bool empty = part->zanwu && part->zanwu->gameObject()->activeSelf();
        if (empty != members.empty())
            return "the tile " + part->gameObject()->name() + " marks itself wrongly empty";
    }
    return "";
}

// The list shows the characters of its group in the model's order, the dead last, each by name.
std::string ExpectSocialRows(const Args&) {
    SocialInfo* list = CoreHotFix::UI ? CoreHotFix::UI->Get<SocialInfo>() : nullptr;
    if (!list) return "the social list is not open";
    // Rows counted during the build would be too few, so this is a failure of its own; the journey
    // has to wait before it asks.
    if (list->IsBuilding()) return "the social list is still being built";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // Two lists keep the model's order within the living and within the dead. Living A, dead B,
    // living C becomes A, C, B once the dead are appended.
    std::vector<std::shared_ptr<CharacterLogic>> alive, dead;
    for (const auto& [kind, characters] : player->Relationships()) {
        // Several relationship kinds can fall into one group, so all kinds are walked. A character
        // listed under two kinds of the group is expected twice.
        if (SocialWnd::GetGroupByRelationship(kind) != list->CurGroup()) continue;
        for (const auto& c : characters)
            if (c) (c->IsDead() ? dead : alive).push_back(c);
    }
    alive.insert(alive.end(), dead.begin(), dead.end());
    const auto& rows = list->Infos();
    // Equal sizes are settled first because the loop below uses one index for both lists.
    if (rows.size() != alive.size())
        return "the list shows " + std::to_string(rows.size()) + " rows for " + std::to_string(alive.size()) +
               " characters";
    // The character is compared by identity and the label by text, so a row bound to another
    // character of the same name still fails.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->CurLogic() != alive[i] || TextOf(rows[i]->txtName) != alive[i]->Name())
            return "row " + std::to_string(i) + " shows \"" + TextOf(rows[i]->txtName) +
                   "\" where the model holds " + alive[i]->Name();
    return "";
}

// Every slot of the graph that shows somebody shows a relation of its own kind, by name.
std::string ExpectGraphShown(const Args&) {
    SocialWnd* wnd = CoreHotFix::UI ? CoreHotFix::UI->Get<SocialWnd>() : nullptr;
    // m_GraphRole is tested together with the window since its slots are walked below.
    if (!wnd || !wnd->m_GraphRole) return "the social window is not open";
    // activeInHierarchy also takes the parents into account, so a graph under a hidden parent
    // counts as not shown.
    if (!wnd->m_GraphRect->gameObject()->activeInHierarchy()) return "the relationship graph is not shown";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    int shown = 0;
    for (auto& [kind, slots] : wnd->m_GraphRole->RelationshipUis()) {
        auto* list = player->GetCharactersByRelationshipType(kind);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // Slot i stands for entry i of the list. With three slots and two relations, slots 0
            // and 1 must be filled and slot 2 empty; relations beyond the last slot are not looked
            // at. A kind without a list wants all its slots empty.
            const bool has = list && i < list->size();
            if (slots[i]->HasRole() != has)
                return "a slot of kind " + std::to_string(static_cast<int>(kind)) + " is wrongly filled";
            if (!has) continue;
            ++shown;
            if (slots[i]->CurCharacter() != (*list)[i] || TextOf(slots[i]->txtName) != (*list)[i]->Name())
                return "a slot shows \"" + TextOf(slots[i]->txtName) + "\" where the model holds " +
                       (*list)[i]->Name();
        }
    }
    // Slots that are all rightly empty still fail, so the journey needs at least one relation that
    // has a slot before it asks.
    return shown > 0 ? "" : "the graph shows nobody";
}

// The talk shows at least one bubble, and every bubble shows its whole line, typed out.
std::string ExpectBubblesTyped(const Args&) {
    TalkPanel* talk = CoreHotFix::UI ? CoreHotFix::UI->Get<TalkPanel>() : nullptr;
    if (!talk) return "the talk is not open";
    int bubbles = 0;
    // Bubbles hang under either of two anchors, one for each side of the talk, and both count
    // towards the same total.
    for (engine::RectTransform* at : {talk->m_LeftBubblePosRect, talk->m_RightBubblePosRect})
        for (engine::GameObject* child : at->gameObject()->Children()) {
            auto* bubble = child ? child->GetComponent<Bubble>() : nullptr;
            // Children without a Bubble component are other decoration of the anchor and are
            // passed over.
            if (!bubble) continue;
            ++bubbles;
            // An empty line fails even when the label is empty too, since the two would otherwise
            // match without showing anything. A line still being typed is shorter than Line() and
            // fails until it is complete.
            if (bubble->Line().empty() || TextOf(bubble->txtInfo) != bubble->Line())
                return "a bubble shows \"" + TextOf(bubble->txtInfo) + "\" of \"" + bubble->Line() + "\"";
        }
    return bubbles > 0 ? "" : "the talk shows no bubble";
}

// give-partner: a partner of the life, as a proposal accepted makes one.
std::string GivePartner(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    player->AddRelationship(Config::RelationshipType::Partner, false);
    auto* partners = player->GetCharactersByRelationshipType(Config::RelationshipType::Partner);
    // Success is judged by reading the list back: it must exist and hold at least one character.
    return partners && !partners->empty() ? "" : "no partner was made";
}

// The lifetimes of the player and the first partner when note-dual was called.
struct DualNote {
    // Without a note both values stay 0, and expect-dual then accepts only lifetimes within 0.5 of
    // zero.
    double player = 0, partner = 0;
};
// The function's static lives until the program ends, which carries the note from one command to
// the next. A later note-dual overwrites it.
DualNote& Noted() {
    static DualNote note;
    return note;
}

// Unlike FirstOfKind this needs no cast, because the callers only ask for the lifetime. A partner
// returned also means that there is a current player, which both callers rely on when they use the
// player without a test.
std::shared_ptr<CharacterLogic> FirstPartner(std::string& error) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    auto* partners =
        player ? player->GetCharactersByRelationshipType(Config::RelationshipType::Partner) : nullptr;
    if (!partners || partners->empty()) {
        // The list is null both without a player and without partners, so the player decides which
        // message is true.
        error = player ? "the player has no partner" : "there is no current player";
        return nullptr;
    }
    return partners->front();
}

std::string NoteDual(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    std::string error;
    auto partner = FirstPartner(error);
    if (!partner) return error;
    // Both lifetimes are replaced together, so a note never mixes values of two calls.
    Noted() = {PlayerLogic::Current()->LifeTime(), partner->LifeTime()};
    return "";
}

// expect-dual RATE: both lifetimes are RATE of the noted ones.
std::string ExpectDual(const Args& args) {
    double rate = 0;
    if (args.size() != 1 || !Number(args[0], rate)) return "expected RATE";
    std::string error;
    // The partner is looked up again, not remembered: the first partner must still be the one that
    // was noted for the comparison to mean anything.
    auto partner = FirstPartner(error);
    if (!partner) return error;
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    auto near = [rate](double now, double before) {
        // The tolerance grows with the noted value, not with the target. Noted 80 at a rate of 1.5
        // gives a target of 120 and an allowance of 0.01 * 80 + 0.5 = 1.3, so 118.7 to 121.3
        // passes.
        return std::abs(now - before * rate) <= 0.01 * before + 0.5;
    };
    if (!near(player->LifeTime(), Noted().player))
        return "the player's lifetime is " + std::to_string(player->LifeTime()) + ", noted " +
               std::to_string(Noted().player);
    if (!near(partner->LifeTime(), Noted().partner))
        return "the partner's lifetime is " + std::to_string(partner->LifeTime()) + ", noted " +
               std::to_string(Noted().partner);
    return "";
}

// expect-dual-rest LOW HIGH: the years of rest after dual cultivation.
std::string ExpectDualRest(const Args& args) {
    double low = 0, high = 0;
    if (args.size() != 2 || !Number(args[0], low) || !Number(args[1], high)) return "expected LOW HIGH";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    const double rest = player->ShuangXiuCd();
    // Both bounds are included, so equal LOW and HIGH ask for one exact value, and a LOW above
    // HIGH cannot pass.
    return rest >= low && rest <= high
               ? ""
               : "the rest after dual cultivation is " + std::to_string(rest) + " years";
}

}  // namespace

// The handlers have internal linkage, so these registrations are what makes them reachable. The
// names are what journey scripts write, and renaming one breaks the scripts that use it.
void SocialScriptCommands::Install() {
    engine::ScriptRunner::AddCommand("give-partner", GivePartner);
    engine::ScriptRunner::AddCommand("note-dual", NoteDual);
    engine::ScriptRunner::AddCommand("expect-dual", ExpectDual);
    engine::ScriptRunner::AddCommand("expect-dual-rest", ExpectDualRest);
    engine::ScriptRunner::AddCommand("expect-bubbles-typed", ExpectBubblesTyped);
    engine::ScriptRunner::AddCommand("set-favor", SetFavor);
    engine::ScriptRunner::AddCommand("expect-favor", ExpectFavor);
    engine::ScriptRunner::AddCommand("expect-talk-times", ExpectTalkTimes);
    engine::ScriptRunner::AddCommand("expect-social-shown", ExpectSocialShown);
    engine::ScriptRunner::AddCommand("expect-social-rows", ExpectSocialRows);
    engine::ScriptRunner::AddCommand("expect-graph-shown", ExpectGraphShown);
}

}  // namespace Halvoran

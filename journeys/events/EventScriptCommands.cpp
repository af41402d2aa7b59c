#include "journeys/events/EventScriptCommands.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/RelationshipType.h"
#include "engine/script/ScriptRunner.h"
#include "game/character/CharacterLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Args = std::vector<std::string>;

// The until nodes of one graph that wait on the current life for their conditions: a node that fired has
// left the list.
std::string ExpectPendingUntil(const Args& args) {
    if (args.size() != 2) return "expected a graph GUID and a count";
    char* end = nullptr;
    const long wanted = std::strtol(args[1].c_str(), &end, 10);
    if (end == args[1].c_str() || *end != '\0' || wanted < 0) return "expected a count of 0 or more";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    long count = 0;
    for (auto& id : player->UntilNodeIds())
        if (id.ViewId == args[0]) ++count;
    if (count == wanted) return "";
    return "saw " + std::to_string(count) + " until nodes of " + args[0] + " waiting";
}

// A character an event bound to the life: one of that relationship kind, of that name when one is given.
std::string ExpectPartner(const Args& args) {
    if (args.empty() || args.size() > 2) return "expected a relationship kind and perhaps a name";
    const auto index = Config::RelationshipTypeNames().Parse(args[0]);
    if (!index) return "no relationship kind " + args[0];
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // A name's index counts from None, one below Master.
    const auto* list =
        player->GetCharactersByRelationshipType(static_cast<Config::RelationshipType>(*index - 1));
    if (!list || list->empty()) return "the life has no " + args[0];
    std::string names;
    for (const auto& character : *list) {
        if (!character) continue;
        if (args.size() == 1 || character->Name() == args[1]) return "";
        names += (names.empty() ? "" : ", ") + character->Name();
    }
    return "the life's " + args[0] + " is " + names;
}

// The life's notes log holds an entry with that text: a toast its caller did not keep out of the notes.
std::string ExpectNoted(const Args& args) {
    if (args.size() != 1) return "expected a text";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    for (const std::string& note : player->Notes())
        if (note.find(args[0]) != std::string::npos) return "";
    return "no note of \"" + args[0] + "\" among " + std::to_string(player->Notes().size());
}

}  // namespace

void EventScriptCommands::Install() {
    engine::ScriptRunner::AddCommand("expect-pending-until", ExpectPendingUntil);
    engine::ScriptRunner::AddCommand("expect-partner", ExpectPartner);
    engine::ScriptRunner::AddCommand("expect-noted", ExpectNoted);
}

}  // namespace Halvoran

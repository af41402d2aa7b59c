#pragma once
// A graph variable holding a group of characters: the player, a random enemy or relative, or everyone
// the player has under some relationship types. A null group stands for none, apart from an empty one.
#include <memory>
#include <string>
#include <vector>

#include "config/tables/RelationshipType.h"
#include "game/events/nodegraph/Variable.h"

namespace Halvoran {
class CharacterLogic;
}

namespace Halvoran::NodeEditor {

using CharacterGroup = std::shared_ptr<std::vector<std::shared_ptr<CharacterLogic>>>;

class CharacterGroupVariable : public Corvane::NodeEditor::Runtime::Variable<CharacterGroup> {
public:
    using Base = Corvane::NodeEditor::Runtime::Variable<CharacterGroup>;
    static constexpr const char* kClassName = "CharacterGroupVariable";
    std::string ClassName() const override { return kClassName; }

    // The player alone; empty without a player.
    CharacterGroup GetSelf() const;
    // One living enemy of the player drawn uniformly; empty when there is none.
    CharacterGroup GetRandEnemy() const;
    // One living father, mother, brother, friend or partner drawn uniformly; empty when there is none.
    CharacterGroup GetRandRelativeOrFriend() const;
    // Everyone the player has under each type, dead or alive, type by type; null without a player or
    // when the player has no relationships at all.
    CharacterGroup GetCharacterByRelationship(const std::vector<Config::RelationshipType>& types) const;

    // The class and its producers, under their graph names. Idempotent.
    static void Register();
};

}  // namespace Halvoran::NodeEditor

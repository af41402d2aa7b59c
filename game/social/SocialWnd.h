#pragma once
// The social window: the player's portrait, the relationship group tiles and the roam, trade and
// card-battle entries. It also owns the fixed table of which group each relationship kind belongs to.
#include "config/tables/RelationshipType.h"
#include "game/items/ItemEnumTypes.h"

namespace Halvoran {

class SocialWnd {
public:
    // Kinds outside the table (None, Master, SectMate) count as relatives.
    static RelationshipGroup GetGroupByRelationship(Config::RelationshipType type);
};

}  // namespace Halvoran

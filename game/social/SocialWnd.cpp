#include "game/social/SocialWnd.h"

namespace Halvoran {

RelationshipGroup SocialWnd::GetGroupByRelationship(Config::RelationshipType type) {
    using Kind = Config::RelationshipType;
    switch (type) {
        case Kind::Father:
        case Kind::Mother:
            return RelationshipGroup::Parents;
        case Kind::Friend:
            return RelationshipGroup::Friend;
        case Kind::Partner:
            return RelationshipGroup::Partner;
        case Kind::Enemy:
            return RelationshipGroup::Enemy;
        default:
            return RelationshipGroup::Relative;
    }
}

}  // namespace Halvoran

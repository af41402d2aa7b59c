#pragma once
// A battle card; its picture is named by the card's role image path.
#include <string>

#include "game/items/ItemLogic.h"

namespace Halvoran {

class CharacterLogic;

class CardLogic : public ItemLogic {
public:
    CardLogic() = default;

    const std::string& RoleIamgePath() const { return roleIamgePath; }
    void SetRoleIamgePath(std::string value) { roleIamgePath = std::move(value); }

    // The card of a character: its name and portrait ("JueSe", sex number, "_", portrait number); the
    // card's level, tag, power and skill come with the card tables.
    void InitAimRole(const CharacterLogic& c);

    void Serialize(engine::save::Archive& ar) override;

private:
    std::string roleIamgePath;
};

}  // namespace Halvoran

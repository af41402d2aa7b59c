#pragma once
// One line of a super-equipment dialogue; the line that begins the choice lets the player pick a piece.
#include "config/tables/SocialWords.h"

namespace Halvoran::Config {

struct SEquipDialogWords : SocialWords {
    bool BeginChooseSEquip = false;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config

#pragma once
// One dialogue scene that goes with super equipment; Note is for authors only.
#include <cstdint>
#include <string>
#include <vector>

#include "config/tables/SEquipDialogWords.h"

namespace Halvoran::Config {

class FieldVisitor;

struct SEquipDialogData {
    int32_t Id = 0;
    std::string Note;
    std::vector<SEquipDialogWords> Words;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config

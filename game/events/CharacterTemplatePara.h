#pragma once
// The argument record that names a character template by its id.
#include <cstdint>

namespace Halvoran::NodeEditor {

struct CharacterTemplatePara {
    int32_t Id = 0;
};

}  // namespace Halvoran::NodeEditor

#pragma once
// One line of a sect effect's text, shown in the sect panels' effect lists.
#include <string>

#include "framework/ui/game/UIRoot.h"

namespace Halvoran {

class SectEffectDesc : public UIRoot {
public:
    // Sets the text of the child "Desc".
    void Init(const std::string& desc);
};

}  // namespace Halvoran

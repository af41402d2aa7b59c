#pragma once
// The game's full-screen mask form (not the UI component's shared mask);
// nothing in the game opens it.
#include "framework/ui/UIFormBase.h"

namespace Halvoran {

class MaskUIForm : public Corvane::Framework::Runtime::HotFix::UI::UIFormBase {};

}  // namespace Halvoran

#pragma once
// The character-creation form; for now only its rules for names typed by the player.
#include <string>
#include <string_view>

#include "framework/ui/game/UIFormRoot.h"

namespace Halvoran {

class BeginWnd : public UIFormRoot {
public:
    // Only Chinese characters of the basic block (U+4E00 to U+9FA5) count; the empty text passes.
    static bool CheckChinese(std::string_view text);
    // Those characters of the text, in order.
    static std::string ReplaceToChinese(std::string_view text);
};

}  // namespace Halvoran

#pragma once
// HTML colour strings of the forms and widgets: "#" and three, four, six or
// eight hexadecimal digits (red, green, blue, optional alpha).
#include <string_view>

#include "engine/core/Math.h"

namespace Halvoran {

class HtmlColor {
public:
    static bool TryParse(std::string_view text, engine::Color& out);
    // The colour, or transparent black after logging "Error html color string : " and the text.
    static engine::Color Get(std::string_view text);
    // Logs the same line and returns false when the text is no colour.
    static bool Parse(std::string_view text, engine::Color& out);
};

}  // namespace Halvoran

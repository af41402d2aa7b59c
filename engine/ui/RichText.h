#pragma once
// Markup of UI texts: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>, <b>
// and <size=N>, nested. A tag that does not parse, or a closing tag that
// does not match the open one, stays in the text as written.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct RichTextRun {
    std::string text;  // UTF-8 without markup
    Color color;
    bool hasColor = false;  // a colour tag set it (otherwise the text's own colour)
    bool bold = false;
    int fontSize = 0;  // the base size unless a size tag set it
    bool operator==(const RichTextRun&) const = default;
};

class RichText {
public:
    // Splits `text` into runs of one style; adjacent runs of the same style merge.
    static std::vector<RichTextRun> Parse(std::string_view text, int baseFontSize, bool bold = false);
    // The text without its markup.
    static std::string StripTags(std::string_view text);
    // Number of visible code points (markup not counted).
    static int VisibleLength(std::string_view text);
    // The first `visibleCount` visible code points with their markup, open tags closed (typing effects).
    static std::string Truncate(std::string_view text, int visibleCount);
    // "#RRGGBB", "#RRGGBBAA" or a colour name such as "red".
    static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace engine

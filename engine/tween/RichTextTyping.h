#pragma once
// The first N characters of a text for a typing effect. Characters are UTF-8
// code points; with rich text, markup tags (<b>, <i>, <color=...>, <size=...>)
// count as no characters, are never cut, and tags left open are closed, so a
// half-typed text still reads as the finished one does.
#include <string>
#include <string_view>

namespace engine {

class RichTextTyping {
public:
    static int VisibleLength(std::string_view text, bool richText);
    static std::string Cut(std::string_view text, int visibleChars, bool richText);
};

}  // namespace engine

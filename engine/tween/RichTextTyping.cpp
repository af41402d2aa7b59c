/*
 * Measures and cuts text for a typing effect. VisibleLength and Cut walk the text the same way: a
 * recognized tag is skipped whole, and anything else advances by one code point and counts as one
 * character. Cut also keeps a stack of open tags so it can close them at the end.
 */
#include "engine/tween/RichTextTyping.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct Tag {
    std::size_t length = 0;
    std::string name;
    bool closing = false;
};

bool IsKnownTag(std::string_view name) {
    return name == "b" || name == "i" || name == "color" || name == "size";
}

// A markup tag starting at `at`, or false for a plain '<'.
bool ParseTag(std::string_view text, std::size_t at, Tag& tag) {
    std::size_t i = at + 1;
    tag.closing = i < text.size() && text[i] == '/';
    if (tag.closing) ++i;
    std::size_t nameStart = i;
    while (i < text.size() && ((text[i] >= 'a' && text[i] <= 'z') || (text[i] >= 'A' && text[i] <= 'Z'))) ++i;
    tag.name = std::string(text.substr(nameStart, i - nameStart));
    std::transform(tag.name.begin(), tag.name.end(), tag.name.begin(),
                   [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    // Unknown names such as "<quad>" are plain text, so their characters are counted and typed one
    // by one.
    if (!IsKnownTag(tag.name)) return false;
    if (i < text.size() && text[i] == '=' && !tag.closing) {
        while (i < text.size() && text[i] != '>' && text[i] != '<' && text[i] != '\n') ++i;
    }
    // Only '>' may end the tag here, so "<b", "<b x>" and "</color=red>" are all plain text.
    if (i >= text.size() || text[i] != '>') return false;
    tag.length = i + 1 - at;
    return true;
}

std::size_t CodePointLength(std::string_view text, std::size_t at) {
    auto lead = static_cast<unsigned char>(text[at]);
    std::size_t n = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 1;
    // A stray continuation byte counts as one character, and a sequence broken off at the end is
    // clamped to the bytes left.
    return std::min(n, text.size() - at);
}

}  // namespace

int RichTextTyping::VisibleLength(std::string_view text, bool richText) {
    int count = 0;
    Tag tag;
    for (std::size_t i = 0; i < text.size();) {
        if (richText && text[i] == '<' && ParseTag(text, i, tag)) {
            i += tag.length;
            continue;
        }
        i += CodePointLength(text, i);
        ++count;
    }
    return count;
}

std::string RichTextTyping::Cut(std::string_view text, int visibleChars, bool richText) {
    if (visibleChars <= 0) return {};
    // The finished text is returned as it is, including tags after its last character.
    if (visibleChars >= VisibleLength(text, richText)) return std::string(text);
    std::string out;
    std::vector<std::string> open;
    int shown = 0;
    Tag tag;
    for (std::size_t i = 0; i < text.size() && shown < visibleChars;) {
        if (richText && text[i] == '<' && ParseTag(text, i, tag)) {
            out.append(text.substr(i, tag.length));
            if (!tag.closing) {
                open.push_back(tag.name);
            } else {
                auto it = std::find(open.rbegin(), open.rend(), tag.name);
                // Removes the innermost open tag of that name, even if others were opened after
                // it. The next/base pair turns the reverse iterator into a forward one on the same
                // element.
                if (it != open.rend()) open.erase(std::next(it).base());
            }
            i += tag.length;
            continue;
        }
        std::size_t n = CodePointLength(text, i);
        out.append(text.substr(i, n));
        i += n;
        ++shown;
    }
    // Innermost first: cutting "<b><i>Hi</i></b>" to 1 gives "<b><i>H</i></b>".
    for (auto it = open.rbegin(); it != open.rend(); ++it) out += "</" + *it + ">";
    return out;
}

}  // namespace engine

/*
 * Splits marked-up text into tokens and derives everything else from them: styled runs, plain
 * text, a visible length and a prefix cut at a number of code points. The tokenizer checks closing
 * tags against a stack of open ones and turns whatever does not fit into text. Its consumers can
 * therefore push on an opening token and pop on a closing one without testing for an empty stack.
 * Tags left open at the end of the input are accepted.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

namespace engine {
namespace {

enum class TagKind { Color, Bold, Size };

// raw holds the source characters, brackets included, so that Truncate can copy a tag through
// unchanged. color and size carry a value only on an opening tag of that kind.
struct Token {
    enum class Type { Text, Open, Close } type = Type::Text;
    std::string raw;
    TagKind kind = TagKind::Bold;
    Color color;
    int size = 0;
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The cast keeps bytes above 127 from reaching tolower as negative values, for which its
    // behaviour is undefined.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A tag body between '<' and '>' as an opening or closing tag we know, or nothing.
bool ParseTag(std::string_view body, Token& t) {
    bool closing = !body.empty() && body[0] == '/';
    if (closing) body.remove_prefix(1);
    std::string_view name = body, value;
    bool hasValue = false;
    if (auto eq = body.find('='); eq != std::string_view::npos) {
        name = body.substr(0, eq);
        value = body.substr(eq + 1);
        hasValue = true;
        // One matching pair of quotes is taken off, so a quoted 20 and a bare 20 read alike. The
        // length check keeps a lone quote from counting as both ends.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
    }
    if (EqualsIgnoreCase(name, "b")) {
        t.kind = TagKind::Bold;
        if (hasValue) return false;
    } else if (EqualsIgnoreCase(name, "color")) {
        t.kind = TagKind::Color;
        // A closing tag needs no value here; one that has a value is refused by the check after
        // this chain.
        if (!closing && (!hasValue || !RichText::ParseColor(value, t.color))) return false;
    } else if (EqualsIgnoreCase(name, "size")) {
        t.kind = TagKind::Size;
        if (!closing) {
            int n = 0;
            auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            // The number must use up the whole value: 12 is accepted, while 12px, 0 and a number
            // too large for int are refused.
            if (!hasValue || ec != std::errc{} || p != value.data() + value.size() || n <= 0) return false;
            t.size = n;
        }
    } else {
        return false;
    }
    if (closing && hasValue) return false;
    t.type = closing ? Token::Type::Close : Token::Type::Open;
    return true;
}

// Splits into text and tags; a closing tag that does not close the innermost open tag is text.
std::vector<Token> Tokenize(std::string_view s) {
    std::vector<Token> out;
    // Kinds of the tags open at this point, innermost last.
    std::vector<TagKind> open;
    auto text = [&](std::string_view piece) {
        if (piece.empty()) return;
        // Pieces join a text token that directly precedes them, so a rejected tag and the text
        // around it form one token.
        if (out.empty() || out.back().type != Token::Type::Text) out.push_back({});
        out.back().raw.append(piece);
    };
    size_t i = 0;
    while (i < s.size()) {
        size_t lt = s.find('<', i);
        if (lt == std::string_view::npos) {
            text(s.substr(i));
            break;
        }
        text(s.substr(i, lt - i));
        size_t gt = s.find('>', lt + 1);
        size_t nextLt = s.find('<', lt + 1);
        // A '<' with no '>' before the next '<' cannot start a tag. In "1 < 2" followed by a bold
        // tag, the first '<' becomes text and the scan resumes right after it, so the bold tag is
        // still found.
        if (gt == std::string_view::npos || (nextLt != std::string_view::npos && nextLt < gt)) {
            text(s.substr(lt, 1));
            i = lt + 1;
            continue;
        }
        Token t;
        std::string_view raw = s.substr(lt, gt - lt + 1);
        bool ok = ParseTag(s.substr(lt + 1, gt - lt - 1), t);
        // With a color tag opened inside a bold one, a closing b that comes first does not match
        // the innermost kind and stays as text.
        if (ok && t.type == Token::Type::Close) ok = !open.empty() && open.back() == t.kind;
        if (ok) {
            if (t.type == Token::Type::Open)
                open.push_back(t.kind);
            else
                open.pop_back();
            t.raw = std::string(raw);
            out.push_back(std::move(t));
        } else {
            text(raw);
        }
        i = gt + 1;
    }
    return out;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a three-byte character
// adds 1.
int CodePoints(std::string_view s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The style at one nesting level. Parse copies the top of its stack for an opening tag and changes
// one attribute, so the others are inherited.
struct Style {
    Color color;
    bool hasColor = false;
    bool bold = false;
    int size = 0;
};

}  // namespace

// out is written only on success.
bool RichText::ParseColor(std::string_view v, Color& out) {
    if (!v.empty() && v[0] == '#') {
        std::string_view hex = v.substr(1);
        // Accepting only 6 or 8 digits also keeps the pairwise reads below inside the string and
        // the array.
        if (hex.size() != 6 && hex.size() != 8) return false;
        // Alpha starts at 255, so six digits give an opaque colour: #FF8000 becomes 255, 128, 0,
        // 255 before scaling to 0..1.
        int bytes[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < hex.size(); i += 2) {
            int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
            if (hi < 0 || lo < 0) return false;
            bytes[i / 2] = hi * 16 + lo;
        }
        out = {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
        return true;
    }
    struct Named {
        const char* name;
        unsigned rgb;
    };
    static const Named kNames[] = {
        {"aqua", 0x00FFFF},    {"black", 0x000000},    {"blue", 0x0000FF},      {"brown", 0xA52A2A},
        {"cyan", 0x00FFFF},    {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF},   {"green", 0x008000},
        {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
        {"magenta", 0xFF00FF}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
        {"orange", 0xFFA500},  {"purple", 0x800080},   {"red", 0xFF0000},       {"silver", 0xC0C0C0},
        {"teal", 0x008080},    {"white", 0xFFFFFF},    {"yellow", 0xFFFF00},
    };
    for (auto& n : kNames)
        if (EqualsIgnoreCase(v, n.name)) {
            // Each channel is one byte of the packed value: orange, 0xFFA500, splits into 255, 165
            // and 0.
            out = {((n.rgb >> 16) & 0xFF) / 255.0f, ((n.rgb >> 8) & 0xFF) / 255.0f, (n.rgb & 0xFF) / 255.0f,
                   1};
            return true;
        }
    return false;
}

std::vector<RichTextRun> RichText::Parse(std::string_view text, int baseFontSize, bool bold) {
    std::vector<RichTextRun> runs;
    // The bottom entry is the caller's base style. It is never popped, because Tokenize emits a
    // closing token only for a tag that is open.
    std::vector<Style> stack{{Color::White(), false, bold, baseFontSize}};
    for (auto& t : Tokenize(text)) {
        if (t.type == Token::Type::Open) {
            Style s = stack.back();
            if (t.kind == TagKind::Color) {
                s.color = t.color;
                s.hasColor = true;
            } else if (t.kind == TagKind::Bold) {
                s.bold = true;
            } else {
                s.size = t.size;
            }
            stack.push_back(s);
        } else if (t.type == Token::Type::Close) {
            stack.pop_back();
        } else {
            const Style& s = stack.back();
            if (!runs.empty()) {
                RichTextRun& last = runs.back();
                // Colours are compared only when a tag set them. Text on both sides of a tag that
                // changes nothing, such as bold inside bold, ends up in one run.
                if (last.hasColor == s.hasColor && (!s.hasColor || last.color == s.color) &&
                    last.bold == s.bold && last.fontSize == s.size) {
                    last.text += t.raw;
                    continue;
                }
            }
            runs.push_back({t.raw, s.hasColor ? s.color : Color::White(), s.hasColor, s.bold, s.size});
        }
    }
    return runs;
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    for (auto& t : Tokenize(text))
        if (t.type == Token::Type::Text) out += t.raw;
    return out;
}

int RichText::VisibleLength(std::string_view text) {
    return CodePoints(StripTags(text));
}

std::string RichText::Truncate(std::string_view text, int visibleCount) {
    std::string out;
    std::vector<TagKind> open;
    int left = std::max(0, visibleCount);
    for (auto& t : Tokenize(text)) {
        if (t.type == Token::Type::Text) {
            // With a count of 0, tags ahead of the first text have already been copied; they come
            // out opened and closed around nothing.
            if (left == 0) break;
            size_t i = 0;
            while (i < t.raw.size() && left > 0) {
                // Takes a lead byte together with its continuation bytes, so the cut never falls
                // inside a multi-byte character.
                ++i;
                while (i < t.raw.size() && (static_cast<unsigned char>(t.raw[i]) & 0xC0) == 0x80) ++i;
                --left;
            }
            out.append(t.raw, 0, i);
            // Stopping here leaves out the tags after the cut; the loop below closes those still
            // open.
            if (left == 0) break;
        } else {
            out += t.raw;
            if (t.type == Token::Type::Open)
                open.push_back(t.kind);
            else
                open.pop_back();
        }
    }
    // Innermost first, the only order Tokenize accepts. Tags that the source itself left open are
    // closed too.
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        out += *it == TagKind::Color ? "</color>" : (*it == TagKind::Bold ? "</b>" : "</size>");
    return out;
}

}  // namespace engine

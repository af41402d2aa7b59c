/*
 * Turns styled runs into positioned lines. Build decodes the runs glyph by glyph into a pending
 * line, and its emit helper turns finished glyphs into a TextLine, with a new segment wherever the
 * run changes. When a glyph does not fit, Build picks a cut, emits what lies before it and carries
 * the rest over as the start of the next line. The width, height and plain text queries read only
 * the finished lines.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/graphics/FontMetrics.h"

namespace engine {
namespace {

// One decoded character of the pending line. The byte range lets emit copy the source bytes, so a
// malformed byte is measured as U+FFFD but copied unchanged.
struct Glyph {
    char32_t cp;
    int run;
    float advance;
    size_t begin, end;  // byte range in the run's text
};

// Decodes one UTF-8 code point at `i`, advancing it; malformed bytes read as U+FFFD.
char32_t Decode(const std::string& s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    // A sequence cut off by the end of the string counts as malformed. Only one byte is consumed
    // then, so decoding resumes at the very next byte.
    if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return 0xFFFD;
    }
    // The lead byte gives the top bits and each following byte adds six. For E3 81 82 the value
    // goes 0x3, 0xC1, 0x3042.
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k <= extra; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += extra + 1;
    return cp;
}

// Everything from U+2E80 up counts, U+FFFD included, so a line may also break at a malformed byte.
bool IsWide(char32_t cp) {
    return cp >= 0x2E80;
}

// Marks that close a phrase stay on the line they close.
bool IsClosing(char32_t cp) {
    switch (cp) {
        case U'。':
        case U'，':
        case U'、':
        case U'；':
        case U'：':
        case U'！':
        case U'？':
        case U'）':
        case U'」':
        case U'』':
        case U'》':
        case U'〉':
        case U'】':
        case U'〕':
        case U'”':
        case U'’':
            return true;
        default:
            return false;
    }
}

}  // namespace

TextLayout TextLayout::Build(const std::vector<RichTextRun>& runs, const TextLayoutSettings& settings,
                             const FontMetrics& metrics) {
    TextLayout out;
    // A width of 0 still wraps, leaving about one glyph per line; only a negative width turns
    // wrapping off.
    const bool wrap = settings.wrapWidth >= 0;
    std::vector<Glyph> line;
    float lineWidth = 0;
    size_t breakAt = 0;  // the next line may start at this glyph (0: no break point yet)
    int lastRun = 0;

    auto emit = [&](std::vector<Glyph>& glyphs, size_t count) {
        TextLine tl;
        float maxHeight = 0;
        float x = 0;
        for (size_t i = 0; i < count; ++i) {
            const Glyph& g = glyphs[i];
            maxHeight = std::max(maxHeight, metrics.LineHeight(runs[g.run].fontSize));
            if (tl.segments.empty() || tl.segments.back().run != g.run) {
                TextSegment seg;
                seg.run = g.run;
                seg.x = x;
                tl.segments.push_back(seg);
            }
            TextSegment& seg = tl.segments.back();
            seg.text.append(runs[g.run].text, g.begin, g.end - g.begin);
            seg.width += g.advance;
            x += g.advance;
        }
        // A blank line has no glyph to measure, so it takes the height of the run being read.
        if (count == 0 && !runs.empty()) maxHeight = metrics.LineHeight(runs[lastRun].fontSize);
        tl.width = x;
        tl.height = maxHeight * settings.lineSpacing;
        out.lines_.push_back(std::move(tl));
    };
    auto startWrapped = [&](size_t from) {
        std::vector<Glyph> rest(line.begin() + static_cast<long>(from), line.end());
        // A wrapped line does not start with the spaces it broke at.
        size_t skip = 0;
        while (skip < rest.size() && rest[skip].cp == U' ') ++skip;
        rest.erase(rest.begin(), rest.begin() + static_cast<long>(skip));
        line = std::move(rest);
        lineWidth = 0;
        for (auto& g : line) lineWidth += g.advance;
        // Break positions index the old line, so they mean nothing once the glyphs have shifted.
        breakAt = 0;
    };

    for (int r = 0; r < static_cast<int>(runs.size()); ++r) {
        const std::string& s = runs[r].text;
        lastRun = r;
        size_t i = 0;
        while (i < s.size()) {
            size_t begin = i;
            char32_t cp = Decode(s, i);
            if (cp == U'\r') continue;
            if (cp == U'\n') {
                emit(line, line.size());
                line.clear();
                lineWidth = 0;
                breakAt = 0;
                continue;
            }
            float adv = metrics.Advance(cp, runs[r].fontSize);
            Glyph g{cp, r, adv, begin, i};
            size_t cut = 0;
            // A space never starts a wrap; it may hang past the edge. The 0.01 tolerance keeps
            // rounding from wrapping text that just fits.
            bool breaks = wrap && cp != U' ' && !line.empty() && lineWidth + adv > settings.wrapWidth + 0.01f;
            if (breaks) {
                // With width 50 and advances of 10, "aaa bbb" overflows at the second b: breakAt
                // is 4, "aaa" is emitted and "b" carries over. Without a break point the word is
                // split right here.
                cut = breakAt > 0 ? breakAt : line.size();
                if (IsWide(cp)) cut = line.size();  // a wide character may always start a new line
                // ...but a closing mark takes the characters it closes along with it; with nothing before it
                // to take, it hangs past the edge of its line.
                auto startsAt = [&](size_t k) { return k < line.size() ? line[k].cp : cp; };
                while (cut > 1 && IsClosing(startsAt(cut))) --cut;
                // With width 30 and advances of 10, a full stop after three wide characters moves
                // the cut from 3 to 2, so the third character goes down with it.
                breaks = !IsClosing(startsAt(cut));
            }
            if (breaks) {
                // Trailing spaces stay off the finished line.
                size_t keep = cut;
                while (keep > 0 && line[keep - 1].cp == U' ') --keep;
                emit(line, keep);
                startWrapped(cut);
                // The rest may still be too long: break it by character.
                while (!line.empty() && lineWidth + adv > settings.wrapWidth + 0.01f) {
                    size_t n = line.size();
                    float w = 0;
                    size_t k = 0;
                    while (k < n && w + line[k].advance <= settings.wrapWidth + 0.01f) w += line[k++].advance;
                    // Takes at least one glyph even if it is wider than the line, so each pass
                    // makes progress.
                    if (k == 0) k = 1;
                    while (k > 1 && IsClosing(k < n ? line[k].cp : cp)) --k;
                    if (IsClosing(k < n ? line[k].cp : cp)) break;
                    emit(line, k);
                    startWrapped(k);
                    if (k == n) break;
                }
            }
            if (IsWide(cp) && !IsClosing(cp) && !line.empty()) breakAt = line.size();
            line.push_back(g);
            lineWidth += adv;
            // The next glyph may start a new line after a space or a wide character, closing marks
            // included.
            if (cp == U' ' || IsWide(cp)) breakAt = line.size();
        }
    }
    // Runs unconditionally, so empty text gives one empty line and a trailing '\n' adds one.
    emit(line, line.size());
    return out;
}

float TextLayout::width() const {
    float w = 0;
    for (auto& l : lines_) w = std::max(w, l.width);
    return w;
}

float TextLayout::height() const {
    float h = 0;
    for (auto& l : lines_) h += l.height;
    return h;
}

// Wrapped lines are joined with '\n' too and the spaces dropped at wraps are missing, so this can
// differ from the source text.
std::string TextLayout::PlainText() const {
    std::string s;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (i) s += '\n';
        for (auto& seg : lines_[i].segments) s += seg.text;
    }
    return s;
}

}  // namespace engine

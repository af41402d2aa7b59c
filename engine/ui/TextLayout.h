#pragma once
// Breaks styled runs into lines: explicit line breaks, word wrap at spaces,
// wide (CJK) characters break anywhere, overlong words break by character.
// Measures with FontMetrics::Current().
#include <string>
#include <vector>

#include "engine/ui/RichText.h"

namespace engine {

class FontMetrics;

struct TextSegment {
    std::string text;
    float x = 0;  // from the line's left edge
    float width = 0;
    int run = 0;  // index of the run it came from
};

struct TextLine {
    std::vector<TextSegment> segments;
    float width = 0;
    float height = 0;  // line height of its largest font times the line spacing
};

struct TextLayoutSettings {
    float wrapWidth = -1;  // negative: no wrapping
    float lineSpacing = 1;
};

class TextLayout {
public:
    static TextLayout Build(const std::vector<RichTextRun>& runs, const TextLayoutSettings& settings,
                            const FontMetrics& metrics);

    const std::vector<TextLine>& lines() const { return lines_; }
    float width() const;   // widest line
    float height() const;  // sum of line heights
    // The lines' texts joined with '\n'.
    std::string PlainText() const;

private:
    std::vector<TextLine> lines_;
};

}  // namespace engine

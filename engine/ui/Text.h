#pragma once
// A label: UTF-8 text with optional markup, laid out in its rect with
// alignment, wrapping and line spacing, drawn as one text run per styled
// segment of each line.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string t);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int s);
    bool bold() const { return bold_; }
    void SetBold(bool on);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode m) { verticalOverflow_ = m; }
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool on);

    // The shown text without markup.
    std::string plainText() const;
    // Width of the text unwrapped, and height when wrapped at the current rect width.
    float preferredWidth() const override;
    float preferredHeight() const override;
    // The lines as laid out for the current rect (cached until text, style or width change).
    const TextLayout& layout() const;
    const std::vector<RichTextRun>& runs() const;
    // The part of the rect (local units) that the drawn lines cover; empty when nothing is drawn.
    Rect inkRect() const;

    void Populate(DrawList& out, const GraphicDrawContext& ctx) const override;

private:
    // Calls f(line, left, top) for each line drawn in `r`, as alignment and truncation place them.
    template <typename F>
    void EachDrawnLine(const Rect& r, F&& f) const;
    void Invalidate() {
        cacheValid_ = false;
        runsValid_ = false;
        preferredWidth_ = -1;
    }

    std::string text_;
    int fontSize_ = 14;
    bool bold_ = false;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool richText_ = true;

    mutable bool runsValid_ = false;
    mutable std::vector<RichTextRun> runs_;
    mutable bool cacheValid_ = false;
    mutable float cachedWidth_ = -2;
    mutable const FontMetrics* cachedMetrics_ = nullptr;
    mutable TextLayout layout_;
    mutable float preferredWidth_ = -1;  // unwrapped width, -1 until measured
    mutable const FontMetrics* preferredMetrics_ = nullptr;
};

}  // namespace engine

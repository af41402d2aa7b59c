/*
 * Lays out a string as styled runs and lines, measures it, and draws its segments with outline
 * copies beneath them. Setters call Invalidate only on a real change, and the const accessors
 * rebuild their caches on demand: runs feed the layout, and the layout feeds height, ink bounds
 * and drawing. inkRect and Populate share one walk over the lines, so alignment and truncation
 * agree between them.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/graphics/FontMetrics.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Text::SetText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    Invalidate();
}
void Text::SetFontSize(int s) {
    // Raised before the comparison, so setting 0 on a text of size 1 counts as no change.
    if (s < 1) s = 1;
    if (s == fontSize_) return;
    fontSize_ = s;
    Invalidate();
}
void Text::SetBold(bool on) {
    if (on == bold_) return;
    bold_ = on;
    Invalidate();
}
void Text::SetLineSpacing(float s) {
    if (s == lineSpacing_) return;
    lineSpacing_ = s;
    Invalidate();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
    if (m == horizontalOverflow_) return;
    horizontalOverflow_ = m;
    Invalidate();
}
void Text::SetSupportRichText(bool on) {
    if (on == richText_) return;
    richText_ = on;
    Invalidate();
}

// The reference is to a cache that the next rebuild overwrites, so do not hold it across a setter
// call.
const std::vector<RichTextRun>& Text::runs() const {
    if (!runsValid_) {
        if (richText_) {
            runs_ = RichText::Parse(text_, fontSize_, bold_);
        } else {
            runs_.clear();
            // Without rich text the whole string is one run, with markup shown as written; an
            // empty string gives no runs.
            if (!text_.empty()) runs_.push_back({text_, Color::White(), false, bold_, fontSize_});
        }
        runsValid_ = true;
    }
    return runs_;
}

std::string Text::plainText() const {
    return richText_ ? RichText::StripTags(text_) : text_;
}

const TextLayout& Text::layout() const {
    // -1 stays in place when lines do not wrap or there is no rect transform to wrap to.
    float width = -1;
    if (horizontalOverflow_ == HorizontalWrapMode::Wrap) {
        auto* rt = rectTransform();
        width = rt ? rt->rect().width : -1;
    }
    const FontMetrics* metrics = &FontMetrics::Current();
    // The rect's width and the current font metrics can change without a setter of this class
    // running, so they are compared on each call.
    if (!cacheValid_ || width != cachedWidth_ || metrics != cachedMetrics_) {
        layout_ = TextLayout::Build(runs(), {width, lineSpacing_}, *metrics);
        cachedWidth_ = width;
        cachedMetrics_ = metrics;
        cacheValid_ = true;
    }
    return layout_;
}

float Text::preferredWidth() const {
    const FontMetrics* metrics = &FontMetrics::Current();
    // A negative width means not yet measured. The measurement is a separate layout without
    // wrapping, so it does not depend on the rect and leaves layout_ alone.
    if (preferredWidth_ < 0 || metrics != preferredMetrics_) {
        preferredWidth_ = TextLayout::Build(runs(), {-1, lineSpacing_}, *metrics).width();
        preferredMetrics_ = metrics;
    }
    return preferredWidth_;
}

float Text::preferredHeight() const {
    // With wrapping on, this depends on the rect's present width.
    return layout().height();
}

// Calls f with a line, its left x and its top y, from the first line down; y points up, so it
// decreases.
template <typename F>
void Text::EachDrawnLine(const Rect& r, F&& f) const {
    const TextLayout& lay = layout();
    // The alignment is read as a 3 by 3 grid, row by row: value 5 gives column 2 and row 1, the
    // right of the middle row.
    int a = static_cast<int>(alignment_);
    int col = a % 3, row = a / 3;
    float total = lay.height();
    // The top of the first line. For text 40 high in a rect from 0 to 100 it is 100, 70 or 40 for
    // the top, middle and bottom rows.
    float y = row == 0 ? r.y + r.height : row == 1 ? r.y + r.height * 0.5f + total * 0.5f : r.y + total;
    for (const TextLine& line : lay.lines()) {
        float bottom = y - line.height;
        // Truncation drops the lines that do not fit inside the rect.
        if (verticalOverflow_ == VerticalWrapMode::Truncate && bottom < r.y - 0.01f) break;
        float x = col == 0   ? r.x
                  : col == 1 ? r.x + (r.width - line.width) * 0.5f
                             : r.x + r.width - line.width;
        f(line, x, y);
        y = bottom;
    }
}

Rect Text::inkRect() const {
    auto* rt = rectTransform();
    if (!rt) return {};
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    EachDrawnLine(rt->rect(), [&](const TextLine& line, float x, float top) {
        if (line.width <= 0) return;
        float bottom = top - line.height;
        // The first line with any width sets the bounds; starting from the zeros would stretch
        // them to the origin.
        if (!any) {
            x0 = x, x1 = x + line.width, y0 = bottom, y1 = top;
            any = true;
            return;
        }
        x0 = std::min(x0, x), x1 = std::max(x1, x + line.width);
        y0 = std::min(y0, bottom), y1 = std::max(y1, top);
    });
    return any ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
}

void Text::Populate(DrawList& out, const GraphicDrawContext& ctx) const {
    auto* rt = rectTransform();
    if (!rt) return;
    Color base = DrawColor(ctx);
    // At zero alpha nothing is drawn, outlines included.
    if (base.a <= 0) return;
    const auto& rs = runs();
    float scale = ctx.localToDraw.ScaleY();
    Color fade = crossFadeColor();
    std::vector<Outline*> outlines;
    // The count spares each text a component search when no outline exists.
    if (Outline::LiveCount() > 0)
        for (Outline* o : gameObject()->GetComponents<Outline>())
            if (!o->IsDestroyed() && o->enabled()) outlines.push_back(o);
    EachDrawnLine(ctx.rect, [&](const TextLine& line, float x, float y) {
        for (const TextSegment& seg : line.segments) {
            if (seg.text.empty()) continue;
            // seg.run is an index into the runs the layout was built from, so rs has to be that
            // same list.
            const RichTextRun& run = rs[seg.run];
            DrawTextRun t;
            t.text = seg.text;
            t.position = ctx.ToDraw({x + seg.x, y});
            // Scaled, then rounded to a whole size: 14 at a scale of 1.5 gives 21.
            t.fontSize = static_cast<int>(std::lround(run.fontSize * scale));
            t.color = base;
            // A colour tag replaces the text's own colour but still takes the fade tint, and its
            // alpha is multiplied by the base alpha so that it fades along.
            if (run.hasColor)
                t.color = {run.color.r * fade.r, run.color.g * fade.g, run.color.b * fade.b,
                           run.color.a * base.a};
            t.bold = run.bold;
            t.clip = ctx.clip;
            // Each outline is four copies under the glyphs, one to each diagonal.
            for (const Outline* o : outlines) {
                DrawTextRun copy = t;
                copy.color = o->effectColor();
                // Uses the run's final alpha, so the outline of a half-transparent run is weakened
                // with it.
                if (o->useGraphicAlpha()) copy.color.a *= t.color.a;
                if (copy.color.a <= 0) continue;
                Vector2 d = o->effectDistance();
                for (Vector2 k :
                     {Vector2{d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, d.y}, Vector2{-d.x, -d.y}}) {
                    // The offset is added before the conversion to draw space, so it goes through
                    // the same transform as the text.
                    copy.position = ctx.ToDraw({x + seg.x + k.x, y + k.y});
                    out.AddText(copy);
                }
            }
            // Added after its outlines so the glyphs lie on top; t can be moved from because the
            // copies are done.
            out.AddText(std::move(t));
        }
    });
}

}  // namespace engine

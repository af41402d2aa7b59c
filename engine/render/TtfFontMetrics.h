#pragma once
// Layout measurement from the real font, so wrapping and preferred sizes agree
// with the glyphs the rasterizer draws.
#include <memory>

#include "engine/graphics/FontMetrics.h"

namespace engine {

class TtfFont;

class TtfFontMetrics : public FontMetrics {
public:
    explicit TtfFontMetrics(std::shared_ptr<TtfFont> font) : font_(std::move(font)) {}
    float Advance(char32_t codePoint, int fontSize) const override;
    float LineHeight(int fontSize) const override;
    const std::shared_ptr<TtfFont>& font() const { return font_; }

private:
    std::shared_ptr<TtfFont> font_;
};

}  // namespace engine

/*
 * Forwards layout measures to the shared font in its plain style, or to the base class when no
 * font was given.
 */
#include "engine/render/TtfFontMetrics.h"

#include "engine/render/TtfFont.h"

namespace engine {

float TtfFontMetrics::Advance(char32_t codePoint, int fontSize) const {
    return font_ ? font_->Advance(codePoint, fontSize) : FontMetrics::Advance(codePoint, fontSize);
}

float TtfFontMetrics::LineHeight(int fontSize) const {
    return font_ ? font_->LineHeight(fontSize) : FontMetrics::LineHeight(fontSize);
}

}  // namespace engine

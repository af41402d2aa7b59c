/*
 * Estimates text size from the font size alone and holds the one shared metrics object, which is
 * never null.
 */
#include "engine/graphics/FontMetrics.h"

namespace engine {
namespace {
std::shared_ptr<FontMetrics>& Installed() {
    static std::shared_ptr<FontMetrics> metrics = std::make_shared<FontMetrics>();
    return metrics;
}
}  // namespace

float FontMetrics::Advance(char32_t cp, int fontSize) const {
    // Wide (CJK) glyphs take a full em, Latin about half.
    bool wide = cp >= 0x2E80;
    return fontSize * (wide ? 1.0f : 0.55f);
}

float FontMetrics::LineHeight(int fontSize) const {
    return fontSize * 1.2f;
}

const FontMetrics& FontMetrics::Current() {
    return *Installed();
}

// The old metrics may be freed here, so a reference from Current must not be kept across an
// Install.
void FontMetrics::Install(std::shared_ptr<FontMetrics> metrics) {
    Installed() = metrics ? std::move(metrics) : std::make_shared<FontMetrics>();
}

}  // namespace engine

#pragma once
// Text measurement used by layout and wrapping. Headless runs use a fixed
// approximation; the window backend installs real TrueType metrics.
#include <memory>
#include <string_view>

namespace engine {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // Advance width in reference pixels of one UTF-8 encoded code point at a font size.
    virtual float Advance(char32_t codePoint, int fontSize) const;
    // Height of one line at a font size.
    virtual float LineHeight(int fontSize) const;

    static const FontMetrics& Current();
    // Installs metrics (null restores the approximation).
    static void Install(std::shared_ptr<FontMetrics> metrics);
};

}  // namespace engine

/*
 * Types a string by cutting it to a length that grows with progress and handing the setter the
 * prefix plus that cut. The prefix and visible length are fixed at startup, so Apply never reads
 * the text back.
 */
#include "engine/tween/TextTweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/RichTextTyping.h"

namespace engine {

TextTweenCore::TextTweenCore(std::function<std::string()> getter, std::function<void(std::string)> setter,
                             std::string end, float seconds, bool richText)
    : getter_(std::move(getter)), setter_(std::move(setter)), end_(std::move(end)), richText_(richText) {
    duration = seconds;
}

void TextTweenCore::Startup() {
    // Without relative or a getter the prefix stays empty and the typed text replaces the old.
    prefix_ = relative && getter_ ? getter_() : std::string();
    visible_ = RichTextTyping::VisibleLength(end_, richText_);
}

void TextTweenCore::Apply(float progress, int, bool) {
    if (!setter_) return;
    float p = std::clamp(progress, 0.0f, 1.0f);
    // The small nudge keeps 0.3 of ten characters at three despite float rounding.
    int shown = p >= 1 ? visible_ : static_cast<int>(std::floor(p * static_cast<float>(visible_) + 1e-4f));
    setter_(prefix_ + RichTextTyping::Cut(end_, shown, richText_));
}

}  // namespace engine

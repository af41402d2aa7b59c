#pragma once
// A typing tween: the end text appears character by character (after the
// current text when relative), rich-text tags whole.
#include <functional>
#include <string>

#include "engine/tween/TweenCore.h"

namespace engine {

class TextTweenCore : public TweenCore {
public:
    TextTweenCore(std::function<std::string()> getter, std::function<void(std::string)> setter,
                  std::string end, float seconds, bool richText);

protected:
    void Startup() override;
    void Apply(float progress, int loopIndex, bool callbacks) override;

private:
    std::function<std::string()> getter_;
    std::function<void(std::string)> setter_;
    std::string end_;
    bool richText_;
    std::string prefix_;
    int visible_ = 0;
};

}  // namespace engine

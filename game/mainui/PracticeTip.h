#pragma once
// The floating practice gain: the "+n" of a tap rises, then flies into the status display's level entry
// (or fades where it stands when that entry is hidden) and hands the experience over at the end.
#include <functional>
#include <memory>
#include <string>

#include "framework/ui/game/UIRoot.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Halvoran {

class PracticeTip : public UIRoot {
public:
    // What the tip hands the status display: called with the level entry to fly to, or null.
    using MoveTipCallback = std::function<void(engine::Transform*)>;

    static constexpr float kRise = 100;
    static constexpr float kRiseSeconds = 0.3f;

    engine::Text* info = nullptr;
    std::function<void()> FinishAc;

    // The click count is accepted and not shown.
    void Init(const std::string& t, std::function<void()> ac, int clickTimes);
    void ResetInfo();
    void ShowAni();
    MoveTipCallback MoveTip();

protected:
    void OnDestroy() override;

private:
    bool Alive(const std::shared_ptr<bool>& gone) const;
    void Finish(const std::shared_ptr<bool>& gone);

    engine::Image* picture_ = nullptr;
    // Shared with the tweens' callbacks, which may outlive the tip.
    std::shared_ptr<bool> gone_ = std::make_shared<bool>(false);
};

}  // namespace Halvoran

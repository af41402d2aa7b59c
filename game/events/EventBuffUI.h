#pragma once
// The icon of a running offering buff: the good or bad god with a fill showing how much of the buff's
// time has passed; pressing it shows the buff's tooltip on the overlay.
#include <functional>
#include <memory>

#include "engine/tween/TweenHandle.h"
#include "framework/ui/game/UIRoot.h"
#include "game/common/SignalLink.h"

namespace engine {
class Image;
}

namespace Halvoran {

class BuffLogic;

class EventBuffUI : public UIRoot {
public:
    static constexpr const char* kGoodSprite = "GoodGod";
    static constexpr const char* kBadSprite = "BadGod";

    engine::Image* imgIcon = nullptr;
    engine::Image* imgProcess = nullptr;

    const std::shared_ptr<BuffLogic>& CurBuffLogic() const { return curBuffLogic; }
    void SetCurBuffLogic(std::shared_ptr<BuffLogic> value) { curBuffLogic = std::move(value); }

    void Init(std::shared_ptr<BuffLogic> logic, std::function<void()> finish);
    // value: the share of the buff's time still to run (0 at its end).
    void SetProcess(float value);

    void OnDestroy() override;

private:
    std::shared_ptr<BuffLogic> curBuffLogic;
    engine::TweenHandle fill_;
    SignalLink timeLink_;
    SignalLink finishLink_;
};

}  // namespace Halvoran

#include "game/core/PlayedTime.h"

#include <memory>

#include "engine/core/Time.h"
#include "game/core/GameMgr.h"

namespace Halvoran {

engine::WaitUntil WaitPlayed(float seconds) {
    auto played = std::make_shared<double>(0);
    auto last = std::make_shared<double>(engine::Time::unscaledTime());
    return engine::WaitUntil([=] {
        const double now = engine::Time::unscaledTime();
        *played += (now - *last) * GameMgr::Instance()->CurSpeedUp();
        *last = now;
        // The frame steps add up with a rounding error; a wait due at this frame ends at this frame.
        return *played >= seconds - 1e-4;
    });
}

}  // namespace Halvoran

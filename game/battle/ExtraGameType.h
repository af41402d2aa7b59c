#pragma once
// The kinds of bout a mini-game form plays, and the close parameter that names one.
#include <cstdint>

#include "framework/ui/game/BaseUICloseFinishAcPara.h"

namespace Halvoran {

enum class ExtraGameType : int32_t {
    Normal = 0,
    Apotheosis = 1,
    CloudGame2 = 2,
    CloudGame3 = 3,
    CloudGame4 = 4,
    CloudGame7 = 5,
    CloudGame8 = 6,
    CloudGame9 = 7,
};

// A form that runs an action when it closes and plays a given kind of bout.
class ExtraGameClosePara : public BaseUICloseFinishAcPara {
public:
    ExtraGameType GameType() const { return gameType; }
    ExtraGameClosePara& SetGameType(ExtraGameType type) {
        gameType = type;
        return *this;
    }

private:
    ExtraGameType gameType = ExtraGameType::Normal;
};

}  // namespace Halvoran

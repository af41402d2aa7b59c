#pragma once
// What a monster-fight bout is started with; the bout itself reads neither field.
#include <cstdint>
#include <functional>
#include <utility>

namespace Halvoran {

class FightPara {
public:
    const std::function<void()>& Finish() const { return finish; }
    int32_t AimId() const { return aimId; }
    FightPara& SetFinish(std::function<void()> action) {
        finish = std::move(action);
        return *this;
    }
    FightPara& SetAimId(int32_t id) {
        aimId = id;
        return *this;
    }

private:
    std::function<void()> finish;
    int32_t aimId = -1;
};

}  // namespace Halvoran

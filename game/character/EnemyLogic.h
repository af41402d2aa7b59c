#pragma once
// A character made as an enemy: an NpcLogic that counts the years it has spent in the player's
// relationships. New() makes one as generation starts it; a bare one is what a save is read into.
#include <memory>

#include "game/character/NpcLogic.h"

namespace Halvoran {

class EnemyLogic : public NpcLogic {
public:
    EnemyLogic() = default;
    ~EnemyLogic() override;

    static std::shared_ptr<EnemyLogic> New();

    float PassedYears() const { return passedYears; }
    void SetPassedYears(float v) { passedYears = v; }

    void Serialize(engine::save::Archive& ar) override;

private:
    float passedYears = 0;
};

}  // namespace Halvoran

#pragma once
// A character made as an enemy: an NpcLogic that counts the years it has spent in the player's
// relationships. New() makes one as generation starts it; a bare one is what a save is read into.
// Its fall in battle ends the battle as the player's win.
#include <memory>

#include "game/character/NpcLogic.h"

namespace Halvoran {

class EnemyLogic : public NpcLogic {
public:
    EnemyLogic();
    ~EnemyLogic() override;

    static std::shared_ptr<EnemyLogic> New();

    void Dead() override;
    // Rolls hit points, attack and defence around the player's level.
    void InitBaseEntry();
    // An enemy of its own: talents, effect tables, elements and a name. Its level ends as the player's,
    // which the base entries follow.
    void Init(int hLv);

    float PassedYears() const { return passedYears; }
    void SetPassedYears(float v) { passedYears = v; }

    void Serialize(engine::save::Archive& ar) override;

private:
    float passedYears = 0;
};

}  // namespace Halvoran

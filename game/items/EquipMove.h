#pragma once
// The equipment carousel: while shown, its object swings to the right in front, behind to the left and
// back to the middle in front, once every 2 s of game speed.
#include "engine/tasks/Routine.h"
#include "framework/ui/game/UIRoot.h"

namespace Halvoran {

class EquipMove : public UIRoot {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Loop();
    // The three moves, one after the other.
    void Swing();
};

}  // namespace Halvoran

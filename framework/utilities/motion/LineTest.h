#pragma once
// A crackling line (lightning, a spell thread) between two objects: a randomly
// jagged path redrawn every Interval seconds of real time.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class LineRenderer;
class Routine;
class Transform;
}  // namespace engine

namespace Halvoran {

class LineTest : public engine::Component {
public:
    // Draws a jagged path from start to end in steps of about msLength (one random length per line);
    // nothing for a length of 0 or less.
    static void InitLine(engine::LineRenderer* line, engine::Vector3 start, engine::Vector3 end,
                         float msLength);

    engine::Ref<engine::LineRenderer> CurLine;
    engine::Ref<engine::Transform> StartTrans;
    engine::Ref<engine::Transform> EndTrans;
    float Interval = 0;

protected:
    void Start() override;

private:
    engine::Routine Redraw();
};

}  // namespace Halvoran

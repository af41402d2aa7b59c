#pragma once
// A debug line from its object to Target, redrawn every frame on the line
// renderer of the Line object.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Halvoran {

class DrawHelp : public engine::Component {
public:
    // Places Line at start and draws start to end in `color`, 0.03 wide.
    void DrawLine(engine::Vector3 start, engine::Vector3 end, engine::Color color);

    engine::Ref<engine::GameObject> Target;
    engine::Ref<engine::GameObject> Line;

protected:
    void Update() override;
};

}  // namespace Halvoran

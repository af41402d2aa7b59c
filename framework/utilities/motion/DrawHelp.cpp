/*
 * Each frame with a Target, DrawLine moves the Line object to the start point and writes both ends
 * to its line renderer, which is added on first use. Without a Target or a Line the frame changes
 * nothing.
 */
#include "framework/utilities/motion/DrawHelp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world2d/LineRenderer.h"
#include "framework/utilities/game/EngineExtension.h"

namespace Halvoran {

void DrawHelp::Update() {
    if (auto* target = Target.Get())
        DrawLine(transform()->position(), target->transform()->position(), engine::Color::Black());
}

void DrawHelp::DrawLine(engine::Vector3 start, engine::Vector3 end, engine::Color color) {
    auto* line = Line.Get();
    if (!line) return;
    line->transform()->SetPosition(start);
    auto* renderer = CorvaneUtility::Runtime::EngineExtension::GetOrAddComponent<engine::LineRenderer>(line);
    renderer->SetStartColor(color);
    renderer->SetEndColor(color);
    renderer->SetStartWidth(0.03f);
    renderer->SetEndWidth(0.03f);
    // Points 0 and 1 need their slots before they are set. A renderer that already has more points
    // keeps the rest unchanged.
    if (renderer->positionCount() < 2) renderer->SetPositionCount(2);
    renderer->SetPosition(0, start);
    renderer->SetPosition(1, end);
}

}  // namespace Halvoran

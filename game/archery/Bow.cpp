/*
 * Passes the bow's animation events on as messages and draws its string. Each late update reads
 * the two tips and the control point in the string's local space and hands them to the line
 * component, which converts them to draw coordinates when the canvas is filled. Init has to find
 * the pieces first; until then the string updates do nothing.
 */
#include "game/archery/Bow.h"

#include <cmath>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/graphics/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "game/common/UiPost.h"

namespace Halvoran {

void ArcheryLine::Populate(engine::DrawList& out, const engine::GraphicDrawContext& ctx) const {
    if (points.size() < 2) return;
    const engine::Color col = DrawColor(ctx);
    if (col.a <= 0) return;
    engine::DrawLine line;
    line.points.reserve(points.size());
    for (const engine::Vector2& p : points) line.points.push_back(ctx.ToDraw(p));
    // The width is in canvas units like the rest of the form.
    const engine::Vector2 o = ctx.ToDraw({0, 0});
    // The drawn length of one unit along x gives the scale; subtracting the drawn origin removes
    // the offset. If that length is 2, a width of 4 is drawn as 8.
    const engine::Vector2 x = ctx.ToDraw({1, 0});
    line.width = width * std::hypot(x.x - o.x, x.y - o.y);
    line.startColor = col;
    line.endColor = col;
    out.AddLine(std::move(line));
}

void Bow::Start() {
    animator = gameObject()->GetComponent<engine::Animator>();
}

void Bow::Shoot() {
    Post("ArcheryPanelShoot");
}

void Bow::ResetShoot() {
    // A trigger still pending would otherwise start the shooting animation again without a new
    // touch.
    if (animator) animator->ResetTrigger("Shoot");
    Post("ArcheryPanelResetShootState");
}

bool BowLine::Init() {
    auto piece = [this](const char* path) -> engine::RectTransform* {
        engine::GameObject* go = gameObject()->Find(path);
        if (!go) engine::Log::Error(gameObject()->name() + ": the string has no \"" + path + "\"");
        return go ? engine::RectTransform::Ensure(go) : nullptr;
    };
    // All three lookups run before the result is checked, so every missing piece is logged in one
    // pass.
    controlPoint = piece("ControlPoint");
    StartTrans = piece("Start");
    EndTrans = piece("End");
    curLine = gameObject()->GetComponent<ArcheryLine>();
    // A line already on the object is reused and keeps its own colour.
    if (!curLine) {
        curLine = gameObject()->AddComponent<ArcheryLine>();
        curLine->SetColor({0.94f, 0.9f, 0.78f, 1});
    }
    return controlPoint && StartTrans && EndTrans;
}

engine::Vector2 BowLine::Local(engine::RectTransform* piece) const {
    // Going through world space lets a piece sit at any depth below the string.
    const engine::Vector3 p = transform()->InverseTransformPoint(piece->transform()->position());
    return {p.x, p.y};
}

void BowLine::LateUpdate() {
    SetPolyLine();
}

void BowLine::SetPolyLine() {
    if (!curLine || !controlPoint || !StartTrans || !EndTrans) return;
    curLine->SetPoints({Local(StartTrans), Local(controlPoint), Local(EndTrans)});
}

engine::Vector2 BowLine::Bezier(engine::Vector2 a, engine::Vector2 c, engine::Vector2 b, float t) {
    const float u = 1 - t;
    // The weights add up to 1. With a = (0, 0), c = (10, 20), b = (20, 0) and t = 0.5 the point is
    // (10, 10), so the curve is pulled towards c without reaching it.
    return {u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y};
}

// LateUpdate sets the straight pieces again, so a curve set here lasts only until its next run.
void BowLine::SetLine() {
    if (!curLine || !controlPoint || !StartTrans || !EndTrans) return;
    const engine::Vector2 a = Local(StartTrans), c = Local(controlPoint), b = Local(EndTrans);
    std::vector<engine::Vector2> points;
    points.reserve(kCurvePoints);
    for (int i = 0; i < kCurvePoints; ++i) points.push_back(Bezier(a, c, b, static_cast<float>(i) * 0.01f));
    curLine->SetPoints(std::move(points));
}

}  // namespace Halvoran

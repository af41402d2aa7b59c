/*
 * Projects a target's corners, or a single world point, into the canvas's local units and writes
 * the hole's centre and radius to the image's material. Both UseMask overloads fetch the material
 * first and give up without it. The target overload also keeps the end radius in m_Diameter and
 * the start radius in m_Current, and Update eases the second towards the first while IsPlayAnim is
 * set, so the animation needs that call first.
 */
#include "game/missions/Guide.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/graphics/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Halvoran {
namespace {

float Distance(engine::Vector2 a, engine::Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Critically damped smoothing towards the target, keeping its velocity between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) without calling it. Starting at rest from 1000 towards 100 with
    // smoothTime 0.1 and dt 0.02, omega is 20, x 0.4, decay about 0.67 and temp 360, so next comes
    // to about 945.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float next = target + (change + temp) * decay;
    // No overshoot past the target.
    if ((target - current > 0) == (next > target)) {
        next = target;
        velocity = dt > 0 ? (next - target) / dt : 0;
    }
    return next;
}

}  // namespace

void Guide::TakeMaterial() {
    if (auto* image = gameObject()->GetComponent<engine::Image>()) m_Material = image->material();
}

engine::Vector2 Guide::WordToCanvasPos(engine::Canvas* canvas, engine::Vector3 world) const {
    auto* rect = engine::RectTransform::Of(canvas->gameObject());
    const engine::Camera* camera = engine::RectTransformUtility::CameraFor(rect);
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(camera, world);
    engine::Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, camera, local);
    return local;
}

void Guide::UseMask(engine::Canvas* canvas, engine::RectTransform* target) {
    TakeMaterial();
    if (!m_Material || !canvas || !target) return;
    engine::Vector3 corners[4];
    target->GetWorldCorners(corners);
    std::copy(std::begin(corners), std::end(corners), m_Corners.begin());
    // Corners 0 and 2 are opposite, so this is half the diagonal: a radius, despite the name. A
    // target of 300 by 400 canvas units gives 250.
    m_Diameter = Distance(WordToCanvasPos(canvas, m_Corners[0]), WordToCanvasPos(canvas, m_Corners[2])) / 2;
    const engine::Vector3 middle{m_Corners[0].x + (m_Corners[3].x - m_Corners[0].x) / 2,
                                 m_Corners[0].y + (m_Corners[1].y - m_Corners[0].y) / 2, 0};
    const engine::Vector2 center = WordToCanvasPos(canvas, middle);
    m_Material->SetVector("_Center", {center.x, center.y, 0, 0});
    // Start wide enough to uncover the whole canvas.
    engine::RectTransform::Of(canvas->gameObject())->GetWorldCorners(corners);
    // The farthest canvas corner sets the start. The old m_Current takes part in the maximum, so a
    // larger radius from before is kept.
    for (const engine::Vector3& corner : corners)
        m_Current = std::max(m_Current, Distance(center, WordToCanvasPos(canvas, corner)));
    m_Material->SetFloat("_Silder", IsPlayAnim ? m_Current : m_Diameter);
}

void Guide::UseMask(engine::Vector3 center, float radius, engine::Canvas* canvas) {
    TakeMaterial();
    if (!m_Material || !canvas) return;
    const engine::Vector2 local = WordToCanvasPos(canvas, center);
    m_Material->SetVector("_Center", {local.x, local.y, 0, 0});
    m_Material->SetFloat("_Silder", radius);
}

void Guide::ResetMaterial() {
    if (!m_Material) TakeMaterial();
    if (!m_Material) return;
    m_Material->SetVector("_Center", {0, 0, 0, 0});
    m_Material->SetFloat("_Silder", 0);
}

void Guide::Update() {
    if (!IsPlayAnim || !m_Material) return;
    const float next = SmoothDamp(m_Current, m_Diameter, m_YVelocity, kSmoothTime, engine::Time::deltaTime());
    // The limit grows with the radius, 0.005 at 500; smaller steps are not written, so a settled
    // hole leaves the material alone.
    if (std::fabs(next - m_Current) < 1e-5f * std::max(1.0f, std::fabs(next))) return;
    m_Current = next;
    m_Material->SetFloat("_Silder", m_Current);
}

}  // namespace Halvoran

/*
 * Walks from one point to another in randomly bent steps and hands the points to a line renderer.
 * Start launches the Redraw routine, which waits, reads both ends afresh and calls InitLine, so
 * the path follows moving objects.
 */
#include "framework/utilities/motion/LineTest.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Routines.h"
#include "engine/world2d/LineRenderer.h"
#include "framework/utilities/RuntimeUtilities/Random.h"

namespace Halvoran {
namespace {

using engine::Vector3;
using Random = CorvaneUtility::Runtime::RuntimeUtilities::Random;

// A guard against a walk that wanders instead of arriving; no real line comes near it.
constexpr std::size_t kMaxPoints = 10000;

float Uniform(float a, float b) {
    return a + (b - a) * static_cast<float>(Random::GetRandomDouble());
}

}  // namespace

void LineTest::InitLine(engine::LineRenderer* line, Vector3 start, Vector3 end, float msLength) {
    // Written as a negated comparison so that a NaN length is turned away too.
    if (!line || !(msLength > 0)) return;
    // With msLength 0.2 the step r lies between 0.1 and 0.5.
    const float r = Uniform(0.5f * msLength, 2.5f * msLength);
    const float jitter = 2 * r / 3;
    std::vector<Vector3> points{start};
    Vector3 current = start;
    float distance = (end - current).Magnitude();
    // While distance is at least r, r / distance stays at or below 1, so a step cannot overshoot
    // the end before the jitter, nor divide by zero.
    while (distance >= r) {
        if (points.size() >= kMaxPoints) {
            engine::Log::Warning("LineTest: line cut short at " + std::to_string(kMaxPoints) + " points");
            break;
        }
        current += (end - current) * (r / distance);
        current += Vector3{Uniform(-jitter, jitter), Uniform(-jitter, jitter), Uniform(-jitter, jitter)};
        points.push_back(current);
        distance = (end - current).Magnitude();
    }
    points.push_back(end);
    line->SetPositions(std::move(points));
}

void LineTest::Start() {
    engine::Routines::Start(this, Redraw());
}

engine::Routine LineTest::Redraw() {
    while (true) {
        // The wait comes first, so nothing is drawn until one Interval has passed.
        co_yield engine::WaitForSecondsRealtime(Interval);
        if (StartTrans && EndTrans)
            InitLine(CurLine.Get(), StartTrans->position(), EndTrans->position(), 0.2f);
    }
}

}  // namespace Halvoran

#pragma once
// How a rotation tween reads its end angle: Fast takes the shortest way round
// (350° to 10° turns +20°), FastBeyond360 turns by the whole difference (0° to
// 720° is two turns), LocalAxisAdd adds the angle to the current one.
namespace engine {

enum class RotateMode { Fast, FastBeyond360, LocalAxisAdd };

}  // namespace engine

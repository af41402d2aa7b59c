#pragma once
// How a tween's loops follow each other: start over, play back and forth, or
// continue from where the last loop ended.
namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

}  // namespace engine

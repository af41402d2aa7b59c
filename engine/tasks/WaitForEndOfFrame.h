#pragma once
// co_yield WaitForEndOfFrame{} in a routine: go on at the end of the current frame, after drawing.
namespace engine {

struct WaitForEndOfFrame {};

}  // namespace engine

#pragma once
// co_yield NextFrameWait{} (or co_yield nullptr) in a routine: go on after Update of the next frame.
namespace engine {

struct NextFrameWait {};

}  // namespace engine

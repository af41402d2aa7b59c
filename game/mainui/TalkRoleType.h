#pragma once
// The side a speaker stands on; a bubble of the right-hand speaker is mirrored to point at them.

namespace Halvoran {

enum class TalkRoleType { Left = 0, Right = 1 };

}  // namespace Halvoran

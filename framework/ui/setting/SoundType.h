#pragma once
// Which volume a settings slider edits.
namespace Halvoran {

enum class SoundType { Music = 0, Sound = 1 };

}  // namespace Halvoran

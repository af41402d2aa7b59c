#pragma once
// Which list of groups of the sound library an id counts in.
namespace Corvane::Framework::Runtime::Audio {

enum class AudioGroupType { Sound = 0, Music = 1 };

}  // namespace Corvane::Framework::Runtime::Audio

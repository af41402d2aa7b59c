#pragma once
// The journey commands of fishing and the sword dance (see docs/features/fishing.md).

namespace Halvoran::FishingScriptCommands {

void Install();

}  // namespace Halvoran::FishingScriptCommands

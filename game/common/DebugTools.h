#pragma once
// Whether this run carries the testers' tools: set once at start from the command line (`--debug-tools`),
// never from a setting or a save. Every tuning group a player form carries (a mini-game's inputs, the
// creation window's developer buttons, the fight's test overrides) shows only while it is set, so the
// shipped build behaves as the tested one.
namespace Halvoran::DebugTools {

bool Enabled();
void SetEnabled(bool enabled);

}  // namespace Halvoran::DebugTools

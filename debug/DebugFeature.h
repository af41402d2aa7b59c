#pragma once
// The testers' tools, linked only into builds that carry them and started only by `--debug-tools`.
namespace Halvoran::Debug {

// Registers the debug panel and opens it once the title page's forms are up.
void RegisterAll();

}  // namespace Halvoran::Debug

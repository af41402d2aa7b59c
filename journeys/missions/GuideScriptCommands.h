#pragma once
// Journey commands of the tutorial guide: "call expect-guide-finished TYPE..." (each named guide is in the
// player's finished list) and "call expect-guide-shown TYPE|none" (the guide form shows that guide's
// root, on the page the form holds, or no guide form is open).

namespace Halvoran::GuideScriptCommands {

void Install();

}  // namespace Halvoran::GuideScriptCommands

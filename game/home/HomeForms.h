#pragma once
// The home's forms reached from other windows: the elixir furnace, the pet window and the secret area's
// find-pet form.

namespace Halvoran::HomeForms {

void RegisterTypes();

}  // namespace Halvoran::HomeForms

#pragma once
// The forms of the services above the game (the mailbox), registered by the program's start-up after the
// game's own features.
namespace Halvoran::Services {

void RegisterAll();

}  // namespace Halvoran::Services

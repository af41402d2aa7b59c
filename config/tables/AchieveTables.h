#pragma once
// Registers the achievement, card and festival tables with the game's schema: their classes, the rows
// the code relies on, and each table's own checks.
namespace Halvoran::Config {

class ConfigSchema;

void RegisterAchieveTables(ConfigSchema& schema);

}  // namespace Halvoran::Config

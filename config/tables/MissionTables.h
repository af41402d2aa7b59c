#pragma once
// Registers the mission, mission-level, monster-fight and rush-job tables with the game's schema: their
// classes and each table's own checks.
namespace Halvoran::Config {

class ConfigSchema;

void RegisterMissionTables(ConfigSchema& schema);

}  // namespace Halvoran::Config

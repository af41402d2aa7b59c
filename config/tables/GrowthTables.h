#pragma once
// Registers the growth, character-template, cloud-game, archery, special-role and weather tables with
// their required rows and checks.
namespace Halvoran::Config {

class ConfigSchema;

void RegisterGrowthTables(ConfigSchema& schema);

}  // namespace Halvoran::Config

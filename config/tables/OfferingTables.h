#pragma once
// Registers the offering, sect fairyland, cornucopia, social and trade tables with the game's schema:
// their classes, the rows the code relies on, and each table's own checks.
namespace Halvoran::Config {

class ConfigSchema;

void RegisterOfferingTables(ConfigSchema& schema);

}  // namespace Halvoran::Config

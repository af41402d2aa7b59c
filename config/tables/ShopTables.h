#pragma once
// Registers the shop, credit, auction, fish-shop and fishing tables with the game's schema: their
// classes, the row kinds of the tool ladders, and each table's own checks.
namespace Halvoran::Config {

class ConfigSchema;

void RegisterShopTables(ConfigSchema& schema);

}  // namespace Halvoran::Config

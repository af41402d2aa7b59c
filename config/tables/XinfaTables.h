#pragma once
// Registers the cultivation-art (xinfa) tables and the entry level-up tables with the game's schema:
// their classes and each table's own checks.
namespace Halvoran::Config {

class ConfigSchema;

void RegisterXinfaTables(ConfigSchema& schema);

}  // namespace Halvoran::Config

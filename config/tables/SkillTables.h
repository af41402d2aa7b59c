#pragma once
// Registers the skill, gongfa and enemy tables with the game's schema: their classes, the references
// between them, and each table's own checks.
namespace Halvoran::Config {

class ConfigSchema;

void RegisterSkillTables(ConfigSchema& schema);

}  // namespace Halvoran::Config

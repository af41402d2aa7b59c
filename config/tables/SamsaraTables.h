#pragma once
// Registers the samsara, super-equipment and super-equipment dialogue tables with the game's schema:
// their classes, the references into them and their own checks.
namespace Halvoran::Config {

class ConfigSchema;

void RegisterSamsaraTables(ConfigSchema& schema);

}  // namespace Halvoran::Config

/*
 * Converts ConfigType values to names and back by scanning one array generated from
 * HALVORAN_CONFIG_TYPES, so an entry added to that macro reaches both directions and the list of
 * all values. None is not in the macro, so both conversions handle it separately.
 */
#include "config/model/ConfigType.h"

#include <array>
#include <utility>

namespace Halvoran::Config {
namespace {

struct NamedType {
    ConfigType type;
    std::string_view name;
};

// The # operator turns the identifier into its text: X(PetConfig, 1) yields
// {ConfigType::PetConfig, "PetConfig"}.
constexpr NamedType kTypes[] = {
#define HALVORAN_CONFIG_TYPE_ENTRY(name, value) {ConfigType::name, #name},
    HALVORAN_CONFIG_TYPES(HALVORAN_CONFIG_TYPE_ENTRY)
#undef HALVORAN_CONFIG_TYPE_ENTRY
};

constexpr auto kAll = [] {
    std::array<ConfigType, std::size(kTypes)> all{};
    for (std::size_t i = 0; i < std::size(kTypes); ++i) all[i] = kTypes[i].type;
    return all;
}();

}  // namespace

std::string_view ConfigTypeName(ConfigType type) {
    if (type == ConfigType::None) return "None";
    for (const NamedType& t : kTypes)
        if (t.type == type) return t.name;
    return {};
}

std::optional<ConfigType> ParseConfigType(std::string_view name) {
    if (name == "None") return ConfigType::None;
    for (const NamedType& t : kTypes)
        if (t.name == name) return t.type;
    return std::nullopt;
}

std::span<const ConfigType> AllConfigTypes() {
    return kAll;
}

}  // namespace Halvoran::Config

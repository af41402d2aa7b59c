/*
 * Turns compiler type names into readable ones through the C++ ABI demangler.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string Demangle(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
    std::string full = Demangle(type);
    // Cut template arguments, then keep what follows the last scope separator.
    auto angle = full.find('<');
    // Cutting first keeps scopes inside the arguments out of the search: a::Box<b::Item> gives
    // Box, not Item>.
    if (angle != std::string::npos) full = full.substr(0, angle);
    auto colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace engine

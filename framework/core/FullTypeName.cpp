/*
 * Turns a demangled C++ type name into the dotted form used in log lines and as the configuration
 * registry's key.
 */
#include "framework/core/FullTypeName.h"

#include "engine/core/TypeName.h"

namespace Corvane::Framework::Runtime {

std::string FullTypeName(const std::type_info& type) {
    std::string name = engine::Demangle(type);
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        // For A::B the pair at index 1 becomes one dot and the loop moves on to B; a lone colon is
        // copied.
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

}  // namespace Corvane::Framework::Runtime

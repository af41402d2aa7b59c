#pragma once
// The failure of a table query that cannot answer: its table was not loaded, its table asset is of
// another class, or a row it needs is missing. It stops at the edge of the step that asked.
#include <stdexcept>
#include <string>

namespace Halvoran::Config {

class ConfigQueryError : public std::runtime_error {
public:
    explicit ConfigQueryError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Halvoran::Config

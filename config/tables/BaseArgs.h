#pragma once
// One argument of a text template: the placeholder it fills.
#include <cstdint>
#include <string>

namespace Halvoran::Config {

class FieldVisitor;

struct BaseArgs {
    int32_t Index = 0;

    // "{" Index "}": the placeholder in the template's text.
    std::string GetTitle() const;

    virtual ~BaseArgs() = default;
    virtual void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config

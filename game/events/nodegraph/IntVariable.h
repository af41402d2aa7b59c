#pragma once
// A graph variable holding a 32-bit whole number.
#include "game/events/nodegraph/Variable.h"

namespace Corvane::NodeEditor::Runtime {

class IntVariable : public Variable<int> {
public:
    static constexpr const char* kClassName = "IntVariable";
    std::string ClassName() const override { return kClassName; }
};

}  // namespace Corvane::NodeEditor::Runtime

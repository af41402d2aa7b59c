#pragma once
// A graph variable holding a flag.
#include "game/events/nodegraph/Variable.h"

namespace Corvane::NodeEditor::Runtime {

class BoolVariable : public Variable<bool> {
public:
    static constexpr const char* kClassName = "BoolVariable";
    std::string ClassName() const override { return kClassName; }
};

}  // namespace Corvane::NodeEditor::Runtime

#pragma once
// A parameter with a fixed value, passed unchanged.
#include <any>

namespace Corvane::NodeEditor::Runtime {

struct StaticVariableParam {
    std::any Value;
};

}  // namespace Corvane::NodeEditor::Runtime

#pragma once
// Whether a graph variable holds its value or produces it by a named method.
namespace Corvane::NodeEditor::Runtime {

enum class VariableType { Static = 0, Dynamic = 1 };

}  // namespace Corvane::NodeEditor::Runtime

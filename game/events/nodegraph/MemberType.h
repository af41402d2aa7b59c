#pragma once
// Whether a member addressed by a parameter is read or also written.
namespace Corvane::NodeEditor::Runtime {

enum class MemberType { Get = 0, Set = 1 };

}  // namespace Corvane::NodeEditor::Runtime

#pragma once
// Type names as the framework writes them in log lines: namespace-qualified, dotted.
#include <string>
#include <typeinfo>

namespace Corvane::Framework::Runtime {

// "Corvane::Framework::Runtime::SaveComponent" -> "Corvane.Framework.Runtime.SaveComponent"
std::string FullTypeName(const std::type_info& type);

}  // namespace Corvane::Framework::Runtime

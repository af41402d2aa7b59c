#pragma once
// The form classes registered by name (UIFormType::Register), for tests that leave the list as they found it.
#include <string>
#include <vector>

namespace Corvane::Framework::Runtime::HotFix::UI {

// Simple names, in registration order.
std::vector<std::string> RegisteredFormNames();

}  // namespace Corvane::Framework::Runtime::HotFix::UI

#pragma once
// Thrown while a form or group binds its fields: the child or its component is missing from the template.
#include <stdexcept>

namespace Corvane::Framework::Runtime::HotFix::UI {

class UIFieldBindingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Corvane::Framework::Runtime::HotFix::UI

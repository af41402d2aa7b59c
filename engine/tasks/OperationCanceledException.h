#pragma once
// Thrown into a task whose wait was cancelled; a task that ends with it counts as cancelled, not faulted.
#include <stdexcept>
#include <string>

namespace engine {

class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException();
    explicit OperationCanceledException(const std::string& message);
};

}  // namespace engine

/*
 * Passes either a fixed text or the caller's message to std::runtime_error, where what() finds it.
 */
#include "engine/tasks/OperationCanceledException.h"

namespace engine {

OperationCanceledException::OperationCanceledException()
    : std::runtime_error("The operation was canceled.") {}

OperationCanceledException::OperationCanceledException(const std::string& message)
    : std::runtime_error(message) {}

}  // namespace engine

#pragma once
// Outcome of a content operation: None while it runs.
#include <cstdint>

namespace engine {

enum class AsyncOperationStatus : uint8_t { None, Succeeded, Failed };

}  // namespace engine

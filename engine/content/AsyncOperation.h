#pragma once
// A content operation's state with its result.
#include "engine/content/AsyncOperationState.h"

namespace engine {

template <typename T>
class AsyncOperation : public AsyncOperationState {
public:
    T value{};
};

template <>
class AsyncOperation<void> : public AsyncOperationState {};

}  // namespace engine

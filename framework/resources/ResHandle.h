#pragma once
// The result of one asynchronous load: the object once it has arrived, and an
// action to run when it does.
#include <functional>
#include <utility>

namespace Halvoran {

template <typename T>
class ResHandle {
public:
    const T& ResObj() const { return resObj; }
    void SetResObj(T obj) { resObj = std::move(obj); }
    const std::function<void()>& CompleteAction() const { return completeAction; }
    void SetCompleteAction(std::function<void()> action) { completeAction = std::move(action); }

    void OnComplete(T obj) {
        resObj = std::move(obj);
        if (completeAction) completeAction();
    }

private:
    T resObj{};
    std::function<void()> completeAction;
};

}  // namespace Halvoran

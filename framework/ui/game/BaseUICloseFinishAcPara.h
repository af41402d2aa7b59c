#pragma once
// Parameter of forms that report their closing: a value handed back to the
// opener and an action run after the opened form has closed. Forms that take
// one add the action to their own close callbacks.
#include <any>
#include <functional>
#include <utility>

namespace Halvoran {

class BaseUICloseFinishAcPara {
public:
    virtual ~BaseUICloseFinishAcPara() = default;

    std::any& PrePara() { return prePara; }
    const std::any& PrePara() const { return prePara; }
    std::function<void()>& CloseAc() { return closeAc; }
    const std::function<void()>& CloseAc() const { return closeAc; }

    BaseUICloseFinishAcPara& SetCloseAc(std::function<void()> action) {
        closeAc = std::move(action);
        return *this;
    }
    template <typename T>
    BaseUICloseFinishAcPara& SetPrePara(T value) {
        prePara = std::move(value);
        return *this;
    }

private:
    std::any prePara;
    std::function<void()> closeAc;
};

}  // namespace Halvoran

#pragma once
// An item and what to do once it is known whether the bag has room for it.
#include <functional>
#include <memory>

namespace Halvoran {

class ItemLogic;

class JudgeSlotPara {
public:
    const std::shared_ptr<ItemLogic>& Logic() const { return logic; }
    const std::function<void(bool)>& FinishAc() const { return finishAc; }
    JudgeSlotPara& SetLogic(std::shared_ptr<ItemLogic> value) {
        logic = std::move(value);
        return *this;
    }
    JudgeSlotPara& SetFinishAc(std::function<void(bool)> value) {
        finishAc = std::move(value);
        return *this;
    }

private:
    std::shared_ptr<ItemLogic> logic;
    std::function<void(bool)> finishAc;
};

}  // namespace Halvoran

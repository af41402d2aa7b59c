#pragma once
// The icon of a running offering buff; pressing it shows the buff's tooltip on the overlay.
#include <memory>

#include "framework/ui/game/UIRoot.h"

namespace Halvoran {

class BuffLogic;

class EventBuffUI : public UIRoot {
public:
    const std::shared_ptr<BuffLogic>& CurBuffLogic() const { return curBuffLogic; }
    void SetCurBuffLogic(std::shared_ptr<BuffLogic> value) { curBuffLogic = std::move(value); }

private:
    std::shared_ptr<BuffLogic> curBuffLogic;
};

}  // namespace Halvoran

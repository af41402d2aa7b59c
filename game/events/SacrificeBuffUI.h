#pragma once
// A row of the offering window's buff list: what the buff does and the years it still runs. It lives
// until the buff ends, then runs the window's removal action and destroys itself.
#include <functional>
#include <memory>

#include "framework/ui/game/UIRoot.h"
#include "game/common/SignalLink.h"

namespace engine {
class Text;
}

namespace Halvoran {

class SacrificeBuffLogic;

class SacrificeBuffUI : public UIRoot {
public:
    static constexpr const char* kTemplate = "ui/SacrificeBuffUI.json";

    std::function<void()> finish;
    engine::Text* txtEffect = nullptr;
    engine::Text* txtYears = nullptr;

    const std::shared_ptr<SacrificeBuffLogic>& CurLogic() const { return curLogic; }

    void Init(std::shared_ptr<SacrificeBuffLogic> logic, std::function<void()> finishAction);
    void SetInfo();
    void SetTime(float value);

    // Leaves the buff's timer: a row gone before its buff must not be called by it.
    void OnDestroy() override;

private:
    void Unsubscribe();

    std::shared_ptr<SacrificeBuffLogic> curLogic;
    SignalLink timeLink_;
    SignalLink finishLink_;
};

}  // namespace Halvoran

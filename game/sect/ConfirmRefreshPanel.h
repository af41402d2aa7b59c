#pragma once
// The dialog over the sect window that replaces the candidate sects: the normal ones for renown (the
// sect window pays and re-rolls them) or three detached ones after a rewarded video.
#include <any>
#include <functional>

#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class Button;
}

namespace Halvoran {

class ConfirmRefreshPanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 10500;

    static void RegisterType();

    engine::Button* m_CancelButton = nullptr;
    engine::Button* m_ConfirmRefreshButton = nullptr;
    engine::Button* m_ADRefreshButton = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void OnCancel();
    void OnConfirmRefresh();
    void OnADRefresh();
    // The rewarded video's outcomes, on the main thread.
    void OnAdSuccess();
    void OnAdFail();
};

}  // namespace Halvoran

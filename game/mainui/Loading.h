#pragma once
// The loading form shown while scenes change: it fades in over whatever is shown, runs its opener's action
// once fully visible, animates its caption's dots and closes itself once the game core is no longer loading.
#include <any>
#include <functional>
#include <string>

#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace Halvoran {

class Loading : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 13500;
    static constexpr const char* kCaption = "加載中";
    static constexpr float kFadeSeconds = 0.3f;
    // The first check after the fade, then the pace of the dots.
    static constexpr double kFirstWaitSeconds = 1.0;
    static constexpr double kDotSeconds = 0.2;

    static void RegisterType();

    engine::Text* m_LoadTextText = nullptr;
    engine::CanvasGroup* m_LoadingCanvasGroup = nullptr;
    std::function<void()> finishAc;
    std::string curLoadingTip;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

private:
    engine::Task<> DotLoop(int run);
    // Counts openings, so the loop of an earlier opening stops when the form was closed and opened again.
    int run_ = 0;
};

}  // namespace Halvoran

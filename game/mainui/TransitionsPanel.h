#pragma once
// The cloud transition: two clouds close over the screen, the sender's middle action runs while the
// screen is covered (a scene change, the opening of a mini-game), then the clouds part, the final action
// runs and the form closes itself. It neither pauses game time nor answers the back key.
#include <any>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tweener.h"
#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Halvoran {

class TransitionsPanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 14000;
    static constexpr float kMoveSeconds = 0.4f;
    static constexpr float kCoveredSeconds = 0.6f;

    engine::RectTransform* m_CloudPanelRectTransform = nullptr;
    engine::Image* m_Cloud_RightImage = nullptr;
    engine::Image* m_Cloud_LeftImage = nullptr;
    engine::Vector2 leftCloudPrePos;
    engine::Vector2 rightCloudPrePos;
    std::vector<engine::Ref<engine::RectTransform>> clouds;
    std::vector<engine::Vector2> cloudAimPos;
    std::vector<engine::Vector2> cloudBeginPos;
    std::function<void()> finishCloudAc;
    std::function<void()> afterAc;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    // Runs a transition with these actions over the open form, without reopening it.
    void StartTransitionsCloud(std::function<void()> mid, std::function<void()> after);
    void CloudAni();
    void ClearCloud();
    // Both clouds back at rest, transparent.
    void ResetCloud();
    engine::Tweener MoveCloud(engine::RectTransform* cloud, float x, float y);

private:
    void OnCovered();
    engine::Task<> WaitCovered(int run);
    void MoveBack();
    void OnUncovered();

    // Each transition started is a new run; the steps of an older one stop.
    int run_ = 0;
};

}  // namespace Halvoran

#pragma once
// A stand-alone search animation: a bar fills while a point hops along it, then the action it was
// opened with runs once and the form closes itself.
#include <any>
#include <functional>

#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Halvoran {

class FindSectAni : public UIFormRoot {
public:
    static constexpr float kFillSeconds = 2.5f;
    static constexpr float kPointStartX = -300;
    static constexpr float kPointStartY = 63;
    static constexpr float kPointTravel = 600;
    static constexpr float kHopHeight = 20;
    static constexpr float kHopSeconds = 0.2f;
    static constexpr int kHops = 6;

    static void RegisterType();

    engine::Image* m_ProcessImage = nullptr;
    engine::RectTransform* m_PointRectTransform = nullptr;
    std::function<void()> finishAction;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void StartAni();

private:
    void OnFilled();
    // Tells a fill left over from an earlier opening from this one's.
    int run_ = 0;
};

}  // namespace Halvoran

#pragma once
// The roam chooser every trip begins from: roam with a partner, or climb the duel map.
#include <any>

#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine

namespace Halvoran {

class RoamChoose : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 10070;
    static constexpr float kOpenSeconds = 0.2f;

    static void RegisterType();

    engine::Button* m_CloseButton = nullptr;
    engine::Button* m_RoamButton = nullptr;
    engine::Button* m_ApoButton = nullptr;
    engine::Image* m_TitleImage = nullptr;
    engine::Image* m_ApoButtonImage = nullptr;
    engine::CanvasGroup* m_CanvasGroup = nullptr;
    engine::RectTransform* m_RimRect = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnRoam();
    void OnApotheosis();
};

}  // namespace Halvoran

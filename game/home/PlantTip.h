#pragma once
// The pop-up over an empty herb plot with two ways of planting a herb paid with lifetime (100 or 1000
// years). It stands above its plot with a bouncing arrow, its buttons slide in, and a press anywhere but
// on them hides it, which clears the window's plot selection.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweener.h"
#include "framework/ui/game/UIRoot.h"
#include "game/home/PlantTipType.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace Halvoran {

class ArrowTipAni;
class EarthArea;
class Shtm;

class PlantTip : public UIRoot {
public:
    static constexpr float kNormalCost = 100;
    static constexpr float kOccultCost = 1000;
    static constexpr engine::Vector2 kAreaOffset{0, -116};
    static constexpr float kNormalRestY = 211;
    static constexpr float kOccultRestY = 116;
    // Over the sect fairyland's herb spot the tip stands higher; the buttons slide as over a plot.
    static constexpr engine::Vector2 kSpotOffset{0, 100};
    static constexpr float kSpotNormalY = 230;
    static constexpr float kSpotOccultY = 135;
    static constexpr float kSlide = 20;
    static constexpr float kMoveSeconds = 0.3f;
    static constexpr float kArrowBounce = 20;

    engine::RectTransform* normalPlant = nullptr;
    engine::RectTransform* occultPlant = nullptr;
    ArrowTipAni* arrow = nullptr;
    engine::Button* btnOccultPlant = nullptr;
    engine::Button* btnNormalPlant = nullptr;
    bool isHide = true;
    engine::Ref<EarthArea> curArea;
    engine::Ref<Shtm> curShtm;
    engine::Tweener normalPlantTween;
    engine::Tweener occultPlantTween;

    void Init(PlantTipType type);
    void Show(EarthArea* area);
    void Show(Shtm* spot);
    void Hide();
    // Nothing without a plot (or without the host of that type).
    void PlantByLife(PlantTipType type, float cost);

    void Update() override;

private:
    void ShowAt(engine::Vector2 at, float normalY, float occultY);
    void ShowAni();
    void HideAni();

    PlantTipType type_ = PlantTipType::Home;
};

}  // namespace Halvoran

#pragma once
// The pop-up over a planted herb plot: the herb's name, age, element, value and description, whether it
// stands at its quality cap, and a harvest button that checks the bag first. It follows the herb's age and
// cap while shown, and a press anywhere but on the harvest button hides it.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/ui/game/UIRoot.h"
#include "game/home/PlantTipType.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class ArrowTipAni;
class EarthArea;
class HerbLogic;
class Shtm;

class HarvestTip : public UIRoot {
public:
    static constexpr engine::Vector2 kAreaOffset{0, -110};
    static constexpr engine::Vector2 kSpotOffset{0, 140};
    static constexpr float kMaxX = 300;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kArrowBounce = 20;

    engine::RectTransform* rimGo = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Text* txtName = nullptr;
    engine::Text* txtYears = nullptr;
    engine::Text* txtElement = nullptr;
    engine::Image* imgEleIcon = nullptr;
    engine::Text* txtValue = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Button* btnHarvest = nullptr;
    engine::Ref<EarthArea> curArea;
    engine::Ref<Shtm> curShtm;
    ArrowTipAni* arrow = nullptr;

    void Init(PlantTipType type);
    void Show(EarthArea* area);
    void Show(Shtm* spot);
    void RefreshInfo(EarthArea* area);
    void RefreshInfo(Shtm* spot);
    void OnLv(double age);
    void OnLimit(bool isLimit);
    void Hide();

    void Update() override;
    void OnDestroy() override;

private:
    void OnClickHarvest();
    void ShowAt(engine::Vector2 at);
    void Fill();
    void Follow(const std::shared_ptr<HerbLogic>& herb);
    void StopFollowing();
    std::shared_ptr<HerbLogic> CurHerb() const;

    PlantTipType type_ = PlantTipType::Home;
    std::weak_ptr<HerbLogic> followed_;
    int lvListener_ = 0;
    int limitListener_ = 0;
};

}  // namespace Halvoran

#pragma once
// The plot information panel of the home window: a herb section (name, tags, effect, value, age and a
// harvest button) and an empty-plot section (name, position and a plant button). The window only ever
// asks it to show no plot, which hides both.
#include "engine/core/Ref.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class EarthArea;

class AreaInfo : public UIRoot {
public:
    engine::RectTransform* herbInfo = nullptr;
    engine::Text* txtHerbName = nullptr;
    engine::Text* txtHerbTag = nullptr;
    engine::Text* txtHerbEffect = nullptr;
    engine::Text* txtHerbValue = nullptr;
    engine::Text* txtHerbLv = nullptr;
    engine::Button* btnHarvest = nullptr;
    engine::RectTransform* earthAreaInfo = nullptr;
    engine::Text* txtAreaName = nullptr;
    engine::Text* txtAreaPosition = nullptr;
    engine::Button* btnPlant = nullptr;
    engine::Ref<EarthArea> curArea;

    void Init();
    // No plot hides both sections.
    void Show(EarthArea* area);
};

}  // namespace Halvoran

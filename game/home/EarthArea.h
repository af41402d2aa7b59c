#pragma once
// One herb plot of the home window: the planted herb's icon, age label, element tag and quality rim, and
// a blinking marker while it is selected. Clicking it selects it and asks the window for the plant or the
// harvest tip; planting paid with lifetime and harvesting happen here.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIRoot.h"
#include "game/home/EarthAreaState.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class HerbLogic;

class EarthArea : public UIRoot {
public:
    static constexpr const char* kHerbTagTemplate = "ui/HerbTag.json";
    static constexpr float kBlinkSeconds = 0.3f;
    static constexpr float kTagSize = 40;
    static constexpr engine::Vector2 kTagPosition{-60, 10};

    std::shared_ptr<HerbLogic> curLogic;
    EarthAreaState areaState = EarthAreaState::Empty;
    engine::Image* icon = nullptr;
    engine::RectTransform* timeRim = nullptr;
    engine::Text* txtTime = nullptr;
    engine::Image* qualityRim = nullptr;
    std::vector<engine::Ref<engine::GameObject>> herbTags;
    engine::Vector2 curPosition{};
    engine::Button* btnClickArea = nullptr;
    engine::Image* imgChooseTip = nullptr;
    bool isStop = true;

    void Init();
    void OnClickArea();
    void ChangeChooseState(bool on);
    void Plant(std::shared_ptr<HerbLogic> herb, bool showTip);
    void PlantHelp(bool showTip);
    // Paid with the player's lifetime; false when nothing was planted.
    bool PlantByLife(float cost);
    void SetTime();
    void SetQualityRim();
    engine::Task<> SetHerbTags();
    // The player's harvest: the bag is checked, the account counts it.
    void Harvest();
    // Into the bag, off the home's list; the plot is empty afterwards.
    void NormalHarvest();
    // No herb, nothing shown.
    void ShowEmpty();
    engine::Task<> ChooseTipAni();

    void OnDestroy() override;

private:
    void FollowHerb();
    void StopFollowingHerb();
    void ClearTags();

    std::weak_ptr<HerbLogic> followed_;
    int lvListener_ = 0;
    // Each new blink or tag set ends the older one.
    int blinkRun_ = 0;
    int tagRun_ = 0;
};

}  // namespace Halvoran

#pragma once
// The four spots of the sect fairyland, one of which a member gets on joining: the cushion (practice for
// experience), the statue (an offering of life or money for a sacrifice reward), the cornucopia (a
// treasure of the sect's grade) and the herb spot (one herb planted with life years, grown over the years,
// harvested). The first three share the player's cool-down; the herb spot has none.
#include <cstdint>
#include <memory>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class HarvestTip;
class HerbLogic;
class PlantTip;
class PlayerLogic;

namespace FairylandRules {

// The single-precision share of an offering the statue takes.
inline constexpr float kOfferedShare = 0.7f;

// A spot of the shared cool-down may be used at 0 or below; else the spot's toast is shown.
bool Cooling(const char* toastKey);
// A treasure row's rewards are each granted when a draw from [0, 1) falls below its rate.
bool Granted(float rate, float draw);
// What an offering of that much takes.
double OfferingCost(double value);

}  // namespace FairylandRules

class Cushion : public UIRoot {
public:
    engine::Button* btnPractce = nullptr;
    engine::Image* imgTip = nullptr;
    int32_t practiceId = 0;

    void Init();
    void OnClickPractice();
    // Draws an outcome and practises; with none drawn nothing is spent.
    void PracticeClick();
};

class Statue : public UIRoot {
public:
    engine::Button* btnClick = nullptr;
    engine::Button* chooseBkg = nullptr;
    engine::Button* btnChooseLife = nullptr;
    engine::Button* btnChooseMoney = nullptr;
    engine::Image* imgTitle = nullptr;

    void Init();
    void OnClickStatue();
    void ChooseLifeClick();
    void ChooseMoneyClick();
    // After the offering animation: the share taken, the cool-down, the sacrifice reward.
    void Offer(Config::ConsumableType type);
    bool ChoiceShown() const;

private:
    void Choose(Config::ConsumableType type);
};

class Cornucopia : public UIRoot {
public:
    engine::Button* btnClick = nullptr;
    engine::Image* imgTip = nullptr;

    void Init();
    void OnClickCornucopia();
    void ResetIcon();
    void TakeTreasure();

private:
    void ShowPot(const char* sprite);
};

class Shtm : public UIRoot {
public:
    static constexpr const char* kPlantTipTemplate = "ui/PlantTip.json";
    static constexpr const char* kHarvestTipTemplate = "ui/HarvestTip.json";
    static constexpr const char* kHerbTagTemplate = "ui/HerbTag.json";
    static constexpr int kHarvestTipOrder = 12850;
    static constexpr float kTagSize = 40;
    static constexpr float kTagX = -70;
    static constexpr float kTagY = 100;

    engine::Button* btnQuadripod = nullptr;
    engine::Image* imgHerb = nullptr;
    engine::RectTransform* timeRim = nullptr;
    engine::Text* txtTime = nullptr;
    engine::Image* qualityRim = nullptr;
    engine::Ref<PlantTip> curPlantTip;
    engine::Ref<HarvestTip> curHarvestTip;
    std::vector<engine::Ref<engine::GameObject>> herbTags;

    const std::shared_ptr<HerbLogic>& CurLogic() const { return curLogic; }
    std::vector<engine::Ref<engine::GameObject>>& HerbTags() { return herbTags; }

    engine::Task<> Init();
    void ClickQuadripod();
    // False when nothing was planted.
    bool PlantByLife(float years);
    void Harvest();
    void LoadHerb(std::shared_ptr<HerbLogic> herb);
    void SetTime(double lv = 0);
    void SetQualityRim();
    engine::Task<> SetHerbTags();

    void OnDestroy() override;

private:
    void Follow();
    void StopFollowing();
    void ClearTags();

    std::shared_ptr<HerbLogic> curLogic;
    std::weak_ptr<HerbLogic> followed_;
    int lvListener_ = 0;
    int tagRun_ = 0;
};

}  // namespace Halvoran

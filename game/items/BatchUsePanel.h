#pragma once
// How many pieces of a stack to use at once: plus, minus and a slider that snaps to whole counts; after
// the use one toast sums up the result. The detail panel's commit action does the using and reports back
// by two messages. It draws above the bag whatever its place on the form stack.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace Halvoran {

class ItemLogic;
class RewardInfoPara;

struct BatchUsePara {
    std::shared_ptr<ItemLogic> Item;
    std::function<void(int)> OnCommit;
};

class BatchUsePanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 12900;
    // The roam form is open: closing leaves time paused then.
    static bool IsInRoam;

    // 0, then the running float sums of 1/n up to (n - 1)/n, then 1: the slider value of each count.
    static std::vector<float> CalculateLevels(int count);
    // The nearer of the first level above v and the one before (the lower on a tie); the count when no
    // level is above v; at most the count.
    static int CountForValue(const std::vector<float>& levels, float v, int count);

    static void RegisterType();

    engine::Button* m_ConfirmButton = nullptr;
    engine::Text* m_NameText = nullptr;
    engine::Text* m_txtConfirmText = nullptr;
    engine::Image* m_IconBkgImage = nullptr;
    engine::Image* m_IconImage = nullptr;
    engine::Text* m_OwnCountsText = nullptr;
    engine::Text* m_UseCountText = nullptr;
    engine::Button* m_MinusButton = nullptr;
    engine::Button* m_PlusButton = nullptr;
    engine::Button* m_CloseButton = nullptr;
    engine::Slider* m_CountSliderSlider = nullptr;

    engine::Signal<int> OnUseCount;
    int UseCount() const { return setUseCount; }
    // Clamped to 0 ... the stack's count, then raises OnUseCount.
    void SetUseCount(int value);
    const std::shared_ptr<ItemLogic>& CurItem() const { return curItem; }
    const std::vector<float>& ValueLevel() const { return valueLevel; }
    const std::string& ResultTipInfo() const { return resultTipInfo; }

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void RefreshItemInfo();
    void CalculateLevelValue();
    void SetUseCountText(int count);
    void SetCurUseCount(float sliderValue);
    int GetCurUseCountByCurValue(float value) const;
    void OnConfirm();
    void ShowBatchUseTip(const int& realUseCount);
    void ReSplicingBoxRewardDesc(const std::vector<std::shared_ptr<RewardInfoPara>>& list);

private:
    void CloseSelf();

    int setUseCount = 0;
    std::shared_ptr<ItemLogic> curItem;
    std::function<void(int)> confirmAc;
    std::vector<float> valueLevel;
    std::string resultTipInfo;
    bool settingSlider = false;
};

}  // namespace Halvoran

#pragma once
// The reward tip: the common display of what was received, one row per got-reward record in a scroll
// list, opened over the current form with the records as its parameter. It does not pause game time;
// closing it forgets what the boxes in the bag gave.
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/content/AsyncOperationHandle.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

namespace Halvoran {

class RewardInfoPara;
class RewardTipItem;

class RewardBoxTip : public UIFormRoot {
public:
    using RecordList = std::vector<std::shared_ptr<RewardInfoPara>>;

    static constexpr int kSortingOrder = 13000;
    // Set by the battle end tip before it shows an apotheosis battle's rewards.
    static inline bool IsArcheryOver = false;

    // Makes the form known by name to openers such as the window manager.
    static void RegisterType();

    engine::RectTransform* m_ContentRect = nullptr;
    engine::Button* m_OverButton = nullptr;
    std::vector<engine::Ref<RewardTipItem>> tipItems;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    // Returns at once; the rows are made one after another.
    void RefreshTipInfo(RecordList list);
    void ClearTip();

private:
    engine::Task<> FillRows(RecordList list, int run);
    void OnOverClick();

    // Each clearing starts a new run; the row maker of an older run stops.
    int run_ = 0;
    // The instances of the rows, released (and so destroyed) by ClearTip.
    std::vector<engine::AsyncOperationHandle<engine::GameObject*>> rowHandles_;
};

}  // namespace Halvoran

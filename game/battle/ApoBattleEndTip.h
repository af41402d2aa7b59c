#pragma once
// The end of a duel run: the player's portrait, name and final placing. Closing it leaves the duel and
// grants the run's reward, drawn by the run's wins, shown in the reward list.
#include <any>
#include <functional>

#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace Halvoran {

class ApoBattleEndTip : public UIFormRoot {
public:
    using FinishAction = std::function<void()>;
    static constexpr int kSortingOrder = 12850;
    static constexpr float kFadeSeconds = 0.2f;
    static void RegisterType();

    engine::Text* m_InfoText = nullptr;
    engine::Button* m_CloseButton = nullptr;
    engine::CanvasGroup* m_ApoBattleEndTipCanvasGroup = nullptr;
    engine::Text* m_RankInfoText = nullptr;
    engine::Text* m_NameText = nullptr;
    engine::Image* m_HeadIconImage = nullptr;
    engine::Image* m_RimImage = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void RefreshInfo();
    void ShowAni(bool isShow);
    bool IsShowAni() const { return isShowAni; }

private:
    static engine::Task<> GrantReward();
    FinishAction finishAc;
    bool isShowAni = false;
};

}  // namespace Halvoran

#pragma once
// The end tip of a fight: a win, loss or draw page, with a win's reward icons when the caller passes
// them. It holds the battle open until the player dismisses it; only then does the finish action run.
// The hide button wakes after a second; the back key dismisses at once.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"
#include "game/battle/BattleEndPara.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Halvoran {

class BattleEndTip : public UIFormRoot {
public:
    // Above the battle window.
    static constexpr int kSortingOrder = 12900;

    static void RegisterType();

    std::function<void()> finishClickAction;
    engine::RectTransform* winRewardContent = nullptr;
    engine::Button* m_HideButton = nullptr;
    engine::RectTransform* m_LoseRectTransform = nullptr;
    engine::RectTransform* m_DrawRectTransform = nullptr;
    engine::RectTransform* m_WinRectTransform = nullptr;
    engine::Image* m_WinTitleImage = nullptr;
    engine::Image* m_LoseTitleImage = nullptr;
    engine::Image* m_DrawTitleImage = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    engine::Task<> SpawnRewardImg(int32_t lv, std::shared_ptr<engine::Sprite> sprite);
    // The page the last opening showed (tests and journeys).
    Config::BattleEndType ShownPage() const { return shownPage; }

private:
    void OnHideClick();
    void ShowPage(Config::BattleEndType type);
    void ClearRewardImgs();

    Config::BattleEndType shownPage = Config::BattleEndType::Draw;
};

}  // namespace Halvoran

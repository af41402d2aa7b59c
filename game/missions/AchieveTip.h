#pragma once
// The banner that announces an achievement reached during play: its name, its description with its need,
// the trophies it granted. Rows queue first in, first out and are shown one after another, 2.8 s each.
// The window manager creates the form unopened with the main screens, so its handler is there before the
// first achievement is reached.
#include <any>
#include <deque>
#include <memory>

#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine
namespace Halvoran::Config {
struct AchieveData;
}

namespace Halvoran {

class AchieveTip : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 13500;
    static constexpr float kRimFadeSeconds = 0.3f;
    static constexpr float kInfoFadeSeconds = 0.5f;
    static constexpr float kShowSeconds = 1.7f;

    static void RegisterType();
    // The description with its {0} filled by the row's need.
    static std::string InfoText(const Config::AchieveData& row);

    engine::Text* m_NameText = nullptr;
    engine::Text* m_InfoText = nullptr;
    engine::Text* m_CountText = nullptr;
    engine::CanvasGroup* m_RimCanvasGroup = nullptr;
    engine::CanvasGroup* m_InfoPartCanvasGroup = nullptr;
    engine::Image* m_IconImage = nullptr;

    const std::deque<std::shared_ptr<Config::AchieveData>>& Datas() const { return datas; }

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void EnqueueData(const std::shared_ptr<Config::AchieveData>& row);
    void RefreshInfo(const Config::AchieveData& row);
    void ShowAni();

private:
    engine::Task<> HoldThenFadeOut(int run);
    void ShowNextOrClose(int run);
    bool IsRun(int run) const { return !IsDestroyed() && run == run_; }

    std::deque<std::shared_ptr<Config::AchieveData>> datas;
    // Each sequence and each close starts a new run; the steps of an older one stop.
    int run_ = 0;
};

}  // namespace Halvoran

#pragma once
// The scene after the player and the dao companion cultivated together: a typed tip, two pictures with a
// typed line each, and on the last click the configured rewards, granted once per opening.
#include <any>
#include <functional>
#include <string>

#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace Halvoran {

class ArrowTipAni;

class ShuangXiu : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 10200;
    static constexpr float kArrowDistance = 10;

    static void RegisterType();

    engine::Text* m_TipText = nullptr;
    engine::CanvasGroup* m_ShuangXiuGroup = nullptr;
    engine::CanvasGroup* m_ScenePageGroup = nullptr;
    engine::Image* m_ScenePageImage = nullptr;
    engine::Text* m_DialogInfoText = nullptr;
    engine::Button* m_DialogInfoPartButton = nullptr;
    ArrowTipAni* m_ArrowArrowTipAni = nullptr;

    bool IsOver() const { return isOver; }
    bool Rewarded() const { return rewarded; }

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void ResetUIRelative();
    void StartAni();
    void ShuangXiuEnd();
    // Rolls and grants the rewards; the text of what was granted, empty for none.
    static std::string GrantRewards();

private:
    bool isOver = false;
    // The rewards of this opening were asked for; a second click finds them given.
    bool rewarded = false;
};

}  // namespace Halvoran

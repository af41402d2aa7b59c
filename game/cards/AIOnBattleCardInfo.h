/*
 * Declares the form and the parameter it is opened with. The opener fills an AIOnBattlePara
 * through the chained setters and passes it as user data; OnOpen copies it into curPara, and
 * OnClose takes onFinish out of that copy and calls it.
 */
#pragma once
// The reveal of the opponent's play: its card comes to the middle of the screen with its skill's text,
// then the form closes and the battle places or spends the card.
#include <any>
#include <functional>
#include <memory>

#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class CardLogic;
class MiniCardSlotUI;

struct AIOnBattlePara {
    std::shared_ptr<CardLogic> curCardLogic;
    // Gets the mini card's object, or null when that widget isn't bound.
    std::function<void(engine::GameObject*)> onFinish;
    bool isTiXiuCard = false;
    // False turns the skill icon gray; the reveal runs the same way.
    bool canTakeEffect = true;

    // The comma expression assigns first and then yields *this, which lets the setters chain.
    AIOnBattlePara& SetCardLogic(std::shared_ptr<CardLogic> v) { return curCardLogic = std::move(v), *this; }
    AIOnBattlePara& SetOnFinish(std::function<void(engine::GameObject*)> v) {
        return onFinish = std::move(v), *this;
    }
    AIOnBattlePara& SetIsTiXiuCard(bool v) { return isTiXiuCard = v, *this; }
    AIOnBattlePara& SetCardCanTakeEffect(bool v) { return canTakeEffect = v, *this; }
};

class AIOnBattleCardInfo : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 13000;

    engine::Image* m_UpSkillIconImage = nullptr;
    engine::RectTransform* m_UpSkillDescRectTransform = nullptr;
    engine::CanvasGroup* m_SkillInfoCanvasGroup = nullptr;
    MiniCardSlotUI* m_MiniCardSlotUIMiniCardSlotUI = nullptr;
    engine::RectTransform* m_MiniCardSlotUIRectTransform = nullptr;
    engine::CanvasGroup* m_MiniCardSlotUICanvasGroup = nullptr;
    engine::Image* m_SkillInfoImage = nullptr;
    engine::Text* m_SkillDescContentText = nullptr;
    engine::Image* m_FullCardPartMaskImage = nullptr;
    // A copy, so the opener's object needn't live as long as the reveal.
    AIOnBattlePara curPara;

    static void RegisterType();
    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;
    void ReSetMiniCardSlot();

private:
    void Refresh(const std::shared_ptr<CardLogic>& card, bool canTakeEffect);
    void StopAll();
    // Raised by each close and by each Refresh that has a card; a tween callback with an older
    // number does nothing.
    int run_ = 0;
};

}  // namespace Halvoran

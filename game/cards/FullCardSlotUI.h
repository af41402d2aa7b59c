#pragma once
// The large card: every detail of a card on its face (portrait, vertical name, practice level and type,
// tag, skill, power), or its back while it is not turned up. The draw panel and the full card view use it.
#include <memory>
#include <string>

#include "framework/ui/game/UIRoot.h"
#include "game/cards/CardPara.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class CardLogic;

class FullCardSlotUI : public UIRoot {
public:
    int slotId = 0;
    engine::Text* txtPracticeInfo = nullptr;
    engine::Image* imgCardLvBkg = nullptr;
    engine::Image* imgTagBkg = nullptr;
    engine::Image* imgDownPartRim = nullptr;
    engine::RectTransform* rectDownPart = nullptr;
    engine::Text* txtCardTagInfo = nullptr;
    engine::Text* txtCardRoleName = nullptr;
    engine::RectTransform* transCardInfo = nullptr;
    engine::RectTransform* transCardBack = nullptr;
    engine::Text* txtSkillNameInfo = nullptr;
    engine::Image* imgSkillIcon = nullptr;
    engine::Text* txtSkillDesc = nullptr;
    engine::Text* txtCardInfoDesc = nullptr;
    engine::Text* txtPowerValue = nullptr;
    engine::Image* imgRoleIcon = nullptr;
    engine::RectTransform* transChooseRim = nullptr;
    engine::Button* btnClickArea = nullptr;
    engine::Image* imgLevelRim = nullptr;
    bool isChoosed = false;
    bool isConfirmed = false;
    bool isOpen = false;
    CardUseScope curUseScope = CardUseScope::None;

    void Init(std::shared_ptr<CardLogic> tmpCardLogic, CardUseScope useScope, int id);
    void RefreshCardUI(std::shared_ptr<CardLogic> tmpCardLogic, bool isBack, bool isChoose, bool canClick,
                       bool confirmed);
    static std::string GetVerticalName(const std::string& name);
    void SetButtonState(bool tmpState);
    const std::shared_ptr<CardLogic>& CurCardLogic() const { return curCardLogic; }
    void SetCurCardLogic(std::shared_ptr<CardLogic> card);
    bool IsConfirmed() const { return isConfirmed; }
    void SetIsConfirmed(bool value);
    // Tells a tap of the card to whoever hosts it (the draw panel); nothing when unset.
    void OnClick();

private:
    void Bind();
    std::shared_ptr<CardLogic> curCardLogic;
    bool bound_ = false;
};

}  // namespace Halvoran

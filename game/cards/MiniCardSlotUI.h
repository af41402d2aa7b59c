#pragma once
// The small card: a slot that holds a card or stands empty, in the library, on the merge page, in the deck
// choice and on the battle grid. Its use scope decides what a tap does; on the battle grid it keeps the
// power shown for its card, which card skills change.
#include <memory>
#include <string>

#include "engine/anim/IAnimationEventReceiver.h"
#include "framework/ui/game/UIRoot.h"
#include "game/cards/CardPara.h"
#include "game/cards/CardSkillLogic.h"

namespace engine {
class Animator;
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class CardLogic;

class MiniCardSlotUI : public UIRoot, public ICardSlotView {
public:
    // The price in premium stones of three more slots.
    static constexpr int kSlotPrice = 100;
    static constexpr int kSlotsPerPurchase = 3;

    int slotId = 0;
    float viewPowerValue = 0;
    bool isInReadyPart = false;
    bool isInGray = false;
    bool isChoosed = false;
    CardUseScope useScope = CardUseScope::None;

    engine::RectTransform* transCardInfo = nullptr;
    engine::Image* imgSkillIcon = nullptr;
    engine::Image* imgPowerValue = nullptr;
    engine::Text* txtPowerValue = nullptr;
    engine::Image* imgRoleIcon = nullptr;
    engine::RectTransform* transChooseMask = nullptr;
    engine::Button* btnClickArea = nullptr;
    engine::RectTransform* transOnBatMask = nullptr;
    engine::Text* txtCardType = nullptr;
    engine::RectTransform* transEmptyMask = nullptr;
    engine::Image* imgEmptyMaskHuiTiao = nullptr;
    engine::Text* txtEmptyMaskInfo = nullptr;
    engine::RectTransform* transMoreSlotMask = nullptr;
    engine::Image* imgCardTypeBkg = nullptr;
    engine::Image* imgLevelRim = nullptr;
    engine::RectTransform* transXianRim = nullptr;
    engine::RectTransform* transYouRim = nullptr;
    engine::Text* txtChangePVValueInfo = nullptr;
    engine::RectTransform* transEffectRim = nullptr;
    // The six buff effects: single, column and whole-side, reinforcing then weakening.
    engine::RectTransform* transMonoReinforceEffect = nullptr;
    engine::RectTransform* transColumnReinforceEffect = nullptr;
    engine::RectTransform* transAllReinforceEffect = nullptr;
    engine::RectTransform* transMonoWeakenEffect = nullptr;
    engine::RectTransform* transColumnWeakenEffect = nullptr;
    engine::RectTransform* transAllWeakenEffect = nullptr;
    engine::Animator* _showAnimator = nullptr;
    engine::Animator* pvChangeAnimator = nullptr;
    std::function<void(float)> OnViewPowerValue;

    void Init(std::shared_ptr<CardLogic> tmpCardLogic, CardUseScope tmpScope, int tmpSlotId);
    void RefreshCardUI(std::shared_ptr<CardLogic> tmpCardLogic, bool showCanPutMask, bool isChoosed,
                       bool showEffectRim);
    const std::shared_ptr<CardLogic>& Card() const { return cardLogic; }
    CardUseScope UseScope() const { return useScope; }
    void SetUseScope(CardUseScope scope) { useScope = scope; }
    void SetIsChoosed(bool value);
    void SetEffectRimState(bool tmpValue);
    void RefreshGrayMaterial(bool isDead);
    void OnPowerValue(float tmpPV);
    void OnClick();
    // The idle animation runs outside the battle's scopes (9 to 13).
    void RefreshShowAnimator(CardUseScope scope);

    // The battle grid's view of the slot.
    CardLogic* SlotCard() const override { return cardLogic.get(); }
    float ViewPowerValue() const override { return viewPowerValue; }
    void SetViewPowerValue(float value) override;
    void ShowBuffEffect(int effectScope, bool isReinforce) override;

private:
    void Bind();
    void BuySlots();
    std::shared_ptr<CardLogic> cardLogic;
    bool bound_ = false;
};

// On the power-change label: the end of its animation refreshes the slot's shown value and its side's
// running total.
class PVChangeAniController : public UIRoot, public engine::IAnimationEventReceiver {
public:
    MiniCardSlotUI* miniCardSlotUI = nullptr;
    bool OnAnimationEvent(const std::string& function, const engine::AnimationEventArg& arg) override;
    void OnPVChangeOver();
};

// Whether the network time is reachable (the slot tile asks before selling slots).
bool CardNetworkReachable();

}  // namespace Halvoran

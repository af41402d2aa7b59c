#pragma once
// One card shown large over everything else, with an optional confirm button for an action on it (into a
// merge, into a deck, played from the hand); the dark background closes it.
#include <any>
#include <functional>

#include "framework/ui/game/UIFormRoot.h"
#include "game/cards/CardPara.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class FullCardSlotUI;

class FullCardInfoPanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 13000;

    FullCardSlotUI* m_CurCardSlotFullCardSlotUI = nullptr;
    engine::Button* m_ConfirmButton = nullptr;
    engine::Button* m_FullCardPartMaskButton = nullptr;
    engine::RectTransform* m_CurCardSlotRectTransform = nullptr;
    engine::CanvasGroup* m_CurCardSlotCanvasGroup = nullptr;
    engine::Text* m_ConfirmInfoText = nullptr;
    ShowFullCardInfoPara curCardPara;

    static void RegisterType();
    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    void ConfirmClick();
    void MaskClick();

private:
    void ShowCard();
    void CloseSelf();
};

}  // namespace Halvoran

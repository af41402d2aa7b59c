#pragma once
// One card of the super-equipment choice: the piece's rim, icon, name and description, with a tip and a
// marker shown while it is the chosen one. It builds its own equipment from the row it was given;
// clicking it tells the panel.
#include <any>
#include <functional>
#include <memory>

#include "framework/ui/game/UiGroupRoot.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class EquipItemLogic;

class SEquipUI : public UiGroupRoot {
public:
    engine::Image* m_QuaRimImage = nullptr;
    engine::Image* m_IconImage = nullptr;
    engine::Text* m_NameText = nullptr;
    engine::Text* m_DescText = nullptr;
    engine::RectTransform* m_TipRect = nullptr;
    engine::RectTransform* m_ChooseTipRect = nullptr;
    engine::Button* m_Button = nullptr;

    const std::shared_ptr<EquipItemLogic>& CurLogic() const { return curLogic; }

    void InstallField() override;
    // The parameter is an SEquipPara; a card without a row shows nothing and cannot be chosen.
    void OnInit(const std::any& userData) override;
    void SetChosen(bool chosen);
    // Sound, the card's action, then "GotSEquipPanelChooseEquip" with this card.
    void OnClickCard();

private:
    std::shared_ptr<EquipItemLogic> curLogic;
    std::function<void()> finish;
};

}  // namespace Halvoran

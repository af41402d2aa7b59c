#pragma once
// A super-equipment card as a plain widget: the same children and clicks as the choice panel's card,
// made from a row and an action, showing the icon the item loaded.
#include <functional>
#include <memory>

#include "framework/ui/game/UIRoot.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine
namespace Halvoran::Config {
struct EquipItemData;
}

namespace Halvoran {

class EquipItemLogic;

class SuperEquipUI : public UIRoot {
public:
    engine::Image* m_QuaRimImage = nullptr;
    engine::Image* m_IconImage = nullptr;
    engine::Text* m_NameText = nullptr;
    engine::Text* m_DescText = nullptr;
    engine::RectTransform* m_TipRect = nullptr;
    engine::RectTransform* m_ChooseTipRect = nullptr;
    engine::Button* m_Button = nullptr;

    const std::shared_ptr<EquipItemLogic>& CurLogic() const { return curLogic; }

    // Finds its children, builds the equipment from the row and shows it; nothing without a row.
    void Init(const std::shared_ptr<Config::EquipItemData>& data, std::function<void()> ac);
    void SetChosen(bool chosen);
    // Sound, the action, then "GotSEquipPanelChooseEquip" with this widget.
    void OnClickCard();

private:
    std::shared_ptr<EquipItemLogic> curLogic;
    std::function<void()> finish;
};

}  // namespace Halvoran

#pragma once
// One talent (or super-equipment piece) of a character as a tag: the quality rim, the name and, for a
// talent, its icon. A tap asks the character window for the detail panel of the item.
#include <memory>

#include "framework/ui/game/UIRoot.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Halvoran {

class HasSameAttrItemLogic;

class TalentTag : public UIRoot {
public:
    engine::Image* icon = nullptr;
    engine::Text* txtName = nullptr;
    engine::Button* btnTalent = nullptr;

    void Init(const std::shared_ptr<HasSameAttrItemLogic>& logic);
    // An item that is not a talent leaves the icon as it was.
    void RefreshTalent(const std::shared_ptr<HasSameAttrItemLogic>& logic);
};

}  // namespace Halvoran

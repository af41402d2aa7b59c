#pragma once
// The detail panel of a talent or a super-equipment piece in the character window: name, description
// and the item again as a talent tag or as the equipment button. A tap on the background destroys it.
#include <memory>

#include "framework/ui/game/UIRoot.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Halvoran {

class HasSameAttrItemLogic;
class Shenqi;
class TalentTag;

class TalentInfoPanel : public UIRoot {
public:
    engine::Button* btnBkg = nullptr;
    engine::Text* txtTalentName = nullptr;
    engine::Text* txtTalentDesc = nullptr;
    TalentTag* talentTag = nullptr;
    Shenqi* shenqiTag = nullptr;

    void Init(const std::shared_ptr<HasSameAttrItemLogic>& talent);
    void RefreshTalent(const std::shared_ptr<HasSameAttrItemLogic>& hasSameAttrItemLogic);
};

}  // namespace Halvoran

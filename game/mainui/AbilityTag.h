#pragma once
// One labelled value of the character-creation form (the lifetime, the profession): a title, a value
// and a rim whose colour marks the kind of value.
#include <string>

#include "config/model/ConfigEnums.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Halvoran {

class AbilityTag : public UIRoot {
public:
    engine::Text* txtInfo = nullptr;
    engine::Image* imgRim = nullptr;
    engine::Text* txtTitle = nullptr;
    bool isAttrInfo = false;
    Config::AttributeType attrType{};

    void Init();
    // The value text reads black on a rim and white without one.
    void RefreshInfo(const std::string& str, const std::string& title, bool showRim,
                     const std::string& rimCol);
    void SetAttr(Config::AttributeType type);
};

}  // namespace Halvoran

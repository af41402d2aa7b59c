#pragma once
// An attribute row kept for creation layouts: the attribute's name on the row itself and its value in
// the child "Value".
#include "config/model/ConfigEnums.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class Text;
}

namespace Halvoran {

class BeginAttrInfo : public UIRoot {
public:
    engine::Text* txtValue = nullptr;
    engine::Text* txtAttr = nullptr;

    void Init();

    Config::AttributeType AttrType() const { return attrType; }
    void SetAttrType(Config::AttributeType type);
    double AttrValue() const { return attrValue; }
    void SetAttrValue(double value);
    // Stores both but shows only the name: the value text keeps what it showed.
    void RefreshInfo(Config::AttributeType type, double v);

private:
    Config::AttributeType attrType{};
    double attrValue = 0;
};

}  // namespace Halvoran

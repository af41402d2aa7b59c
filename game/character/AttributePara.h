#pragma once
// One requested attribute change: which source and attribute, how much, flat or percent, added or set.
#include "config/model/ConfigEnums.h"

namespace Halvoran {

class AttributePara {
public:
    Config::CharacterAttrType characterAttrType = Config::CharacterAttrType::Base;
    double value = 0;
    // False leaves a store unchanged (only the change is announced) and sets a base property outright.
    bool isAdd = true;
    bool isPer = false;
    Config::AttributeType attrType = Config::AttributeType::Atk;

    Config::CharacterAttrType CharacterAttrType() const { return characterAttrType; }
    double Value() const { return value; }
    bool IsAdd() const { return isAdd; }
    bool IsPer() const { return isPer; }
    Config::AttributeType AttrType() const { return attrType; }

    AttributePara& SetCharacterAttrType(Config::CharacterAttrType v) {
        characterAttrType = v;
        return *this;
    }
    AttributePara& SetValue(double v) {
        value = v;
        return *this;
    }
    AttributePara& SetIsAdd(bool v) {
        isAdd = v;
        return *this;
    }
    AttributePara& SetIsPer(bool v) {
        isPer = v;
        return *this;
    }
    AttributePara& SetAttrType(Config::AttributeType v) {
        attrType = v;
        return *this;
    }
};

}  // namespace Halvoran

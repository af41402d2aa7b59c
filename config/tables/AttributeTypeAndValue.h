#pragma once
// An attribute bonus of a stand point.
#include "config/model/ConfigEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct AttributeTypeAndValue {
    Config::AttributeType AttributeType = Config::AttributeType::Atk;
    float Value = 0;
    bool IsPercent = false;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config

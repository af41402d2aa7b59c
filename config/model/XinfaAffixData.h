#pragma once
// One attribute affix of a cultivation art: the names one of which joins the art's name, and the
// range its value is rolled from.
#include <string>
#include <vector>

namespace Halvoran::Config {

class FieldVisitor;

struct XinfaAffixData {
    std::vector<std::string> Names;
    float MinValue = 0;
    float MaxValue = 0;
    bool IsPercent = false;

    // A float roll in [MinValue, MaxValue]; the caller rounds it by the attribute's rule.
    float GetFinalValue() const;
    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config

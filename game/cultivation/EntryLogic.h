#pragma once
// One attribute entry a character gets from its sect or arts: which attribute, how much, flat or percent,
// plus an extra value some templates add on top.
#include <cstdint>
#include <string>

#include "config/model/ConfigEnums.h"

namespace engine::save {
class Archive;
}
namespace Halvoran::Config {
struct EntryData;
struct ExtraEntryTemplateData;
struct RangeEntryData;
}  // namespace Halvoran::Config

namespace Halvoran {

class EntryLogic {
public:
    EntryLogic() = default;
    explicit EntryLogic(const Config::EntryData& data);
    // A value drawn uniformly in the row's range.
    explicit EntryLogic(const Config::RangeEntryData& data);
    // A value drawn in the template's base range; one too small to show becomes +1 or -1.
    explicit EntryLogic(const Config::ExtraEntryTemplateData& data);
    virtual ~EntryLogic() = default;

    Config::AttributeType AttrType() const { return attrType; }
    void SetAttrType(Config::AttributeType v) { attrType = v; }
    double Value() const { return value; }
    void SetValue(double v) { value = v; }
    bool IsPercent() const { return isPercent; }
    void SetIsPercent(bool v) { isPercent = v; }
    int32_t ExtraTemplateId() const { return extraTemplateId; }
    void SetExtraTemplateId(int32_t v) { extraTemplateId = v; }
    double ExtraValue() const { return extraValue; }
    void SetExtraValue(double v) { extraValue = v; }

    double GetRealValue() const { return value + extraValue; }
    // For a pet's entry a positive total is raised by the current player's pet bonus percent.
    double GetRealValue(bool isPetEntry) const;
    // Attribute name, sign of the value shown, the real value (two decimals in magnitude form) and "%" for
    // a percentage, e.g. "修炼速度+12%".
    std::string GetEntryDesc(bool isPetEntry = false) const;
    // Entry values are whole numbers, rounded up, for every attribute alike.
    static float GetRoundByAttr(Config::AttributeType type, float value);
    // The shared entry text: name, "+" for a value of 0 or more, the value formatted, "%" for a percentage.
    static std::string FormatEntryText(Config::AttributeType type, double shown, bool isPercent,
                                       bool decimals);

    virtual void Serialize(engine::save::Archive& ar);

private:
    Config::AttributeType attrType = Config::AttributeType::Atk;
    double value = 0;
    bool isPercent = false;
    int32_t extraTemplateId = -1;
    double extraValue = 0;
};

}  // namespace Halvoran

#pragma once
// A constitution a character was born with: a copy of its table row. Nothing in the game makes one yet;
// the record exists so a life can carry one when a feature draws it.
#include <cstdint>
#include <string>

#include "config/model/ConfigEnums.h"

namespace Halvoran::Config {
struct ConstitutionData;
}

namespace Halvoran {

class ConstitutionLogic {
public:
    int32_t Id() const { return id; }
    void SetId(int32_t v) { id = v; }
    const std::string& Name() const { return name; }
    void SetName(std::string v) { name = std::move(v); }
    const std::string& Desc() const { return desc; }
    void SetDesc(std::string v) { desc = std::move(v); }
    Config::ItemQuality Quality() const { return quality; }
    void SetQuality(Config::ItemQuality v) { quality = v; }

    void Init(const Config::ConstitutionData& data);

private:
    int32_t id = 0;
    std::string name;
    std::string desc;
    Config::ItemQuality quality = Config::ItemQuality::White;
};

}  // namespace Halvoran

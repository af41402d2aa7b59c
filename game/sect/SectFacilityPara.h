#pragma once
// The facility record of older saves: a facility type number and its level. Nothing makes new ones; the
// save repair of a sect reads them back into facilities.
#include <cstdint>
#include <string>

namespace engine::save {
class Archive;
}

namespace Halvoran {

class SectFacilityPara {
public:
    SectFacilityPara() = default;
    virtual ~SectFacilityPara() = default;

    int32_t Id() const { return id; }
    void SetId(int32_t v) { id = v; }
    int32_t Level() const { return level; }
    // Kept within 1..4.
    void SetLevel(int32_t v);
    const std::string& Lv() const { return lv; }
    void SetLv(std::string v) { lv = std::move(v); }

    void Init(int32_t id, int32_t level);
    // The localized name of the stored level; the argument is not read.
    std::string SetFacilityLvTxt(int32_t lv) const;

    virtual void Serialize(engine::save::Archive& ar);

private:
    int32_t id = 0;
    int32_t level = 1;
    std::string lv;
};

}  // namespace Halvoran

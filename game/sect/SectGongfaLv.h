#pragma once
// One quality of combat art a sect teaches and how often; kept with the sect record.
#include <cstdint>

namespace engine::save {
class Archive;
}

namespace Halvoran {

class SectGongfaLv {
public:
    SectGongfaLv() = default;
    virtual ~SectGongfaLv() = default;

    int32_t GongfaLv() const { return gongfaLv; }
    void SetGongfaLv(int32_t v) { gongfaLv = v; }
    float Weight() const { return weight; }
    void SetWeight(float v) { weight = v; }

    virtual void Serialize(engine::save::Archive& ar);

private:
    int32_t gongfaLv = 0;
    float weight = 0;
};

}  // namespace Halvoran

#pragma once
// One step of a samsara need on the arts learnt: their qualities, each counted one higher, summed.
#include <cstdint>
#include <memory>
#include <utility>

namespace Halvoran::Config {
struct SamsaraXinfaNeed;
}

namespace Halvoran {

class SamsaraEffectLogic;

class SamsaraXinfaNeedLogic {
public:
    int32_t TotalQualityMin() const { return totalQualityMin; }
    void SetTotalQualityMin(int32_t v) { totalQualityMin = v; }
    const std::shared_ptr<SamsaraEffectLogic>& EffectLogic() const { return effectLogic; }
    void SetEffectLogic(std::shared_ptr<SamsaraEffectLogic> v) { effectLogic = std::move(v); }

    void Init(const Config::SamsaraXinfaNeed& data);
    // Never met without a current player or without a learnt art.
    bool JudgeMeetConditions() const;

private:
    int32_t totalQualityMin = 0;
    std::shared_ptr<SamsaraEffectLogic> effectLogic;
};

}  // namespace Halvoran

#pragma once
// One band of a samsara need on the five element values: the lowest at most MinValue and the highest
// at least MaxValue, both marks starting from 0.
#include <memory>
#include <utility>

namespace Halvoran::Config {
struct SamsaraEleNeed;
}

namespace Halvoran {

class SamsaraEffectLogic;

class SamsaraEleNeedLogic {
public:
    double MaxValue() const { return maxValue; }
    void SetMaxValue(double v) { maxValue = v; }
    double MinValue() const { return minValue; }
    void SetMinValue(double v) { minValue = v; }
    const std::shared_ptr<SamsaraEffectLogic>& EffectLogic() const { return effectLogic; }
    void SetEffectLogic(std::shared_ptr<SamsaraEffectLogic> v) { effectLogic = std::move(v); }

    void Init(const Config::SamsaraEleNeed& data);
    // False without a current player.
    bool JudgeMeetConditions() const;

private:
    double maxValue = 0;
    double minValue = 0;
    std::shared_ptr<SamsaraEffectLogic> effectLogic;
};

}  // namespace Halvoran

#pragma once
// The bonus a met samsara need carries: growth, element affinity, practice and talent-roll rates.
// What the values change is not decided yet, so taking effect changes nothing.

namespace Halvoran::Config {
struct SamsaraEffectData;
}

namespace Halvoran {

class SamsaraEffectLogic {
public:
    float GrowRate() const { return growRate; }
    void SetGrowRate(float v) { growRate = v; }
    double ElementAffinity() const { return elementAffinity; }
    void SetElementAffinity(double v) { elementAffinity = v; }
    double PracticeRate() const { return practiceRate; }
    void SetPracticeRate(double v) { practiceRate = v; }
    float RollTalentRate() const { return rollTalentRate; }
    void SetRollTalentRate(float v) { rollTalentRate = v; }

    void Init(const Config::SamsaraEffectData& data);
    void TakeEffect() {}

private:
    float growRate = 0;
    double elementAffinity = 0;
    double practiceRate = 0;
    float rollTalentRate = 0;
};

}  // namespace Halvoran

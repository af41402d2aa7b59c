#pragma once
// The bonus that a met samsara need carries into the next life.

namespace Halvoran::Config {

class FieldVisitor;

struct SamsaraEffectData {
    float GrowRate = 0;
    double ElementAffinity = 0;
    double PracticeRate = 0;
    float RollTalentRate = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config

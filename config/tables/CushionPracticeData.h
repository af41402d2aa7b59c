#pragma once
// One meditation the fairyland's cushion can give, worth PracticeYear years of practice.
#include <cstdint>

namespace Halvoran::Config {

class FieldVisitor;

struct CushionPracticeData {
    int32_t Id = 0;
    float PracticeYear = 1;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config

#pragma once
// What a holder of one position is paid.
#include "config/tables/SectEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct SectPosSalaryData {
    Config::SectPosition SectPosition = Config::SectPosition::Waimen;
    double Salary = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config

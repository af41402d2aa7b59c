/*
 * Hands a position and its pay to a FieldVisitor, with only SectPosition marked as required.
 */
#include "config/tables/SectPosSalaryData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SectPosSalaryData::Visit(FieldVisitor& v) {
    Field(v, "SectPosition", SectPosition, Need::Required);
    Field(v, "Salary", Salary);
}

}  // namespace Halvoran::Config

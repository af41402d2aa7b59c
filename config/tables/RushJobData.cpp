/*
 * Walks one rush job's members past the visitor in a fixed order, each under its key; only Type is
 * marked Required.
 */
#include "config/tables/RushJobData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void RushJobData::Visit(FieldVisitor& v) {
    Field(v, "Icon", Icon);
    Field(v, "Name", Name);
    Field(v, "Desc", Desc);
    Field(v, "Type", Type, Need::Required);
    Field(v, "archeryMisData", archeryMisData);
    Field(v, "RJRewards", RJRewards);
}

}  // namespace Halvoran::Config

/*
 * Visits the base table part first, then the name and description material, the hidden sects, and
 * lastly the compensation rate with its level bands.
 */
#include "config/tables/SectConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SectConfig::Visit(FieldVisitor& v) {
    BaseConfig::Visit(v);
    Field(v, "SectPostfix", SectPostfix);
    Field(v, "NormalSectDesc", NormalSectDesc);
    Field(v, "DetachedDatas", DetachedDatas);
    Field(v, "CompensationRate", CompensationRate);
    Field(v, "SectCompensations", SectCompensations);
}

}  // namespace Halvoran::Config

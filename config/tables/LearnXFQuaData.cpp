/*
 * Hands one level's weights to a visitor; the level is required.
 */
#include "config/tables/LearnXFQuaData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void LearnXFQuaData::Visit(FieldVisitor& v) {
    Field(v, "Lv", Lv, Need::Required);
    Field(v, "RateDatas", RateDatas);
}

}  // namespace Halvoran::Config

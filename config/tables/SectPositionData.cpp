/*
 * Hands a position's level range and challenge need to a FieldVisitor by key; only Position is
 * marked as required.
 */
#include "config/tables/SectPositionData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SectPositionData::Visit(FieldVisitor& v) {
    Field(v, "Position", Position, Need::Required);
    Field(v, "MinHighLv", MinHighLv);
    Field(v, "MaxHighLv", MaxHighLv);
    Field(v, "ChallengeNeed", ChallengeNeed);
}

}  // namespace Halvoran::Config

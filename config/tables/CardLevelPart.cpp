/*
 * Passes one school's row to a visitor; only the card type, the key of the school lookups, is
 * marked required.
 */
#include "config/tables/CardLevelPart.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void CardLevelPart::Visit(FieldVisitor& v) {
    Field(v, "CurCardType", CurCardType, Need::Required);
    Field(v, "CardLevelParts", CardLevelParts);
    Field(v, "SkillItemDatas", SkillItemDatas);
}

}  // namespace Halvoran::Config

/*
 * Decides whether a phrase suits a favour value and lists its fields for the visitor.
 */
#include "config/tables/SocialDialogData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

bool SocialDialogData::Fits(float favor) const {
    // Both ends fit: with 10 to 20, a favour of 20 passes and 20.5 does not.
    return !NeedFavor || (MinValue <= favor && favor <= MaxValue);
}

void SocialDialogData::Visit(FieldVisitor& v) {
    Field(v, "Id", Id, Need::Required);
    Field(v, "Note", Note);
    Field(v, "NeedFavor", NeedFavor);
    Field(v, "MinValue", MinValue);
    Field(v, "MaxValue", MaxValue);
    Field(v, "Words", Words);
    Field(v, "AddFavor", AddFavor);
}

}  // namespace Halvoran::Config

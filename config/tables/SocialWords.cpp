/*
 * Passes both fields to the visitor under their own names, neither marked required.
 */
#include "config/tables/SocialWords.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SocialWords::Visit(FieldVisitor& v) {
    Field(v, "IsLeftRole", IsLeftRole);
    Field(v, "Words", Words);
}

}  // namespace Halvoran::Config

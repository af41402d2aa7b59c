/*
 * Passes a cornucopia treasure's fields to the visitor under their table keys, with only the id
 * marked required.
 */
#include "config/tables/CornucopiaData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void CornucopiaData::Visit(FieldVisitor& v) {
    Field(v, "Id", Id, Need::Required);
    Field(v, "Desc", Desc);
    Field(v, "MinLv", MinLv);
    Field(v, "MaxLv", MaxLv);
    Field(v, "RewardItems", RewardItems);
    Field(v, "RewardBuffs", RewardBuffs);
}

}  // namespace Halvoran::Config

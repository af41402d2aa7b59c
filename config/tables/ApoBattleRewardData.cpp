/*
 * Hands the visitor both ends of the win range, the row's weight against its rivals, and the
 * rewards themselves.
 */
#include "config/tables/ApoBattleRewardData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void ApoBattleRewardData::Visit(FieldVisitor& v) {
    Field(v, "Id", Id);
    Field(v, "Remark", Remark);
    Field(v, "MinWin", MinWin);
    Field(v, "MaxWin", MaxWin);
    Field(v, "Weight", Weight);
    Field(v, "Rewards", Rewards);
}

}  // namespace Halvoran::Config

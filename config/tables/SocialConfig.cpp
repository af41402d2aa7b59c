/*
 * Visits the inherited talk phrases before the fields added here; without the base call the
 * phrases would be left out.
 */
#include "config/tables/SocialConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SocialConfig::Visit(FieldVisitor& v) {
    NormalBaseConfig<SocialDialogData>::Visit(v);
    Field(v, "FavorabilityDatas", FavorabilityDatas);
    Field(v, "TransactionWords", TransactionWords);
    Field(v, "ShuangXiuRewards", ShuangXiuRewards);
    Field(v, "ShareLifeTimeEventGuid", ShareLifeTimeEventGuid);
}

}  // namespace Halvoran::Config

/*
 * Visits the base table part first, then the two separate weight lists, temple before secret area.
 */
#include "config/tables/SacrificeConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SacrificeConfig::Visit(FieldVisitor& v) {
    BaseConfig<SacrificeData>::Visit(v);
    Field(v, "TempleRewardRate", TempleRewardRate);
    Field(v, "SecretRewardRate", SecretRewardRate);
}

}  // namespace Halvoran::Config

/*
 * Visits the inherited fields, the level and winning score, then both reward lists, endings before
 * score bands.
 */
#include "config/tables/CloudGameRewardData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void CloudGameRewardData::Visit(FieldVisitor& v) {
    ItemData::Visit(v);
    Field(v, "CloudLv", CloudLv);
    Field(v, "MinWinScore", MinWinScore);
    Field(v, "Rewards2", Rewards2);
    Field(v, "RJRewards", RJRewards);
}

}  // namespace Halvoran::Config

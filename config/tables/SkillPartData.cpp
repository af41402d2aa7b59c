/*
 * Visits one variant of a skill; BuffQuality is required because it tells the variants of a skill
 * apart.
 */
#include "config/tables/SkillPartData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SkillPartData::Visit(FieldVisitor& v) {
    Field(v, "BuffQuality", BuffQuality, Need::Required);
    Field(v, "PartIcon", PartIcon);
    Field(v, "MainIcon", MainIcon);
    Field(v, "IconBkg", IconBkg);
    Field(v, "BuffDatas", BuffDatas);
}

}  // namespace Halvoran::Config

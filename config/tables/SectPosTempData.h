#pragma once
// The positions a sect of one grade holds.
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/tables/SectPosNumData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct SectPosTempData {
    Config::SectLv SectLv = Config::SectLv::Five;
    std::vector<SectPosNumData> SectPosNumDatas;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config

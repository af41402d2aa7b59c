#pragma once
// The sect fairyland: the cool-downs of its cushion, statue and cornucopia and the meditations the
// cushion gives.
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"
#include "config/tables/CushionPracticeData.h"
#include "config/tables/ShtmData.h"

namespace Halvoran::Config {

class SectFairylandConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::SectFairylandConfig;

    double CushionCdTime = 0;
    std::vector<CushionPracticeData> PracticeDatas;
    double StatueCdTime = 0;
    double CornucopiaCdTime = 0;
    std::vector<ShtmData> ShtmDatas;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config

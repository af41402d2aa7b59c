#pragma once
// The birds of the archery rush job.
#include <vector>

#include "config/tables/BirdDataPart.h"

namespace Halvoran::Config {

struct ArcheryMisData {
    std::vector<BirdDataPart> Birds;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config

#pragma once
// The fixture of the pet and spirit-tree queries. The secret-area draw reads the sect facilities, so
// the sect group's tables load beside the pet group's.
#include "config/tables/PetTables.h"
#include "config/tables/SectTables.h"
#include "tests/config/tables/TableGroupTest.h"

namespace config_tests {

inline void RegisterPetAndSectTables(Halvoran::Config::ConfigSchema& schema) {
    Halvoran::Config::RegisterPetTables(schema);
    Halvoran::Config::RegisterSectTables(schema);
}

class PetTableTest : public TableGroupTest<&RegisterPetAndSectTables> {};

}  // namespace config_tests

#pragma once
// The fixture of the talent, reward-box, name, gift and bow-fragment queries.
#include "config/tables/TalentTables.h"
#include "tests/config/tables/TableGroupTest.h"

namespace config_tests {

class TalentTableTest : public TableGroupTest<&Halvoran::Config::RegisterTalentTables> {};

}  // namespace config_tests

#pragma once
// The fixture of the sect, sect facility and sect event queries.
#include "config/tables/SectTables.h"
#include "tests/config/tables/TableGroupTest.h"

namespace config_tests {

class SectTableTest : public TableGroupTest<&Halvoran::Config::RegisterSectTables> {};

}  // namespace config_tests

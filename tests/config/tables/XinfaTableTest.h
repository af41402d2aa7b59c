#pragma once
// The fixture of the cultivation-art and entry level-up queries.
#include "config/tables/XinfaTables.h"
#include "tests/config/tables/TableGroupTest.h"

namespace config_tests {

class XinfaTableTest : public TableGroupTest<&Halvoran::Config::RegisterXinfaTables> {};

}  // namespace config_tests

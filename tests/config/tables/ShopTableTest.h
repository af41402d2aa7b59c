#pragma once
// The fixture of the shop, credit, auction, fish-shop and fishing queries.
#include "config/tables/ShopTables.h"
#include "tests/config/tables/TableGroupTest.h"

namespace config_tests {

class ShopTableTest : public TableGroupTest<&Halvoran::Config::RegisterShopTables> {};

}  // namespace config_tests

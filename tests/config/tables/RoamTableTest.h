#pragma once
// The fixture of the roam and duel queries: the group's tables and a player whose profession the roam
// event draw reads.
#include <cstdint>

#include "config/tables/IRoamQueryContext.h"
#include "config/tables/RoamTables.h"
#include "tests/config/tables/TableGroupTest.h"

namespace config_tests {

class FakeRoamPlayer : public Halvoran::Config::IRoamQueryContext {
public:
    int32_t ProfessionId() const override { return professionId; }
    int32_t professionId = 0;
};

class RoamTableTest : public TableGroupTest<&Halvoran::Config::RegisterRoamTables> {
protected:
    void SetUp() override {
        TableGroupTest::SetUp();
        Halvoran::Config::IRoamQueryContext::Install(&player);
    }
    void TearDown() override {
        Halvoran::Config::IRoamQueryContext::Install(nullptr);
        TableGroupTest::TearDown();
    }

    FakeRoamPlayer player;
};

}  // namespace config_tests

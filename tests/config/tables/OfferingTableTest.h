#pragma once
// The fixture of the offering, fairyland, cornucopia, social and trade queries, with a player whose
// highest level the tests set.
#include "config/tables/IMissionQueryContext.h"
#include "config/tables/OfferingTables.h"
#include "tests/config/tables/TableGroupTest.h"

namespace config_tests {

class FakeOfferingPlayer : public Halvoran::Config::IMissionQueryContext {
public:
    FakeOfferingPlayer() { Install(this); }
    ~FakeOfferingPlayer() override {
        if (Current() == this) Install(nullptr);
    }
    FakeOfferingPlayer(const FakeOfferingPlayer&) = delete;
    FakeOfferingPlayer& operator=(const FakeOfferingPlayer&) = delete;

    int highLv = 0;

    int HighLv() const override { return highLv; }
    bool HasSect() const override { return false; }
    Halvoran::Config::SectLv SectRank() const override { return Halvoran::Config::SectLv::Five; }
};

class OfferingTableTest : public TableGroupTest<&Halvoran::Config::RegisterOfferingTables> {
protected:
    FakeOfferingPlayer player;
};

}  // namespace config_tests

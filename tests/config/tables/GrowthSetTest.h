#pragma once
// A fixture with the growth test set of content/test/config-growth loaded under the growth tables'
// schema, a player and account record (the table fixture's context) and a cloud-level factor of 1.2.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigSchema.h"
#include "config/model/ConfigStore.h"
#include "config/tables/GrowthTables.h"
#include "config/tables/IGrowthQueryContext.h"
#include "config/tables/IInitialAttrHolder.h"
#include "tests/config/tables/TableGroupTest.h"

namespace growth_tests {

using namespace Halvoran::Config;
using Halvoran::ConfigDataMgr;

class FakeGrowthContext : public IGrowthQueryContext {
public:
    FakeGrowthContext() { Install(this); }
    ~FakeGrowthContext() override {
        if (Current() == this) Install(nullptr);
    }
    FakeGrowthContext(const FakeGrowthContext&) = delete;
    FakeGrowthContext& operator=(const FakeGrowthContext&) = delete;

    double cloudAddition = 1.2;
    double CloudAddition() const override { return cloudAddition; }
};

// A character's starting values, as the character model keeps them.
struct FakeInitialAttrs : IInitialAttrHolder {
    std::map<AttributeType, std::vector<double>> initialAttr;
    const std::vector<double>* FindInitialAttr(AttributeType type) const override {
        auto it = initialAttr.find(type);
        return it == initialAttr.end() ? nullptr : &it->second;
    }
};

inline const ConfigSchema& GrowthSchema() {
    return config_tests::GroupSchema<&RegisterGrowthTables>();
}

inline std::string GrowthFolder() {
    return config_tests::ContentSet("test/config-growth");
}

class GrowthSetTest : public config_tests::TableGroupTest<&RegisterGrowthTables> {
protected:
    void SetUp() override {
        TableGroupTest::SetUp();
        ASSERT_TRUE(LoadFolder(GrowthFolder(), Schema()));
    }
    // Empties the store and registers one table built by the test.
    template <typename T>
    std::shared_ptr<T> OnlyTable() {
        auto table = std::make_shared<T>();
        ConfigStore::Clear();
        ConfigStore::Register(T::kConfigType, table);
        return table;
    }

    FakeGrowthContext growth;
};

}  // namespace growth_tests

/*
 * Pins the numbers and names of the config enums, so that a value moved, dropped or renamed shows
 * as a failing test. ConfigType is checked in both directions, through ConfigTypeName and
 * ParseConfigType, including its gaps at 85 and 90. The other enums are read through the name
 * tables of EnumNamesOf, where a name's position is its value.
 */
#include <gtest/gtest.h>

#include <set>

#include "config/model/ConfigEnums.h"
#include "config/model/ConfigType.h"

namespace config_tests {
namespace {

using namespace Halvoran::Config;

TEST(ConfigTypeTest, ValuesAndNamesAsTheAssetsBearThem) {
    EXPECT_EQ(static_cast<int>(ConfigType::None), -1);
    EXPECT_EQ(static_cast<int>(ConfigType::TalentConfig), 0);
    EXPECT_EQ(static_cast<int>(ConfigType::GongfaLastAffix), 25);
    EXPECT_EQ(static_cast<int>(ConfigType::DragonBoatFesMissionConfig), 84);
    EXPECT_EQ(static_cast<int>(ConfigType::PayingRoleConfig), 86);
    EXPECT_EQ(static_cast<int>(ConfigType::CardConfig), 91);
    EXPECT_EQ(static_cast<int>(ConfigType::BFLevelConfig), 96);
    EXPECT_EQ(ConfigTypeName(ConfigType::SEquipDialogConfig), "SEquipDialogConfig");
    EXPECT_EQ(ConfigTypeName(ConfigType::None), "None");
    // The cast makes a value without an enumerator; it must give an empty name, not that of a
    // neighbour.
    EXPECT_EQ(ConfigTypeName(static_cast<ConfigType>(85)), "");
    EXPECT_EQ(ConfigTypeName(static_cast<ConfigType>(90)), "");
}

TEST(ConfigTypeTest, EveryTableValueRoundTripsAndOnlyExactNamesParse) {
    auto all = AllConfigTypes();
    EXPECT_EQ(all.size(), 95u);  // 0 to 96 without 85 and 90
    std::set<int> values;
    for (ConfigType t : all) {
        values.insert(static_cast<int>(t));
        EXPECT_EQ(ParseConfigType(ConfigTypeName(t)), t);
    }
    // The list size alone could hide a repeated value; 95 distinct numbers cannot.
    EXPECT_EQ(values.size(), 95u);
    EXPECT_FALSE(values.count(85) || values.count(90) || values.count(-1));
    // None parses although AllConfigTypes leaves it out, so callers must tell it apart from
    // nullopt, which means an unknown name.
    EXPECT_EQ(ParseConfigType("None"), ConfigType::None);
    EXPECT_EQ(ParseConfigType("talentConfig"), std::nullopt);
    EXPECT_EQ(ParseConfigType("TalentConfig_TC"), std::nullopt);
    EXPECT_EQ(ParseConfigType("XinfaConfig"), std::nullopt);  // a class name, not a value
}

TEST(ConfigEnumNamesTest, NamesCountFromZeroInOrder) {
    // Names are matched letter by letter, so odd spellings such as this one have to stay as they
    // are.
    EXPECT_EQ(EnumNamesOf(RewardType{}).NameOf(13), "SectDeatils");
    EXPECT_EQ(EnumNamesOf(RewardType{}).Names().size(), 17u);
    EXPECT_EQ(EnumNamesOf(SpecialRewardType{}).Parse("GetAimStandPoin"), 21);
    EXPECT_EQ(EnumNamesOf(SpecialRewardType{}).Names().size(), 34u);
    EXPECT_EQ(EnumNamesOf(AttributeType{}).Parse("IncTenthsOfExp"), 19);
    EXPECT_EQ(EnumNamesOf(Halvoran::ValueType{}).Parse("BigInt"), 4);
    EXPECT_EQ(EnumNamesOf(ItemType{}).TypeName(), "ItemType");
    EXPECT_EQ(EnumNamesOf(ItemType{}).Parse("none"), std::nullopt);
    EXPECT_EQ(EnumNamesOf(ItemType{}).NameOf(15), "");
}

}  // namespace
}  // namespace config_tests

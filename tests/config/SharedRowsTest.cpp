// The shared rows: every field is read from the sample set's ShopConfig (each set to a value other
// than its default there), the construction defaults, and the rows' own operations.
#include <gtest/gtest.h>

#include <memory>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQuery.h"
#include "config/model/EffectData.h"
#include "config/model/FishQualityPower.h"
#include "config/model/ItemQuaRateData.h"
#include "config/model/RewardMoneyGotEquipPart.h"
#include "tests/config/SampleSetTest.h"

namespace config_tests {
namespace {

using Halvoran::ConfigDataMgr;

// The fixture loads the whole sample set before each test, so the tests below only read tables
// from the store.
class SharedRowsTest : public SampleSetTest {
protected:
    // Fetches the table and keeps it in the member below, so the returned reference stays valid
    // after the call. Repeated calls within a test give the same table. There is no null check:
    // the set must have loaded, which the fixture asserts.
    SampleSharedConfig& Shared() {
        shared = ConfigDataMgr::GetConfig<SampleSharedConfig>(ConfigType::ShopConfig);
        return *shared;
    }
    // Shares ownership of the table while a test holds references into it.
    std::shared_ptr<SampleSharedConfig> shared;
};

TEST_F(SharedRowsTest, SingleValuesAndListsOfValues) {
    SampleSharedConfig& s = Shared();
    EXPECT_EQ(s.Version, 3);
    // Nine billion does not fit in 32 bits, whose signed limit is 2147483647, so this fails if the
    // value passes through an int32_t on the way.
    EXPECT_EQ(s.BigNumber, 9000000000LL);
    EXPECT_DOUBLE_EQ(s.Precise, 0.125);
    EXPECT_EQ(s.Motto, "天道酬勤");
    EXPECT_EQ(s.Span, (engine::Vector2{1.5f, 2.5f}));
    EXPECT_TRUE(s.Enabled);
    EXPECT_EQ(s.Flags, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(s.Words, (std::vector<std::string>{"金", "木"}));
    EXPECT_EQ(s.Rates, (std::vector<float>{0.5f, 2, 0}));
    EXPECT_EQ(s.Qualities, (std::vector<ItemQuality>{ItemQuality::White, ItemQuality::Red}));
}

TEST_F(SharedRowsTest, BuffWithItsSpecialEffectAndVisualEffect) {
    // The size is asserted, not just expected, because the next line indexes the list and must not
    // run on a shorter one.
    ASSERT_EQ(Shared().Buffs.size(), 2u);
    const BuffData& b = Shared().Buffs[0];
    EXPECT_TRUE(b.IsSpecial);
    EXPECT_EQ(b.SpecialReward.SpecialType, SpecialRewardType::ClicksPerYear);
    EXPECT_FLOAT_EQ(b.SpecialReward.Multiplicity, 0.5f);
    EXPECT_EQ(b.Type, AttributeType::HpLimit);
    EXPECT_FLOAT_EQ(b.Value, 12.5f);
    EXPECT_TRUE(b.IsPercent && b.IsInfByAttr && b.IsMultiply);
    EXPECT_EQ(b.InfAttr, AttributeType::Def);
    EXPECT_EQ(b.InfAttrRole, RoleType::PlayerPartner);
    EXPECT_EQ(b.ChaAttrType, CharacterAttrType::Equip);
    EXPECT_FLOAT_EQ(b.MultiplyRate, 0.3f);
    // Stops the test on a null pointer, since the next two lines read through it.
    ASSERT_NE(b.BuffEffect, nullptr);
    EXPECT_EQ(b.BuffEffect->EffectPrefab, "effects/BuffGlow");
    EXPECT_EQ(b.BuffEffect->Type, EffectType::FullScreen);
    EXPECT_EQ(b.DuraType, DurationType::SpWeather);
    EXPECT_EQ(b.SpecficWeather, WeatherType::SpWeatherNineSun);
    EXPECT_FLOAT_EQ(b.Duration, 7);
    EXPECT_FLOAT_EQ(b.ClickTimes, 30);
    EXPECT_EQ(Shared().Buffs[1].BuffEffect, nullptr);  // none when missing
}

TEST_F(SharedRowsTest, SpecialEffectWithItsParts) {
    // at() throws on an empty list, which the test framework reports as a failure, where [] would
    // read out of bounds.
    const SpecialRewardData& s = Shared().Specials.at(0);
    EXPECT_EQ(s.SpecialType, SpecialRewardType::GetSuperBowAfterOneThousandYears);
    ASSERT_EQ(s.RewardMoneyGotEquipList.size(), 1u);
    EXPECT_EQ(s.RewardMoneyGotEquipList[0].GetEquipQuality, ItemQuality::Orange);
    EXPECT_EQ(s.RewardMoneyGotEquipList[0].RewardCoinCount, 500);
    ASSERT_EQ(s.GetFishPowerList.size(), 1u);
    EXPECT_EQ(s.GetFishPowerList[0].Quality, FishQuality::Halvoran);
    EXPECT_FLOAT_EQ(s.GetFishPowerList[0].power, 2.5f);
    ASSERT_EQ(s.WeatherPowerParts.size(), 1u);
    EXPECT_EQ(s.WeatherPowerParts[0].WeatherType, WeatherType::Overcast);
    EXPECT_EQ(s.WeatherPowerParts[0].Power, 15);
    // Each of the seven fields holds a different number, so two fields swapped in the row's Visit
    // would show up here. Exact comparison works because small whole numbers have an exact float
    // form.
    EXPECT_EQ((std::vector<float>{s.Multiplicity, s.TenthsRate, s.LowHealthLimit, s.TreeCulAddYear,
                                  s.TreeEventTriYear, s.TabuLimit, s.Value}),
              (std::vector<float>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(SharedRowsTest, ShopOfferWithQualityAndBoxWeights) {
    const ShopItemPart& o = Shared().Offers.at(0);
    EXPECT_EQ(o.Count, 2);
    EXPECT_EQ(o.XinfaDesc, "入门心法");
    EXPECT_EQ(o.ShopItemType, ItemType::Xinfa);
    EXPECT_FLOAT_EQ(o.Cost, 120);
    EXPECT_FLOAT_EQ(o.CostContribution, 8);
    EXPECT_FLOAT_EQ(o.Rate, 0.25f);
    ASSERT_EQ(o.ItemQualities.size(), 2u);
    EXPECT_EQ(o.ItemQualities[0].Quality, ItemQuality::Purple);
    EXPECT_FLOAT_EQ(o.ItemQualities[0].Rate, 3);
    EXPECT_FLOAT_EQ(o.ItemQualities[1].Rate, 1);  // left out: its default
    ASSERT_EQ(o.BoxLvs.size(), 1u);
    EXPECT_EQ(o.BoxLvs[0].BoxLv, RewardBoxLv::Retreat);
    EXPECT_FLOAT_EQ(o.BoxLvs[0].Rate, 1);
    EXPECT_FLOAT_EQ(o.BoxLvs[0].Cost, 50);
    EXPECT_FLOAT_EQ(o.BoxLvs[0].CostContri, 5);
    // The second offer leaves these three fields at 1, the values a ShopItemPart made in code also
    // starts with. A loader that zeroed absent fields would fail here.
    const ShopItemPart& bare = Shared().Offers.at(1);
    EXPECT_EQ(bare.Count, 1);
    EXPECT_FLOAT_EQ(bare.CostContribution, 1);
    EXPECT_FLOAT_EQ(bare.Rate, 1);
}

TEST_F(SharedRowsTest, AffixesTemplatesAndSmallParts) {
    SampleSharedConfig& s = Shared();
    const XinfaAffixWithQua& a = s.Affixes.at(0);
    EXPECT_EQ(a.Quality, ItemQuality::Red);
    EXPECT_EQ(a.Data.Names, (std::vector<std::string>{"烈", "炽"}));
    EXPECT_TRUE(a.Data.IsPercent);
    // GetFinalValue rolls between the two bounds; with equal bounds only one result is possible,
    // so it can be compared directly.
    EXPECT_FLOAT_EQ(a.Data.GetFinalValue(), 2);  // MinValue equals MaxValue
    ASSERT_EQ(s.Templates.size(), 1u);
    const XinfaData& t = *s.Templates[0];
    EXPECT_EQ(t.Id, 11);
    EXPECT_EQ(t.Name, "金刚");
    ASSERT_EQ(t.EntryDatas.size(), 1u);
    EXPECT_EQ(t.EntryDatas[0].AttrType, AttributeType::IncTenthsOfExp);
    EXPECT_FLOAT_EQ(t.EntryDatas[0].Value, 1.5f);
    EXPECT_TRUE(t.EntryDatas[0].IsPercent);
    // The comparison is between pointers: the lookup by Id must hand back the row held in the
    // list, not an equal copy.
    EXPECT_EQ(ConfigQuery::ById(s.Templates, 11), s.Templates[0]);
    const RangeData& r = s.Ranges.at(0);
    EXPECT_FLOAT_EQ(r.Min, -1);
    EXPECT_FLOAT_EQ(r.Max, 4.5f);
    EXPECT_TRUE(r.IsPercent);
    EXPECT_EQ(s.Names.at(0).Name, "张");
    EXPECT_FLOAT_EQ(s.Names.at(0).Rate, 9);
    EXPECT_EQ(s.WeatherEffects.at(0).WeatherType, WeatherType::BloodMoon);
    EXPECT_FLOAT_EQ(s.WeatherEffects.at(0).WeatherEffect.Value, -5);
    EXPECT_EQ(s.Boxes.at(0).BoxLv, RewardBoxLv::Bet);
    EXPECT_FLOAT_EQ(s.Boxes.at(0).Rate, 0.5f);
    EXPECT_FLOAT_EQ(s.Boxes.at(0).Cost, 10);
    EXPECT_FLOAT_EQ(s.Boxes.at(0).CostContri, 1);
}

TEST_F(SharedRowsTest, TaggedRowsAreMadeOfTheirOwnClass) {
    auto& events = Shared().Events;
    ASSERT_EQ(events.size(), 2u);
    // SampleEvent has virtual functions, so typeid looks at the object behind the pointer.
    // Equality means exactly this class, which a dynamic cast would not prove, since it also
    // accepts subclasses.
    EXPECT_EQ(typeid(*events[0]), typeid(SampleEvent));
    // The cast gives null if the loader had made a plain SampleEvent for this tag, and the
    // assertion then stops before Years is read.
    auto timed = std::dynamic_pointer_cast<SampleTimedEvent>(events[1]);
    ASSERT_NE(timed, nullptr);
    EXPECT_EQ(timed->Id, 2);
    EXPECT_FLOAT_EQ(timed->Years, 50);
}

TEST_F(SharedRowsTest, ItemRowsKeepTheirTextsAsTheyStandAndTheirIcon) {
    auto items = ConfigDataMgr::GetConfig<SampleItemConfig>(ConfigType::TalentConfig);
    // The reference points into the table, so items must stay in scope as long as first is used.
    const SampleItemData& first = *items->BaseItemList[0];
    EXPECT_EQ(first.Name, "青锋剑意");
    EXPECT_EQ(first.Description, "剑气凝而不散。");
    EXPECT_EQ(first.IconAsset.AssetGUID(), "0123456789abcdef0123456789abcdef");
    // A row with an icon has a valid key and a row without one does not, so callers can ask the
    // icon itself whether there is something to load.
    EXPECT_TRUE(first.IconAsset.RuntimeKeyIsValid());
    EXPECT_FALSE(items->BaseItemList[1]->IconAsset.RuntimeKeyIsValid());  // no icon
}

TEST_F(SharedRowsTest, AuthoredRewardsKeepTheConstructionDefaults) {
    auto items = ConfigDataMgr::GetConfig<SampleItemConfig>(ConfigType::TalentConfig);
    // Looks the row up by its Id, 4, and not by position. The result is used without a null check,
    // so the sample set must keep that row.
    const auto& rewards = ConfigQuery::ById(items->BaseItemList, 4)->Rewards;
    ASSERT_EQ(rewards.size(), 2u);
    // These three are the values a RewardData has when made in code, as the defaults test below
    // confirms. Loading must not reset them to zero or to the first member of the enum.
    EXPECT_FLOAT_EQ(rewards[0].Rate, 1);
    EXPECT_EQ(rewards[0].ChaAttrType, CharacterAttrType::Current);
    EXPECT_EQ(rewards[0].MaterialType, MaterialType::Inspiration);
    EXPECT_TRUE(rewards[1].IsRange);
    EXPECT_EQ(rewards[1].ValueRange, (engine::Vector2{1, 3}));
}

// Needs no loaded tables, so it does not use the fixture. It pins the defaults that rows in the
// JSON rely on when they leave a field out; changing one silently changes the meaning of such
// rows.
TEST(SharedRowDefaultsTest, RowsMadeInCodeHoldTheirDefaults) {
    RewardData reward;
    EXPECT_FLOAT_EQ(reward.Rate, 1);
    EXPECT_EQ(reward.ChaAttrType, CharacterAttrType::Current);
    EXPECT_EQ(reward.MaterialType, MaterialType::Inspiration);
    EXPECT_EQ(reward.RewardType, RewardType::Exp);
    EXPECT_FALSE(reward.IsRange);
    EXPECT_TRUE(reward.Tags.empty());
    ShopItemPart offer;
    EXPECT_EQ(offer.Count, 1);
    EXPECT_FLOAT_EQ(offer.CostContribution, 1);
    EXPECT_FLOAT_EQ(offer.Rate, 1);
    EXPECT_FLOAT_EQ(offer.Cost, 0);
    // The two weight rows differ: a quality without a Rate counts as 1, while a box without a Rate
    // counts as 0.
    EXPECT_FLOAT_EQ(ItemQuaRateData{}.Rate, 1);
    EXPECT_FLOAT_EQ(BoxQuaRateData{}.Rate, 0);
    BuffData buff;
    // A buff starts at Base, whereas a reward starts at Current, although both fields have the
    // same name and type.
    EXPECT_EQ(buff.ChaAttrType, CharacterAttrType::Base);
    EXPECT_EQ(buff.BuffEffect, nullptr);
}

// The range is closed: with Low to Middle, both Low and Middle are inside and High is the first
// level outside.
TEST(SharedRowOperationsTest, IsInLevelHoldsAtBothBounds) {
    XinfaData t;
    t.MinLv = EntryLv::Low;
    t.MaxLv = EntryLv::Middle;
    EXPECT_TRUE(t.IsInLevel(EntryLv::Low));
    EXPECT_TRUE(t.IsInLevel(EntryLv::Middle));
    EXPECT_FALSE(t.IsInLevel(EntryLv::High));
}

// The result is random, so only the bounds are checked, over 100 rolls. Both ends count as inside,
// and nothing is said about how the values are spread.
TEST(SharedRowOperationsTest, GetFinalValueRollsInsideTheRange) {
    XinfaAffixData a;
    a.MinValue = 1;
    a.MaxValue = 3;
    for (int i = 0; i < 100; ++i) {
        float v = a.GetFinalValue();
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 3);
    }
}

}  // namespace
}  // namespace config_tests

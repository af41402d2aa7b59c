// Building rewards from rows and requests, rolling and deriving their amounts, and their display texts.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/RewardData.h"
#include "config/tables/RewardPara.h"
#include "engine/io/Random.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"
#include "game/sect/SectLogic.h"
#include "tests/game/rewards/RewardTestFixture.h"

namespace Halvoran {
namespace {

using Config::AttributeType;
using Config::EquipTag;
using Config::ItemQuality;
using Config::RewardType;
using Config::StandPoint;

// Adds nothing of its own; it gives these tests a suite name apart from the grant tests. Most
// cases here question a reward directly, without granting it, so the bag and the records are not
// involved.
class RewardTextsAndRollsTest : public RewardTest {};

TEST_F(RewardTextsAndRollsTest, InitTakesTheRowAndPutsTheFlagTagsBeforeTheRowsOwnWithoutRepeats) {
    Config::RewardData row;
    row.Rate = 0.4f;
    row.RewardType = RewardType::Equip;
    row.Value = 2;
    row.MinLv = 1;
    row.MaxLv = 3;
    row.AttrType = AttributeType::Def;
    row.IsPer = true;
    row.BoxLv = Config::RewardBoxLv::High;
    row.Quality = ItemQuality::Purple;
    row.MinYear = 5;
    row.MaxYear = 9;
    row.MaterialType = Config::MaterialType::Pneuma;
    row.IsRoamExclusive = true;
    row.IsBattleReward = true;
    // Three tags are expected from five sources. The roam flag gives the first, the battle flag
    // gives Trophy, and the row's own Trophy is then a repeat. Of the two Apotheosis entries one
    // is kept, at the end.
    row.Tags = {EquipTag::Trophy, EquipTag::Apotheosis, EquipTag::Apotheosis};
    row.CurCardTicketType = Config::CardTicketType::HongChenGunGun;

    RewardLogic reward;
    reward.Init(row, StandPoint::Evil);
    EXPECT_EQ(reward.RewardType(), RewardType::Equip);
    EXPECT_EQ(reward.Value(), 2);
    // The row holds a float, so the comparison is made at float precision; 0.4f widened to a
    // double is not equal to 0.4.
    EXPECT_FLOAT_EQ(static_cast<float>(reward.Rate()), 0.4f);
    EXPECT_EQ(reward.MinLv(), 1);
    EXPECT_EQ(reward.MaxLv(), 3);
    EXPECT_EQ(reward.AttrType(), AttributeType::Def);
    EXPECT_TRUE(reward.IsPer());
    // Box level and quality are enums in the row but plain integers in the reward, so High and
    // Purple both arrive as 2.
    EXPECT_EQ(reward.BoxLv(), 2);
    EXPECT_EQ(reward.Quality(), 2);
    EXPECT_EQ(reward.MinYear(), 5);
    EXPECT_EQ(reward.MaxYear(), 9);
    EXPECT_EQ(reward.StandPoint(), StandPoint::Evil);
    EXPECT_EQ(reward.CurCardTicketType(), Config::CardTicketType::HongChenGunGun);
    EXPECT_EQ(reward.EquipTags(),
              (std::vector<EquipTag>{EquipTag::RoamSpecial, EquipTag::Trophy, EquipTag::Apotheosis}));

    // A row that names its stand point keeps it whatever the holder passes.
    row.GetAimStandPointType = true;
    // With the flag on, the row's Normal wins over the Evil passed in. The first reward, built
    // with the flag off, took the passed one.
    row.AimStandPointType = StandPoint::Normal;
    RewardLogic aimed;
    aimed.Init(row, StandPoint::Evil);
    EXPECT_EQ(aimed.StandPoint(), StandPoint::Normal);
}

// The same range is read in two ways. A material rolls whole numbers at once, because they are
// stack sizes, while money keeps a fraction such as 2.4 until GetRewardValue rounds it up to 3.
TEST_F(RewardTextsAndRollsTest, RangedMaterialsRollWholeStacksAndOtherRangesRollFractionsThatGrantsRoundUp) {
    Config::RewardData row;
    row.IsRange = true;
    row.ValueRange = {2, 4};
    std::set<double> materials, grants;
    bool fraction = false;
    for (int i = 0; i < 300; ++i) {
        row.RewardType = RewardType::Material;
        RewardLogic material;
        material.Init(row, StandPoint::Justice);
        materials.insert(material.Value());

        row.RewardType = RewardType::Money;
        RewardLogic money;
        money.Init(row, StandPoint::Justice);
        EXPECT_GE(money.Value(), 2);
        EXPECT_LE(money.Value(), 4);
        // One fractional roll among the 300 is enough to show that money is not rolled in whole
        // steps.
        fraction = fraction || money.Value() != std::floor(money.Value());
        grants.insert(money.GetRewardValue());
    }
    EXPECT_EQ(materials, (std::set<double>{2, 3, 4}));
    EXPECT_TRUE(fraction);
    // Only an exact 2 rounds up to 2.
    EXPECT_TRUE(grants.count(3) && grants.count(4));
    // Allows two outcomes, {3, 4} and {2, 3, 4}. Any other third amount fails, because a set of
    // three has to contain the 2.
    EXPECT_TRUE(grants.size() == 2 || grants.count(2));
}

TEST_F(RewardTextsAndRollsTest, RequestsTakeTheirFieldsAndSectKindsBecomeRenownForAPlayerWithoutASect) {
    Config::RewardPara para;
    // One request sets the quality and the years once, and Init spreads them: Purple becomes
    // quality 2 and also both ends of the level range, and 30 becomes both ends of the year range.
    para.SetType(RewardType::SectContribution).SetQuality(ItemQuality::Purple).SetYears(30).SetValue(7);
    RewardLogic contribution;
    contribution.Init(para);
    // The fixture's player has no sect yet, so the kind is swapped while the value of 7 is kept.
    EXPECT_EQ(contribution.RewardType(), RewardType::Renown);
    EXPECT_EQ(contribution.Value(), 7);
    EXPECT_FALSE(contribution.IsRange());
    EXPECT_EQ(contribution.MinLv(), 2);
    EXPECT_EQ(contribution.MaxLv(), 2);
    EXPECT_EQ(contribution.Quality(), 2);
    EXPECT_EQ(contribution.MinYear(), 30);
    EXPECT_EQ(contribution.MaxYear(), 30);
    // The request names neither a stand point nor a material type; these are the values such a
    // reward ends up with.
    EXPECT_EQ(contribution.StandPoint(), StandPoint::Normal);
    EXPECT_EQ(contribution.MatType(), Config::MaterialType::Pneuma);

    RewardLogic details;
    details.Init(Config::RewardPara().SetType(RewardType::SectDeatils));
    EXPECT_EQ(details.RewardType(), RewardType::Renown);

    player->SetSectLogic(std::make_shared<SectLogic>());
    RewardLogic member;
    // The same request as at the start, now for a sect member. It keeps its kind, so the swap is
    // decided in Init from the player's state at that moment.
    member.Init(para);
    EXPECT_EQ(member.RewardType(), RewardType::SectContribution);
}

// Whether a request turns into herbs is rolled anew in each Init, hence the many passes. Blue must
// show both outcomes at least once, while a single herb for White would fail the test.
TEST_F(RewardTextsAndRollsTest, AnEquipRequestOfAQualityMayTurnIntoHerbsButOneOfTheLowestNever) {
    std::set<RewardType> low, high;
    for (int i = 0; i < 200; ++i) {
        RewardLogic white, blue;
        white.Init(Config::RewardPara().SetType(RewardType::Equip).SetQuality(ItemQuality::White));
        blue.Init(Config::RewardPara().SetType(RewardType::Equip).SetQuality(ItemQuality::Blue));
        low.insert(white.RewardType());
        high.insert(blue.RewardType());
    }
    EXPECT_EQ(low, std::set<RewardType>{RewardType::Equip});
    EXPECT_EQ(high, (std::set<RewardType>{RewardType::Herb, RewardType::Equip}));
}

TEST_F(RewardTextsAndRollsTest, DerivedAmountsReadThePlayerAndKeepTheRollAsTheMultiplier) {
    player->SetAtk(120);
    player->SetMoney(33);
    struct Case {
        Config::ValueSourceType source;
        bool multiply;
        double value;
        double expected;
    };
    // Every case sets the attribute and the consumable alike, so the source type alone decides
    // which is read. The amounts are 120 as it stands, 120 * 0.5 = 60, and 33 * 0.1 = 3.3 rounded
    // up to 4.
    const Case cases[] = {
        // Without multiplying, the player's value itself, whatever the reward's value.
        {Config::ValueSourceType::Attribute, false, 0.5, 120},
        {Config::ValueSourceType::Attribute, true, 0.5, 60},
        {Config::ValueSourceType::Consumable, true, 0.1, 4},
    };
    for (const Case& c : cases) {
        auto reward = Reward(RewardType::Money, c.value);
        reward->SetIsInfByAttr(true);
        reward->SetValueSourceType(c.source);
        reward->SetInfAttr(AttributeType::Atk);
        reward->SetChaAttrType(Config::CharacterAttrType::Current);
        reward->SetConsumableType(Config::ConsumableType::Money);
        reward->SetIsMultiply(c.multiply);
        EXPECT_EQ(reward->GetRewardValue(), c.expected) << c.value;
    }

    // No source type is set here, and the attribute is what gets read by default.
    auto ranged = Reward(RewardType::Money, 0);
    ranged->SetIsInfByAttr(true);
    ranged->SetIsMultiply(true);
    ranged->SetInfAttr(AttributeType::Atk);
    ranged->SetChaAttrType(Config::CharacterAttrType::Current);
    ranged->SetIsRange(true);
    ranged->SetMinValue(0.25f);
    ranged->SetMaxValue(0.75f);
    // This call makes the roll, so it has to come before Value() is read. The roll stays in the
    // reward as the multiplier and does not become the amount: 0.26, for instance, stays 0.26
    // while the result is 31.2 rounded up to 32.
    const double amount = ranged->GetRewardValue();
    EXPECT_GE(ranged->Value(), 0.25);
    EXPECT_LE(ranged->Value(), 0.75);
    EXPECT_EQ(amount, std::ceil(120 * ranged->Value()));
}

// Most kinds have one fixed name, and the stand point and box level set for them are ignored. The
// exceptions are stand points, whose name varies with the point, and boxes, where the level does
// not carry over directly: level 5 uses the third picture. Materials have no name here, so their
// path is empty.
TEST_F(RewardTextsAndRollsTest, IconNamesFollowTheKindTheStandPointAndTheBoxLevel) {
    struct Case {
        RewardType type;
        StandPoint standPoint;
        int boxLv;
        std::string icon;
    };
    const Case cases[] = {
        {RewardType::Exp, StandPoint::Justice, 0, "lingqi"},
        {RewardType::Money, StandPoint::Justice, 0, "Coin"},
        {RewardType::Xinfa, StandPoint::Justice, 0, "Xinfa_UnKnown"},
        {RewardType::SectContribution, StandPoint::Justice, 0, "Contribution"},
        {RewardType::Renown, StandPoint::Justice, 0, "Renown"},
        {RewardType::Standpoint, StandPoint::Justice, 0, "FaBao_96"},
        {RewardType::Standpoint, StandPoint::Rand, 0, "FaBao_99"},
        {RewardType::ExtraAttribute, StandPoint::Justice, 0, "lingqi"},
        {RewardType::RealLife, StandPoint::Justice, 0, "ShouYuanBiaoZhi"},
        {RewardType::Box, StandPoint::Justice, 1, "RewardBox_1"},
        {RewardType::Box, StandPoint::Justice, 5, "RewardBox_3"},
        {RewardType::Herb, StandPoint::Justice, 0, "Herb_0"},
        {RewardType::Elixir, StandPoint::Justice, 0, "DanYao_00"},
        {RewardType::Material, StandPoint::Justice, 0, ""},
        {RewardType::Equip, StandPoint::Justice, 0, "FaBao_8"},
        {RewardType::SectDeatils, StandPoint::Justice, 0, "Renown"},
        {RewardType::Reputation, StandPoint::Justice, 0, "LingPai_2"},
        {RewardType::ExpIncSpeed, StandPoint::Justice, 0, "lingqi"},
        {RewardType::CardTicket, StandPoint::Justice, 0, "DaLiBao"},
    };
    for (const Case& c : cases) {
        auto reward = Reward(c.type, 1);
        reward->SetStandPoint(c.standPoint);
        reward->SetBoxLv(c.boxLv);
        // The kind is printed as a number to tell which row of the table failed.
        EXPECT_EQ(reward->GetIconPath(), c.icon) << static_cast<int>(c.type);
    }
}

TEST_F(RewardTextsAndRollsTest, NamesOfTheKindsWithTheirOwnNaming) {
    auto standPoint = Reward(RewardType::Standpoint, 1);
    standPoint->SetStandPoint(StandPoint::Evil);
    auto attribute = Reward(RewardType::ExtraAttribute, 1);
    attribute->SetAttrType(AttributeType::Atk);
    // No material type is set, so this relies on the default being Pneuma; the next reward sets
    // the other type and must read differently.
    auto pneuma = Reward(RewardType::Material, 1);
    auto inspiration = Reward(RewardType::Material, 1);
    inspiration->SetMatType(Config::MaterialType::Inspiration);
    auto ticket = Reward(RewardType::CardTicket, 1);
    ticket->SetCurCardTicketType(Config::CardTicketType::HongChenGunGun);
    auto box = Reward(RewardType::Box, 1);
    box->SetBoxLv(static_cast<int>(Config::RewardBoxLv::Middle));

    // Includes the word for leaning, which the name in a granted record leaves out.
    EXPECT_EQ(standPoint->GetRewardName(), "邪倾向");
    EXPECT_EQ(attribute->GetRewardName(), "攻击");
    EXPECT_EQ(pneuma->GetRewardName(), "灵材");
    EXPECT_EQ(inspiration->GetRewardName(), "悟材");
    EXPECT_EQ(ticket->GetRewardName(), "红尘券");
    // Compared with the table lookup rather than a literal, as box names come from the shipped
    // configuration and not from the fixture's texts.
    EXPECT_EQ(box->GetRewardName(), ConfigDataMgr::GetBoxNameByBoxLv(Config::RewardBoxLv::Middle));
    EXPECT_EQ(Reward(RewardType::Money, 1)->GetRewardName(), "金币");
}

TEST_F(RewardTextsAndRollsTest, DescriptionsSignTheRoundedAmountAndStayEmptyBelowOneTenth) {
    struct Case {
        const char* what;
        RewardType type;
        double value;
        bool hasCreated;
        double count;
        std::string desc;
    };
    // Six fixed amounts, where the text comes from the reward's value and the count passed in is
    // ignored: a value of 4 with a count of 9 reads +4. A loss brings its own minus sign and gets
    // no plus, and -0.5 rounds up to zero and gives an empty text.
    const Case cases[] = {
        {"fixed", RewardType::Money, 3, false, 0, "金币+3"},
        {"rounded up", RewardType::Money, 2.3, true, 0, "金币+3"},
        {"a loss", RewardType::Money, -5, true, 0, "金币-5"},
        {"nothing", RewardType::Money, 0, false, 0, ""},
        {"rounds to nothing", RewardType::Money, -0.5, true, 0, ""},
        {"fixed exp ignores the count", RewardType::Exp, 4, true, 9, "修为+4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Reward(c.type, c.value)->GetRewardDesc(c.hasCreated, c.count), c.desc) << c.what;

    // Derived experience: from the player's practice speed the stored multiplier is shown as years, from any
    // other value the fixed count is.
    auto bySpeed = Reward(RewardType::Exp, 2.2);
    bySpeed->SetIsInfByAttr(true);
    bySpeed->SetInfAttr(AttributeType::ExpIncSpeed);
    // The count of 50 is ignored in favour of the stored 2.2, rounded up to 3 years.
    EXPECT_EQ(bySpeed->GetRewardDesc(true, 50), "3年修为");
    auto byAtk = Reward(RewardType::Exp, 0.5);
    byAtk->SetIsInfByAttr(true);
    byAtk->SetInfAttr(AttributeType::Atk);
    // Here the count is what shows: the 0.5 is just a multiplier, and 7 stands for the amount
    // already worked out by the caller.
    EXPECT_EQ(byAtk->GetRewardDesc(true, 7), "修为+7");
    auto speed = Reward(RewardType::ExpIncSpeed, 0.05);
    speed->SetIsInfByAttr(true);
    speed->SetInfAttr(AttributeType::ExpIncSpeed);
    // Shown as a percentage with two decimals, neither rounded up nor given a plus sign: 0.05
    // becomes 5.00.
    EXPECT_EQ(speed->GetRewardDesc(false, 0), "5.00%修速");
}

// The idle text leaves out the kind's name and uses a multiplication sign in place of the plus.
// Rounding up still applies, 2.2 giving 3, and an amount of zero again gives an empty text.
TEST_F(RewardTextsAndRollsTest, IdleRewardTextsCountExperienceInYears) {
    EXPECT_EQ(Reward(RewardType::Exp, 2.2)->GetHangRewardDesc(), "×3年");
    EXPECT_EQ(Reward(RewardType::Money, 5)->GetHangRewardDesc(), "×5");
    EXPECT_EQ(Reward(RewardType::Money, 0)->GetHangRewardDesc(), "");
}

}  // namespace
}  // namespace Halvoran

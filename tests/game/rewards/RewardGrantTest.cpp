// Granting rewards of every kind to the player and to partners, and the got-reward records they leave.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/HerbConfig.h"
#include "config/tables/MaterialConfig.h"
#include "engine/io/Random.h"
#include "game/character/AttributePara.h"
#include "game/character/PartnerLogic.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/home/ElixirLogic.h"
#include "game/home/HerbLogic.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/MaterialLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardBoxLogic.h"
#include "game/rewards/RewardInfoPara.h"
#include "game/rewards/RewardLogic.h"
#include "game/sect/SectLogic.h"
#include "tests/game/rewards/RewardTestFixture.h"

namespace Halvoran {
namespace {

using Config::AttributeType;
using Config::ItemType;
using Config::RewardBoxLv;
using Config::RewardType;
using Config::StandPoint;

// Shared readers for the grant tests below. Both look at state that outlives a single grant: the
// player's bag and the UI messages recorded so far. A test that wants the effect of one grant
// alone has to clear or measure that state first.
class RewardGrantTest : public RewardTest {
protected:
    // Hands back a copy, so a test may remove items from the bag while looping over the result,
    // and a list taken before a grant stays as it was. Looking up with find rather than operator[]
    // keeps a kind the player has not got from gaining an entry; such a kind reads as an empty
    // list.
    PlayerLogic::ItemList Bag(ItemType type) {
        auto it = player->GotItems().find(type);
        return it == player->GotItems().end() ? PlayerLogic::ItemList{} : it->second;
    }
    // Counts from the last messages.Clear(), or from the start of the test if there was none. Each
    // comparison adds 1 or 0, so messages with other keys do not matter.
    int Refreshes() const {
        int n = 0;
        for (const auto& key : messages.Keys()) n += key == "AirBagRefreshSlotInfo";
        return n;
    }
};

TEST_F(RewardGrantTest, PlainAmountsGoToTheCurrentPlayerWithOneRecordEach) {
    // Pairs a reward kind with the getter of the balance it should raise, held as a pointer to a
    // const member function. One loop can then check five balances through the same steps.
    struct Case {
        RewardType type;
        double (CharacterLogic::*read)() const;
        std::string name, icon;
    };
    const Case cases[] = {
        {RewardType::Money, &CharacterLogic::Money, "金币", "Coin"},
        {RewardType::Exp, &CharacterLogic::Exp, "修为", "lingqi"},
        {RewardType::SectContribution, &CharacterLogic::SectContribution, "贡献", "Contribution"},
        {RewardType::Renown, &CharacterLogic::Renown, "声望", "Renown"},
        {RewardType::RealLife, &CharacterLogic::LifeTime, "寿元", "ShouYuanBiaoZhi"},
    };
    // Room for the grant: the 3 points of experience must fit under the limit for the exact
    // comparison in the loop to hold.
    player->SetExpLimit(1000);
    // Lifetime stays within its limit.
    player->SetLifeTimeLimit(1000);
    for (const Case& c : cases) {
        // The fraction is deliberate. Amounts are rounded up when granted, so 2.3 must show as 3
        // in the balance, in the record's count and in its text.
        auto reward = Reward(c.type, 2.3);
        // Measured before the grant, so the check does not depend on what the fixture's player
        // starts with. Whole numbers of this size are exact in a double, which is why plain
        // equality is enough.
        const double before = (player.get()->*c.read)();
        Grant(*reward);
        EXPECT_EQ((player.get()->*c.read)(), before + 3) << c.name;
        ASSERT_EQ(reward->GotInfoParas().size(), 1u) << c.name;
        const RewardInfoPara& record = *reward->GotInfoParas().front();
        EXPECT_EQ(record.RewardName(), c.name);
        EXPECT_EQ(record.Count(), "3") << c.name;
        EXPECT_EQ(record.IconPath(), c.icon) << c.name;
        EXPECT_FALSE(record.IsIconAsset());
        EXPECT_EQ(record.RewardDesc(), c.name + "+3");
    }
}

// Granting the same object twice appends to its list instead of replacing it. With an amount of 4
// the player gains 8 and the list holds two equal records, not one merged record of 8. Tests
// further down therefore clear the list, or look at its last entry, before judging a later grant.
TEST_F(RewardGrantTest, RecordsPileUpOverGrantsUntilTheirHolderClearsThem) {
    auto reward = Reward(RewardType::Money, 4);
    const double before = player->Money();
    Grant(*reward);
    Grant(*reward);
    EXPECT_EQ(player->Money(), before + 8);
    EXPECT_EQ(Descs(reward->GotInfoParas()), (std::vector<std::string>{"金币+4", "金币+4"}));
}

// Rounding -0.5 up gives zero, so the balance stays at 10. The grant still leaves its record; what
// is empty is the description, so code showing these records has to cope with an empty text.
TEST_F(RewardGrantTest, ARewardThatRoundsToNothingStillGrantsWithAnEmptyText) {
    auto reward = Reward(RewardType::Money, -0.5);
    player->SetMoney(10);
    Grant(*reward);
    EXPECT_EQ(player->Money(), 10);
    ASSERT_EQ(reward->GotInfoParas().size(), 1u);
    EXPECT_EQ(reward->GotInfoParas().front()->RewardDesc(), "");
}

// The value of 2 set here is replaced by a new roll on each grant. Rounding up cannot push a roll
// out of the range, because both ends are whole numbers: 2.1 becomes 3 and 399.5 becomes 400.
TEST_F(RewardGrantTest, AGrantRollsItsRangeAnewAndItsTextsShowWhatItGave) {
    auto reward = Reward(RewardType::Money, 2);
    reward->SetIsRange(true);
    reward->SetMinValue(2);
    reward->SetMaxValue(400);
    for (int i = 0; i < 20; ++i) {
        const double before = player->Money();
        // Without this the list would hold one more record on each pass, and front() would keep
        // showing the first grant instead of the current one.
        reward->GotInfoParas().clear();
        Grant(*reward);
        const double gained = player->Money() - before;
        EXPECT_GE(gained, 2);
        EXPECT_LE(gained, 400);
        ASSERT_EQ(reward->GotInfoParas().size(), 1u);
        // The balance moves by whole amounts, so the cast loses nothing. Comparing the text with
        // the measured gain proves that the record uses the same roll as the balance and does not
        // roll again for itself.
        const std::string count = std::to_string(static_cast<int>(gained));
        EXPECT_EQ(reward->GotInfoParas().front()->Count(), count);
        EXPECT_EQ(reward->GotInfoParas().front()->RewardDesc(), "金币+" + count);
    }
    // A fixed amount is not rolled again.
    reward->SetValue(2.2);
    const double before = player->Money();
    // The range flag is still set, so it is the third argument that holds back the roll. The
    // stored 2.2 is used as it stands and rounds up to 3, where a fresh roll could have given
    // anything up to 400.
    Grant(*reward, nullptr, true);
    EXPECT_EQ(player->Money(), before + 3);
}

// The source of the amount and its receiver are two different characters here. Half of the
// player's 50 is 25; it lands on the partner, and the player's own money is read but not spent.
// Had the partner's money been the source, the amount would have been zero.
TEST_F(RewardGrantTest, DerivedAmountsAreReadFromThePlayerEvenWhenAPartnerReceivesThem) {
    player->SetMoney(50);
    auto partner = std::make_shared<PartnerLogic>();
    auto reward = Reward(RewardType::Money, 0.5);
    reward->SetIsInfByAttr(true);
    reward->SetValueSourceType(Config::ValueSourceType::Consumable);
    reward->SetConsumableType(Config::ConsumableType::Money);
    reward->SetIsMultiply(true);
    Grant(*reward, partner.get());
    EXPECT_EQ(partner->Money(), 25);
    EXPECT_EQ(player->Money(), 50);
    EXPECT_EQ(reward->GotInfoParas().front()->RewardDesc(), "金币+25");
}

// Two numbers come out of one grant. The player gains 40 * 2.5 = 100 experience, while the record
// shows the multiplier 2.5 rounded up to 3 and words it as years. The record's count is therefore
// no measure of the experience gained for this kind of reward.
TEST_F(RewardGrantTest, ExperienceFromPracticeSpeedRecordsTheMultiplierAsYears) {
    // Set well above the expected 100 so that the limit does not cut the gain short.
    player->SetExpLimit(10000);
    player->SetExpIncSpeed(40);
    auto reward = Reward(RewardType::Exp, 2.5);
    reward->SetIsInfByAttr(true);
    reward->SetInfAttr(AttributeType::ExpIncSpeed);
    reward->SetChaAttrType(Config::CharacterAttrType::Current);
    reward->SetIsMultiply(true);
    Grant(*reward);
    EXPECT_EQ(player->Exp(), 100);
    const RewardInfoPara& record = *reward->GotInfoParas().front();
    EXPECT_EQ(record.Count(), "3");
    EXPECT_EQ(record.RewardDesc(), "3年修为");
}

// Where an attribute is stored depends on which one it is. Attack goes into the event effects and
// shows up in the current value, while lifetime goes into the initial attributes. Index 0 holds
// the flat 5 and 30 in both tables.
TEST_F(RewardGrantTest, ExtraAttributesGoToTheEventSourceAndLifetimeToTheInitialOne) {
    auto atk = Reward(RewardType::ExtraAttribute, 5);
    atk->SetAttrType(AttributeType::Atk);
    // Read first because the current value may hold more than this reward's share, whereas the
    // event table is checked for the 5 alone.
    const double baseAtk = player->GetCurValue(AttributeType::Atk);
    Grant(*atk);
    EXPECT_EQ(player->GetCurValue(AttributeType::Atk), baseAtk + 5);
    EXPECT_EQ(player->EventEffectAttr()[AttributeType::Atk][0], 5);
    const RewardInfoPara& record = *atk->GotInfoParas().front();
    EXPECT_EQ(record.RewardName(), "攻击");
    EXPECT_EQ(record.Count(), "5");
    EXPECT_EQ(record.RewardDesc(), "攻击+5");

    auto life = Reward(RewardType::ExtraAttribute, 30);
    life->SetAttrType(AttributeType::LifeTime);
    Grant(*life);
    EXPECT_EQ(player->InitialAttr()[AttributeType::LifeTime][0], 30);
}

// A grant adds weight to one stand point, and the event then carries the leaning worked out from
// the weights. The expected value is therefore asked from the player after the grant rather than
// written as Evil. Exactly one announcement is expected per grant.
TEST_F(RewardGrantTest, StandPointWeightGrowsAndTheNewLeaningIsAnnounced) {
    std::vector<StandPoint> announced;
    player->OnStandPoint.AddListener([&](StandPoint sp) { announced.push_back(sp); });
    auto reward = Reward(RewardType::Standpoint, 30);
    reward->SetStandPoint(StandPoint::Evil);
    Grant(*reward);
    EXPECT_EQ(player->StandPointDic()[StandPoint::Evil], 30);
    EXPECT_EQ(announced, std::vector<StandPoint>{player->GetCurStandPoint(nullptr)});
    const RewardInfoPara& record = *reward->GotInfoParas().front();
    // The record's name is the bare stand point; the word for leaning appears in the description.
    EXPECT_EQ(record.RewardName(), "邪");
    EXPECT_EQ(record.Count(), "30");
    EXPECT_EQ(record.IconPath(), "FaBao_98");
    EXPECT_EQ(record.RewardDesc(), "邪倾向+30");
}

// Unlike money, the balance here takes the raw 2.5, and rounding touches the record alone. Summing
// record counts would thus overstate what the player holds.
TEST_F(RewardGrantTest, ReputationAddsTheStoredValueAndRecordsTheRoundedAmount) {
    auto reward = Reward(RewardType::Reputation, 2.5);
    Grant(*reward);
    EXPECT_DOUBLE_EQ(player->CreditExp(), 2.5);
    EXPECT_EQ(reward->GotInfoParas().front()->Count(), "3");
}

// The value is a share of the base speed: 100 * 0.25 adds 25. The record shows that difference in
// speed, not the 0.25 stored in the reward.
TEST_F(RewardGrantTest, PracticeSpeedRecordsWhatTheSpeedActuallyGained) {
    player->SetExpIncSpeed(100);
    std::vector<double> announced;
    // How many announcements a grant makes is left open; what counts is that the last one carries
    // the final speed.
    player->OnExpIncSpeed.AddListener([&](double v) { announced.push_back(v); });
    auto reward = Reward(RewardType::ExpIncSpeed, 0.25);
    Grant(*reward);
    EXPECT_EQ(player->GetCurValue(AttributeType::ExpIncSpeed), 125);
    ASSERT_FALSE(announced.empty());
    EXPECT_EQ(announced.back(), 125);
    EXPECT_EQ(reward->GotInfoParas().front()->Count(), "25");

    // A cloud game's own change replaces the reward's.
    AttributePara cloud;
    cloud.SetCharacterAttrType(Config::CharacterAttrType::Equip)
        .SetAttrType(AttributeType::ExpIncSpeed)
        .SetValue(75)
        .SetIsPer(true);
    // Called directly because Grant passes null for the last argument. The 75 percent given by the
    // cloud game is taken from the base of 100 and not from the raised 125, so the speed ends at
    // 125 + 75 = 200; compounding would have given 218.75.
    engine::Task<> grant = reward->GetReward(nullptr, false, false, true, &cloud);
    ASSERT_TRUE(grant.IsCompleted());
    EXPECT_EQ(player->GetCurValue(AttributeType::ExpIncSpeed), 200);
    // back(), since the first grant's record is still in the list.
    EXPECT_EQ(reward->GotInfoParas().back()->Count(), "75");
}

// Granting to a partner is a silent no-op: no record is left and the player does not get the
// tickets instead. The same object then works for the player, so the refused grant has not used it
// up.
TEST_F(RewardGrantTest, CardTicketsReachOnlyThePlayer) {
    auto reward = Reward(RewardType::CardTicket, 2);
    auto partner = std::make_shared<PartnerLogic>();
    Grant(*reward, partner.get());
    EXPECT_TRUE(reward->GotInfoParas().empty());
    EXPECT_EQ(player->LeftCardTicketCount(), 0);

    reward->SetCurCardTicketType(Config::CardTicketType::HongChenGunGun);
    Grant(*reward);
    EXPECT_EQ(player->LeftCardTicketCount(), 2);
    ASSERT_EQ(reward->GotInfoParas().size(), 1u);
    // The name is built by putting the ticket type's text into the fixture's "{0}券" pattern.
    EXPECT_EQ(reward->GotInfoParas().front()->RewardName(), "红尘券");
    EXPECT_EQ(reward->GotInfoParas().front()->Count(), "2");
}

// Without a sect there is nowhere to put the amount, so the grant leaves no record either. Joining
// one afterwards is enough for the same reward to work, which shows that the sect is looked up at
// grant time.
TEST_F(RewardGrantTest, SectDetailsGoToTheReceiversSectAndToNobodyOutsideOne) {
    auto reward = Reward(RewardType::SectDeatils, 40);
    Grant(*reward);
    EXPECT_TRUE(reward->GotInfoParas().empty());

    auto sect = std::make_shared<SectLogic>();
    player->SetSectLogic(sect);
    Grant(*reward);
    EXPECT_EQ(sect->SectDetails(), 40);
    ASSERT_EQ(reward->GotInfoParas().size(), 1u);
    EXPECT_EQ(reward->GotInfoParas().front()->RewardDesc(), "发展+40");
}

// The value counts books here: 2 gives two separate items with a record each, and every record
// counts 1. Each book's level comes from the range 1 to 2 and doubles as its quality, so level 1
// must read as blue and level 2 as purple.
TEST_F(RewardGrantTest, ArtBooksComeOneByOneOfALevelInTheRangeAndOnlyForThePlayer) {
    auto reward = Reward(RewardType::Xinfa, 2);
    reward->SetMinLv(1);
    reward->SetMaxLv(2);
    Grant(*reward);
    EXPECT_EQ(Bag(ItemType::Xinfa).size(), 2u);
    ASSERT_EQ(reward->GotInfoParas().size(), 2u);
    for (const auto& record : reward->GotInfoParas()) {
        EXPECT_TRUE(record->Quality() == 1 || record->Quality() == 2) << record->Quality();
        const std::string name = record->Quality() == 1 ? "蓝品心法" : "紫品心法";
        EXPECT_EQ(record->RewardName(), name);
        EXPECT_EQ(record->RewardDesc(), name + "+1");
        EXPECT_EQ(record->Count(), "1");
        EXPECT_EQ(record->ItemType(), ItemType::Xinfa);
        EXPECT_EQ(record->IconPath(), "Xinfa_UnKnown");
    }

    auto partner = std::make_shared<PartnerLogic>();
    // Cleared so that an empty list after the next grant can be blamed on the partner as receiver.
    reward->GotInfoParas().clear();
    Grant(*reward, partner.get());
    EXPECT_TRUE(reward->GotInfoParas().empty());
    EXPECT_EQ(Bag(ItemType::Xinfa).size(), 2u);
}

// In contrast to art books, a value of 2 makes one box item with a count of 2 and a single record.
// The reward's stand point is handed on to the rewards inside the box.
TEST_F(RewardGrantTest, ABoxRewardPutsOneStackOfABoxOfItsLevelIntoTheBag) {
    auto reward = Reward(RewardType::Box, 2);
    reward->SetBoxLv(static_cast<int>(RewardBoxLv::Middle));
    reward->SetStandPoint(StandPoint::Evil);
    Grant(*reward);
    const auto boxes = Bag(ItemType::Box);
    ASSERT_EQ(boxes.size(), 1u);
    auto box = std::dynamic_pointer_cast<RewardBoxLogic>(boxes.front());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->BoxLv(), static_cast<int>(RewardBoxLv::Middle));
    EXPECT_EQ(box->Count(), 2);
    EXPECT_EQ(box->MissionType(), Config::MissionType::Normal);
    for (const auto& inner : box->NormalRewardLogics()) EXPECT_EQ(inner->StandPoint(), StandPoint::Evil);
    ASSERT_EQ(reward->GotInfoParas().size(), 1u);
    const RewardInfoPara& record = *reward->GotInfoParas().front();
    EXPECT_EQ(record.RewardName(), ConfigDataMgr::GetBoxNameByBoxLv(RewardBoxLv::Middle));
    EXPECT_EQ(record.Count(), "2");
    // Bag items point to their icon through the asset of their table row instead of a sprite name.
    // The fixture fills in those assets for the whole suite.
    EXPECT_TRUE(record.IsIconAsset());
    EXPECT_FALSE(record.IconAsset().AssetGUID().empty());
    EXPECT_FALSE(player->HasDDBox());
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(Refreshes(), 2);  // the bag's own and the reward's
}

// The mark on the player, and not the bag's content, is what the next grant looks at. The second
// grant must change nothing: the stack stays at one and no record is left. The mark costs a save
// of its own on top of the bag's.
TEST_F(RewardGrantTest, ABetBoxMarksThePlayerAndNoSecondOneComesWhileMarked) {
    auto reward = Reward(RewardType::Box, 1);
    reward->SetBoxLv(static_cast<int>(RewardBoxLv::Bet));
    Grant(*reward);
    EXPECT_EQ(Bag(ItemType::Box).size(), 1u);
    EXPECT_TRUE(player->HasDDBox());
    EXPECT_EQ(saves, 2);  // the bag's and the mark's

    reward->GotInfoParas().clear();
    Grant(*reward);
    EXPECT_EQ(Bag(ItemType::Box).front()->Count(), 1);
    EXPECT_TRUE(reward->GotInfoParas().empty());
}

// Guards the order of steps: the mark may be set once the bag has accepted the box. Set earlier, a
// full bag would leave the player without a box and barred from getting another.
TEST_F(RewardGrantTest, ABetBoxTheFullBagRefusedLeavesThePlayerUnmarked) {
    FillBag(0);
    // Filling the bag posts messages too, and they would spoil the count at the end.
    messages.Clear();
    auto reward = Reward(RewardType::Box, 1);
    reward->SetBoxLv(static_cast<int>(RewardBoxLv::Bet));
    Grant(*reward);
    EXPECT_TRUE(Bag(ItemType::Box).empty());
    EXPECT_FALSE(player->HasDDBox());
    EXPECT_TRUE(reward->GotInfoParas().empty());
    EXPECT_EQ(Refreshes(), 1);  // posted even for the refused box
}

// Three herbs meet one free slot. The first goes in and leaves a record; the other two are refused
// without one. The reward still posts a refresh for each attempt, which with the bag's own for the
// accepted herb makes 1 + 3 = 4.
TEST_F(RewardGrantTest, HerbsComeOneAtATimeAndABagThatFillsUpStopsTheRecords) {
    FillBag(1);
    // FillBag uses herbs as well, so the bag already holds many; the new one is told apart by the
    // count and by its place at the end.
    const std::size_t held = Bag(ItemType::Herb).size();
    messages.Clear();
    auto reward = Reward(RewardType::Herb, 3);
    reward->SetMinYear(10);
    reward->SetMaxYear(20);
    Grant(*reward);
    const auto herbs = Bag(ItemType::Herb);
    ASSERT_EQ(herbs.size(), held + 1);
    auto herb = std::dynamic_pointer_cast<HerbLogic>(herbs.back());
    ASSERT_NE(herb, nullptr);
    EXPECT_GE(herb->CurLv(), 10);
    EXPECT_LE(herb->CurLv(), 20);
    ASSERT_EQ(reward->GotInfoParas().size(), 1u);
    EXPECT_EQ(reward->GotInfoParas().front()->Count(), "1");
    EXPECT_EQ(reward->GotInfoParas().front()->RewardName(), herb->Name());
    // The text speaks of the reward's whole value of 3, while the count beside it is for the
    // single herb the record stands for.
    EXPECT_EQ(reward->GotInfoParas().front()->RewardDesc(), "灵草+3");
    EXPECT_EQ(Refreshes(), 4);  // one by the bag, one per herb
}

TEST_F(RewardGrantTest, IdleHerbsAndElixirsTakeTheirAgeFromTheQuality) {
    auto herbs = Reward(RewardType::Herb, 1);
    herbs->SetQuality(static_cast<int>(Config::ItemQuality::Orange));
    herbs->SetMinYear(1);
    herbs->SetMaxYear(1);
    // The third argument, false in Grant, selects the idle path. With the year range pinned to 1,
    // an age of 1000 or more can come from nowhere but the quality.
    engine::Task<> grant = herbs->GetReward(nullptr, false, true, false, nullptr);
    ASSERT_TRUE(grant.IsCompleted());
    auto herb = std::dynamic_pointer_cast<HerbLogic>(Bag(ItemType::Herb).front());
    ASSERT_NE(herb, nullptr);
    // The shipped ladder puts orange herbs between 1000 and 3000 years.
    EXPECT_GE(herb->CurLv(), 1000);
    EXPECT_LE(herb->CurLv(), 3000);

    auto elixirs = Reward(RewardType::Elixir, 2);
    // Both ends are equal, which takes chance out of the ordinary path: the elixir must be exactly
    // 7 years old. Two elixirs make two items and two records.
    elixirs->SetMinYear(7);
    elixirs->SetMaxYear(7);
    Grant(*elixirs);
    const auto got = Bag(ItemType::Elixir);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<ElixirLogic>(got.front())->Years(), 7);
    EXPECT_EQ(elixirs->GotInfoParas().size(), 2u);
}

// The roll decides the size of one stack, and the player's level decides which table row it comes
// from: the row's level span must include 3. The stored value of 0 plays no part, since the range
// replaces it.
TEST_F(RewardGrantTest, MaterialsComeAsOneStackOfThePlayersLevelAndKind) {
    player->SetHighLv(3);
    auto reward = Reward(RewardType::Material, 0);
    reward->SetIsRange(true);
    reward->SetMinValue(2);
    reward->SetMaxValue(4);
    reward->SetMatType(Config::MaterialType::Inspiration);
    Grant(*reward);
    const auto stacks = Bag(ItemType::Material);
    ASSERT_EQ(stacks.size(), 1u);
    // Read from the bag, because the rolled number is not known beforehand; the record must repeat
    // exactly this number.
    const int count = stacks.front()->Count();
    EXPECT_TRUE(count >= 2 && count <= 4) << count;
    auto row = ConfigDataMgr::GetMaterialById(stacks.front()->Id());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->MaterialType, Config::MaterialType::Inspiration);
    EXPECT_LE(row->MinLv, 3);
    EXPECT_GE(row->MaxLv, 3);
    ASSERT_EQ(reward->GotInfoParas().size(), 1u);
    EXPECT_EQ(reward->GotInfoParas().front()->Count(), std::to_string(count));
}

// Each piece is an item and a record of its own, and the records follow the order of the bag. The
// player's separate equipment list has to grow along with the bag.
TEST_F(RewardGrantTest, EquipmentPiecesAreOfTheRewardsQuality) {
    auto reward = Reward(RewardType::Equip, 2);
    reward->SetQuality(static_cast<int>(Config::ItemQuality::Blue));
    Grant(*reward);
    const auto pieces = Bag(ItemType::Equip);
    ASSERT_EQ(pieces.size(), 2u);
    for (const auto& piece : pieces) EXPECT_EQ(piece->Quality(), Config::ItemQuality::Blue);
    EXPECT_EQ(player->EquipLogics().size(), 2u);
    EXPECT_EQ(Names(reward->GotInfoParas()),
              (std::vector<std::string>{pieces[0]->Name(), pieces[1]->Name()}));
}

// Achievements and festivals unlock limited pieces for the account; plain rewards of a quality are how they
// come into a life, beside that quality's tagged pieces. A locked limited piece never comes.
TEST_F(RewardGrantTest, PlainEquipmentRewardsGiveUnlockedLimitedPiecesAndNeverLockedOnes) {
    // Assigns through the returned reference and so replaces the whole set: 55 is unlocked, while
    // 50, 60 and 65 are not.
    GeneralInfoLogic::Instance()->UnlockEquip() = {55};
    std::set<int> drawn;
    // Finding a piece is a matter of chance, so many draws are needed before its absence means
    // anything. The ban on locked pieces must hold in every draw.
    for (int i = 0; i < 400; ++i) {
        auto reward = Reward(RewardType::Equip, 1);
        reward->SetQuality(static_cast<int>(Config::ItemQuality::Red));
        Grant(*reward);
        for (const auto& piece : Bag(ItemType::Equip)) {
            EXPECT_EQ(piece->Quality(), Config::ItemQuality::Red);
            drawn.insert(piece->Id());
            // Empties the bag for the next pass. Otherwise it would fill up and later grants would
            // be refused.
            player->RemoveItem(piece);
        }
    }
    EXPECT_TRUE(drawn.count(55)) << "the unlocked achievement piece";
    for (int locked : {50, 60, 65}) EXPECT_FALSE(drawn.count(locked)) << locked;
    for (int tagged : {90, 95, 105}) EXPECT_TRUE(drawn.count(tagged)) << tagged;
}

// Calls the bag step on its own. The art book is added and both refreshes are posted, yet no
// record appears, so the records art books leave in a full grant must come from GetReward itself.
TEST_F(RewardGrantTest, OnlyBagKindsLeaveARecordWhenAddedToTheBag) {
    auto reward = Reward(RewardType::Xinfa, 1);
    auto art = std::make_shared<XinfaLogic>();
    art->Init(Config::ItemQuality::White, StandPoint::Justice, "");
    engine::Task<> add = reward->AddRewardToBag(art, "x", false);
    ASSERT_TRUE(add.IsCompleted());
    EXPECT_EQ(Bag(ItemType::Xinfa).size(), 1u);
    EXPECT_TRUE(reward->GotInfoParas().empty());
    EXPECT_EQ(Refreshes(), 2);
}

}  // namespace
}  // namespace Halvoran

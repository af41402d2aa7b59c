// The mailbox's rewards as the server writes them, their grant to the player, and the list's collect all.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/items/ItemLogic.h"
#include "game/player/PlayerLogic.h"
#include "services/mail/CorvaneMailRuntime.h"
#include "services/mailbox/MailBox.h"
#include "services/mailbox/MailMgr.h"
#include "services/mailbox/MailReward.h"
#include "tests/game/items/ItemTestFixture.h"
#include "tests/support/TestSupport.h"

namespace Halvoran {
namespace {

using Config::RewardType;
using CorvaneMail::Runtime::Data::ClientMailData;

// Both singletons are reset before and after each test, so no mail or state passes from one test
// to the next. The data directory is set first, which keeps mail files inside the temporary
// folder.
class MailboxTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        engine::Paths::SetDataDir(dir.path());
        CorvaneMail::Runtime::CorvaneMailRuntime::ResetForTests();
        MailMgr::ResetForTests();
    }
    void TearDown() override {
        MailMgr::ResetForTests();
        CorvaneMail::Runtime::CorvaneMailRuntime::ResetForTests();
        ItemTest::TearDown();
    }
    testing_support::TempDir dir;
};

TEST_F(MailboxTest, OnlyTheListedTypesAmountsUpToTheCapAndKnownEquipmentAreTaken) {
    struct Case {
        const char* extra;
        bool valid;
        RewardType type;
        int num;
    };
    // Type may be a name or a number as text ("1" is Money), is case-sensitive, and falls back to
    // Money when absent; an absent Num gives 0. Num has to be a string of digits: the bare number
    // 50, "12abc" and "-5" are refused. Box is a known reward type but is not accepted from a
    // mail.
    const Case cases[] = {
        {R"({"Type":"Money","Num":"50"})", true, RewardType::Money, 50},
        {R"({"Type":"1","Num":"7"})", true, RewardType::Money, 7},
        {R"({"Num":"3"})", true, RewardType::Money, 3},
        {R"({"Type":"Reputation","Num":"0"})", true, RewardType::Reputation, 0},
        {R"({"Type":"Xinfa","Quality":"Purple","StandPoint":"Evil"})", true, RewardType::Xinfa, 0},
        {R"({"Type":"Equip","Id":"1"})", true, RewardType::Equip, 0},
        {R"({"Type":"Box","Num":"1"})", false, RewardType::Box, 1},
        {R"({"Type":"money","Num":"1"})", false, RewardType::Money, 1},
        {R"({"Type":"Money","Num":"-5"})", false, RewardType::Money, 0},
        {R"({"Type":"Money","Num":"100000001"})", false, RewardType::Money, 0},
        {R"({"Type":"Money","Num":"12abc"})", false, RewardType::Money, 0},
        {R"({"Type":"Money","Num":50})", false, RewardType::Money, 0},
        {R"({"Type":"Equip","Id":"999999"})", false, RewardType::Equip, 0},
        {R"(["Money"])", false, RewardType::Money, 0},
        {"", false, RewardType::Money, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra);
        engine::LogCapture log;
        const MailReward reward = MailReward::Read(c.extra, "test");
        EXPECT_EQ(reward.valid, c.valid);
        // A refused reward is tested by its effect: Grant() returns false and the money stays as
        // it was. The loop then moves on, so the type and num in the invalid rows are never
        // compared.
        if (!c.valid) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "")) << "a refused reward is logged";
            const double money = player->Money();
            EXPECT_FALSE(reward.Grant());
            EXPECT_EQ(player->Money(), money);
            continue;
        }
        EXPECT_EQ(reward.type, c.type);
        EXPECT_EQ(reward.num, c.num);
    }
    // The rim follows the quality and the icon follows the reward type.
    EXPECT_EQ(MailReward::Read(R"({"Type":"Xinfa","Quality":"Purple","StandPoint":"Evil"})", "t").RimSprite(),
              "ItemRim_2");
    EXPECT_EQ(MailReward::Read(R"({"Type":"Renown"})", "t").IconSprite(), "Renown");
}

TEST_F(MailboxTest, GrantsGoToTheCurrentPlayer) {
    const double money = player->Money();
    EXPECT_TRUE(MailReward::Read(R"({"Type":"Money","Num":"500"})", "t").Grant());
    EXPECT_EQ(player->Money(), money + 500);
    const double renown = player->Renown();
    EXPECT_TRUE(MailReward::Read(R"({"Type":"Renown","Num":"20"})", "t").Grant());
    EXPECT_EQ(player->Renown(), renown + 20);
    // Counts the items of one type; a type with no entry yet counts as 0. Comparing iterators from
    // separate GotItems() calls relies on both returning the same container.
    const auto bag = [this](Config::ItemType type) {
        auto it = player->GotItems().find(type);
        return it == player->GotItems().end() ? std::size_t{0} : it->second.size();
    };
    const std::size_t arts = bag(Config::ItemType::Xinfa);
    // This reward names a quality but no id, and still adds exactly one item.
    EXPECT_TRUE(MailReward::Read(R"({"Type":"Xinfa","Quality":"Blue"})", "t").Grant());
    EXPECT_EQ(bag(Config::ItemType::Xinfa), arts + 1);
    const std::size_t equips = bag(Config::ItemType::Equip);
    EXPECT_TRUE(MailReward::Read(R"({"Type":"Equip","Id":"1"})", "t").Grant());
    EXPECT_EQ(bag(Config::ItemType::Equip), equips + 1);
}

TEST_F(MailboxTest, CollectAllTakesEveryRewardNotTakenRecordsTheIdsAndSkipsDeletedMails) {
    MailBox::RegisterType();
    MailInfo::RegisterType();
    // A reference to the live record, so the mails added below are the ones the mailbox works on.
    ClientMailData& record = MailMgr::Instance().CurClientMailData();
    // Keeps the mails, which end at 1900000000, from having expired. This fixture's TearDown does
    // not clear the clock, so the test resets it at the end.
    ClientMailData::nowForTests = 1800000000;
    // Adds a mail together with its state. The amounts 10, 20, 40 and 80 double each time, so a
    // total shows which mails paid: 30 can only be the first two.
    auto add = [&record](int64_t id, int num, EnumMailReadState state) {
        MailRecord mail;
        mail.Id = id;
        mail.Title = "mail " + std::to_string(id);
        mail.InvalidTime = 1900000000;
        mail.Version = "0.1";
        mail.ExtraInfo = R"({"Type":"Money","Num":")" + std::to_string(num) + R"("})";
        record.ReceivedMails.push_back(mail);
        record.MailStates[id] = state;
    };
    // The value is 8589934593, whose low 32 bits are 1. Were ids cut to 32 bits, this mail would
    // be confused with mail 1.
    const int64_t big = (int64_t{1} << 33) + 1;
    add(1, 10, EnumMailReadState::Received);
    add(big, 20, EnumMailReadState::Read);
    add(3, 40, EnumMailReadState::GotReward);
    add(4, 80, EnumMailReadState::Deleted);
    // Collecting must pass over this entry: there is no reward to read for it, and 99 must not
    // appear among the recorded ids below.
    record.MailStates[99] = EnumMailReadState::Received;  // a state without a mail

    engine::LogCapture log;
    Ui().Open<MailBox>();
    Frames(10);
    MailBox* box = Ui().Get<MailBox>();
    ASSERT_TRUE(box) << log.Dump();
    const double money = player->Money();
    box->CollectAll();
    EXPECT_EQ(player->Money(), money + 30);
    EXPECT_EQ(record.StateOf(1), EnumMailReadState::GotReward);
    EXPECT_EQ(record.StateOf(big), EnumMailReadState::GotReward);
    EXPECT_EQ(record.StateOf(4), EnumMailReadState::Deleted);
    // The ids are also recorded on the player, in the order of the mails. Mail 3, whose reward was
    // taken beforehand, is not added here.
    EXPECT_EQ(player->MailGotRewardIds(), (std::vector<int64_t>{1, big}));
    box->CollectAll();
    EXPECT_EQ(player->Money(), money + 30) << "a second press grants nothing";
    ClientMailData::nowForTests.reset();
    Ui().Close<MailBox>();
    Frames(3);
}

}  // namespace
}  // namespace Halvoran

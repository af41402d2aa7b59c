// Rewards and the bag: which rewards need a slot, and granting the rewards of an odd job with the one
// toast that lists them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/items/AirBag.h"
#include "game/missions/RushJobRewardInfoPara.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardInfoPara.h"
#include "game/rewards/RewardLogic.h"
#include "tests/game/player/BagTestFixture.h"

using namespace Halvoran;
using Config::RewardType;

namespace {

// Keys of the two toast headings. The expectations look them up through GameText as well, so a
// change of wording doesn't break the tests.
constexpr const char* kJobDoneKey = "[PlayerLogic.Bag.e334377c59b2417234defa9242674ad8]";
constexpr const char* kJobFailedKey = "[PlayerLogic.Bag.b0e8b03d8db78d1b4897263b4ab01a47]";

// A reward whose grant records the given texts, none for a reward that records nothing at once.
class ScriptedReward : public RewardLogic {
public:
    explicit ScriptedReward(std::vector<std::string> texts,
                            Config::RewardType type = Config::RewardType::Money)
        : texts_(std::move(texts)) {
        SetRewardType(type);
    }
    // The checks on the arguments run inside the grant, so every test that grants such a reward
    // also fixes how the player calls it: already created, not a hang reward, saving wanted, no
    // attributes.
    engine::Task<> GetReward(CharacterLogic* c, bool hasCreatedReward, bool isHangReward, bool needSave,
                             const AttributePara* attr) override {
        target = c;
        // Counted rather than flagged, so a reward granted twice fails as well.
        ++grants;
        EXPECT_TRUE(hasCreatedReward);
        EXPECT_FALSE(isHangReward);
        EXPECT_TRUE(needSave);
        EXPECT_EQ(attr, nullptr);
        for (const auto& text : texts_) {
            auto record = std::make_shared<RewardInfoPara>();
            record->SetRewardDesc(text);
            // The toast is put together from these records, one per text; a reward without texts
            // leaves its list as it was.
            GotInfoParas().push_back(record);
        }
        // Makes the body a coroutine, which is how it produces the Task it returns. It awaits
        // nothing.
        co_return;
    }
    CharacterLogic* target = nullptr;
    int grants = 0;

private:
    std::vector<std::string> texts_;
};

}  // namespace

TEST_F(BagTest, RewardsOfItemKindsNeedABagSlot) {
    struct Case {
        // An int, so the table can also hold numbers given without an enum name.
        int type;
        bool real;
    } cases[] = {
        {static_cast<int>(RewardType::Exp), false},
        {static_cast<int>(RewardType::Money), false},
        {static_cast<int>(RewardType::Xinfa), true},
        {static_cast<int>(RewardType::SectContribution), false},
        {static_cast<int>(RewardType::Renown), false},
        {static_cast<int>(RewardType::Standpoint), false},
        {static_cast<int>(RewardType::ExtraAttribute), false},
        {static_cast<int>(RewardType::RealLife), false},
        {static_cast<int>(RewardType::Box), true},
        {static_cast<int>(RewardType::Herb), true},
        {static_cast<int>(RewardType::Elixir), true},
        {static_cast<int>(RewardType::Material), true},
        {static_cast<int>(RewardType::Equip), true},
        {static_cast<int>(RewardType::SectDeatils), true},
        {static_cast<int>(RewardType::Reputation), false},
        {static_cast<int>(RewardType::ExpIncSpeed), true},
        {static_cast<int>(RewardType::CardTicket), false},
        {17, true},
        {40, true},
        {-1, true},
    };
    // The numbers 17, 40 and -1 must all count as needing a slot, so a type the bag doesn't know
    // is treated as an item.
    for (const auto& c : cases)
        EXPECT_EQ(AirBag::IsRealItem(static_cast<RewardType>(c.type)), c.real) << c.type;
}

TEST_F(BagTest, AJobCountsTheRewardsThatNeedASlot) {
    RushJobRewardInfoPara job;
    // A value no list here would produce, so an untouched count can be told from a recalculated
    // one.
    job.SetRealItemCounts(5);
    player->GetRewardsNeedAirBagCount(job);
    EXPECT_EQ(job.RealItemCounts(), 5) << "an empty list leaves the count";
    // Equip and Material need a slot, Money doesn't, and the null entry must be skipped. The
    // result is 2 and not 7, so the count is replaced, not added to the 5.
    job.Rewards() = {std::make_shared<ScriptedReward>(std::vector<std::string>{}, RewardType::Equip),
                     std::make_shared<ScriptedReward>(std::vector<std::string>{}, RewardType::Money), nullptr,
                     std::make_shared<ScriptedReward>(std::vector<std::string>{}, RewardType::Material)};
    player->GetRewardsNeedAirBagCount(job);
    EXPECT_EQ(job.RealItemCounts(), 2);
}

TEST_F(BagTest, ASuccessfulJobGrantsEveryRewardEvenAfterOneWithoutText) {
    auto first = std::make_shared<ScriptedReward>(std::vector<std::string>{"Exp 10"});
    // Placed between two rewards that have texts, so stopping at the first empty one would leave
    // the third without its grant.
    auto silent = std::make_shared<ScriptedReward>(std::vector<std::string>{});
    auto third =
        std::make_shared<ScriptedReward>(std::vector<std::string>{"Herb", "Herb again"}, RewardType::Herb);
    RushJobRewardInfoPara job;
    job.SetMissionSuccess(true);
    job.Rewards() = {first, silent, third};
    player->DealRewards(job);

    for (const auto& r : {first, silent, third}) {
        // Exactly one grant each, made to the player who dealt the rewards.
        EXPECT_EQ(r->grants, 1);
        EXPECT_EQ(r->target, player.get());
    }
    // Only the Herb reward needs a slot; the other two are Money by default. DealRewards fills in
    // this count itself, as the test never asks for it.
    EXPECT_EQ(job.RealItemCounts(), 1);
    ASSERT_EQ(toasts.size(), 1u);
    // The texts follow the heading in the order of the rewards, joined by commas. The third reward
    // adds both of its texts, and the silent one leaves no empty place between commas.
    EXPECT_EQ(toasts[0].info, GameText::GS(kJobDoneKey) + "Exp 10,Herb,Herb again");
    EXPECT_TRUE(toasts[0].needNote);
}

// With no text there is no trailing comma to take off, so the heading must not lose its last
// character to that step.
TEST_F(BagTest, AJobWhoseRewardsRecordNothingShowsTheHeadingWhole) {
    RushJobRewardInfoPara job;
    job.SetMissionSuccess(true);
    job.Rewards() = {std::make_shared<ScriptedReward>(std::vector<std::string>{})};
    player->DealRewards(job);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].info, GameText::GS(kJobDoneKey));
}

TEST_F(BagTest, AFailedJobGrantsNothingAndSaysSo) {
    auto reward = std::make_shared<ScriptedReward>(std::vector<std::string>{"Exp 10"});
    // Built with the rewards in the constructor and no result set, to check the default before it
    // is changed.
    RushJobRewardInfoPara job({reward});
    EXPECT_TRUE(job.MissionSuccess()) << "a result is a win until the game says otherwise";
    job.SetMissionSuccess(false);
    player->DealRewards(job);
    // The reward does have a text, so the bare heading below also shows that nothing of it reached
    // the toast.
    EXPECT_EQ(reward->grants, 0);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].info, GameText::GS(kJobFailedKey));
    EXPECT_TRUE(toasts[0].needNote);
}

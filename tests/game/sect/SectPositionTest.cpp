/*
 * Checks how a sect fills its posts: the member count rolled for each post, the growth size worked
 * out from those counts, and the holders built from them. The tests start from one player in a
 * sect, call a step on that sect and read the result back from the same object. Where exact
 * results matter, the count map is written by hand first, because both the growth size and the
 * holders follow what it contains. The last two tests bypass the sect's own list and initialise
 * single holders directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/NameConfig.h"
#include "config/tables/SectPositionData.h"
#include "framework/utilities/CoroutineManager.h"
#include "game/character/CharacterLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectLogic.h"
#include "game/sect/SectPositionLogic.h"
#include "tests/game/sect/SectTestFixture.h"

using namespace Halvoran;
using Config::SectLv;
using Config::SectPosition;

namespace {

class SectPositionTest : public SectTest {
protected:
    void SetUp() override {
        SectTest::SetUp();
        player = PlayerInSect(SectLv::Five);
        sect = player->SectLogic();
    }

    // Writes through a reference into the sect's own map, so the next recalculation or rebuild
    // sees these numbers. Zero and negative counts are stored as given, which lets a test feed
    // them to the rebuild.
    void SetCounts(int waimen, int neimen, int qinchuan, int elder, int leader) {
        auto& counts = sect->SectPositionCountDic();
        counts.clear();
        counts[SectPosition::Waimen] = waimen;
        counts[SectPosition::NeiMen] = neimen;
        counts[SectPosition::QinChuan] = qinchuan;
        counts[SectPosition::Elder] = elder;
        counts[SectPosition::SectLeader] = leader;
    }

    // A post without a holder is absent from the result, not present with zero, so expected maps
    // must leave such posts out.
    std::map<SectPosition, int> HolderCounts() {
        std::map<SectPosition, int> n;
        for (const auto& h : sect->SectPositionLogics()) ++n[h->SectPosition()];
        return n;
    }

    std::shared_ptr<PlayerLogic> player;
    std::shared_ptr<SectLogic> sect;
};

TEST_F(SectPositionTest, MemberCountsFollowTheHallLevel) {
    struct Band {
        int lo, hi;
    };
    const std::map<int, std::map<SectPosition, Band>> bands = {
        {1,
         {{SectPosition::Waimen, {15, 20}},
          {SectPosition::NeiMen, {5, 7}},
          {SectPosition::QinChuan, {1, 3}},
          {SectPosition::Elder, {1, 2}},
          {SectPosition::SectLeader, {1, 1}}}},
        {4,
         {{SectPosition::Waimen, {42, 47}},
          {SectPosition::NeiMen, {20, 22}},
          {SectPosition::QinChuan, {10, 12}},
          {SectPosition::Elder, {4, 5}},
          {SectPosition::SectLeader, {1, 1}}}},
    };
    for (const auto& [level, band] : bands) {
        std::map<SectPosition, std::map<int, int>> seen;
        for (int i = 0; i < 200; ++i) {
            // The flag alternates, giving 100 rolls with each value per level; the same bands must
            // hold for both.
            sect->RefreshSectPositionCountDic(level, i % 2 == 0, SectPosition::Waimen);
            ASSERT_EQ(sect->SectPositionCountDic().size(), 5u);
            auto it = sect->SectPositionCountDic().begin();
            EXPECT_EQ(it->first, SectPosition::Waimen) << "the map keeps the post order";
            for (const auto& [post, count] : sect->SectPositionCountDic()) {
                EXPECT_GE(count, band.at(post).lo) << level;
                EXPECT_LE(count, band.at(post).hi) << level;
                ++seen[post][count];
            }
        }
        // A band of 15 to 20 needs 20 - 15 + 1 = 6 distinct counts. As the range checks admit
        // nothing outside it, six distinct counts mean every value was rolled.
        for (const auto& [post, b] : band)
            EXPECT_EQ(static_cast<int>(seen[post].size()), b.hi - b.lo + 1) << "both ends are reached";
    }
}

TEST_F(SectPositionTest, TheGrowthSizeFollowsMembersLevelAndPost) {
    struct Case {
        SectLv lv;
        SectPosition post;
        double inc;
    };
    SetCounts(18, 6, 3, 2, 1);  // 30 members
    // At level Five the 30 members give 750 for Waimen, 25 each, and 900 for SectLeader, 30 each.
    // At level Three, NeiMen gives 1.05 * 30 * 125 = 3937.5.
    for (Case c :
         {Case{SectLv::Five, SectPosition::Waimen, 750}, Case{SectLv::Five, SectPosition::SectLeader, 900},
          Case{SectLv::Three, SectPosition::NeiMen, 1.05 * 30 * 125}}) {
        sect->SetSectLv(c.lv);
        sect->ReCalculateSectDetails(c.post);
        EXPECT_DOUBLE_EQ(sect->SectDetailsInc(), c.inc);
        EXPECT_GE(sect->SectDetailsIncCd(), 40);
        EXPECT_LE(sect->SectDetailsIncCd(), 80);
    }
}

TEST_F(SectPositionTest, HoldersAreOneWaimenOneLeaderAndAtMostTwoOfTheOthers) {
    sect->SetHighLvNeed(5);
    // Five NeiMen are cut to two holders, the single QinChuan stays one, and Elder at zero gets
    // none.
    SetCounts(18, 5, 1, 0, 1);
    sect->RebuildSectPositions();
    EXPECT_EQ(HolderCounts(), (std::map<SectPosition, int>{{SectPosition::Waimen, 1},
                                                           {SectPosition::NeiMen, 2},
                                                           {SectPosition::QinChuan, 1},
                                                           {SectPosition::SectLeader, 1}}));
    auto names = ConfigDataMgr::GetNameConfig();
    ASSERT_TRUE(names);
    for (const auto& h : sect->SectPositionLogics()) {
        int post = static_cast<int>(h->SectPosition());
        // With a need of 5, posts 2 and 3 stand one level above it, post 4 two above, and the
        // others exactly on it.
        int expected = post == 2 || post == 3 ? 6 : post == 4 ? 7 : 5;
        EXPECT_EQ(h->CurHighLv(), expected) << post;
        EXPECT_DOUBLE_EQ(h->ChallengeNeed(), post * 100.0);
        EXPECT_FALSE(h->IsPlayer());
        EXPECT_GE(h->ProfessionId(), 0);
        EXPECT_LE(h->ProfessionId(), 2);
        EXPECT_TRUE(h->Sex() == 0 || h->Sex() == 1);
        EXPECT_TRUE(h->HeadNum() == 0 || h->HeadNum() == 1);
        EXPECT_EQ(h->Name(), h->LastName() + h->FirstName());
        EXPECT_FALSE(h->FirstName().empty());
    }
    // Waimen and SectLeader get their one holder even at a count of zero, while a negative NeiMen
    // count yields none. Three and four are both capped at two.
    SetCounts(0, -1, 3, 4, 0);
    sect->RebuildSectPositions();
    EXPECT_EQ(HolderCounts(), (std::map<SectPosition, int>{{SectPosition::Waimen, 1},
                                                           {SectPosition::QinChuan, 2},
                                                           {SectPosition::Elder, 2},
                                                           {SectPosition::SectLeader, 1}}));
}

TEST_F(SectPositionTest, TheRebuildWaitsAFrameAndStoppingTheSectWindowsRoutinesKeepsTheOldHolders) {
    SetCounts(18, 5, 1, 0, 1);
    sect->RebuildSectPositions();
    // A copy of the list, so the later comparisons notice a replaced list instead of following it.
    auto old = sect->SectPositionLogics();
    SetCounts(18, 5, 3, 2, 1);

    sect->StartCreateSectPosition();
    EXPECT_EQ(sect->SectPositionLogics(), old);
    // Cancels the pending rebuild before a frame has run; the frames that follow must then change
    // nothing.
    CoroutineManager::StopAll(SectLogic::kRoutineKey);
    Frames(3);
    EXPECT_EQ(sect->SectPositionLogics(), old);

    sect->StartCreateSectPosition();
    Frames(3);
    // Counts of 18, 5, 3, 2 and 1 give 1 + 2 + 2 + 2 + 1 = 8 holders against the earlier five, so
    // the size alone shows that the second start went through.
    EXPECT_EQ(sect->SectPositionLogics().size(), 8u);
}

TEST_F(SectPositionTest, AHolderFromAPositionRowDrawsItsLevelInTheRowsRange) {
    Config::SectPositionData row;
    row.Position = SectPosition::Elder;
    row.MinHighLv = 4;
    row.MaxHighLv = 6;
    row.ChallengeNeed = 250;
    std::map<int, int> seen;
    for (int i = 0; i < 100; ++i) {
        SectPositionLogic holder;
        holder.Init(row);
        EXPECT_EQ(holder.SectPosition(), SectPosition::Elder);
        EXPECT_DOUBLE_EQ(holder.ChallengeNeed(), 250);
        ++seen[holder.CurHighLv()];
    }
    // Three distinct levels with 4 lowest and 6 highest leave only 5 for the middle one, so both
    // ends of the row's range are included.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.begin()->first, 4);
    EXPECT_EQ(seen.rbegin()->first, 6);
}

TEST_F(SectPositionTest, AHoldersCharacterIsASectMateOfThePlayersSectWithTheHoldersLooks) {
    SectPositionLogic holder;
    holder.Init(SectPosition::NeiMen, 4);
    // Set after Init so that the expected looks do not depend on what Init put there.
    holder.SetSex(1);
    holder.SetHeadNum(1);
    holder.SetProfessionId(2);
    std::shared_ptr<CharacterLogic> c = holder.GetCharacter();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->HighLv(), 4);
    EXPECT_EQ(c->SectLogic(), sect);
    EXPECT_EQ(c->CharacterSex(), Config::SexType::Male);
    EXPECT_EQ(c->HeadSymbol(), 1);
    EXPECT_EQ(c->FirstName(), holder.FirstName());
    EXPECT_EQ(c->LastName(), holder.LastName());
    ASSERT_TRUE(c->Profession());
}

}  // namespace

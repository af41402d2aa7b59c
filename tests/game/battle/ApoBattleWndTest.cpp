// The duel window, its bag and the run's end from their shipped templates: who hits first, the damage
// of a hit and its note, the bracket of a run and its ends (a champion's end graph that cannot run, a
// defeat whose recovery video fails on desktop), the opponent's level range and the bag's refreshes.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/ApoEnums.h"
#include "config/tables/TalentConfig.h"
#include "config/tables/TalentItemData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/ads/ADPanel.h"
#include "game/battle/ApoBattleEndTip.h"
#include "game/battle/ApoBattleWnd.h"
#include "game/battle/ApoItemPanel.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/BattleWidgets.h"
#include "game/character/ProfessionLogic.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/cultivation/TalentItemLogic.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/battle/BattleFixtures.h"
#include "tests/support/TestSupport.h"

namespace apo_battle_wnd_tests {
namespace {

using namespace Corvane::Framework::Runtime;
using Halvoran::ApoBattleEndTip;
using Halvoran::ApoBattleWnd;
using Halvoran::ApoItemInfo;
using Halvoran::ApoItemPanel;
using Halvoran::CharacterLogic;
using Halvoran::Config::ApoAttrType;
using Halvoran::Config::BattleEndType;

const char* kLibraryGuid = "6e6e6e6e6e6e6e6e6e6e6e6e6e6e6e6e";

// OpponentApoLv adds the draw u to the player's level, rounds down and clamps to 1..11. Level 1
// with u 1.05 gives floor(2.05) = 2, and level 11 with u 1.05 would give 12 but stays 11. The
// speed pulls the result down: with u 0.5 at level 6 the plain sum would floor to 6, yet a speed
// of 1800 yields 5.
TEST(ApoDuelRules, TheOpponentsLevelStaysWithinTheLevelsACharacterCanHave) {
    struct Case {
        float u;
        int lv;
        float speed;
        int want;
    } cases[] = {
        {-0.25f, 1, 0, 1},   // floor(0.75) would be 0
        {1.05f, 1, 0, 2},    // floor(2.05)
        {0.5f, 6, 1800, 5},  // a fast-growing player meets a weaker one
        {0.0f, 3, 9000, 1},  // far below the first level
        {1.05f, 11, 0, 11},  // never above the top
    };
    for (const auto& c : cases)
        EXPECT_EQ(ApoBattleWnd::OpponentApoLv(c.u, c.lv, c.speed), c.want) << "u " << c.u << " lv " << c.lv;
}

// Each pair of calls sits on the two sides of a boundary, 4/5 and 8/9 for the hit bands and
// 499/500 for the panel, so a comparison changed from < to <= shows up here.
TEST(ApoDuelRules, HitBandsDurationsAndTheDetailPanelsPlace) {
    EXPECT_EQ(ApoBattleWnd::GetHitLvByApoLv(4), 0);
    EXPECT_EQ(ApoBattleWnd::GetHitLvByApoLv(5), 1);
    EXPECT_EQ(ApoBattleWnd::GetHitLvByApoLv(8), 1);
    EXPECT_EQ(ApoBattleWnd::GetHitLvByApoLv(9), 2);
    EXPECT_FLOAT_EQ(ApoBattleWnd::GetHitAniDuration(2), 1.5f);
    EXPECT_FLOAT_EQ(ApoBattleWnd::GetHitAniDuration(0), 0.7f);
    EXPECT_FLOAT_EQ(ApoItemInfo::PanelPos(499).x, 349);
    EXPECT_FLOAT_EQ(ApoItemInfo::PanelPos(500).x, -405);
}

class ApoBattleWndTest : public battle_test_support::BattleFormTest {
protected:
    // A fatal assertion inside a helper returns from that helper alone, so the wrapper is what
    // stops SetUp when Launch fails. ResetApoAttr then puts the player at duel level 1 with full
    // HP and no items, and ADPanel is registered because the defeat test looks it up and presses
    // its buttons.
    void SetUp() override {
        BattleFormTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(
            Launch({{"ui/ApoBattleWnd.json", "ui/ApoItemPanel.json", "ui/ApoItemInfo.json",
                     "ui/ApoBattleEndTip.json", "ui/MaskUIForm.json", "ui/ADPanel.json"},
                    {"ApoNote", "ApoItemSlot"},
                    "ApoBattleWndLibrary",
                    kLibraryGuid}));
        player->ResetApoAttr();
        Register<Halvoran::ADPanel>();
    }

    // The lambda is wrapped in EndAction before it goes into std::any, since any_cast matches the
    // exact stored type and a bare lambda would not be found under EndAction. The callback
    // captures the fixture, so it must not run after the fixture is gone.
    ApoBattleWnd* Open() {
        return BattleFormTest::Open<ApoBattleWnd>(
            std::any(ApoBattleWnd::EndAction([this](BattleEndType t) { ends.push_back(t); })), 3);
    }
    static std::shared_ptr<Halvoran::ProfessionLogic> Pro(int id) {
        auto p = std::make_shared<Halvoran::ProfessionLogic>();
        p->SetId(id);
        return p;
    }

    std::vector<BattleEndType> ends;
};

TEST_F(ApoBattleWndTest, OpeningMakesAnOpponentStartsTheFightAndOpensTheBag) {
    ApoBattleWnd* wnd = Open();
    ASSERT_NE(wnd, nullptr);
    EXPECT_TRUE(wnd->IsBattle());
    EXPECT_EQ(wnd->LeftCharacter(), player);
    ASSERT_NE(wnd->RightCharacter(), nullptr);
    EXPECT_GE(wnd->RightCharacter()->ApoLv(), 1);
    EXPECT_NE(ui->Get<ApoItemPanel>(), nullptr);
    // The earliest possible first note comes at 1.65 + 0.7 = 2.35 s, so after 1.5 s the list must
    // still be empty.
    Seconds(1.5);
    EXPECT_TRUE(wnd->NoteTexts().empty());
    // Before the second turn at 3.3 s, where the opponent may use an item and write a note of its own.
    Seconds(1.7);
    // The two waits add up to 3.2 s. Even the slow first hit has landed by then, at 1.65 + 1.5 =
    // 3.15 s, and the second turn at 3.3 s has not begun. This leaves a gap of 0.15 s, so a change
    // to any of these timings needs the waits worked out again.
    EXPECT_EQ(wnd->NoteTexts().size(), 1u)
        << "the first hit starts after 1.65 s and lands 0.7 or 1.5 s later";
}

TEST_F(ApoBattleWndTest, BothFightersHitPointsShowFromTheStartOfTheDuel) {
    ApoBattleWnd* wnd = Open();
    ASSERT_NE(wnd, nullptr);
    // Builds the expected label, current HP over the limit, with both rounded up to whole numbers.
    // Rounding up keeps a fighter with 0.2 HP left showing 1 rather than 0. The cast to long long
    // stops std::to_string from printing decimals.
    auto shown = [](const Halvoran::CharacterLogic& c) {
        auto whole = [](double v) { return std::to_string(static_cast<long long>(std::ceil(v))); };
        return whole(c.ApoHp()) + "/" + whole(c.GetApoRealAttr(Halvoran::Config::ApoAttrType::HpLimit));
    };
    // Before the first hit, which comes after 1.65 s.
    ASSERT_NE(wnd->RightCharacter(), nullptr);
    EXPECT_GT(player->ApoHp(), 0);
    EXPECT_EQ(wnd->m_LeftRoleBkgRoleInfo->txtHp->text(), shown(*player));
    EXPECT_EQ(wnd->m_RightRoleBkgRoleInfo->txtHp->text(), shown(*wnd->RightCharacter()));
}

// The opponent's birth talent may be drawn among talents the account unlocks: with every talent limited and
// one of them unlocked, each opening still makes an opponent, holding at most that one.
TEST_F(ApoBattleWndTest, OpeningMakesAnOpponentWhenItsTalentDrawMeetsLimitedTalents) {
    auto table = Halvoran::ConfigDataMgr::GetTalentConfig();
    ASSERT_NE(table, nullptr);
    ASSERT_FALSE(table->Talents.empty());
    // The talent table and the GeneralInfoLogic instance are shared beyond this test, so the
    // destructor puts both back, also when an ASSERT leaves the test early. The member order
    // matters: talents is initialised from table, which therefore has to be declared first.
    struct Restore {
        std::shared_ptr<Halvoran::Config::TalentConfig> table;
        std::vector<std::shared_ptr<Halvoran::Config::TalentItemData>> talents = table->Talents;
        std::shared_ptr<Halvoran::GeneralInfoLogic> record = Halvoran::GeneralInfoLogic::Instance();
        ~Restore() {
            table->Talents = talents;
            Halvoran::GeneralInfoLogic::SetInstance(record);
        }
    } restore{table};
    for (auto& t : table->Talents) {
        // Each row is copied before its flag is set. The saved vector holds pointers to the
        // original rows, so setting IsAchieveLimit on those would outlast the restore and reach
        // later tests.
        t = std::make_shared<Halvoran::Config::TalentItemData>(*t);
        t->IsAchieveLimit = true;
    }
    const int unlocked = table->Talents.front()->Id;
    auto record = std::make_shared<Halvoran::GeneralInfoLogic>();
    record->UnlockTalent().push_back(unlocked);
    Halvoran::GeneralInfoLogic::SetInstance(record);
    // The talent is drawn at random, so one opening could miss the failing draw. Eight openings
    // give it several chances, and closing the window with two frames in between makes each pass
    // start from a closed one.
    for (int i = 0; i < 8; ++i) {
        ApoBattleWnd* wnd = Open();
        ASSERT_NE(wnd, nullptr);
        ASSERT_NE(wnd->RightCharacter(), nullptr) << "opening " << i;
        EXPECT_TRUE(wnd->IsBattle());
        // An opponent without a talent passes too, as the loop then has nothing to check. What
        // must not appear is a talent that is limited and not unlocked.
        for (const auto& talent : wnd->RightCharacter()->Talents()) EXPECT_EQ(talent->Id(), unlocked);
        ui->Close<ApoBattleWnd>();
        Frames(2);
    }
}

TEST_F(ApoBattleWndTest, ProfessionsDecideWhoHitsFirstOnEqualLevelsAndSpeeds) {
    ApoBattleWnd* wnd = Open();
    ASSERT_NE(wnd, nullptr);
    auto rival = std::make_shared<Halvoran::PlayerLogic>();
    struct Case {
        int left, right;
        bool leftFirst;
    } cases[] = {{0, 1, true}, {1, 2, true}, {2, 0, true}, {1, 0, false}, {1, 1, false}, {0, 2, false}};
    for (const auto& c : cases) {
        player->SetProfession(Pro(c.left));
        rival->SetProfession(Pro(c.right));
        // Level and speed are set to the same values for both fighters in each pass, which leaves
        // the profession as the deciding factor. The casts give the braced list one element type,
        // without which its type could not be deduced.
        for (auto& f : {std::static_pointer_cast<CharacterLogic>(player),
                        std::static_pointer_cast<CharacterLogic>(rival)}) {
            f->SetApoLv(3);
            f->SetApoExpSpeed(100);
        }
        // StartBattle replaces the pair of fighters in the open window, so the hand-made rival
        // takes the place of the generated opponent and one window serves all six cases.
        wnd->StartBattle(player, rival);
        EXPECT_EQ(wnd->JudgeFirstAtkHelp(), c.leftFirst) << c.left << " against " << c.right;
    }
    rival->SetApoLv(4);
    wnd->StartBattle(player, rival);
    EXPECT_FALSE(wnd->JudgeFirstAtkHelp()) << "the higher duel level hits first";
}

// A fight starts from exactly the effects of the items then held: what an earlier fight left is gone, and
// starting twice does not add them twice.
TEST_F(ApoBattleWndTest, AFightStartsFromExactlyTheEffectsOfTheItemsHeld) {
    ApoBattleWnd* wnd = Open();
    ASSERT_NE(wnd, nullptr);
    auto rival = std::make_shared<Halvoran::PlayerLogic>();
    // The effect is planted directly, with no item behind it, to stand for something left by an
    // earlier fight. If StartBattle added to the old sums instead of rebuilding them, the -40
    // would still be there.
    player->ApoSpeTakeEffect(Halvoran::Config::ApoSpeEffectType::ExtraAtk, -40);
    wnd->StartBattle(player, rival);
    EXPECT_FLOAT_EQ(player->GetApoSpeAttr(Halvoran::Config::ApoSpeEffectType::ExtraAtk), 0)
        << "no item gives it";
    player->ApoSpeTakeEffect(Halvoran::Config::ApoSpeEffectType::StealEquip, 3);
    wnd->StartBattle(player, rival);
    wnd->StartBattle(player, rival);
    EXPECT_FLOAT_EQ(player->GetApoSpeAttr(Halvoran::Config::ApoSpeEffectType::StealEquip), 0);
}

TEST_F(ApoBattleWndTest, AVictimUnderDefenceTakesNothingAndTheNoteShowsARedZero) {
    ApoBattleWnd* wnd = Open();
    ASSERT_NE(wnd, nullptr);
    auto rival = std::make_shared<Halvoran::PlayerLogic>();
    // Without the reset the rival would have no HP limit and no HP to lose, and the comparison of
    // its HP before and after the hit would prove nothing.
    rival->ResetApoAttr();
    wnd->StartBattle(player, rival);
    const float before = rival->ApoHp();
    // An amount of 1 is the least that keeps a special buff in force, since a kind whose sum falls
    // below 1 is dropped.
    rival->AddApoSpeBuffValue(Halvoran::Config::ApoSpecialBuffType::Defense, 1);
    wnd->AtkCharacterHelp(*player, *rival);
    Frames(3);
    // Exact equality is right here, as the hit must leave the HP untouched and not merely reduce
    // it by a tiny amount.
    EXPECT_EQ(rival->ApoHp(), before);
    ASSERT_FALSE(wnd->NoteTexts().empty());
    EXPECT_NE(wnd->NoteTexts().back().find("<color=red>0</color>"), std::string::npos)
        << wnd->NoteTexts().back();
}

TEST_F(ApoBattleWndTest, FourWinsFromTheStartReachTheFinalAndAFifthMakesTheChampion) {
    ASSERT_NE(Open(), nullptr);
    for (int i = 1; i <= 4; ++i) {
        // BattleEnd is called directly, so the bracket moves on without a fight being played. The
        // window is looked up again for each win, which avoids relying on the pointer from Open
        // staying valid across rounds.
        ui->Get<ApoBattleWnd>()->BattleEnd(BattleEndType::Win);
        EXPECT_EQ(player->WinTimes(), i);
        if (i < 4) {
            EXPECT_GE(player->ApoRank(), 100) << "after win " << i;
        }
    }
    // A rank of 2 marks the final. The fourth win leads there and opens no tip yet; the fifth sets
    // ApoRankLv to 1 and ends the run.
    EXPECT_EQ(player->ApoRank(), 2);
    EXPECT_EQ(ui->Get<ApoBattleEndTip>(), nullptr);
    ui->Get<ApoBattleWnd>()->BattleEnd(BattleEndType::Win);
    EXPECT_EQ(player->ApoRankLv(), 1);
    Frames(2);
    EXPECT_NE(ui->Get<ApoBattleEndTip>(), nullptr);
}

TEST_F(ApoBattleWndTest, AChampionsRunEndsWithItsTipWhenTheEndGraphCannotRun) {
    ASSERT_NE(Open(), nullptr);
    // Setting the rank to 2 by hand puts the player in the final, so a single win takes the title
    // without playing through the four wins before it.
    player->SetApoRank(2);
    player->SetHasTriggerGreatEvent(true);
    player->SetHasTriggerArchery(false);
    ui->Get<ApoBattleWnd>()->BattleEnd(BattleEndType::Win);
    Frames(2);
    EXPECT_EQ(player->ApoRankLv(), 1);
    ASSERT_NE(ui->Get<ApoBattleEndTip>(), nullptr) << "no graph is loaded, so the tip comes at once";
    EXPECT_NE(ui->Get<ApoBattleEndTip>()->m_RankInfoText->text().find("1"), std::string::npos);
}

TEST_F(ApoBattleWndTest, ADefeatWhoseRecoveryIsRefusedEndsTheRunWithAPlacingByWins) {
    // The bands do not overlap, so a placing also tells which count of wins it was drawn for: more
    // wins give a lower, better number, from 2100..2299 without a win to 603..1099 with three.
    struct Case {
        int wins, low, high;
    } cases[] = {{0, 2100, 2299}, {1, 1601, 1899}, {2, 1102, 1499}, {3, 603, 1099}};
    ASSERT_NE(Open(), nullptr);
    for (const auto& c : cases) {
        // The reset gives each case a fresh FaintCount of 1, the value checked at the end of the
        // pass. The rank of 150 keeps the defeat out of the final, which has its own placing.
        player->ResetApoAttr();
        player->SetWinTimes(c.wins);
        player->SetApoRank(150);
        ui->Get<ApoBattleWnd>()->BattleEnd(BattleEndType::Lose);
        Frames(3);
        auto* offer = ui->Get<Halvoran::ADPanel>();
        ASSERT_NE(offer, nullptr) << c.wins << " wins";
        // A failed video leaves the offer standing; the refusal ends the run.
        offer->m_ConfirmButton->Press();
        Frames(2);
        // The panel must still be open here, because the next step presses a button through the
        // pointer taken before the video failed.
        ASSERT_NE(ui->Get<Halvoran::ADPanel>(), nullptr);
        offer->m_CancelButton->Press();
        Frames(2);
        EXPECT_GE(player->ApoRankLv(), c.low) << c.wins << " wins";
        EXPECT_LE(player->ApoRankLv(), c.high) << c.wins << " wins";
        EXPECT_EQ(player->FaintCount(), 1) << "the failed video spends no recovery";
    }
    player->ResetApoAttr();
    player->SetApoRank(2);
    // In the final the placing is set by BattleEnd itself: it is read with no frame run and no
    // offer answered in between.
    ui->Get<ApoBattleWnd>()->BattleEnd(BattleEndType::Lose);
    EXPECT_EQ(player->ApoRankLv(), 2) << "a lost final makes the runner-up";
}

TEST_F(ApoBattleWndTest, ANewerBagRefreshCancelsAnOlderOneStillWaiting) {
    player->AddApoItem(1, 2, false);
    player->AddApoItem(2, 1, false);
    ui->Open<ApoItemPanel>(HotFix::UI::OpenMode::Cover);
    Frames(3);
    auto* bag = ui->Get<ApoItemPanel>();
    ASSERT_NE(bag, nullptr);
    // The slots are built over later frames, so both refreshes are waiting at the same time. Were
    // the older one not cancelled, it would add its two slots as well and the bag would show four.
    bag->RefreshItem();
    bag->RefreshItem();
    Frames(5);
    ASSERT_EQ(bag->ItemSlots().size(), 2u) << "two refreshes make the slots once";
    EXPECT_EQ(bag->ItemSlots()[0]->m_CountText->text(), "2");
    player->ClearApoItemById(1);
    bag->RefreshItem();
    Frames(3);
    ASSERT_EQ(bag->ItemSlots().size(), 1u);
    EXPECT_EQ(bag->ItemSlots()[0]->Id(), 2);
    // No frame runs between the message and the check, so the slots have to be cleared while the
    // message is being handled, not by a refresh that waits.
    ui->SendUIMessage("ApoItemPanelClearItem", {});
    EXPECT_TRUE(bag->ItemSlots().empty());
}

}  // namespace
}  // namespace apo_battle_wnd_tests

// The achievement window and banner over a small achievement table of their own: the list order and
// what each cell shows (held achievements whose row left the table included), the trophy and next-level
// lines, the next-level panel with its unlock cells (ids without rows, icons that arrive late for a
// recycled cell), and the banner's queue, timing and what reaching in play and at start-up announce.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigLoader.h"
#include "config/model/ConfigSchema.h"
#include "config/model/ConfigStore.h"
#include "config/model/IConfigQueryContext.h"
#include "config/tables/AchieveData.h"
#include "config/tables/AchieveLvData.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIFormType.h"
#include "game/common/GameText.h"
#include "game/core/GameQueryContext.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/missions/AchieveLogic.h"
#include "game/missions/AchieveTip.h"
#include "game/missions/AchieveWnd.h"
#include "tests/game/mainui/ConfirmFormTest.h"

namespace achieve_form_tests {
namespace {

using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Halvoran::AchieveCell;
using Halvoran::AchieveLogic;
using Halvoran::AchieveTip;
using Halvoran::AchieveWnd;
using Halvoran::GeneralInfoLogic;
using Halvoran::UnlockInfoCell;
using Halvoran::UnlockInfoLogic;
using Halvoran::UnlockItemType;
using namespace Halvoran::Config;

// Clicks 1 -> 2 -> 3; money 4. Levels at 8 and 20 trophies; the talent, equipment and super-equipment
// ids are those of the test's own item tables below.
const char* kAchieves = R"({"BaseItemList": [
    {"Id": 1, "Name": "初窥门径", "TrophyCount": 5, "AchieveType": "ClickCount", "Count": 10, "Info": "点击修炼{0}次", "HasNext": true, "NextAchieveId": 2},
    {"Id": 2, "Name": "勤修不辍", "TrophyCount": 3, "AchieveType": "ClickCount", "Count": 20, "Info": "点击修炼{0}次", "HasNext": true, "NextAchieveId": 3},
    {"Id": 3, "Name": "闻鸡起舞", "TrophyCount": 2, "AchieveType": "ClickCount", "Count": 30, "Info": "点击修炼{0}次"},
    {"Id": 4, "Name": "小有积蓄", "TrophyCount": 1, "AchieveType": "GotMoney", "Value": 1000, "Info": "获得灵石{0}枚"}],
  "LvDatas": [{"Id": 11, "TrophyCount": 8, "UnlockTalent": [63], "UnlockEquip": [50, 404], "UnlockSuperEquip": [9]},
              {"Id": 12, "TrophyCount": 20}]})";
const char* kTalents = R"({"Talents": [{"Id": 63, "Name": "灵根天成", "Quality": "Purple"}]})";
// Holds no row 404, although level 11 lists that id, which gives the next-level panel one entry it
// cannot look up.
const char* kEquips = R"({"EquipItamDatas": [{"Id": 50, "Name": "青锋剑", "EquipQuality": "Blue"}]})";
const char* kSuperEquips =
    R"({"BaseItemList": [{"Id": 9, "Name": "昆吾镜", "EquipQuality": "Red", "IsSuperEquip": true}]})";

// The forms read the account through GeneralInfoLogic's instance, and record is that same object,
// so what a test sets on record is what the forms show.
class AchieveFormsTest : public dialog_tests::FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        UseShippedTemplates({"ui/AchieveWnd.json", "ui/AchieveTip.json"});
        AchieveWnd::RegisterType();
        AchieveTip::RegisterType();
        // The store is shared between tests, so it is emptied before this test's four tables go in
        // and again in TearDown.
        ConfigStore::Clear();
        Load(ConfigType::AchieveConfig, kAchieves);
        Load(ConfigType::TalentConfig, kTalents);
        Load(ConfigType::EquipConfig, kEquips);
        Load(ConfigType::SuperEquipConfig, kSuperEquips);
        Halvoran::GameQueryContext::Install();
        record = std::make_shared<GeneralInfoLogic>();
        GeneralInfoLogic::SetInstance(record);
        // Comes last because it makes the held states from the achievement table. With all
        // statistics at zero it leaves the chain head 1 and the money achievement 4, both open.
        record->InitAchieve();
    }
    void TearDown() override {
        ConfigStore::Clear();
        FormTest::TearDown();
    }
    // A failed ASSERT leaves this helper but not SetUp. The table is then not registered and the
    // loader's errors are printed with the failure.
    void Load(ConfigType type, const char* json) {
        std::vector<std::string> errors;
        auto table = ConfigLoader::LoadTable(ConfigSchema::Game(), type, json, "table", errors);
        ASSERT_TRUE(table) << ::testing::PrintToString(errors);
        ConfigStore::Register(type, table);
    }
    // Builds a state by hand, past InitAchieve and the reaching code, so a state marked as reached
    // brings no trophies with it.
    std::shared_ptr<AchieveLogic> Held(int id, bool reached, int count = 0, double value = 0,
                                       AchieveType type = AchieveType::ClickCount) {
        auto a = std::make_shared<AchieveLogic>();
        a->SetId(id);
        a->SetHasGotReward(reached);
        a->SetCount(count);
        a->SetValue(value);
        a->SetType(type);
        return a;
    }
    std::vector<AchieveCell*> Cells(AchieveWnd& wnd) {
        std::vector<AchieveCell*> cells;
        // Only visible cells are returned. The lists of these tests are short enough for the cell
        // count to equal the entry count. The cast relies on this list creating nothing but
        // AchieveCell.
        for (auto* c : wnd.m_ItemPartAchieveSView->visibleCells())
            cells.push_back(static_cast<AchieveCell*>(c));
        return cells;
    }
    std::vector<UnlockInfoCell*> UnlockCells(AchieveWnd& wnd) {
        std::vector<UnlockInfoCell*> cells;
        for (auto* c : wnd.m_NextInfoUIGroup->m_UnlockInfoPartUnlockInfoSView->visibleCells())
            cells.push_back(static_cast<UnlockInfoCell*>(c));
        return cells;
    }
    std::vector<int> TipShown(AchieveTip& tip, const std::vector<std::string>& names) {
        // The frame at which each name first shows on a fully faded-in banner.
        std::vector<int> at;
        // Gives up after 12 s and then returns fewer frames than there were names, so callers
        // check the size. at.size() is the index of the name waited for, which makes the order
        // count: a name shown too early is not found.
        for (int frame = 0; frame < 60 * 12 && at.size() < names.size(); ++frame) {
            // The alpha limit passes over a banner that already carries the new name but is still
            // fading in. Looking before stepping makes frame 0 the state at the call.
            if (tip.m_RimCanvasGroup->alpha() > 0.99f && tip.m_NameText->text() == names[at.size()])
                at.push_back(frame);
            Frames(1);
        }
        return at;
    }

    std::shared_ptr<GeneralInfoLogic> record;
};

TEST_F(AchieveFormsTest, OpeningSortsTheAccountListAndEachCellShowsItsAchievement) {
    // Held: the click head reached, its successor open at 7 of 20 clicks, money open, and an achievement
    // whose row has left the table (it keeps its own need and shows no name).
    record->Achieves() = {Held(4, false, 0, 1000, AchieveType::GotMoney), Held(1, true, 10),
                          Held(2, false, 20), Held(77, false, 40)};
    // The setters only change the numbers; unlike AddClickCount they do not check the
    // achievements, so the hand-made states stay as they are.
    record->SetClickCount(7);
    record->SetGotMoney(999.4f);
    // Five trophies with the first level at 8 leave 3 to go, the number looked for in the
    // next-level line.
    record->SetTrophyCount(5);
    AchieveWnd* wnd = OpenForm<AchieveWnd>();
    ASSERT_NE(wnd, nullptr);
    Frames(2);
    EXPECT_EQ(wnd->Canvas()->sortingOrder(), AchieveWnd::kSortingOrder);
    EXPECT_FALSE(TimePaused());

    // Read back from the account and not from the window: opening sorts the account's own list.
    // The open states come first, here by rising id, and the reached 1 goes last in spite of
    // having the lowest id.
    std::vector<int> order;
    for (const auto& a : record->Achieves()) order.push_back(a->Id());
    EXPECT_EQ(order, (std::vector<int>{2, 4, 77, 1}));
    EXPECT_TRUE(record->Achieves().back()->HasGotReward());
    // Sorting must move whole states: achievement 2 still has its need of 20.
    EXPECT_EQ(record->Achieves()[0]->Count(), 20);

    struct Shown {
        std::string name, info, count;
        bool mask;
    };
    // An open achievement shows progress against need, 7/20, a reached one just the need, 10,
    // although the account has only 7 clicks. Id 77 has no row, so it has neither name nor
    // sentence and shows a bare 7/40 and 0 trophies.
    const std::vector<Shown> expected = {
        {"勤修不辍", "点击修炼7/20次", "3", false},
        {"小有积蓄", "获得灵石999/1000枚", "1", false},
        {"", "7/40", "0", false},
        {"初窥门径", "点击修炼10次", Halvoran::GameText::GS("[AchieveCell.c7d41e9a2b6f4c08a3e5d9b1f0a2c847]"),
         true},
    };
    std::vector<AchieveCell*> cells = Cells(*wnd);
    ASSERT_EQ(cells.size(), expected.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cells[i]->m_NameText->text(), expected[i].name);
        EXPECT_EQ(cells[i]->m_InfoText->text(), expected[i].info);
        EXPECT_EQ(cells[i]->m_CountText->text(), expected[i].count);
        EXPECT_EQ(cells[i]->m_FinishMask->activeSelf(), expected[i].mask);
    }
    EXPECT_EQ(wnd->m_CurCountText->text(), "5");
    // Looks for the number alone, so the wording around it may change.
    EXPECT_NE(wnd->m_NextNeedText->text().find("3"), std::string::npos) << wnd->m_NextNeedText->text();

    // A reached value achievement shows its need without decimals.
    EXPECT_EQ(AchieveCell::Progress(*Held(4, true, 0, 1000.4, AchieveType::GotMoney)), "1000");
}

TEST_F(AchieveFormsTest, TheRefreshMessageRedrawsFromTheAccountRecord) {
    AchieveWnd* wnd = OpenForm<AchieveWnd>();
    ASSERT_NE(wnd, nullptr);
    Frames(2);
    ASSERT_FALSE(Cells(*wnd).empty());
    record->SetClickCount(10);
    // Setting the clicks reached nothing; this call does, giving the 5 trophies of achievement 1.
    // The flag is false here and true in the banner test below, where the row has to be announced.
    record->RefreshAchieveByType(AchieveType::ClickCount, false);
    // The window is already open and does not get opened again, so the message alone has to bring
    // the new list and count.
    ui->SendUIMessage("AchieveWndRefreshInfo", {});
    Frames(2);
    EXPECT_EQ(wnd->m_CurCountText->text(), "5");
    // The reached head goes to the end; its successor, made on reaching, is listed among the open ones.
    std::vector<AchieveCell*> cells = Cells(*wnd);
    // Achievement 1 reached, its successor 2 and the money achievement 4.
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells.front()->m_NameText->text(), "勤修不辍");
    EXPECT_EQ(cells.back()->m_NameText->text(), "初窥门径");
    EXPECT_TRUE(cells.back()->m_FinishMask->activeSelf());
}

TEST_F(AchieveFormsTest, TheNextLevelPanelListsTalentsThenEquipmentThenSuperEquipmentAndBlanksUnknownIds) {
    AchieveWnd* wnd = OpenForm<AchieveWnd>();
    ASSERT_NE(wnd, nullptr);
    // The account has no trophies yet, so the next level is 11, the one with ids in all three
    // unlock lists.
    Tap(wnd->m_CheckNextButton->gameObject());
    // Half a second, enough for the panel to fade in fully.
    Frames(30);
    auto& panel = *wnd->m_NextInfoUIGroup;
    ASSERT_TRUE(panel.EngineObject()->activeSelf());
    EXPECT_NEAR(panel.m_NextInfoCanvasGroup->alpha(), 1, 1e-3);

    std::vector<UnlockInfoCell*> cells = UnlockCells(*wnd);
    // One talent, two equipment ids and one super equipment. The id without a row keeps its place,
    // so the super equipment is at index 3.
    ASSERT_EQ(cells.size(), 4u);
    // Each name is the label of its kind, a full-width colon and the name from that kind's own
    // table.
    EXPECT_EQ(cells[0]->m_NameText->text(),
              Halvoran::GameText::GS("[UnlockInfoLogic.1a9e4c7b2d5f48e0b6c3a9d2e1f7b054]") + "：灵根天成");
    EXPECT_EQ(cells[1]->m_NameText->text(),
              Halvoran::GameText::GS("[UnlockInfoLogic.5d2b8e1c9a4f47b3a0e6c2d9b1f8e473]") + "：青锋剑");
    // Equipment 404 has no row: its cell is blank.
    EXPECT_EQ(cells[2]->m_NameText->text(), "");
    EXPECT_EQ(cells[2]->m_ItemIconImage->sprite(), nullptr);
    EXPECT_EQ(cells[3]->m_NameText->text(),
              Halvoran::GameText::GS("[UnlockInfoLogic.9c6f3a2e1b8d4075b4a1e7c3d2f9a608]") + "：昆吾镜");

    // The background closes the panel after its fade; a second tap while it fades changes nothing.
    Tap(panel.m_NextBkgButton->gameObject());
    // isShowAni is set for the time of the fade, which is how the tap that follows is ignored. It
    // has to be cleared at the end, as checked below, for the panel to react again.
    EXPECT_TRUE(panel.isShowAni);
    Tap(panel.m_NextBkgButton->gameObject());
    Frames(30);
    EXPECT_FALSE(panel.EngineObject()->activeSelf());
    EXPECT_FALSE(panel.isShowAni);

    // A level without ids gives an empty list.
    AchieveLvData empty;
    EXPECT_TRUE(Halvoran::AchieveWndNS::NextInfoUIGroup::EntriesOf(empty).empty());
}

TEST_F(AchieveFormsTest, AnIconArrivingForAnEarlierEntryOfARecycledCellIsDropped) {
    AchieveWnd* wnd = OpenForm<AchieveWnd>();
    ASSERT_NE(wnd, nullptr);
    Tap(wnd->m_CheckNextButton->gameObject());
    Frames(30);
    std::vector<UnlockInfoCell*> cells = UnlockCells(*wnd);
    ASSERT_FALSE(cells.empty());
    UnlockInfoCell& cell = *cells[1];
    // The ticket belongs to the entry the cell shows now, equipment 50. Giving the cell another
    // entry changes the ticket, so an icon that comes with the old one can be told apart and
    // dropped.
    const int equipTicket = cell.IconTicket();
    // The cell is given another entry before the equipment's icon arrives.
    UnlockInfoLogic talent;
    talent.Init(UnlockItemType::Talent, 63);
    cell.UpdateContent(talent);
    // An empty sprite will do, since only its identity is compared.
    auto late = std::make_shared<engine::Sprite>();
    cell.ShowLoadedIcon(equipTicket, late);
    EXPECT_NE(cell.m_ItemIconImage->sprite(), late);
    // The icon of the entry it shows is taken.
    cell.ShowLoadedIcon(cell.IconTicket(), late);
    EXPECT_EQ(cell.m_ItemIconImage->sprite(), late);
}

TEST_F(AchieveFormsTest, WithEveryLevelReachedTheWindowSaysSoAndTheNextButtonOnlyToasts) {
    // 20 is the need of the last level, and an equal count reaches it, so no next level is left.
    record->SetTrophyCount(20);
    AchieveWnd* wnd = OpenForm<AchieveWnd>();
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(wnd->m_NextNeedText->text(),
              Halvoran::GameText::GS("[AchieveWnd.8b2e6d1f4a9c47e3b5d0c1a2e9f7b634]"));
    Tap(wnd->m_CheckNextButton->gameObject());
    Frames(30);
    EXPECT_FALSE(wnd->m_NextInfoUIGroup->EngineObject()->activeSelf());
    // The refused tap must not leave the animation flag set either.
    EXPECT_FALSE(wnd->m_NextInfoUIGroup->isShowAni);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].info, Halvoran::GameText::GS("[NextInfoUIGroup.e4a7b1c9d2f3408eb5c6a1d9e2f7b315]"));
}

TEST_F(AchieveFormsTest, AChainReachedInOneGoShowsOneBannerAfterAnotherInOrderThenCloses) {
    // Loaded ahead, so the first announcement opens the banner without waiting for a load.
    ui->Load<AchieveTip>();
    Frames(2);
    // Setting 29 checks nothing, though it already meets the needs of 10 and 20. The one click
    // added next then meets 10, 20 and 30 together and queues three rows.
    record->SetClickCount(29);
    record->AddClickCount(1);
    AchieveTip* tip = ui->Get<AchieveTip>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->Canvas()->sortingOrder(), AchieveTip::kSortingOrder);
    // No frame has passed since the click: the first row must be filled in as the banner opens.
    EXPECT_EQ(tip->m_InfoText->text(), "点击修炼10次");
    EXPECT_EQ(tip->m_CountText->text(), "5");
    std::vector<int> at = TipShown(*tip, {"初窥门径", "勤修不辍", "闻鸡起舞"});
    ASSERT_EQ(at.size(), 3u);
    // 2.8 s a banner; the later ones skip the texts' fade, which stay shown.
    EXPECT_NEAR(at[1] - at[0], 60 * 2.8, 4);
    EXPECT_NEAR(at[2] - at[1], 60 * 2.8, 4);
    EXPECT_EQ(tip->m_InfoText->text(), "点击修炼30次");
    // 3 s is more than the 2.8 s of a banner, so the last one has run out and the form closes with
    // an empty queue.
    Frames(60 * 3);
    EXPECT_EQ(ui->Get<AchieveTip>(), nullptr);
    EXPECT_TRUE(tip->Datas().empty());
}

TEST_F(AchieveFormsTest, ARowQueuedWhileTheLastBannerFadesOutIsStillShown) {
    ui->Load<AchieveTip>();
    Frames(2);
    record->SetGotMoney(2000);
    record->RefreshAchieveByType(AchieveType::GotMoney, true);
    AchieveTip* tip = ui->Get<AchieveTip>();
    ASSERT_NE(tip, nullptr);
    // Into the fade-out of the money banner.
    Frames(static_cast<int>(60 * 2.6));
    // The banner is at 2.6 of its 2.8 s. This makes sure that it really is fading out; a row added
    // any earlier would only test the ordinary queue.
    ASSERT_LT(tip->m_RimCanvasGroup->alpha(), 0.99f);
    // Ten clicks reach achievement 1 alone, as its successor needs 20, so exactly one row joins
    // the queue.
    record->AddClickCount(10);
    // Needs a fully faded-in banner, so the form may neither close on the new row nor show it at
    // the faded alpha.
    std::vector<int> at = TipShown(*tip, {"初窥门径"});
    EXPECT_EQ(at.size(), 1u);
}

TEST_F(AchieveFormsTest, TheStartUpCheckAnnouncesNothing) {
    ui->Load<AchieveTip>();
    Frames(2);
    auto next = std::make_shared<GeneralInfoLogic>();
    next->SetClickCount(100);
    // Made the current account before the check runs, as the forms read whichever record is the
    // instance.
    GeneralInfoLogic::SetInstance(next);
    next->InitAchieve();
    Frames(2);
    // 100 clicks meet the whole chain: 5 + 3 + 2 = 10 trophies. The states are reached and paid,
    // and the banner still stays closed.
    EXPECT_EQ(next->TrophyCount(), 10);
    EXPECT_EQ(ui->Get<AchieveTip>(), nullptr);
}

}  // namespace
}  // namespace achieve_form_tests

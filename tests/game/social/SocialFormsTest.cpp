// The social window, its list, the talk, dual cultivation and the relationship graph on their shipped
// templates: what the tiles and rows show of the player's relations, refreshes that arrive while a list
// is being built, a talk's chance spent exactly once, dual-cultivation rewards granted once per opening,
// and the graph letting go of the characters it showed before.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/SocialConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "game/character/CharacterMgr.h"
#include "game/character/PartnerLogic.h"
#include "game/common/GameText.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/items/ItemEnum.h"
#include "game/mainui/Bubble.h"
#include "game/player/PlayerLogic.h"
#include "game/roam/RoamChoose.h"
#include "game/social/FavorDegree.h"
#include "game/social/RelationshipGraph.h"
#include "game/social/ShuangXiu.h"
#include "game/social/SocialInfo.h"
#include "game/social/SocialWnd.h"
#include "game/social/TalkPanel.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/game/support/MessageSpy.h"
#include "tests/game/support/ShippedTables.h"

namespace dialog_tests {
namespace {

using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Halvoran::CharacterLogic;
using Halvoran::PartnerLogic;
using Halvoran::PlayerLogic;
using Halvoran::RelationshipGroup;
using Halvoran::RelationshipInfo;
using Halvoran::RelationshipPart;
using Halvoran::SocialInfo;
using Halvoran::SocialWnd;
using Halvoran::Config::RelationshipType;

// The using-declaration brings InitNew into this struct's public part, so Relation can call it on
// a partner that comes from no saved or table data.
struct NewPartner : PartnerLogic {
    using PartnerLogic::InitNew;
};

// Tables are loaded once per suite, while templates, account and player are made anew for each
// test. TalkTest inherits the static set-up too, so its suite loads and unloads the tables for
// itself. A test that edits a table must put it back, since the tests after it in the suite read
// the same one.
class SocialFormsTest : public FormTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { Halvoran::ConfigDataMgr::UnloadAll(); }

    void SetUp() override {
        FormTest::SetUp();
        UseShippedTemplates({"ui/SocialWnd.json", "ui/Head.json", "ui/SocialInfo.json",
                             "ui/RelationshipInfo.json", "ui/PlayerItemSlot.json", "ui/LineNode.json",
                             "ui/Line.json", "ui/TalkPanel.json", "ui/Bubble.json", "ui/ShuangXiu.json"});
        account = std::make_shared<Halvoran::GeneralInfoLogic>();
        // The account record is installed before the player is made and becomes current, because
        // the player reads it.
        Halvoran::GeneralInfoLogic::SetInstance(account);
        player = std::make_shared<PlayerLogic>();
        player->SetLastName("林");
        player->SetFirstName("一");
        PlayerLogic::SetCurrent(player);
        SocialWnd::RegisterType();
        SocialInfo::RegisterType();
        Halvoran::TalkPanel::RegisterType();
        Halvoran::ShuangXiu::RegisterType();
    }
    void TearDown() override {
        // Thirty frames pass while the UI, player and account still stand, so work the forms have
        // pending runs against live objects and not after the base fixture's tear-down.
        Frames(30);
        FormTest::TearDown();
    }

    // Makes a partner and enters it in the player's relations under the given kind. InitNew comes
    // first, as the values set after it would otherwise be open to being overwritten. The given
    // name is empty, so Name() equals the one string passed in and tests can compare it directly.
    std::shared_ptr<NewPartner> Relation(RelationshipType kind, const std::string& name, bool dead = false) {
        auto c = std::make_shared<NewPartner>();
        c->InitNew();
        c->SetLastName(name);
        c->SetFirstName("");
        // An age of 80 against a limit of 200 keeps old age out of the picture: a character counts
        // as dead only where a test says so.
        c->SetLifeTimeLimit(200);
        c->SetLifeTime(80);
        c->SetRelationshipType(kind);
        player->AddRelationship(c, kind);
        // Death is set only after joining, so the character enters the relations alive, in call
        // order. Tests that expect the dead at the back therefore check sorting done later, not
        // the order of insertion.
        if (dead) c->SetIsDead(true);
        return c;
    }
    // The frames let the window fill its tiles before anything is read. The pointer may be null
    // when opening fails, so callers assert on it first.
    SocialWnd* OpenWindow() {
        SocialWnd* wnd = OpenForm<SocialWnd>();
        Frames(20);
        return wnd;
    }
    // Opens the list for one group and waits until its rows are made. The wait ends after 60
    // frames at the latest, so a list that never finishes fails the caller's checks instead of
    // hanging the run; a null list skips the loop and is returned as null.
    SocialInfo* OpenList(RelationshipGroup g) {
        SocialInfo* list = OpenForm<SocialInfo>(std::any(g));
        for (int i = 0; i < 60 && list && list->IsBuilding(); ++i) Frames(1);
        return list;
    }
    // Reads the text the rows show, in row order, so a comparison covers both the content and the
    // sorting.
    static std::vector<std::string> Names(const SocialInfo& list) {
        std::vector<std::string> names;
        for (const RelationshipInfo* row : list.Infos()) names.push_back(row->txtName->text());
        return names;
    }

    std::shared_ptr<Halvoran::GeneralInfoLogic> account;
    std::shared_ptr<PlayerLogic> player;
};

TEST_F(SocialFormsTest, TilesShowUpToThreeMembersTheDeadLastAndAChildOnlyInTheList) {
    Relation(RelationshipType::Friend, "甲", true);
    Relation(RelationshipType::Friend, "乙");
    Relation(RelationshipType::Friend, "丙");
    Relation(RelationshipType::Friend, "丁");
    Relation(RelationshipType::Children, "戊");
    const auto members = RelationshipPart::GetRelationshipGroupByType(RelationshipGroup::Friend);
    // Four friends are one more than a tile holds, which makes the limit of three visible below.
    // The assert also keeps front() and back() off an empty vector.
    ASSERT_EQ(members.size(), 4u);
    EXPECT_EQ(members.front()->Name(), "乙");
    EXPECT_EQ(members.back()->Name(), "甲") << "the dead friend goes behind the living";

    SocialWnd* wnd = OpenWindow();
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(wnd->m_SelfNameText->text(), player->Name());
    const auto& heads = wnd->m_FriendPartRelationshipPart->Heads();
    ASSERT_EQ(heads.size(), 3u);
    EXPECT_FLOAT_EQ(heads[0]->transform()->localScale().x, 0.45f);
    auto* relatives = wnd->m_RelativePartRelationshipPart;
    EXPECT_TRUE(relatives->Heads().empty()) << "children are not tile members";
    EXPECT_TRUE(relatives->zanwu->gameObject()->activeSelf());

    // The same group whose tile was just seen empty must still open its list: the list counts
    // children and the tile does not. Were the tile's own members used for the check, this call
    // would be refused.
    wnd->ShowRelationshipInfo(RelationshipGroup::Relative);
    Frames(3);
    EXPECT_TRUE(ui->Has<SocialInfo>()) << "the tile's list holds the child";
    EXPECT_EQ(wnd->ClickRelationGroup(), RelationshipGroup::Relative);
}

TEST_F(SocialFormsTest, AnEmptyGroupIsRefusedWithItsToastAndAFullRoamCountSaysSo) {
    SocialWnd* wnd = OpenWindow();
    ASSERT_NE(wnd, nullptr);
    wnd->ShowRelationshipInfo(RelationshipGroup::Partner);
    Frames(2);
    EXPECT_FALSE(ui->Has<SocialInfo>());
    // Asserted, not expected, because the next check reads toasts[0].
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].info,
              Halvoran::GameText::GS("[SocialWndLogic.7be39f8dd14abd327d11266afa2fb98a]") +
                  Halvoran::ItemEnum::GetRelationshipGroupName(RelationshipGroup::Partner) +
                  Halvoran::GameText::GS("[SocialWndLogic.f4c4ce31680a7a2a5abc8f44b26d1d3b]"));
    // With the count at its limit the countdown has nothing to wait for, so the 37 handed in must
    // not appear and the fixed text stands in its place.
    player->SetCanRoamTime(account->CanRoamTimeLimit());
    wnd->OnCanRoamTimeCD(37);
    EXPECT_EQ(wnd->m_RefreshTimeText->text(),
              Halvoran::GameText::GS("[SocialWndLogic.62a50bdcbb9e471397347b35820c0344]"));
}

// A relative who died after joining stays ahead of the living in its own list until the tile sorts it.
TEST_F(SocialFormsTest, ATilePutsTheDeadBehindTheLivingWithinEachKindNotBehindAllKinds) {
    // Two kinds are needed to tell the two orders apart. Sorting the whole group would give 弟, 师,
    // 兄; sorting inside each kind gives 弟, 兄, 师, as the dead brother passes only the living
    // brother and stays ahead of the master.
    auto elder = Relation(RelationshipType::Brother, "兄");
    Relation(RelationshipType::Brother, "弟");
    Relation(RelationshipType::Master, "师");
    elder->SetIsDead(true);
    std::vector<std::string> names;
    for (const auto& c : RelationshipPart::GetRelationshipGroupByType(RelationshipGroup::Relative))
        names.push_back(c->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"弟", "兄", "师"}));
}

TEST_F(SocialFormsTest, TheRoamEntryRefusesWithoutRoamsAndOpensTheChooserWithOne) {
    SocialWnd* wnd = OpenWindow();
    ASSERT_NE(wnd, nullptr);
    // The count is set to zero after the window opened, so the refusal shows that the button reads
    // the player at the press and not a value kept from opening.
    player->SetCanRoamTime(0);
    wnd->m_RoamEntryButton->Press();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].info, Halvoran::GameText::GS("[SocialWndLogic.26ebe0f0a819014a8319c233702a1c4f]"));
    account->SetCanRoamTimeLimit(3);
    player->SetCanRoamTime(1);
    player->SetHighLv(3);
    // The capture has to exist before the press, or a complaint logged while opening would be
    // missed.
    engine::LogCapture log;
    wnd->m_RoamEntryButton->Press();
    EXPECT_FALSE(log.Contains("RoamChoose is not registered"));
    // The chooser's template is not among those the fixture provides, so the check reads the
    // opening parameter recorded by the UI component and does not look for a form on screen.
    EXPECT_NE(Corvane::Framework::Runtime::HotFix::CoreHotFix::UI->OpenParameter<Halvoran::RoamChoose>(),
              nullptr)
        << "the chooser is asked for";
    EXPECT_EQ(toasts.size(), 1u) << "no refusal with a roam left";
    EXPECT_EQ(player->CanRoamTime(), 1) << "the entry spends no roam; the chooser does";
    // Only the part before the limit is compared: "1/" is the one roam left, whatever text follows
    // it.
    EXPECT_EQ(wnd->m_CountInfoText->text().substr(0, 2), "1/") << "the count follows the player's roams";
}

// The father is added first and dead, the mother second and alive, so the expected order 母, 父 is
// the reverse of the order of joining and can come only from sorting.
TEST_F(SocialFormsTest, TheListPutsTheDeadLastAndARefreshDuringARebuildMakesNoRowTwice) {
    auto father = Relation(RelationshipType::Father, "父", true);
    Relation(RelationshipType::Mother, "母");
    SocialWnd* wnd = OpenWindow();
    ASSERT_NE(wnd, nullptr);
    // OpenForm is called directly because OpenList would wait until the rows are done, and the
    // refreshes below must arrive before that.
    SocialInfo* list = OpenForm<SocialInfo>(std::any(RelationshipGroup::Parents));
    ASSERT_NE(list, nullptr);
    // Refreshes come while the rows are still being made, as a partner's change sends them.
    ASSERT_TRUE(list->IsBuilding());
    // Two refreshes in a row cover both a rebuild that cuts off the first build and one that cuts
    // off another rebuild.
    list->RefreshPartner(RelationshipGroup::Parents);
    list->RefreshPartner(RelationshipGroup::Parents);
    for (int i = 0; i < 120 && list->IsBuilding(); ++i) Frames(1);
    Frames(5);
    EXPECT_EQ(Names(*list), (std::vector<std::string>{"母", "父"}));
    // The name check sees only the rows the list keeps track of. Counting the children of the
    // content object also finds a row that an abandoned build made and nobody removed.
    EXPECT_EQ(list->m_InfoContentRect->gameObject()->childCount(), 2) << "no row is left over from a rebuild";
    EXPECT_EQ(
        list->Infos()[1]->txtFavorability->text(),
        Halvoran::GameText::Format("RelationshipInfo", "[RelationshipInfo.391e0c69fb76bfa91e6c10441284dbe4]",
                                   {Halvoran::ConfigDataMgr::GetFavorNameByValue(father->Favorability())}));
    // Index 1 is the father, since the dead sort behind the living. No refresh is called here: the
    // row itself must react to the change of value.
    father->SetFavorability(600);
    EXPECT_NE(
        list->Infos()[1]->txtFavorability->text().find(Halvoran::ConfigDataMgr::GetFavorNameByValue(600)),
        std::string::npos)
        << "a row follows its partner's favour";
}

// Which message goes out depends on what is open: none with the window closed, the tile message
// with the window alone, the list message once the list stands over it.
TEST_F(SocialFormsTest, ARelationChangeWithTheWindowOpenRefreshesItsListOrItsTiles) {
    game_test_support::MessageSpy<> sent(
        {"SocialInfoLogicRefreshPartner", "SocialWndRefreshRelationshipGroupHead"}, ui.get());
    Halvoran::CharacterMgr::RefreshSocialWnd();
    EXPECT_TRUE(sent.empty()) << "nothing to refresh while the window is closed";
    Relation(RelationshipType::Friend, "甲");
    SocialWnd* wnd = OpenWindow();
    ASSERT_NE(wnd, nullptr);
    Halvoran::CharacterMgr::RefreshSocialWnd();
    // A count of exactly one also shows that neither adding the friend nor opening the window sent
    // one of the two watched messages.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.Keys().back(), "SocialWndRefreshRelationshipGroupHead");
    OpenList(RelationshipGroup::Friend);
    Halvoran::CharacterMgr::RefreshSocialWnd();
    // Only the last message is compared, so whatever opening the list may have sent before does
    // not matter.
    EXPECT_EQ(sent.Keys().back(), "SocialInfoLogicRefreshPartner");
}

// The choice goes from none to the first row, to the second, and back to none. Both the list's
// chosen character and the rows' own flags are checked, because the two could drift apart: moving
// the choice has to clear the flag of the row left behind.
TEST_F(SocialFormsTest, ChoosingARowMovesTheChoiceAndASecondClickClearsIt) {
    auto a = Relation(RelationshipType::Friend, "甲");
    auto b = Relation(RelationshipType::Friend, "乙");
    SocialInfo* list = OpenList(RelationshipGroup::RoamPartner);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Infos().size(), 2u);
    list->Infos()[0]->btnChoosedRim->Press();
    EXPECT_EQ(list->ChoosedCharacter(), a);
    EXPECT_TRUE(list->Infos()[0]->IsChoosed());
    list->Infos()[1]->btnChoosedRim->Press();
    EXPECT_EQ(list->ChoosedCharacter(), b);
    EXPECT_FALSE(list->Infos()[0]->IsChoosed());
    list->Infos()[1]->btnChoosedRim->Press();
    EXPECT_EQ(list->ChoosedCharacter(), nullptr);
    EXPECT_FALSE(list->Infos()[1]->IsChoosed());
}

// Swaps the dialogue rows of the shared table for ones whose line count and favour are known, and
// puts the shipped rows back in TearDown, even when an assert ended the test early.
class TalkTest : public SocialFormsTest {
protected:
    // Only the row given, for the living.
    void OnlyRow(int lines) {
        auto table = Halvoran::ConfigDataMgr::GetSocialConfig();
        // The shipped rows are copied before the overwrite; this copy is what TearDown restores
        // from. Calling this twice in one test would save the substitute row instead.
        saved = table->BaseItemList;
        auto row = std::make_shared<Halvoran::Config::SocialDialogData>();
        row->AddFavor = 3;
        // The flag alternates and starts with true, so three lines carry true, false, true and the
        // texts 第0句 to 第2句.
        for (int i = 0; i < lines; ++i) row->Words.push_back({i % 2 == 0, "第" + std::to_string(i) + "句"});
        table->BaseItemList = {row};
    }
    void TearDown() override {
        // An empty copy means that no rows were set aside, and the table is left alone. The rows
        // go back before the base tear-down, though the tables themselves stay loaded until the
        // suite ends.
        if (!saved.empty()) Halvoran::ConfigDataMgr::GetSocialConfig()->BaseItemList = saved;
        SocialFormsTest::TearDown();
    }
    Halvoran::TalkPanel* Talk(const std::shared_ptr<CharacterLogic>& with) {
        Halvoran::TalkPanelPara para;
        para.SetLeftRole(player).SetRightRole(with).SetIsDead(with->IsDead());
        return OpenForm<Halvoran::TalkPanel>(std::any(para));
    }
    std::vector<std::shared_ptr<Halvoran::Config::SocialDialogData>> saved;
};

// Lines are due at 0, 1.8 and 3.6 seconds and the talk ends at 5.4. The looks come at 0.2, 2.0,
// 3.8 and 5.6, each 0.2 seconds behind, so frame rounding cannot tip a check to the wrong side.
TEST_F(TalkTest, ThreeLinesComeEveryOnePointEightSecondsAndTheChanceIsSpentOnceAtTheEnd) {
    OnlyRow(3);
    auto friendly = Relation(RelationshipType::Friend, "甲");
    Halvoran::TalkPanel* talk = Talk(friendly);
    ASSERT_NE(talk, nullptr);
    // Looked at a little after each line is due.
    Seconds(0.2);
    EXPECT_EQ(talk->ShownLines(), 1);
    Seconds(1.8);
    EXPECT_EQ(talk->ShownLines(), 2);
    Seconds(1.8);
    EXPECT_EQ(talk->ShownLines(), 3);
    // The last line is already showing, yet the chance is still there: it is spent when the talk
    // ends, not when its final line appears.
    EXPECT_EQ(friendly->CanTalkTimes(), 1);
    Seconds(1.8);
    EXPECT_FALSE(ui->Has<Halvoran::TalkPanel>());
    EXPECT_EQ(friendly->CanTalkTimes(), 0);
    ASSERT_FALSE(toasts.empty());
    EXPECT_NE(toasts.back().info.find("+3"), std::string::npos) << "the announcement names the row's favour";
}

TEST_F(TalkTest, ALastBubbleDestroyedEarlyStillSpendsTheChanceAndOnlyOnce) {
    OnlyRow(2);
    auto friendly = Relation(RelationshipType::Friend, "甲");
    // Starting from two chances separates the outcomes: 2 left would mean nothing was spent, 0
    // that it was spent twice, and only 1 is right. With a single chance, a double spend might be
    // hidden by a floor at zero.
    friendly->SetCanTalkTimes(2);
    Halvoran::TalkPanel* talk = Talk(friendly);
    ASSERT_NE(talk, nullptr);
    Seconds(1.9);
    ASSERT_EQ(talk->ShownLines(), 2);
    // Bubbles are destroyed on both sides, so the last one is certainly among them and the test
    // needs no knowledge of which side spoke it.
    for (engine::RectTransform* at : {talk->m_LeftBubblePosRect, talk->m_RightBubblePosRect})
        for (engine::GameObject* child : at->gameObject()->Children()) engine::GameObject::Destroy(child);
    Seconds(3);
    EXPECT_FALSE(ui->Has<Halvoran::TalkPanel>());
    EXPECT_EQ(friendly->CanTalkTimes(), 1) << "one talk, one chance: never unlimited, never two";
}

TEST_F(TalkTest, ATalkWithoutARowClosesAtOnceAndSpendsNothing) {
    auto table = Halvoran::ConfigDataMgr::GetSocialConfig();
    // The copy lets the inherited tear-down restore the rows; clearing the table leaves the talk
    // with no row to pick.
    saved = table->BaseItemList;
    table->BaseItemList.clear();
    auto friendly = Relation(RelationshipType::Friend, "甲");
    Talk(friendly);
    Frames(3);
    EXPECT_FALSE(ui->Has<Halvoran::TalkPanel>());
    EXPECT_EQ(friendly->CanTalkTimes(), 1);
}

TEST_F(SocialFormsTest, DualCultivationGrantsItsRewardsOncePerOpening) {
    auto table = Halvoran::ConfigDataMgr::GetSocialConfig();
    // A copy, not a reference, since the table's own list is replaced below and has to be restored
    // at the end for the other tests of the suite.
    const auto saved = table->ShuangXiuRewards;
    Halvoran::Config::RewardData money;
    money.RewardType = Halvoran::Config::RewardType::Money;
    money.Value = 100;
    money.Rate = 1;
    table->ShuangXiuRewards = {money};
    // From a balance of zero, the final amount is the sum of the grants: 100 for one, 200 for two.
    player->SetMoney(0);
    Halvoran::ShuangXiu* scene = OpenForm<Halvoran::ShuangXiu>();
    ASSERT_NE(scene, nullptr);
    Seconds(3);
    scene->m_DialogInfoPartButton->Press();
    Seconds(1.6);
    // The presses below mean something only once the scene counts as over, because that is when a
    // further click could start the ending, and with it the grant, again.
    ASSERT_TRUE(scene->IsOver());
    // Impatient clicks while the clouds come.
    scene->m_DialogInfoPartButton->Press();
    scene->m_DialogInfoPartButton->Press();
    scene->m_DialogInfoPartButton->Press();
    Seconds(6);
    EXPECT_FALSE(ui->Has<Halvoran::ShuangXiu>());
    EXPECT_DOUBLE_EQ(player->Money(), 100) << "the rewards came once";
    table->ShuangXiuRewards = saved;
}

// Nodes 0 and 1 share the role's x, nodes 2 and 3 the slot's x, and nodes 1 and 2 share one
// height. That height lies 135 from the slot's y and the end lies 85 from it, on the same side:
// for a slot at y 500 they are 365 and 415, for one at -400 they are -265 and -315.
TEST(RelationshipGraphNodes, ConnectorsGoAboveOrBelowBySlotPlace) {
    using Halvoran::RelationshipRole;
    const engine::Vector2 r{0, 0};
    struct Case {
        engine::Vector2 slot;
        engine::Vector2 nodes[4];
    };
    // The slot at y -10 marks a boundary: its line still leaves the role at +113, as for the slots
    // at 0 and 500, while its bend already lies above the slot, at -10 + 135 = 125. Only the slot
    // at -400 starts from -113.
    const Case cases[] = {
        {{300, 0}, {{0, 113}, {0, -135}, {300, -135}, {300, -85}}},
        {{300, -400}, {{0, -113}, {0, -265}, {300, -265}, {300, -315}}},
        {{-300, 500}, {{0, 113}, {0, 365}, {-300, 365}, {-300, 415}}},
        {{100, -10}, {{0, 113}, {0, 125}, {100, 125}, {100, 75}}},
    };
    for (const Case& c : cases)
        for (int i = 0; i < 4; ++i) {
            const engine::Vector2 p = RelationshipRole::NodePosition(i, r, c.slot);
            EXPECT_FLOAT_EQ(p.x, c.nodes[i].x) << c.slot.x << "," << c.slot.y << " node " << i;
            EXPECT_FLOAT_EQ(p.y, c.nodes[i].y) << c.slot.x << "," << c.slot.y << " node " << i;
        }
}

TEST_F(SocialFormsTest, TheGraphFillsItsSlotsByKindAndARefreshLetsGoOfTheOldCharacters) {
    auto first = Relation(RelationshipType::Friend, "甲");
    Relation(RelationshipType::Friend, "乙");
    auto father = Relation(RelationshipType::Father, "父");
    SocialWnd* wnd = OpenWindow();
    ASSERT_NE(wnd, nullptr);
    wnd->ShowGraph(true);
    Frames(30);
    // Held by reference, so the checks after the second ShowGraph read the refreshed slots and not
    // a copy of the old ones.
    auto& slots = wnd->m_GraphRole->RelationshipUis();
    ASSERT_EQ(slots[RelationshipType::Friend].size(), 1u);
    EXPECT_EQ(slots[RelationshipType::Friend][0]->CurCharacter(), first)
        << "only the first friend has a slot";
    EXPECT_EQ(slots[RelationshipType::Father][0]->txtName->text(), father->Name());
    EXPECT_EQ(slots[RelationshipType::Father][0]->gameObject()->Find("Node_2")->GetSiblingIndex(),
              slots[RelationshipType::Father][0]->gameObject()->childCount() - 1);

    // The first friend leaves the list; the graph is refreshed and shows the second one instead.
    player->RemoveRelationship(first, RelationshipType::Friend);
    // Showing the graph while it is already up acts as the refresh; it is not closed in between,
    // so any hold on the old character must be dropped here.
    wnd->ShowGraph(true);
    Frames(2);
    EXPECT_NE(slots[RelationshipType::Friend][0]->CurCharacter(), first);
    // The friend shown before talks its chance away: the slot no longer counts down for it.
    first->SetTalkCd(50);
    first->SetCanTalkTimes(0);
    Seconds(2.5);
    EXPECT_FLOAT_EQ(first->TalkCd(), 50);
    wnd->ShowGraph(false);
}

// The current player and the account record it reads are put back by the fixture.
using FavorDegreeRule = game_test_support::GameTest;

// One rule is walked through its three outcomes: condition met gives 30, not met gives -5, and no
// one to compare gives 0, which is neither of the two configured values.
TEST_F(FavorDegreeRule, ThePlayerAimComparesItsAttributeAndAnEnemyOutsideABattleGivesNothing) {
    auto player = std::make_shared<PlayerLogic>();
    PlayerLogic::SetCurrent(player);
    Halvoran::Config::JudgeFavorDegree rule;
    rule.AttrType = Halvoran::Config::AttributeType::Atk;
    rule.AttrRole = Halvoran::Config::RoleType::Player;
    rule.CompareType = Halvoran::Config::CompareType::More;
    // Any attack value from zero up is more than -1, so the success branch is reached without
    // giving the new player attributes. The 1e12 further down is out of reach in the same way and
    // forces the failure branch.
    rule.Value = -1;
    rule.SuccessFavorDegree = 30;
    rule.FailFavorDegree = -5;
    Halvoran::FavorDegree degree;
    degree.Init(rule);
    EXPECT_FLOAT_EQ(degree.GetFavor(), 30);
    rule.Value = 1e12f;
    // Init runs again after every change to the rule, so the result does not hang on whether the
    // degree keeps its own copy.
    degree.Init(rule);
    EXPECT_FLOAT_EQ(degree.GetFavor(), -5);
    rule.AttrRole = Halvoran::Config::RoleType::Enemy;
    degree.Init(rule);
    EXPECT_EQ(degree.GetAim(), nullptr);
    EXPECT_FLOAT_EQ(degree.GetFavor(), 0);
}

}  // namespace
}  // namespace dialog_tests

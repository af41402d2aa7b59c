// The character window on its templates: the player's rows and header, another character's header,
// rows and interaction pages, the gift mode it starts and ends, the refusals of its social actions, and
// the row widgets' number forms, and the talent tags with the detail panel they open.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "game/battle/BattleMgr.h"
#include "game/character/AttrInfo.h"
#include "game/character/AttrStoreHelp.h"
#include "game/character/AttributeWnd.h"
#include "game/character/CharacterWidgets.h"
#include "game/character/NpcLogic.h"
#include "game/character/PartnerLogic.h"
#include "game/common/ConfirmPara.h"
#include "game/common/GameText.h"
#include "game/core/GameMgr.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/cultivation/TalentInfoPanel.h"
#include "game/cultivation/TalentItemLogic.h"
#include "game/cultivation/TalentTag.h"
#include "game/events/RandEventMgr.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/ItemInfo.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/player/PlayerLogic.h"
#include "game/social/ShuangXiu.h"
#include "game/social/TalkPanel.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/support/MessageSpy.h"
#include "tests/game/support/PendingForms.h"
#include "tests/game/support/ShippedTables.h"

namespace dialog_tests {
namespace {

using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Halvoran::AttributeWnd;
using Halvoran::AttrInfo;
using Halvoran::CharacterLogic;
using Halvoran::GameText;
using Halvoran::InfoType;
using Halvoran::ItemInfo;
using Halvoran::OtherInfoType;
using Halvoran::PartnerLogic;
using Halvoran::PlayerLogic;
using Halvoran::Config::AttributeType;
using Halvoran::Config::RelationshipType;
using Halvoran::Config::SexType;

// A partner as generation makes one: with its contract kinds and first counts.
struct NewPartner : PartnerLogic {
    using PartnerLogic::InitNew;
};

// Opens the real window on shipped templates for a player with 50 of 100 years. The helpers cover
// the waiting that templates and page fades need, so tests act on a finished window.
// TalentViewsTest builds on the same set-up.
class AttributeWndTest : public FormTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { Halvoran::ConfigDataMgr::UnloadAll(); }

    void SetUp() override {
        FormTest::SetUp();
        // The rows, tags and detail panel are templates of their own, loaded after the window,
        // which is why the tests wait for them by frames.
        UseShippedTemplates({"ui/AttributeWnd.json", "ui/AttrInfo.json", "ui/Shenqi.json",
                             "ui/HeartPart.json", "ui/TalentTag.json", "ui/TalentInfoPanel.json"});
        account = std::make_shared<Halvoran::GeneralInfoLogic>();
        Halvoran::GeneralInfoLogic::SetInstance(account);
        player = std::make_shared<PlayerLogic>();
        player->SetLastName("林");
        player->SetFirstName("一");
        player->SetCharacterSex(SexType::Male);
        player->SetLifeTimeLimit(100);
        player->SetLifeTime(50);
        PlayerLogic::SetCurrent(player);
        // Gift mode is static and outlives a window, so it is cleared here to keep one test from
        // leaking into the next.
        ItemInfo::IsGift = false;
        ItemInfo::GiftTarget.reset();
        // Counts the requests to open the bag, which is how the gift test sees that the button
        // went through.
        bagOpened.Listen({"AirBagOpenBag"}, ui.get());
        AttributeWnd::RegisterType();
    }
    void TearDown() override {
        // A row a frame: every row still loading finishes before the world goes.
        Frames(30);
        FormTest::TearDown();
    }

    // Makes a partner object with the given relationship and enters it in the player's lists as
    // well. InitNew runs first so that the values below replace its starting ones, and the favour
    // is set last so that no earlier step can change it.
    std::shared_ptr<NewPartner> Relative(RelationshipType kind, float favour, SexType sex = SexType::Female) {
        auto c = std::make_shared<NewPartner>();
        c->InitNew();
        c->SetLastName("苏");
        c->SetFirstName("青");
        c->SetCharacterSex(sex);
        c->SetLifeTimeLimit(200);
        c->SetLifeTime(80);
        c->SetRelationshipType(kind);
        player->AddRelationship(c, kind);
        c->SetFavorability(favour);
        return c;
    }
    // Opened for the character, with the rows of its column made.
    AttributeWnd* Open(const std::shared_ptr<CharacterLogic>& c, std::size_t rows) {
        // The any has to hold exactly a shared pointer to CharacterLogic, since an any is read
        // back by exact type. Taking the argument by that type converts players and partners
        // before they are wrapped.
        AttributeWnd* wnd = OpenForm<AttributeWnd>(std::any(c));
        // Rows arrive over several frames, so this waits up to 120 of them. It stops early on a
        // null window and may return with too few rows, so callers still check the result.
        for (int i = 0; i < 120 && wnd && wnd->ShownRows().size() < rows; ++i) Frames(1);
        return wnd;
    }
    // The page shown after its fade, reached from the first page by its button.
    void ShowPage(AttributeWnd* wnd, int page) {
        (page == 1 ? wnd->m_LinkButton : wnd->m_ConclusionButton)->Press();
        Seconds(1.2);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on with the wrong page showing.
        ASSERT_EQ(wnd->CurPage(), page);
    }
    template <typename T>
    static bool Active(const T* c) {
        // Looks at the whole parent chain, so a part inside a hidden page counts as hidden. A null
        // part counts as hidden too, which means EXPECT_FALSE(Active(...)) also passes when the
        // part was never bound.
        return c && c->gameObject()->activeInHierarchy();
    }
    // A missing text gives a visible marker, so a comparison fails with a readable message instead
    // of crashing.
    static std::string Text(const engine::Text* t) { return t ? t->text() : "<none>"; }
    std::vector<std::string> ToastTexts() const {
        std::vector<std::string> texts;
        for (const auto& t : toasts) texts.push_back(t.info);
        return texts;
    }

    std::shared_ptr<Halvoran::GeneralInfoLogic> account;
    std::shared_ptr<PlayerLogic> player;
    game_test_support::MessageSpy<> bagOpened;
};

TEST_F(AttributeWndTest, ThePlayerShowsItsHeaderAndElevenRowsInOrderAndTheBackKeyCloses) {
    // Renown is shown as a whole number with its fraction cut: 12.9 is formatted as 12.
    player->SetRenown(12.9);
    AttributeWnd* wnd = Open(player, 11);
    ASSERT_NE(wnd, nullptr);
    EXPECT_TRUE(Active(wnd->m_PlayerRect));
    EXPECT_FALSE(Active(wnd->m_OtherRect));
    EXPECT_TRUE(Active(wnd->m_AttrRect));
    EXPECT_FALSE(Active(wnd->m_OtherAttributeRect));
    EXPECT_EQ(Text(wnd->m_PlayerNameText), "林一");
    EXPECT_EQ(Text(wnd->m_PSectNameText), GameText::GS("[AttributeWnd.1f36bc9694fe34fd9282dcc66a4c57be]"));
    EXPECT_EQ(Text(wnd->m_RenownText),
              GameText::Format("t", "[AttributeWnd.4f65bda36265d65485c39b7351c8350e]", {12.0}));
    struct Row {
        InfoType info;
        AttributeType attr;
        OtherInfoType other;
        int point;
    };
    // The expected column from top to bottom. Each entry fills in the field that its kind uses;
    // the loop below compares just that field and ignores the other two.
    const std::vector<Row> order{{InfoType::StandPoint, {}, {}, 0},
                                 {InfoType::StandPoint, {}, {}, 1},
                                 {InfoType::StandPoint, {}, {}, 2},
                                 {InfoType::Attr, AttributeType::ExpIncSpeed, {}, 0},
                                 {InfoType::Attr, AttributeType::PracticeInc, {}, 0},
                                 {InfoType::Attr, AttributeType::MoneyIncSpeed, {}, 0},
                                 {InfoType::Other, {}, OtherInfoType::Coin, 0},
                                 {InfoType::Attr, AttributeType::CurLife, {}, 0},
                                 {InfoType::Attr, AttributeType::LifeTime, {}, 0},
                                 {InfoType::Other, {}, OtherInfoType::LifeAdd, 0},
                                 {InfoType::Other, {}, OtherInfoType::LifeLimit, 0}};
    // Stops the test on a wrong count, since the loop indexes the window's rows by the length of
    // the expected list.
    ASSERT_EQ(wnd->AttrInfos().size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const AttrInfo& row = *wnd->AttrInfos()[i];
        EXPECT_EQ(row.CurInfoType(), order[i].info) << i;
        if (order[i].info == InfoType::Attr) {
            EXPECT_EQ(row.AttrType(), order[i].attr) << i;
        }
        if (order[i].info == InfoType::Other) {
            EXPECT_EQ(row.OtherInfoType(), order[i].other) << i;
        }
        if (order[i].info == InfoType::StandPoint) {
            EXPECT_EQ(row.StandPointIndex(), order[i].point) << i;
        }
    }
    EXPECT_EQ(wnd->Canvas()->sortingOrder(), AttributeWnd::kSortingOrder);
    // While the window is open, random events are held back and practice gains are off, although
    // game time keeps running. Closing must undo both, as the checks at the end confirm.
    EXPECT_TRUE(Halvoran::RandEventMgr::Instance()->DontTriggerEvent());
    EXPECT_FALSE(gameMgr.CanGetPracticeInc());
    EXPECT_FALSE(TimePaused());

    // Closes the window through the exit stack rather than directly, which proves that it
    // registered itself there when it opened.
    gameMgr.ExitStack().PressBack();
    Frames(2);
    EXPECT_EQ(ui->Get<AttributeWnd>(), nullptr);
    EXPECT_FALSE(Halvoran::RandEventMgr::Instance()->DontTriggerEvent());
    EXPECT_TRUE(gameMgr.CanGetPracticeInc());
}

TEST_F(AttributeWndTest, ThePlayersRowsShowItsPercentSumsMoneyAndLifetime) {
    // Slot 1 of an entry holds the percentage and slot 0 the flat amount. The row adds up the
    // sources: 7.5 from entries and 5 from equipment read +12.50%.
    Halvoran::AttrStoreHelp::Entry(player->EntryEffectAttr(), AttributeType::ExpIncSpeed)[1] = 7.5;
    Halvoran::AttrStoreHelp::Entry(player->EquipEffectAttr(), AttributeType::ExpIncSpeed)[1] = 5;
    // A single negative source shows that the sum keeps its sign and gets no plus.
    Halvoran::AttrStoreHelp::Entry(player->BuffEffectAttr(), AttributeType::PracticeInc)[1] = -5;
    player->SetMoney(300);
    AttributeWnd* wnd = Open(player, 11);
    ASSERT_NE(wnd, nullptr);
    const auto& rows = wnd->AttrInfos();
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(Text(rows[3]->txtValue), "+12.50%");
    EXPECT_EQ(Text(rows[4]->txtValue), "-5.00%");
    EXPECT_EQ(Text(rows[5]->txtValue), "+0.00%");
    const std::string money = Text(rows[6]->txtValue);
    // No frame passes between this change and the next check, so the row has to update from the
    // change event and not from a per-frame refresh.
    player->SetMoney(4000);
    EXPECT_NE(Text(rows[6]->txtValue), money) << "the money row follows the player";
    EXPECT_NE(Text(rows[6]->txtValue).find(Halvoran::GameMgr::GetValueChineseString(4000, true, 2)),
              std::string::npos);
    // The lifetime is written in the shared notation without decimals, while money uses two. Both
    // checks search for the number inside the text, so they do not depend on the words around it.
    EXPECT_NE(Text(rows[7]->txtValue).find(Halvoran::GameMgr::GetValueChineseString(50, true, 0)),
              std::string::npos);
    EXPECT_EQ(Text(rows[9]->txtValue), "+" + Halvoran::GameMgr::GetValueToPercentString(1, 2));
}

TEST_F(AttributeWndTest, AnotherCharacterShowsItsHeaderFourRowsAndTheFirstPage) {
    auto friendOf = Relative(RelationshipType::Friend, 5);
    AttributeWnd* wnd = Open(friendOf, 4);
    ASSERT_NE(wnd, nullptr);
    EXPECT_FALSE(Active(wnd->m_PlayerRect));
    EXPECT_TRUE(Active(wnd->m_OtherRect));
    EXPECT_FALSE(Active(wnd->m_AttrRect));
    EXPECT_FALSE(Active(wnd->m_ShenqiRect));
    EXPECT_TRUE(Active(wnd->m_OtherAttributeRect));
    // Other characters use a list of their own with four rows; the player's column stays hidden
    // for them.
    EXPECT_EQ(wnd->OtherAttrInfos().size(), 4u);
    EXPECT_TRUE(Active(wnd->m_OtherNamePartRect));
    EXPECT_FALSE(Active(wnd->m_PartnerNamePartRect));
    EXPECT_EQ(Text(wnd->m_OtherNameText), "苏青");
    EXPECT_EQ(Text(wnd->m_SexIconTipText), "♀");
    EXPECT_EQ(Text(wnd->m_OSectNameText), GameText::GS("[AttributeWnd.d81bb206a889656035b929cd8bb1ef10]"));
    // Favour is shown as the name of its range from the tables, not as a number.
    EXPECT_EQ(Text(wnd->m_FavValueText), Halvoran::ConfigDataMgr::GetFavorNameByValue(5));
    EXPECT_TRUE(Active(wnd->m_PageRects[0]));
    EXPECT_FALSE(Active(wnd->m_PageRects[1]));
    EXPECT_TRUE(Active(wnd->m_ConclusionButton)) << "a friend can be offered a relationship";
    EXPECT_FALSE(Active(wnd->m_ShuangxiuButton));
    EXPECT_TRUE(Active(wnd->m_TalkButton));
    EXPECT_FALSE(Active(wnd->m_DeadTalkButton));

    // The pages cross-fade, so the swap is checked after 1.2 seconds rather than right after the
    // press.
    wnd->m_LinkButton->Press();
    Seconds(1.2);
    EXPECT_FALSE(Active(wnd->m_PageRects[0]));
    EXPECT_TRUE(Active(wnd->m_PageRects[1]));
    EXPECT_EQ(wnd->CurPage(), 1);
}

TEST_F(AttributeWndTest, ABloodDeedPartnerShowsItsNameInThePartnerPartAndMayDualCultivate) {
    // The kind decides the header: a Partner uses the partner name part and gets the dual
    // cultivation button, while the Friend in the previous test had neither.
    auto partner = Relative(RelationshipType::Partner, 20, SexType::Female);
    AttributeWnd* wnd = Open(partner, 4);
    ASSERT_NE(wnd, nullptr);
    EXPECT_TRUE(Active(wnd->m_PartnerNamePartRect));
    EXPECT_FALSE(Active(wnd->m_OtherNamePartRect));
    EXPECT_EQ(Text(wnd->m_PartnerNameText), "苏青");
    EXPECT_TRUE(Active(wnd->m_ShuangxiuButton));
    // Pages count from 0, so this is the third one.
    ShowPage(wnd, 2);
    // A contract partner's page three offers only to break the deed.
    EXPECT_TRUE(Active(wnd->m_BloodDeedButton));
    EXPECT_FALSE(Active(wnd->m_BaishiButton));
    EXPECT_EQ(Text(wnd->m_BloodDeedText), GameText::GS("[AttributeWnd.0c79382d5ec2e364412635c7f5730ee5]"));
}

TEST_F(AttributeWndTest, ADeadPartnerWithoutADeathTextShowsNoneAndNoExperienceDetails) {
    auto dead = Relative(RelationshipType::Friend, 5);
    // An index of -1 stands for no death text, and the window must then show an empty line instead
    // of reading outside the table.
    dead->SetDeathDesIndex(-1);
    dead->SetIsDead(true);
    AttributeWnd* wnd = Open(dead, 4);
    ASSERT_NE(wnd, nullptr);
    EXPECT_TRUE(Active(wnd->m_DeathDesRect));
    EXPECT_EQ(Text(wnd->m_DeathDesText), "");
    EXPECT_FALSE(Active(wnd->m_PlayerExpDetailRect));
    EXPECT_FALSE(Active(wnd->m_UnitTipRect));
    // Death swaps the two talk buttons: exactly one of them is visible, the reverse of what a
    // living friend shows.
    EXPECT_TRUE(Active(wnd->m_DeadTalkButton));
    EXPECT_FALSE(Active(wnd->m_TalkButton));
    // Tries an index below the table and one far beyond its end; both must give an empty text.
    for (int index : {-1, 1 << 20}) EXPECT_EQ(AttributeWnd::DeathText(index), "") << index;
}

TEST_F(AttributeWndTest, TheGiftButtonActsOnlyOnPartnersAndClosingEndsGiftMode) {
    // A plain NpcLogic is not a PartnerLogic, so the press must change neither the gift state nor
    // the bag.
    auto stranger = std::make_shared<Halvoran::NpcLogic>();
    AttributeWnd* wnd = Open(stranger, 4);
    ASSERT_NE(wnd, nullptr);
    wnd->m_GiftButton->Press();
    EXPECT_FALSE(ItemInfo::IsGift);
    EXPECT_EQ(bagOpened.Count(), 0);
    ui->Close<AttributeWnd>();
    // The closed window needs these frames to go away before the next one is opened for a
    // different character.
    Frames(2);

    auto friendOf = Relative(RelationshipType::Friend, 5);
    wnd = Open(friendOf, 4);
    ASSERT_NE(wnd, nullptr);
    wnd->m_GiftButton->Press();
    EXPECT_TRUE(ItemInfo::IsGift);
    // The target is held weakly, so it has to be locked before it can be compared.
    EXPECT_EQ(ItemInfo::GiftTarget.lock(), friendOf);
    EXPECT_TRUE(Active(wnd->m_MaskRect));
    EXPECT_EQ(bagOpened.Count(), 1);
    ui->Close<AttributeWnd>();
    Frames(2);
    EXPECT_FALSE(ItemInfo::IsGift);
    // The friend is still alive here through the local pointer, so an expired target proves that
    // closing the window reset it.
    EXPECT_TRUE(ItemInfo::GiftTarget.expired());
}

TEST_F(AttributeWndTest, TakingAnApprenticeRefusedLowersFavourAndWarnsNearDislike) {
    struct Case {
        float favour;
        float after;
        std::size_t toasts;
    };
    // A refusal costs 2 favour. From 5 it drops to 3 and gives the refusal alone; from 1 it drops
    // to -1 and a second toast warns about it.
    for (const Case& tc : {Case{1, -1, 2}, Case{5, 3, 1}}) {
        auto friendOf = Relative(RelationshipType::Friend, tc.favour);
        AttributeWnd* wnd = Open(friendOf, 4);
        ASSERT_NE(wnd, nullptr);
        ShowPage(wnd, 2);
        // Drops the toasts collected so far, so that the count covers this press alone.
        toasts.clear();
        wnd->m_ShoutuButton->Press();
        EXPECT_FLOAT_EQ(friendOf->Favorability(), tc.after) << tc.favour;
        EXPECT_EQ(toasts.size(), tc.toasts) << tc.favour;
        ui->Close<AttributeWnd>();
        Frames(2);
    }
}

TEST_F(AttributeWndTest, BecomingADiscipleNeedsFavourTenAndAStrongerMaster) {
    // Exactly the required favour, to show that the bound itself is accepted.
    auto teacher = Relative(RelationshipType::Friend, 10);
    // The player's experience is left at its starting value, so 500 makes this character the
    // stronger one.
    teacher->SetExp(500);
    AttributeWnd* wnd = Open(teacher, 4);
    ASSERT_NE(wnd, nullptr);
    ShowPage(wnd, 2);
    wnd->m_BaishiButton->Press();
    Frames(2);
    ASSERT_NE(ui->Get<Halvoran::ConfirmPanel>(), nullptr) << "favour 10 is enough";
    // The relationship changes on confirmation, and in two places that must agree: the teacher's
    // own kind and the player's list of masters.
    ui->Get<Halvoran::ConfirmPanel>()->m_ConfirmButton->Press();
    Frames(2);
    EXPECT_EQ(teacher->RelationshipType(), RelationshipType::Master);
    auto* masters = player->GetCharactersByRelationshipType(RelationshipType::Master);
    ASSERT_NE(masters, nullptr);
    EXPECT_EQ(masters->size(), 1u);
    ui->Close<AttributeWnd>();
    Frames(2);

    // Just under the bound of 10 and with the same 500 experience as the first teacher.
    auto shy = Relative(RelationshipType::Friend, 9.9f);
    shy->SetExp(500);
    wnd = Open(shy, 4);
    ShowPage(wnd, 2);
    toasts.clear();
    wnd->m_BaishiButton->Press();
    // Compares the whole list, so a second toast or a different refusal text would fail as well.
    EXPECT_EQ(ToastTexts(), std::vector<std::string>{
                                GameText::GS("[AttributeWnd.Other.8304039cf3c50a9056de83a8ac9801cb]")});
}

TEST_F(AttributeWndTest, MourningTheDeadCostsFiftyAndRefusesWithLess) {
    auto dead = Relative(RelationshipType::Friend, 5);
    dead->SetIsDead(true);
    AttributeWnd* wnd = Open(dead, 4);
    ASSERT_NE(wnd, nullptr);
    // A dead character's first page has no way on; its second page is reached as the window was left.
    for (int i = 0; i < 3; ++i) wnd->SetActive(wnd->m_PageRects[i], i == 1);
    // One short of the price: nothing is taken, and the single toast is not kept as a note.
    player->SetMoney(49);
    wnd->m_BattleButton->Press();
    EXPECT_DOUBLE_EQ(player->Money(), 49);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_FALSE(toasts.back().needNote);
    player->SetMoney(50);
    // On this page of a dead character the battle button pays for mourning. Exactly 50 is enough
    // and leaves 0, and this toast is marked as a note.
    wnd->m_BattleButton->Press();
    EXPECT_DOUBLE_EQ(player->Money(), 0);
    EXPECT_TRUE(toasts.back().needNote);
}

TEST_F(AttributeWndTest, TheFightButtonsBeginOnePartnerBattleAtATime) {
    auto partner = Relative(RelationshipType::Partner, 20);
    AttributeWnd* wnd = Open(partner, 4);
    ASSERT_NE(wnd, nullptr);
    Halvoran::BattleMgr* battles = Halvoran::BattleMgr::Instance();
    // The battle manager is shared by the whole program, so it is put into its starting state
    // before the test and again at the end.
    battles->InitMgr();
    // Read before the first press, because the fight itself lowers the favour.
    const float favour = partner->Favorability();
    ShowPage(wnd, 1);
    wnd->m_FightButton->Press();
    EXPECT_FALSE(battles->CanBeginBattle());
    // The partner is moved to the opposing side for the fight and must get its old role back once
    // the battle ends.
    EXPECT_EQ(partner->Role(), Halvoran::FightRole::RightLeader);
    // The duel button while that battle is open changes nothing.
    wnd->m_BattleButton->Press();
    // Ends the battle by hand, so no fight has to be played out.
    battles->FinishBattle(Halvoran::Config::BattleEndType::Lose);
    EXPECT_EQ(partner->Role(), Halvoran::FightRole::LeftLeader) << "restored after the battle";
    // One fight costs 8 favour. Any further cost would mean that the duel button had acted while
    // the battle was still open.
    EXPECT_FLOAT_EQ(partner->Favorability(), favour - 8) << "one fight, no duel";
    battles->InitMgr();
}

TEST_F(AttributeWndTest, TalkOpensTheTalkWithThePartnersFavourAndDualCultivationPaysOnConfirm) {
    auto partner = Relative(RelationshipType::Partner, 20);
    AttributeWnd* wnd = Open(partner, 4);
    ASSERT_NE(wnd, nullptr);
    // The forms the buttons open stay asked for.
    struct Pending {
        // Tied to the object's lifetime, so form loading is switched back on even when an ASSERT
        // leaves the test early.
        Pending() { game_test_support::KeepFormsPending(); }
        ~Pending() { game_test_support::LoadFormsAgain(); }
    } pending;
    wnd->m_TalkButton->Press();
    const std::any* asked = ui->OpenParameter<Halvoran::TalkPanel>();
    ASSERT_NE(asked, nullptr);
    // The pointer form of any_cast gives null when the stored type differs, so a wrong parameter
    // type shows up as a failed check and not as an exception.
    const auto* para = std::any_cast<Halvoran::TalkPanelPara>(asked);
    ASSERT_NE(para, nullptr);
    EXPECT_EQ(para->RightRole(), partner);
    EXPECT_EQ(para->LeftRole(), player);
    EXPECT_FLOAT_EQ(para->Favor(), 20);
    EXPECT_FALSE(para->IsDead());

    // Clears the waiting time so that dual cultivation is available; confirming sets it to 100.
    player->SetShuangXiuCd(0);
    const double life = player->LifeTime();
    const double theirs = partner->LifeTime();
    wnd->m_ShuangxiuButton->Press();
    EXPECT_DOUBLE_EQ(player->LifeTime(), life) << "nothing is paid before the question is answered";
    ASSERT_NE(ui->OpenParameter<Halvoran::ConfirmPanel>(), nullptr);
    const auto* confirm = std::any_cast<Halvoran::ConfirmPara>(ui->OpenParameter<Halvoran::ConfirmPanel>());
    ASSERT_NE(confirm, nullptr);
    // The panel never loads here, so its confirm action is taken from the parameter and called
    // directly.
    confirm->ConfirmAction()();
    EXPECT_FLOAT_EQ(player->ShuangXiuCd(), 100);
    // About three tenths of the lifetime is left, rounded up. As a float, 0.3f lies slightly above
    // 0.3, so 50 * 0.3f rounds up to 16 instead of 15; the tolerance of 1 accepts either.
    EXPECT_NEAR(player->LifeTime(), std::ceil(life * 0.3f), 1.0);
    EXPECT_NEAR(partner->LifeTime(), std::ceil(theirs * 0.3f), 1.0);
    EXPECT_NE(ui->OpenParameter<Halvoran::ShuangXiu>(), nullptr);
}

TEST_F(AttributeWndTest, DiscussingTheDaoUsesTheLastChanceThenRefuses) {
    auto friendOf = Relative(RelationshipType::Friend, 5);
    // A single chance is left, so the first press uses it up and the second must be refused
    // without taking the count below 0.
    friendOf->SetCanLunDaoTime(1);
    AttributeWnd* wnd = Open(friendOf, 4);
    ASSERT_NE(wnd, nullptr);
    ShowPage(wnd, 1);
    wnd->m_LundaoButton->Press();
    wnd->m_LundaoButton->Press();
    EXPECT_EQ(friendOf->CanLunDaoTime(), 0);
    ASSERT_EQ(toasts.size(), 2u);
    // The two texts are compared just with each other: success and refusal have to read
    // differently, whatever the wording.
    EXPECT_NE(toasts[0].info, toasts[1].info);
}

TEST_F(AttributeWndTest, RowsWriteSignsPercentsAndLifeGrowthAsTheyRead) {
    struct Case {
        double value;
        const char* plus;
        const char* percent;
    };
    // Whole numbers are cut towards zero, so -2.7 reads -2 and not -3. Zero gets a plus sign, and
    // percentages keep two decimals.
    for (const Case& tc : {Case{2.7, "+2", "+2.70%"}, Case{-2.7, "-2", "-2.70%"}, Case{0, "+0", "+0.00%"},
                           Case{12.5, "+12", "+12.50%"}, Case{-5, "-5", "-5.00%"}}) {
        EXPECT_EQ(AttrInfo::AddPlusSymbol(tc.value), tc.plus) << tc.value;
        EXPECT_EQ(AttrInfo::PercentForm(tc.value), tc.percent) << tc.value;
    }
    PlayerLogic player;
    EXPECT_FLOAT_EQ(AttrInfo::LifeGrowth(player), 1);
    PartnerLogic other;
    // For other characters the growth is the high level plus one: level 3 gives 4 and level 0
    // gives 1. A new player also has 1.
    other.SetHighLv(3);
    EXPECT_FLOAT_EQ(AttrInfo::LifeGrowth(other), 4);
    other.SetHighLv(0);
    EXPECT_FLOAT_EQ(AttrInfo::LifeGrowth(other), 1);
}

}  // namespace
}  // namespace dialog_tests

namespace dialog_tests {
namespace {

// Adds talents to the window tests. The inherited suite set-up runs again for this class, so the
// tables are loaded anew after the other suite has unloaded them.
class TalentViewsTest : public AttributeWndTest {
protected:
    // Gives the player a talent from the shipped tables. The id must exist there, since the row is
    // dereferenced unchecked, and the call has to come before the window opens for its tag to be
    // made.
    std::shared_ptr<Halvoran::TalentItemLogic> Talent(int id) {
        auto talent = std::make_shared<Halvoran::TalentItemLogic>();
        talent->Init(*Halvoran::ConfigDataMgr::GetTalentById(id));
        player->Talents().push_back(talent);
        return talent;
    }
    // Tags come after the window's eleven rows, so this waits up to 60 more frames for them. The
    // caller checks the count, since the wait may run out.
    AttributeWnd* OpenWithTags(std::size_t tags) {
        AttributeWnd* wnd = Open(player, 11);
        for (int i = 0; i < 60 && wnd && wnd->TalentTags().size() < tags; ++i) Frames(1);
        return wnd;
    }
    // A tap on the tag, and the frames the panel's template takes.
    void TapTag(AttributeWnd* wnd, std::size_t index) {
        // Indexes the tags directly, so the tag must already have been made.
        wnd->TalentTags()[index]->btnTalent->Press();
        Frames(3);
    }
};

TEST_F(TalentViewsTest, OneTagPerTalentInOrderAndATapOpensOneDetailPanelAtATime) {
    auto first = Talent(1);
    auto second = Talent(2);
    AttributeWnd* wnd = OpenWithTags(2);
    ASSERT_NE(wnd, nullptr);
    ASSERT_EQ(wnd->TalentTags().size(), 2u);
    EXPECT_EQ(Text(wnd->TalentTags()[0]->txtName), first->Name());
    EXPECT_EQ(Text(wnd->TalentTags()[1]->txtName), second->Name());
    EXPECT_EQ(wnd->TalentTags()[0]->gameObject()->transform()->parent(), wnd->m_TalentShowRect);
    // The panel is created on the first tap and not together with the window.
    EXPECT_EQ(wnd->DetailInfoPanel(), nullptr);

    TapTag(wnd, 0);
    Halvoran::TalentInfoPanel* panel = wnd->DetailInfoPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel->txtTalentName), first->Name());
    EXPECT_EQ(Text(panel->txtTalentDesc), first->Description());
    // The panel holds both a talent tag and an artifact button and shows the one that fits the
    // item it was opened for.
    EXPECT_TRUE(Active(panel->talentTag));
    EXPECT_FALSE(Active(panel->shenqiTag));
    EXPECT_EQ(Text(panel->talentTag->txtName), first->Name());

    // While it is open another tag changes nothing; after its background the next tap opens a new one.
    TapTag(wnd, 1);
    // The same panel object must remain, still with the first talent: a tap neither replaces nor
    // refills an open panel.
    EXPECT_EQ(wnd->DetailInfoPanel(), panel);
    EXPECT_EQ(Text(panel->txtTalentName), first->Name());
    // The background closes the panel, and the window must forget it too. Otherwise the next tap
    // would find a panel still registered and do nothing.
    panel->btnBkg->Press();
    Frames(2);
    EXPECT_EQ(wnd->DetailInfoPanel(), nullptr);
    TapTag(wnd, 1);
    ASSERT_NE(wnd->DetailInfoPanel(), nullptr);
    EXPECT_EQ(Text(wnd->DetailInfoPanel()->txtTalentName), second->Name());
}

TEST_F(TalentViewsTest, EquipmentShowsTheArtifactButtonAndATagKeepsItsIconForIt) {
    Talent(1);
    AttributeWnd* wnd = OpenWithTags(1);
    ASSERT_NE(wnd, nullptr);
    auto piece = std::make_shared<Halvoran::EquipItemLogic>();
    piece->Init(*Halvoran::ConfigDataMgr::GetSuperEquipById(1));
    // The message carries a pointer to the base type HasSameAttrItemLogic. The cast is needed
    // because an any is matched by exact type, so a pointer to the equipment type would not be
    // recognised.
    ui->SendUIMessage("AttributeWndShowOrHideTalentInfoPanel",
                      std::any(std::static_pointer_cast<Halvoran::HasSameAttrItemLogic>(piece)));
    Frames(3);
    Halvoran::TalentInfoPanel* panel = wnd->DetailInfoPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Active(panel->shenqiTag));
    EXPECT_FALSE(Active(panel->talentTag));
    EXPECT_EQ(Text(panel->txtTalentName), piece->Name());

    Halvoran::TalentTag* tag = wnd->TalentTags()[0];
    Frames(3);
    // Read after a few frames, so that the icon has had time to load before it is used for
    // comparison.
    const auto icon = tag->icon->sprite();
    // Refreshing the talent's tag with a piece of equipment changes its name but leaves the sprite
    // alone; the frames after it give a late icon load the chance to show up.
    tag->RefreshTalent(piece);
    Frames(3);
    EXPECT_EQ(tag->icon->sprite(), icon);
    EXPECT_EQ(Text(tag->txtName), piece->Name());
}

}  // namespace
}  // namespace dialog_tests

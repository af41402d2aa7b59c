// Character creation: what the form shows for a first and a reborn life, the talent roll and its
// adjustments, the extra talent, the name rules at birth, and the new life written into the player.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/PayingRoleData.h"
#include "config/tables/TalentItemData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "framework/utilities/game/FilterHelp.h"
#include "game/character/AttrStoreHelp.h"
#include "game/character/CharacterLogic.h"
#include "game/character/ProfessionLogic.h"
#include "game/common/DebugTools.h"
#include "game/common/GameText.h"
#include "game/core/GameMgr.h"
#include "game/core/GameMgrHooks.h"
#include "game/core/GameQueryContext.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/cultivation/EntryLogic.h"
#include "game/cultivation/SamsaraLogic.h"
#include "game/cultivation/TalentItemLogic.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/home/TreeLogic.h"
#include "game/items/ItemLogic.h"
#include "game/mainui/AbilityTag.h"
#include "game/mainui/BeginTalent.h"
#include "game/mainui/BeginWnd.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/support/AskedGuide.h"
#include "tests/game/support/ShippedTables.h"

namespace dialog_tests {
namespace {

using Halvoran::BeginTalent;
using Halvoran::BeginWnd;
using Halvoran::ConfigDataMgr;
using Halvoran::PlayerLogic;
using Halvoran::Config::AttributeType;
using Halvoran::Config::ItemQuality;
using Rows = std::vector<std::shared_ptr<Halvoran::Config::TalentItemData>>;

// The tests share one load of the config tables, while each gets a new player that is made current
// before the form opens. Most go through Open, which settles on an ordinary life, and then read
// the form's fields or call Born or BuildNewLife. Born applies the name rules to the input field;
// BuildNewLife can be called directly to check what is written into the player without a name
// being judged first.
class BeginWndTest : public FormTest {
protected:
    // The tables are loaded once and stay in place for the whole suite, so a test that altered a
    // row would change what later tests see.
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { ConfigDataMgr::UnloadAll(); }

    void SetUp() override {
        FormTest::SetUp();
        UseShippedTemplates({"ui/BeginWnd.json", "ui/BeginTalent.json"});
        // Dropping the instance keeps account-wide state of an earlier test out of this one.
        Halvoran::GeneralInfoLogic::SetInstance(nullptr);
        Halvoran::GameQueryContext::Install();
        player = std::make_shared<PlayerLogic>();
        PlayerLogic::SetCurrent(player);
        // This starts as true so that a test can see the form clear it.
        Halvoran::GameMgr::IsLoaded = true;
    }

    BeginWnd* Open() {
        BeginWnd* form = OpenForm<BeginWnd>();
        // The form gets a few frames to finish opening before its state is read or rolled again.
        Frames(8);
        RollPastSpecialRoles(form);
        return form;
    }
    // A roll may draw a special role (with its own fixed talents); the tests of ordinary lives roll on.
    void RollPastSpecialRoles(BeginWnd* form) {
        // The limit of 50 keeps an unlucky run from hanging. The null check lets Open hand a
        // failed opening back to the test, which asserts on it.
        for (int roll = 0; form && form->isPayingRole && roll < 50; ++roll) {
            // The flag must be cleared before the refresh. With it set, RefreshInfo asks for
            // confirmation and leaves the portrait as it is.
            form->isPayingRole = false;
            form->RefreshInfo(false);
            Frames(8);
        }
    }
    // The talent widgets in the order the area shows them, and the ids they hold.
    static std::vector<int> ShownIds(BeginWnd* form) {
        std::vector<int> ids;
        // Reading the area's children instead of curTalents also catches widgets left behind by
        // earlier rolls. Children without a BeginTalent, such as the ad button, are passed over,
        // and so are widgets already marked destroyed.
        engine::GameObject* area = form->m_ConstitutionContentRectTransform->gameObject();
        for (int i = 0; i < area->childCount(); ++i)
            if (auto* t = area->GetChild(i)->GetComponent<BeginTalent>();
                t && !area->GetChild(i)->IsDestroyed())
                ids.push_back(t->Logic()->Id());
        return ids;
    }
    static bool Active(engine::Component* c) { return c->gameObject()->activeSelf(); }
    static Rows Talents(std::initializer_list<int> ids) {
        Rows rows;
        // The order of the ids is kept, and tests that look at list[0] depend on it.
        for (int id : ids) rows.push_back(ConfigDataMgr::GetTalentById(id));
        return rows;
    }

    std::shared_ptr<PlayerLogic> player;

    // The art is carried by the player, and taking it off takes exactly its entries out of the life's sums.
    void ExpectSummaryArtInEffect(Halvoran::XinfaLogic& art) {
        using Halvoran::AttrStoreHelp;
        using Halvoran::Config::EntryType;
        // The check works on one cell of the attribute sums, the one the main entry feeds. It
        // reads the cell, takes the art off, and compares the drop with the sum of the entries
        // that belong there. Using the difference leaves out what talents or other sources add to
        // the same cell.
        EXPECT_EQ(art.State(), Halvoran::ItemState::Carried);
        EXPECT_EQ(art.CurEffectCharacter(), player);
        // A failed ASSERT leaves only this helper, not the test that called it. It is needed here
        // because the entry is dereferenced next.
        ASSERT_NE(art.BaseEntryLogic(), nullptr);
        const Halvoran::EntryLogic& main = *art.BaseEntryLogic();
        const AttributeType attr = main.AttrType();
        // Percent amounts are kept in slot 1 and flat amounts in slot 0.
        const int slot = main.IsPercent() ? 1 : 0;
        // A lifetime entry counts in the initial attributes, other attributes in the entry
        // effects. Looking in the wrong store would show no drop at all.
        Halvoran::AttrStore& source =
            attr == AttributeType::LifeTime ? player->InitialAttr() : player->EntryEffectAttr();
        double expected = 0;
        // An entry counts only if it shares both the attribute and the percent kind of the main
        // one. With a flat main entry of 10, a flat side entry of 3 on the same attribute and a
        // percent entry of 5, the expected drop is 13. Empty entries are skipped.
        auto count = [&](const std::shared_ptr<Halvoran::EntryLogic>& e, EntryType type) {
            if (e && e->AttrType() == attr && e->IsPercent() == main.IsPercent())
                expected += art.GetRealValue(*e, type);
        };
        count(art.BaseEntryLogic(), EntryType::Main);
        for (const auto& e : art.ViceEntryLogics()) count(e, EntryType::Vice);
        for (const auto& e : art.ExtraEntryLogics()) count(e, EntryType::Extra);
        count(art.StandPointEntry(), EntryType::None);
        const double on = AttrStoreHelp::Cell(source, attr, slot);
        art.TakeEffect(false, player.get());
        EXPECT_NEAR(on - AttrStoreHelp::Cell(source, attr, slot), expected, 1e-9);
        // The art is put back on so that the player leaves the helper as it came in.
        art.TakeEffect(true, player.get());
    }
};

TEST_F(BeginWndTest, AFirstLifeOpensPausedWithThreeTalentsAndNoSamsaraInfo) {
    // The capture starts before the form opens because the talent message is logged during the
    // opening.
    engine::LogCapture log;
    BeginWnd* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(TimePaused());
    // SetUp left this true, so the form itself has cleared it.
    EXPECT_FALSE(Halvoran::GameMgr::IsLoaded);
    EXPECT_TRUE(log.Contains("RefreshTalent"));

    // Without a summary art the panel takes the tall size; the reborn case with one expects a
    // height of 533.
    EXPECT_EQ(form->m_SamsaraInfoRectTransform->sizeDelta(), engine::Vector2(467, 725));
    EXPECT_FALSE(Active(form->m_SamsaraTimesText));
    EXPECT_FALSE(Active(form->m_SummaryRectTransform));
    EXPECT_EQ(form->m_CloudLvText->text(), "境界：无");
    EXPECT_EQ(form->m_AdditionText->text(), "修炼加成：无");
    EXPECT_FALSE(form->hasSummary);

    ASSERT_EQ(form->curTalents.size(), 3u);
    EXPECT_TRUE(Active(form->m_TalentADButton));
    // The offer stays after the talents.
    engine::GameObject* area = form->m_ConstitutionContentRectTransform->gameObject();
    // The button has to be the last child, or the talents would be laid out after the offer.
    EXPECT_EQ(area->GetChild(area->childCount() - 1), form->m_TalentADButton->gameObject());

    const double life = form->initialAttrs.at(AttributeType::LifeTime);
    EXPECT_GT(life, 0);
    // The cast drops the fraction, so a lifetime of 80.9 is expected as "80年".
    EXPECT_EQ(form->m_LifeTagAbilityTag->txtInfo->text(), std::to_string(static_cast<int>(life)) + "年");
    EXPECT_EQ(form->m_LifeTagAbilityTag->txtTitle->text(), "寿元");
    EXPECT_TRUE(form->m_LifeTagAbilityTag->isAttrInfo);
    ASSERT_NE(form->curProfession, nullptr);
    EXPECT_EQ(form->m_ProfessionTagAbilityTag->txtInfo->text(), form->curProfession->Name());
    EXPECT_FALSE(form->m_InputNameInputField->text().empty()) << "a random name is offered";
    EXPECT_FALSE(Active(form->m_DebugRefreshButton)) << "the developer re-roll is the testers' only";
}

TEST_F(BeginWndTest, ARebornLifeShowsItsCountBonusAndSummaryArt) {
    struct Case {
        bool hasSummary;
        float summaryNum;
        engine::Vector2 size;
        int quality;
    };
    // Both cases carry the number 2.7 and differ only in the flag, so the flag alone decides
    // whether the art is shown. The number then gives the quality, here 2.
    const Case cases[] = {{true, 2.7f, {467, 533}, 2}, {false, 2.7f, {467, 725}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hasSummary);
        // The life count and the summary go into the player before Open, since the form reads them
        // while it fills its texts.
        auto samsara = std::make_shared<Halvoran::SamsaraLogic>();
        samsara->SetCurSamsaraCount(2);
        player->SetSamsaraLogic(samsara);
        player->SetHasSummary(c.hasSummary);
        player->SetSummaryNum(c.summaryNum);
        BeginWnd* form = Open();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->m_SamsaraInfoRectTransform->sizeDelta(), c.size);
        EXPECT_TRUE(Active(form->m_SamsaraTimesText));
        EXPECT_EQ(form->m_SamsaraTimesText->text(), "第2世");
        EXPECT_NE(form->m_AdditionText->text(), "修炼加成：无");
        EXPECT_EQ(Active(form->m_SummaryRectTransform), c.hasSummary);
        EXPECT_EQ(form->hasSummary, c.hasSummary);
        if (c.hasSummary) {
            EXPECT_EQ(form->summaryQua, c.quality);
        }
        // The form is closed between the cases so that the next Open builds its view from the
        // changed player.
        ui->Close<BeginWnd>();
        Frames(2);
    }
}

TEST_F(BeginWndTest, SummaryQualityAndProfessionColourRules) {
    // The samples fit a number cut to its whole part and held between 0 and 4: 2.7 gives 2, 0.99
    // gives 0, 5 is held at 4 and -1 at 0.
    const std::pair<float, int> quas[] = {{2.7f, 2}, {5.0f, 4}, {-1.0f, 0}, {0.99f, 0}};
    for (auto [num, qua] : quas) EXPECT_EQ(BeginWnd::GetXinfaQuaBySummaryNum(num), qua) << num;
    // Id 9 stands for numbers beyond the listed ones and is expected to share the colour of id 2.
    const std::pair<int, const char*> colours[] = {
        {0, "#FFCCF6"}, {1, "#FFFCEA"}, {2, "#CFF3F2"}, {9, "#CFF3F2"}};
    for (auto [id, colour] : colours) EXPECT_EQ(BeginWnd::GetProfessionColor(id), colour) << id;
}

TEST_F(BeginWndTest, AQualitySettingTalentMakesTheOthersOfItsQuality) {
    BeginWnd* form = Open();
    ASSERT_NE(form, nullptr);
    // The replacements are drawn at random, so one good round would prove little.
    for (int round = 0; round < 20; ++round) {
        // Talent 70 goes in second and is expected first. The other two may be replaced, but must
        // be purple, differ from each other and not be 70 again.
        Rows list = form->GetRandTalentHelp(Talents({1, 70, 2}), false);
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(list[0]->Id, 70);
        for (std::size_t i = 1; i < list.size(); ++i) {
            EXPECT_EQ(list[i]->Quality, ItemQuality::Purple);
            EXPECT_NE(list[i]->Id, 70);
        }
        EXPECT_NE(list[1]->Id, list[2]->Id);
    }
}

TEST_F(BeginWndTest, TheCopyingTalentShowsTheCopiedLineAndGivesTheCopiedEffectsAtBirth) {
    BeginWnd* form = Open();
    ASSERT_NE(form, nullptr);
    // The row is read before the form works on the talent, as the reference for its name and its
    // first line.
    const auto own = ConfigDataMgr::GetTalentById(BeginWnd::kCopyTalentId);
    Rows list = form->GetRandTalentHelp(Talents({BeginWnd::kCopyTalentId, 1, 2}), false);
    ASSERT_EQ(list.size(), 3u);
    ASSERT_NE(form->copyTalentData, nullptr);
    const int copied = form->copyTalentData->Id;
    // Either of the other two talents may be the one copied, so the test takes the form's choice
    // and builds its expectations from that.
    EXPECT_TRUE(copied == 1 || copied == 2) << copied;
    const std::string& desc = form->copyTalentData->Description;
    // A text without a line break is taken whole: find returns npos, and adding 1 wraps it round
    // to 0.
    const std::string secondLine = desc.substr(desc.find('\n') + 1);
    // The shown text joins the first line of the copying talent with the second line of the copied
    // one.
    EXPECT_EQ(list[0]->Description,
              own->Description.substr(0, own->Description.find('\n')) + "\n" + secondLine);
    EXPECT_EQ(ConfigDataMgr::GetTalentById(BeginWnd::kCopyTalentId)->Description, own->Description)
        << "the table keeps its text";

    // Alone, the copying talent copies nothing.
    form->copyTalentData.reset();
    // The earlier copy was cleared just above, so a null pointer afterwards means that this call
    // chose nothing.
    Rows alone = form->GetRandTalentHelp(Talents({BeginWnd::kCopyTalentId}), false);
    EXPECT_EQ(alone[0]->Description, own->Description);
    EXPECT_EQ(form->copyTalentData, nullptr);

    // At birth the widget's talent keeps its look and takes the copied talent's row.
    form->copyTalentData = ConfigDataMgr::GetTalentById(copied);
    // The first widget takes the rewritten row, which ties the player's first talent after the
    // build to this copy.
    form->curTalents[0]->Refresh(*list[0]);
    form->BuildNewLife();
    ASSERT_FALSE(player->Talents().empty());
    const auto& logic = player->Talents()[0];
    // The id comes from the copied talent, while the name and the text are still those shown on
    // the form.
    EXPECT_EQ(logic->Id(), copied);
    EXPECT_EQ(logic->Name(), own->Name);
    EXPECT_EQ(logic->Description(), list[0]->Description);
}

TEST_F(BeginWndTest, TheExtraTalentIsOfferedThroughTheAdFormAndTheTapAloneGrantsNothing) {
    BeginWnd* form = Open();
    ASSERT_NE(form, nullptr);
    // Capturing only now keeps messages from the form's own opening out of the check.
    engine::LogCapture log;
    Tap(form->m_TalentADButton->gameObject());
    Frames(6);
    // The log is where the request for the ad form shows up. Until that form grants something, the
    // player and the three talents stay as they were.
    EXPECT_TRUE(log.Contains("ADPanel"));
    EXPECT_FALSE(player->HasExtraTalent());
    EXPECT_EQ(form->curTalents.size(), 3u);
    EXPECT_TRUE(Active(form->m_TalentADButton));
}

TEST_F(BeginWndTest, BirthNameRules) {
    Halvoran::FilterHelp::SentiWords = std::vector<std::string>{"坏蛋", ""};
    struct Case {
        const char* typed;
        const char* toast;  // nullptr: accepted
        const char* lastName;
        const char* firstName;
    };
    // The first character becomes the family name and the rest the given name, so "张三" is split
    // into "张" and "三". An empty field is replaced by a stock name split the same way. Latin
    // letters and a space inside the name are both refused.
    const Case cases[] = {
        {"张三", nullptr, "张", "三"},
        {"李", nullptr, "李", ""},
        {"", nullptr, "无", "名氏"},
        {"Tom", "名字只能由汉字组成", nullptr, nullptr},
        {"张 三", "名字只能由汉字组成", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Known old names make a refusal visible, because the player must still carry them
        // afterwards.
        player->SetLastName("旧");
        player->SetFirstName("名");
        BeginWnd* form = Open();
        ASSERT_NE(form, nullptr);
        toasts.clear();
        // Setting the text without notifying skips the check made while typing, so the toast can
        // only come from Born.
        form->m_InputNameInputField->SetTextWithoutNotify(c.typed);
        form->Born();
        Frames(2);
        if (c.toast) {
            ASSERT_EQ(toasts.size(), 1u);
            EXPECT_EQ(toasts[0].info, c.toast);
            EXPECT_FALSE(toasts[0].needNote);
            EXPECT_EQ(ui->Get<BeginWnd>(), form) << "the form stays";
            EXPECT_EQ(player->LastName(), "旧");
            // A refused birth leaves the form open, so it has to be closed here before the next
            // case; an accepted one closes it by itself.
            ui->Close<BeginWnd>();
        } else {
            EXPECT_TRUE(toasts.empty());
            EXPECT_EQ(player->LastName(), c.lastName);
            EXPECT_EQ(player->FirstName(), c.firstName);
            EXPECT_EQ(ui->Get<BeginWnd>(), nullptr) << "birth closes the form";
            EXPECT_TRUE(Halvoran::GameMgr::IsLoaded) << "loading until the new life is built";
        }
        Frames(2);
    }
}

TEST_F(BeginWndTest, ASensitiveNameIsEmptiedWhileTypingAndRefusedAtBirth) {
    Halvoran::FilterHelp::SentiWords = std::vector<std::string>{"坏蛋", ""};
    BeginWnd* form = Open();
    ASSERT_NE(form, nullptr);
    toasts.clear();
    // SetText notifies the form as typing does. The listed word sits behind another character, so
    // it is found inside a name and not just as the whole of it.
    form->m_InputNameInputField->SetText("大坏蛋");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].info, "名字中含有不宜使用的字词，请换一个");
    EXPECT_EQ(form->m_InputNameInputField->text(), "");

    toasts.clear();
    // This puts the word into the field behind the typing check, which shows that Born refuses it
    // on its own.
    form->m_InputNameInputField->SetTextWithoutNotify("坏蛋");
    form->Born();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(ui->Get<BeginWnd>(), form);
}

TEST_F(BeginWndTest, TheFirstFatherTakesThePlayersFamilyName) {
    auto father = std::make_shared<Halvoran::CharacterLogic>();
    father->SetLastName("王");
    // The father is related to the player before birth and starts with another family name, so the
    // change from "王" to "赵" can only come from the name chosen at birth.
    player->AddRelationship(father, Halvoran::Config::RelationshipType::Father);
    BeginWnd* form = Open();
    ASSERT_NE(form, nullptr);
    form->m_InputNameInputField->SetTextWithoutNotify("赵云");
    form->Born();
    EXPECT_EQ(father->LastName(), "赵");
}

TEST_F(BeginWndTest, TheBuildWritesTheRolledLifeAndAsksForTheMainGuide) {
    auto samsara = std::make_shared<Halvoran::SamsaraLogic>();
    samsara->SetCurSamsaraCount(3);
    player->SetSamsaraLogic(samsara);
    player->SetHasSummary(true);
    player->SetSummaryNum(3.2f);
    player->SetIsInSamsara(true);
    BeginWnd* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(TimePaused());
    // The rolled ids are noted before the build and compared by position afterwards, so the order
    // of the talents counts as well.
    std::vector<int> rolled;
    for (BeginTalent* t : form->curTalents) rolled.push_back(t->Logic()->Id());

    engine::LogCapture log;
    // Opening the form cleared this flag and Born would set it again. As Born is skipped here, the
    // test sets it, so that the check at the end can see the build clear it.
    Halvoran::GameMgr::IsLoaded = true;
    form->BuildNewLife();
    EXPECT_EQ(player->Profession(), form->curProfession);
    EXPECT_EQ(static_cast<int>(player->CharacterSex()), form->curSex);
    EXPECT_EQ(player->HeadSymbol(), form->headNum);
    EXPECT_FALSE(player->IsInSamsara());
    EXPECT_FALSE(player->IsDead());
    // The summary number is used up by the build, so the same art cannot be inherited from it
    // again.
    EXPECT_EQ(player->SummaryNum(), 0);
    EXPECT_GT(player->LifeTimeLimit(), 0);
    // The life is filled before the inherited art takes effect, whose lifetime entry may raise the limit.
    EXPECT_GT(player->LifeTime(), 0);
    EXPECT_LE(player->LifeTime(), player->LifeTimeLimit());
    std::vector<int> got;
    for (const auto& t : player->Talents()) got.push_back(t->Id());
    // The sizes must match before the loop, which reads got at each index of rolled.
    ASSERT_EQ(got.size(), rolled.size());
    for (std::size_t i = 0; i < rolled.size(); ++i) {
        if (rolled[i] != BeginWnd::kCopyTalentId) {
            EXPECT_EQ(got[i], rolled[i]);
            continue;
        }
        // The mirror talent lives on as the copy of another talent drawn with it.
        EXPECT_NE(got[i], BeginWnd::kCopyTalentId);
        // The copy must be one of the talents rolled in this draw, not just some other row of the
        // table.
        EXPECT_NE(std::find(rolled.begin(), rolled.end(), got[i]), rolled.end()) << got[i];
    }
    // The inherited art is the only one a new life knows. A summary number of 3.2 is expected to
    // make it orange.
    ASSERT_EQ(player->LearntXinfas().size(), 1u);
    EXPECT_EQ(player->LearntXinfas()[0]->Quality(), ItemQuality::Orange);
    ExpectSummaryArtInEffect(*player->LearntXinfas()[0]);
    const Halvoran::GuidePara* guide = game_test_support::AskedGuide();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->Type(), Halvoran::GuideType::MainFunc);
    EXPECT_TRUE(TimePaused()) << "the guide resumes time when it ends";
    EXPECT_FALSE(Halvoran::GameMgr::IsLoaded);
}

TEST_F(BeginWndTest, AGuideFinishedInAnEarlierLifeResumesTimeWithoutTheGuide) {
    // With the main guide already finished none is asked for, so nothing later would resume time
    // and the build has to do it itself.
    player->FinishGuides().push_back(Halvoran::GuideType::MainFunc);
    BeginWnd* form = Open();
    ASSERT_NE(form, nullptr);
    form->BuildNewLife();
    EXPECT_EQ(game_test_support::AskedGuide(), nullptr);
    EXPECT_FALSE(TimePaused());
}

TEST_F(BeginWndTest, ASpecialRoleShowsItsFixedTalentsAndAsksBeforeARoll) {
    // The message that draws a special role is the debug panel's, so it is heard only with the tools.
    Halvoran::DebugTools::SetEnabled(true);
    BeginWnd* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Active(form->m_DebugRefreshButton));
    // The message forces a special role, so the test need not wait for one to be drawn.
    ui->SendUIMessage("BeginWndDebugRefreshRandomPayingRole", std::any(true));
    Frames(8);
    ASSERT_TRUE(form->isPayingRole);
    // The role is found by portrait number and sex together, both taken from the form after the
    // draw.
    const auto role = ConfigDataMgr::GetPayingRoleDataByNum(
        form->headNum, static_cast<Halvoran::Config::SexType>(form->curSex));
    ASSERT_NE(role, nullptr);
    // The min keeps the end iterator inside the list if a role has fewer than four talents.
    std::vector<int> expected(role->Talents.begin(),
                              role->Talents.begin() + std::min<std::size_t>(4, role->Talents.size()));
    std::vector<int> shown;
    for (BeginTalent* t : form->curTalents) shown.push_back(t->Logic()->Id());
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(shown.size(), 4u) << "a role's four fixed talents";
    EXPECT_FALSE(Active(form->m_TalentADButton));

    // The portrait is noted first because the refresh must change nothing until the player
    // confirms.
    const int head = form->headNum;
    form->RefreshInfo(false);
    Frames(3);
    auto* confirm = ui->Get<Halvoran::ConfirmPanel>();
    ASSERT_NE(confirm, nullptr) << "giving up the role is asked first";
    EXPECT_EQ(form->headNum, head);
    EXPECT_TRUE(form->isPayingRole);
    Tap(confirm->m_ConfirmButton->gameObject());
    Frames(8);
    // The new draw may hit a special role again, so the expected flag is looked up by portrait
    // instead of being taken as false.
    EXPECT_EQ(form->isPayingRole, ConfigDataMgr::JudgeIsPayingRoleCharacter(form->headNum))
        << "the confirmed roll draws a new portrait, a special role only by its number";
}

TEST_F(BeginWndTest, PortraitThirtyTwoIsAlwaysMaleAndPortraitsStayInTheAccountsRangeWithTheSpecialRoles) {
    BeginWnd* form = Open();
    ASSERT_NE(form, nullptr);
    int seen32 = 0;
    int seenRole = 0;
    // The portraits are random, so the rules are checked over many draws. No frames run between
    // the rolls, which lets widgets of earlier rolls pile up if a refresh fails to remove them.
    for (int roll = 0; roll < 400; ++roll) {
        // Special roles come up in the draw and ask before the next roll (a test of its own): roll on.
        form->isPayingRole = false;
        form->RefreshInfo(false);
        if (form->isPayingRole) ++seenRole;
        ASSERT_GE(form->headNum, 0);
        // The upper bound is exclusive: with a role count of 40 the highest portrait would be 39.
        ASSERT_LT(form->headNum, Halvoran::GeneralInfoLogic::Instance()->RoleCount());
        if (form->headNum != 32) continue;
        ++seen32;
        EXPECT_EQ(form->curSex, static_cast<int>(Halvoran::Config::SexType::Male));
    }
    // Without this the test could pass while portrait 32 never came up and its sex was never
    // checked.
    EXPECT_GT(seen32, 0) << "the draw reached portrait 32";
    EXPECT_GT(seenRole, 0) << "the draw reached a special role";
    // The last roll must be an ordinary life, since a special role would show four talents instead
    // of three.
    while (form->isPayingRole) {
        form->isPayingRole = false;
        form->RefreshInfo(false);
    }
    Frames(8);
    EXPECT_EQ(ShownIds(form).size(), 3u) << "only the last roll's talents stay";
}

// Counts its loads.
class CountingItem : public Halvoran::ItemLogic {
public:
    // The base Load is not called, so the item does nothing but count.
    void Load() override { ++loads; }
    int loads = 0;
};

TEST_F(BeginWndTest, ATreeCarriedIntoARebornLifeDropsTheOldListenersAndLoadsItsBuriedItems) {
    auto tree = std::make_shared<Halvoran::TreeLogic>();
    int oldLifeHeard = 0;
    // This listener plays the part of the old life, which must be cut off when the tree moves on.
    tree->OnTabu.AddListener([&](float, float) { ++oldLifeHeard; });
    player->SetTreeLogic(tree);
    auto buried = std::make_shared<CountingItem>();
    // The item is buried with the old player, so its load below also shows that it was carried
    // over to the next life.
    player->TreeItems()[Halvoran::TreeSlotPos::First] = buried;
    auto samsara = std::make_shared<Halvoran::SamsaraLogic>();
    samsara->SetCurSamsaraCount(1);
    player->SetSamsaraLogic(samsara);

    // The next life must exist before the form opens, because the form works on the current
    // player.
    std::shared_ptr<PlayerLogic> next = player->CreateNextLife();
    ASSERT_EQ(PlayerLogic::Current(), next);
    ASSERT_EQ(next->TreeLogic(), tree);
    BeginWnd* form = Open();
    ASSERT_NE(form, nullptr);
    form->BuildNewLife();

    EXPECT_EQ(tree->OnTabu.listenerCount(), 0) << "the old life no longer hears the tree";
    // Exactly one load is expected: none would leave the buried item unprepared, and two would
    // mean the build went over it twice.
    EXPECT_EQ(buried->loads, 1);
    EXPECT_TRUE(tree->Inited());
    // The fixture now holds the life that is current and lets go of the old one.
    player = next;
}

}  // namespace
}  // namespace dialog_tests

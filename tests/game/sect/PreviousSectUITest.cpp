// The candidate-sect row: a new row makes and keeps its sect among the player's candidates, a reloaded one
// shows the saved sect as it was; the requirements are coloured by the player's level and stand point;
// the places count down by the recruiting time (never below one place by a draw, to 0 at the end) and are
// written back into the saved candidate; joining refuses with a tip or joins, tells the sect window and
// the mission board, and asks for the sect guide once.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/MissionEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Random.h"
#include "engine/save/Archive.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/localization/Language.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/game/HtmlColor.h"
#include "game/common/TipPara.h"
#include "game/core/GameMgr.h"
#include "game/core/GameQueryContext.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/items/ItemEnum.h"
#include "game/missions/GuideType.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/PreviousSectUI.h"
#include "game/sect/SectLogic.h"
#include "game/sect/SectUIParam.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/support/AskedGuide.h"
#include "tests/game/support/MessageSpy.h"
#include "tests/game/support/ShippedTables.h"
#include "tests/game/support/ShippedTexts.h"

namespace dialog_tests {
namespace {

using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::Localization::Language;
using Halvoran::ConfigDataMgr;
using Halvoran::GameMgr;
using Halvoran::GuideType;
using Halvoran::PlayerLogic;
using Halvoran::PreviousSectUI;
using Halvoran::SectLogic;
using Halvoran::SectUIParam;
using Halvoran::TipType;
using Halvoran::Config::SectLv;
using Halvoran::Config::StandPoint;

// The colours expected on a requirement text when the player meets it and when not.
constexpr const char* kMet = "#56E477";
constexpr const char* kUnmet = "#E08885";

// Sets up a player whose level and stand point satisfy the default candidate from Sect(), so a row
// can be joined unless a test changes something. Rows are made either new, through Init with no
// sect, or as saved ones through SavedRow.
class PreviousSectUITest : public FormTest {
protected:
    // The tables are loaded once for the whole suite and unloaded after its last test, so tests
    // share them and must not change them.
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { ConfigDataMgr::UnloadAll(); }

    void SetUp() override {
        FormTest::SetUp();
        UseShippedTemplates({"ui/PreviousSectUI.json"});
        // The steps of the count-down draw random numbers. Seeding them from the run's seed ties
        // the draws to that seed, but the tests still check ranges and not exact draws.
        engine::Random::InitState(testing_support::RunSeed());
        account = std::make_shared<Halvoran::GeneralInfoLogic>();
        Halvoran::GeneralInfoLogic::SetInstance(account);
        Halvoran::GameQueryContext::Install();
        // The speed sets how fast the rows count down, and some tests change it, so each test
        // starts again from 1.
        GameMgr::Instance()->SetCurSpeedUp(1);
        player = std::make_shared<PlayerLogic>();
        player->SetHighLv(20);
        player->SetCloudLv(1);
        SetStandPoint(StandPoint::Normal);
        PlayerLogic::SetCurrent(player);
        // The spy keeps messages in the order they arrive, which the joining test relies on.
        messages.Listen({"SectWndChangeInfo", "SectWndRefreshInfo", "SectFairylandRefresh",
                         "MissionWndRefreshMissionByType"},
                        ui.get());
    }

    // Weights that make the player's current stand point the one named.
    void SetStandPoint(StandPoint sp) {
        // With the other weights at 0, a weight of 100 decides the stand point, and all three at 0
        // give Normal. The assertion checks that the player really derives the wanted one, so a
        // change to that rule shows up here first.
        auto& dic = player->StandPointDic();
        dic[StandPoint::Justice] = sp == StandPoint::Justice ? 100 : 0;
        dic[StandPoint::Normal] = 0;
        dic[StandPoint::Evil] = sp == StandPoint::Evil ? 100 : 0;
        ASSERT_EQ(player->GetCurStandPoint(nullptr), sp);
    }

    // A row object from the shipped template on the UI canvas, as the sect window makes it.
    PreviousSectUI* MakeRow() {
        // A helper that returns a value cannot use the ASSERT macros, so it reports with EXPECT
        // and returns null; callers have to check the row before using it.
        auto tpl = engine::ObjectTemplate::LoadFile(engine::Paths::ContentDir() + "/ui/PreviousSectUI.json");
        EXPECT_TRUE(tpl);
        if (!tpl) return nullptr;
        engine::GameObject* go = tpl->Instantiate(engine::GameObject::FindByName("Root"));
        EXPECT_NE(go, nullptr);
        return go ? go->AddComponent<PreviousSectUI>() : nullptr;
    }

    // A candidate of known numbers, not yet among the player's.
    static std::shared_ptr<SectLogic> Sect(float places, float time, SectLv lv = SectLv::Five,
                                           StandPoint sp = StandPoint::Normal, int highLvNeed = 1) {
        auto sect = std::make_shared<SectLogic>();
        sect->SetName("青云门");
        sect->SetDescription("云海之上的古老宗门");
        sect->SetSectLv(lv);
        sect->SetSectStandPoint(sp);
        sect->SetHighLvNeed(highLvNeed);
        sect->SetPlaceCount(places);
        sect->SetRecruitTime(time);
        // Every candidate made here gets the same id, so a test that needs different ids has to
        // set one itself.
        sect->SetSectId(7);
        return sect;
    }

    // A row showing a candidate the player keeps, as after a reload.
    PreviousSectUI* SavedRow(const std::shared_ptr<SectLogic>& sect) {
        // The player's entry and the row hold the same sect object, so what the row writes back
        // can be read through the caller's pointer. Each call adds an entry; tests that make rows
        // in a loop clear the list first.
        player->SectUIParams().push_back(std::make_shared<SectUIParam>());
        player->SectUIParams().back()->SetSectLogic(sect);
        PreviousSectUI* row = MakeRow();
        if (row) row->Init(sect->IsDetached(), false, sect);
        return row;
    }

    static bool Coloured(const engine::Text* text, const char* html) {
        return text->color() == Halvoran::HtmlColor::Get(html);
    }
    int PostedCount(const std::string& key) const { return messages.Count(key); }
    std::vector<std::string> ToastTexts() const {
        std::vector<std::string> texts;
        for (const auto& t : toasts) texts.push_back(t.info);
        return texts;
    }

    std::shared_ptr<Halvoran::GeneralInfoLogic> account;
    std::shared_ptr<PlayerLogic> player;
    game_test_support::MessageSpy<> messages;
};

// ---------------------------------------------------------------- showing

TEST_F(PreviousSectUITest, ANewRowMakesItsSectShowsItAndKeepsItAmongTheCandidates) {
    struct Case {
        bool detached;
        const char* background;
    };
    for (const Case& c : {Case{false, "OptionPanel_0"}, Case{true, "OptionPanel_1"}}) {
        SCOPED_TRACE(c.background);
        // Emptied for each kind, so the size of 1 checked below counts only the entry that this
        // round's Init adds.
        player->SectUIParams().clear();
        engine::LogCapture log;
        PreviousSectUI* row = MakeRow();
        ASSERT_NE(row, nullptr);
        // The second argument marks a new candidate: the row is given no sect, makes its own and
        // adds it to the player's list.
        row->Init(c.detached, true, nullptr);
        Frames(2);
        const std::shared_ptr<SectLogic>& sect = row->Logic();
        ASSERT_TRUE(sect);
        EXPECT_EQ(sect->IsDetached(), c.detached);
        ASSERT_EQ(player->SectUIParams().size(), 1u);
        // Identity is checked, not equal contents: a copy in the list would not follow later
        // changes made through the row.
        EXPECT_EQ(player->SectUIParams()[0]->Logic(), sect) << "the entry holds the row's own sect";
        EXPECT_FLOAT_EQ(row->PlaceCount(), sect->PlaceCount());
        EXPECT_FLOAT_EQ(row->CurTime(), sect->RecruitTime());
        EXPECT_TRUE(row->HasPlace());

        EXPECT_EQ(row->txtName->text(), sect->Name());
        EXPECT_EQ(row->txtLv->text(), Halvoran::ItemEnum::GetSectLv(sect->SectLv()));
        EXPECT_EQ(row->txtDesc->text(), sect->Description());
        EXPECT_EQ(row->txtStandPointNeed->text(),
                  "立场要求：" + Halvoran::ItemEnum::GetStandPointLv(sect->SectStandPoint()));
        EXPECT_EQ(row->txtHighLvNeed->text(),
                  "境界要求：" + ConfigDataMgr::GetPracticeLvNameByLv(sect->HighLvNeed(), 1));
        EXPECT_EQ(row->txtPlaces->text(),
                  "剩余名额：" + std::to_string(static_cast<int>(sect->PlaceCount())));

        // The test's content has no pictures: both are asked for by name and the row works on.
        const std::string icon = "SectLevel_" + std::to_string(static_cast<int>(sect->SectLv()));
        bool askedBkg = false, askedIcon = false;
        for (const auto& line : log.Lines()) {
            askedBkg |= line.text.find(c.background) != std::string::npos;
            askedIcon |= line.text.find(icon) != std::string::npos;
        }
        EXPECT_TRUE(askedBkg);
        EXPECT_TRUE(askedIcon);
    }
}

TEST_F(PreviousSectUITest, AReloadedRowShowsTheSavedSectAndAddsNoEntry) {
    auto sect = Sect(37, 12);
    PreviousSectUI* row = SavedRow(sect);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Logic(), sect);
    // The one entry is the one SavedRow added; Init for a saved sect must not add a second.
    EXPECT_EQ(player->SectUIParams().size(), 1u);
    EXPECT_FLOAT_EQ(row->PlaceCount(), 37);
    EXPECT_FLOAT_EQ(row->CurTime(), 12);
    EXPECT_EQ(row->txtName->text(), "青云门");
    EXPECT_EQ(row->txtPlaces->text(), "剩余名额：37");
}

TEST_F(PreviousSectUITest, ARowWithoutASectSaysSoAndShowsNothing) {
    PreviousSectUI* row = MakeRow();
    ASSERT_NE(row, nullptr);
    engine::LogCapture log;
    // Neither new nor given a sect, so the row has nothing to show. The calls below must then do
    // nothing at all: no tip, no candidate, no joined sect.
    row->Init(false, false, nullptr);
    EXPECT_TRUE(log.Contains("PreviousSectUI: a candidate row without a sect shows nothing"));
    EXPECT_TRUE(player->SectUIParams().empty());
    EXPECT_FALSE(row->HasPlace());
    row->SetSectDesc("无");
    row->JoinIn();
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(player->SectLogic(), nullptr);
}

TEST_F(PreviousSectUITest, TheSectWindowsDescriptionIsKeptAndShown) {
    PreviousSectUI* row = MakeRow();
    ASSERT_NE(row, nullptr);
    row->Init(false, true, nullptr);
    // Setting the description through the row must reach three places: the row's sect, the
    // candidate entry that is saved, and the visible text.
    row->SetSectDesc("山门隐于雾中");
    EXPECT_EQ(row->Logic()->Description(), "山门隐于雾中");
    EXPECT_EQ(player->SectUIParams()[0]->Logic()->Description(), "山门隐于雾中");
    EXPECT_EQ(row->txtDesc->text(), "山门隐于雾中");
}

// ---------------------------------------------------------------- requirements

TEST_F(PreviousSectUITest, AStandPointSuitsWhenEqualOrWhenEitherSideIsNormal) {
    struct Case {
        StandPoint sect, mine;
        bool suits;
    };
    // All nine pairings are listed; only Justice against Evil, in either direction, is refused.
    const Case cases[] = {
        {StandPoint::Justice, StandPoint::Justice, true}, {StandPoint::Justice, StandPoint::Normal, true},
        {StandPoint::Justice, StandPoint::Evil, false},   {StandPoint::Normal, StandPoint::Justice, true},
        {StandPoint::Normal, StandPoint::Normal, true},   {StandPoint::Normal, StandPoint::Evil, true},
        {StandPoint::Evil, StandPoint::Justice, false},   {StandPoint::Evil, StandPoint::Normal, true},
        {StandPoint::Evil, StandPoint::Evil, true},
    };
    // One row serves all pairs. The sect and the player are changed underneath it, so the colours
    // have to come from RefreshConditionInfo and not from Init.
    PreviousSectUI* row = SavedRow(Sect(10, 5));
    ASSERT_NE(row, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.sect)) + " / " +
                     std::to_string(static_cast<int>(c.mine)));
        row->Logic()->SetSectStandPoint(c.sect);
        SetStandPoint(c.mine);
        EXPECT_EQ(row->JudgeStandPointSuit(), c.suits);
        row->RefreshConditionInfo();
        EXPECT_TRUE(Coloured(row->txtStandPointNeed, c.suits ? kMet : kUnmet));
    }
}

TEST_F(PreviousSectUITest, TheLevelRequirementIsMetFromTheNeededLevelUp) {
    struct Case {
        int highLv, need;
        const char* color;
    };
    PreviousSectUI* row = SavedRow(Sect(10, 5));
    ASSERT_NE(row, nullptr);
    // The bound is inclusive: with a need of 5, level 4 is unmet and level 5 is met. The last case
    // checks the lowest need against level 0.
    for (const Case& c : {Case{4, 5, kUnmet}, Case{5, 5, kMet}, Case{9, 5, kMet}, Case{0, 1, kUnmet}}) {
        SCOPED_TRACE(std::to_string(c.highLv) + " vs " + std::to_string(c.need));
        player->SetHighLv(c.highLv);
        row->Logic()->SetHighLvNeed(c.need);
        row->RefreshConditionInfo();
        EXPECT_TRUE(Coloured(row->txtHighLvNeed, c.color));
    }
}

// ---------------------------------------------------------------- count-down

TEST_F(PreviousSectUITest, AStepTakesADrawAroundTheShareOfTheTimeButNeverTheLastPlace) {
    // A step draws r from two below to two above the given share and takes that many places,
    // unless one place or none would be left. The recruiting time always drops by 1, and the step
    // that brings it to 0 empties the sect whatever the draw was.
    struct Case {
        const char* name;
        float places, time, perCount;
        float fewest, most;  // places after the step
    };
    const Case cases[] = {
        // r in [0, 4]: 0..4 places go.
        {"share of two", 10, 5, 2, 6, 10},
        // r in [3, 7] would leave one place or none: nothing goes.
        {"draw too large", 3, 5, 5, 3, 3},
        // r in [-1.5, 2.5]: negative draws take nothing, never more than two go.
        {"share below two", 6, 5, 0.5f, 4, 6},
        // r in [8, 12] against 10 places: 8 takes them to 2, 9 and more would leave one or none.
        {"edge of the rule", 10, 5, 10, 2, 10},
        // The last step closes the recruiting.
        {"time up", 50, 1, 50, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The draw is random, so each case is repeated to reach the edges of its range and is
        // checked against bounds instead of one result.
        for (int draw = 0; draw < 200; ++draw) {
            player->SectUIParams().clear();
            PreviousSectUI* row = SavedRow(Sect(c.places, c.time));
            ASSERT_NE(row, nullptr);
            // Called directly, with no time passing, so the row's own count-down cannot add a step
            // in between.
            row->StepPlace(c.perCount);
            // The time goes down even when the draw is turned away, as with 3 places and a share
            // of 5.
            EXPECT_FLOAT_EQ(row->CurTime(), c.time - 1);
            EXPECT_GE(row->PlaceCount(), c.fewest);
            EXPECT_LE(row->PlaceCount(), c.most);
            // A share such as 0.5 gives draws with fractions, up to 2.5, yet the places must stay
            // whole: from 6 they go to 4 at the lowest.
            EXPECT_EQ(row->PlaceCount(), std::floor(row->PlaceCount())) << "whole places only";
            if (c.time > 1) {
                EXPECT_GT(row->PlaceCount(), 1) << "only the end empties a sect";
            }
            // Removed at once, as no frame runs in this loop and the five cases would otherwise
            // pile up a thousand rows.
            engine::GameObject::DestroyImmediate(row->gameObject());
        }
    }
}

TEST_F(PreviousSectUITest, ThePlacesCountDownInRealStepsAndEndAtZeroWithTheTime) {
    // At half speed a step comes every four real seconds, so the two-second slide of the shown value ends
    // between steps.
    GameMgr::Instance()->SetCurSpeedUp(0.5f);
    auto sect = Sect(40, 3);
    PreviousSectUI* row = SavedRow(sect);
    ASSERT_NE(row, nullptr);
    // Just short of the first step at 4 s, so the time must still be untouched; the 0.2 s that
    // follow cross it.
    Seconds(3.9);
    EXPECT_FLOAT_EQ(row->CurTime(), 3);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(row->CurTime(), 2);
    EXPECT_FLOAT_EQ(sect->RecruitTime(), 2) << "written back into the saved candidate";
    EXPECT_FLOAT_EQ(sect->PlaceCount(), row->PlaceCount());
    EXPECT_GT(row->PlaceCount(), 1);
    // At 6.1 s the slide that began at 4 s is over and the next step at 8 s is still to come, so
    // text and count can be compared.
    Seconds(2);
    EXPECT_EQ(row->txtPlaces->text(), "剩余名额：" + std::to_string(static_cast<int>(row->PlaceCount())))
        << "the shown value has slid to the new count";
    Seconds(2);
    EXPECT_FLOAT_EQ(row->CurTime(), 1);

    // Now at 12.1 s, past the third step, which uses up the recruiting time of 3.
    Seconds(4);
    EXPECT_FLOAT_EQ(row->CurTime(), 0);
    EXPECT_FLOAT_EQ(row->PlaceCount(), 0);
    EXPECT_FALSE(row->HasPlace());
    EXPECT_FLOAT_EQ(sect->PlaceCount(), 0);
    EXPECT_FLOAT_EQ(sect->RecruitTime(), 0);
    // The text slides to 0 over two seconds as well, so the full notice is looked for only after
    // that.
    Seconds(2.1);
    EXPECT_EQ(row->txtPlaces->text(), "名额已满");
    // Steps would have come at 16 s and 20 s; the time staying at 0 and not going negative shows
    // that none did.
    Seconds(8);
    EXPECT_FLOAT_EQ(row->CurTime(), 0) << "the count-down has ended";
}

TEST_F(PreviousSectUITest, TheStepsFollowTheSpeedUp) {
    struct Case {
        float speed;
        double seconds;
        float stepsDone;
    };
    // A step takes 2 s divided by the speed. Speed 2 gives one step in 1.05 s; speed 4 steps every
    // 0.5 s, so 2.2 s hold four, with the fifth due at 2.5 s; speed 0.5 needs 4 s, so 3.9 s hold
    // none.
    for (const Case& c : {Case{2, 1.05, 1}, Case{4, 2.2, 4}, Case{0.5f, 3.9, 0}}) {
        SCOPED_TRACE(c.speed);
        // The speed is set before the row is made, so the row's first step already follows it.
        GameMgr::Instance()->SetCurSpeedUp(c.speed);
        player->SectUIParams().clear();
        PreviousSectUI* row = SavedRow(Sect(100, 10));
        ASSERT_NE(row, nullptr);
        Seconds(c.seconds);
        EXPECT_FLOAT_EQ(row->CurTime(), 10 - c.stepsDone);
        engine::GameObject::DestroyImmediate(row->gameObject());
    }
}

TEST_F(PreviousSectUITest, TheCountDownEndsWithItsRow) {
    auto sect = Sect(40, 10);
    PreviousSectUI* row = SavedRow(sect);
    ASSERT_NE(row, nullptr);
    // At speed 1 this crosses exactly one step, from 10 to 9, which proves that the count-down was
    // running before the row goes.
    Seconds(2.1);
    ASSERT_FLOAT_EQ(sect->RecruitTime(), 9);
    engine::GameObject::Destroy(row->gameObject());
    // Enough time for three more steps. The sect is still held by the test and the player, so a
    // count-down that outlived its row would show in it.
    Seconds(6);
    EXPECT_FLOAT_EQ(sect->RecruitTime(), 9);
}

TEST_F(PreviousSectUITest, TwoCandidatesOfOneIdKeepTheirOwnCountDowns) {
    // Candidates made in the same clock tick share an id; each must still keep its own numbers.
    auto first = Sect(40, 10);
    // Both sects carry id 7. With a time of 1, this one closes on its first step, while the other
    // has plenty of time left.
    auto second = Sect(80, 1);
    PreviousSectUI* a = SavedRow(first);
    PreviousSectUI* b = SavedRow(second);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // If the rows found their entries by id, one sect's numbers would land in the other. The first
    // draws between 2 and 6 places from 40 and so keeps at least 34, well above 30, while the
    // second drops to 0.
    b->StepPlace(80);
    a->StepPlace(4);
    EXPECT_FLOAT_EQ(second->PlaceCount(), 0);
    EXPECT_FLOAT_EQ(second->RecruitTime(), 0);
    EXPECT_FLOAT_EQ(first->RecruitTime(), 9);
    EXPECT_GT(first->PlaceCount(), 30);
}

TEST_F(PreviousSectUITest, AGameSavedMidCountDownReloadsEveryCandidateAsAtItsLastStep) {
    PreviousSectUI* normal = MakeRow();
    PreviousSectUI* detached = MakeRow();
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(detached, nullptr);
    normal->Init(false, true, nullptr);
    detached->Init(true, true, nullptr);
    // Stops shortly after the step time at 4 s, so the game is saved between two steps and the
    // rows' numbers do not move while they are compared.
    Seconds(4.1);
    ASSERT_EQ(player->SectUIParams().size(), 2u);

    std::string error;
    // An empty result means that writing failed, and the error text then goes into the test's
    // message.
    std::vector<std::uint8_t> bytes = engine::save::Write(player, &error);
    ASSERT_FALSE(bytes.empty()) << error;
    std::shared_ptr<PlayerLogic> back = engine::save::Read<PlayerLogic>(bytes, &error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->SectUIParams().size(), 2u);

    const PreviousSectUI* rows[] = {normal, detached};
    // The entries must come back in the order they were added: the normal sect first, the detached
    // one second.
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const std::shared_ptr<SectLogic>& saved = back->SectUIParams()[i]->Logic();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->IsDetached(), i == 1);
        EXPECT_EQ(saved->SectId(), rows[i]->Logic()->SectId());
        EXPECT_EQ(saved->Name(), rows[i]->Logic()->Name());
        EXPECT_FLOAT_EQ(saved->RecruitTime(), rows[i]->CurTime());
        EXPECT_FLOAT_EQ(saved->PlaceCount(), rows[i]->PlaceCount());
    }

    // The sect window rebuilds its list from the reloaded candidates.
    PlayerLogic::SetCurrent(back);
    // The fixture's player is replaced together with the current one, so that helpers and rows
    // used from here on work with the reloaded player.
    player = back;
    PreviousSectUI* again = MakeRow();
    ASSERT_NE(again, nullptr);
    const std::shared_ptr<SectLogic> savedDetached = back->SectUIParams()[1]->Logic();
    // Passed as a saved candidate, not a new one, so the list must still hold two entries
    // afterwards.
    again->Init(savedDetached->IsDetached(), false, savedDetached);
    EXPECT_FLOAT_EQ(again->CurTime(), detached->CurTime());
    EXPECT_FLOAT_EQ(again->PlaceCount(), detached->PlaceCount());
    EXPECT_EQ(back->SectUIParams().size(), 2u);
}

// ---------------------------------------------------------------- joining

TEST_F(PreviousSectUITest, AnUnsuitableSectIsRefusedWithItsTipAndNothingChanges) {
    struct Case {
        const char* name;
        float places;
        int highLv;
        StandPoint sect, mine;
        const char* tip;
    };
    // The checks run in the order places, level, stand point, and only the first failure is told.
    // Each case also fails every later check: half a place hides a level of 1 against 5 and
    // opposed stand points, and level 4 hides the stand points. The third case shows that exactly
    // one place and exactly level 5 are enough.
    const Case cases[] = {
        {"no places", 0.5f, 1, StandPoint::Evil, StandPoint::Justice, "该宗门已无空余名额"},
        {"level too low", 1, 4, StandPoint::Evil, StandPoint::Justice, "你的境界不足，青云门不愿收你入门"},
        {"stand points differ", 1, 5, StandPoint::Evil, StandPoint::Justice,
         "你与青云门道不同不相为谋，无法加入"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toasts.clear();
        messages.clear();
        player->SectUIParams().clear();
        player->SetHighLv(c.highLv);
        SetStandPoint(c.mine);
        PreviousSectUI* row = SavedRow(Sect(c.places, 10, SectLv::Five, c.sect, 5));
        ASSERT_NE(row, nullptr);
        row->JoinIn();
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts[0].info, c.tip);
        EXPECT_EQ(toasts[0].type, TipType::Normal);
        EXPECT_FALSE(toasts[0].needNote);
        EXPECT_EQ(player->SectLogic(), nullptr);
        // A refused candidate stays in the list, so the player can try again later.
        EXPECT_EQ(player->SectUIParams().size(), 1u);
        EXPECT_TRUE(messages.empty());
    }
}

TEST_F(PreviousSectUITest, JoiningTakesTheLastPlaceAndTellsTheSectWindowAndTheBoard) {
    // A second candidate that is not joined; it shows that joining clears the whole list and not
    // just the chosen entry.
    PreviousSectUI* other = SavedRow(Sect(30, 10));
    // Every requirement is met with nothing to spare: one place left, level 5 for a need of 5, and
    // the same stand point on both sides.
    auto sect = Sect(1, 10, SectLv::Four, StandPoint::Evil, 5);
    sect->SetSectId(8);
    PreviousSectUI* row = SavedRow(sect);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(row, nullptr);
    player->SetHighLv(5);
    SetStandPoint(StandPoint::Evil);

    row->JoinIn();

    EXPECT_EQ(player->SectLogic(), sect);
    EXPECT_TRUE(player->SectUIParams().empty()) << "joining empties the candidates";
    // Joining itself (its facilities) tells the board first; the row's own messages follow in order.
    auto own = std::find_if(messages.begin(), messages.end(),
                            [](const auto& m) { return m.first == "SectWndChangeInfo"; });
    ASSERT_NE(own, messages.end());
    // Everything from the row's first message to the end is compared, so an extra message in
    // between or afterwards fails the test.
    std::vector<std::pair<std::string, std::any>> tail(own, messages.end());
    std::vector<std::string> keys;
    for (const auto& m : tail) keys.push_back(m.first);
    EXPECT_EQ(keys, (std::vector<std::string>{"SectWndChangeInfo", "SectWndRefreshInfo",
                                              "SectFairylandRefresh", "MissionWndRefreshMissionByType"}));
    // The key comparison above does not stop the test on failure, so the size is asserted before
    // the entries are indexed.
    ASSERT_EQ(tail.size(), 4u);
    // any_cast throws when the stored type differs, so these lines check the type of each payload
    // as well as its value.
    EXPECT_EQ(std::any_cast<bool>(tail[0].second), true);
    EXPECT_EQ(std::any_cast<Halvoran::SectFairylandType>(tail[2].second), player->CurFairylandType());
    EXPECT_EQ(std::any_cast<Halvoran::Config::MissionType>(tail[3].second),
              Halvoran::Config::MissionType::Sect);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].type, TipType::News);
    EXPECT_EQ(toasts[0].info, "你拜入了青云门");
    const Halvoran::GuidePara* guide = game_test_support::AskedGuide();
    ASSERT_NE(guide, nullptr) << "the sect guide is asked for";
    EXPECT_EQ(guide->Type(), GuideType::InSect) << "as a request, not a bare type";
}

TEST_F(PreviousSectUITest, TheSectGuideIsAskedForOnlyWhileItIsNotFinished) {
    // Marks the guide as finished before joining, which is the only difference from an ordinary
    // join here.
    player->FinishGuides().push_back(GuideType::InSect);
    PreviousSectUI* row = SavedRow(Sect(5, 10));
    ASSERT_NE(row, nullptr);
    row->JoinIn();
    // Confirms that the joining itself succeeded; otherwise the missing guide could simply come
    // from a refusal.
    ASSERT_EQ(player->SectLogic(), row->Logic());
    EXPECT_EQ(game_test_support::AskedGuide(), nullptr);
}

TEST_F(PreviousSectUITest, TheJoinButtonSoundsAndJoins) {
    PreviousSectUI* row = SavedRow(Sect(5, 10));
    ASSERT_NE(row, nullptr);
    Frames(1);
    // Started once the row is up, so only the sound of the tap is counted.
    engine::LogCapture log;
    Tap(row->btnJoinIn->gameObject());
    EXPECT_EQ(Sounds(log), std::vector<int>{19});
    EXPECT_EQ(player->SectLogic(), row->Logic());
}

// ---------------------------------------------------------------- texts

TEST(PreviousSectUITexts, EveryTextTheRowShowsExistsInBothLanguagesAndTakesItsValue) {
    // Needs no window or player, only the shipped texts, so it runs without the fixture. The flag
    // says whether the text has to contain the placeholder {0}.
    struct Key {
        const char* key;
        bool takesValue;
    };
    const Key keys[] = {
        {"[PreviousSectUI.e85c0e5a24c01e6f09fad58dd19f59bb]", true},
        {"[PreviousSectUI.bbbe854edab131edff136986fe8e8502]", true},
        {"[PreviousSectUI.c8ae65a053ccbde7029f743fc7e4a5e3]", false},
        {"[PreviousSectUI.ff85cb5c5ffe7927f94e3a2623bac5c0]", true},
        {"[PreviousSectUI.c9d892f32997019f9c3ea6b720d8a868]", false},
        {"[PreviousSectUI.d6e2b2377d6fc2bb7211dd0e738137ab]", false},
        {"[PreviousSectUI.ff966affbd046bce96a475d7087142bf]", true},
        {"[PreviousSectUI.a73704684c850dc7ddf1fddf9600ac92]", true},
        {"[PreviousSectUI.0c5f797aacde83fd3419808fd796fe76]", false},
        {"[ConfirmRefreshPanel.2d187cc642cff05f1ae2f018c6fa9554]", false},
    };
    for (Language language : {Language::ChineseSimplified, Language::ChineseTraditional}) {
        const auto texts = game_test_support::ShippedScriptTexts(language);
        for (const Key& k : keys) {
            SCOPED_TRACE(k.key);
            auto found = texts.find(k.key);
            // Asserted because the entry is read right below, which is not allowed for the end
            // iterator.
            ASSERT_NE(found, texts.end());
            EXPECT_FALSE(found->second.empty());
            // Checked in both directions: a text that lost its placeholder would hide the value,
            // and one with an unexpected placeholder would show it to the player as written.
            EXPECT_EQ(found->second.find("{0}") != std::string::npos, k.takesValue);
        }
    }
}

}  // namespace
}  // namespace dialog_tests

// The roaming map as a form: where a trip's buildings, paths and decorations go, one batch of four per
// next-batch message and only once every stored building is visited, a rebuild that stores nothing twice,
// the visit's refusals and costs, the town ticket, hand-backs that arrive with no event under way, the
// refill's question before its ad form and the duel climb's equipment banner.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/RoamEventData.h"
#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/io/Md5.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "game/ads/ADPanel.h"
#include "game/ads/SpeedUpPanel.h"
#include "game/common/UiPost.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/platform/ADMgr.h"
#include "game/platform/ADType.h"
#include "game/player/PlayerLogic.h"
#include "game/roam/RoamBuildingLogic.h"
#include "game/roam/RoamPanel.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/mainui/FormTestSupport.h"
#include "tests/game/support/MessageSpy.h"
#include "tests/game/support/ShippedTables.h"

namespace roam_panel_tests {
namespace {

using Halvoran::ConfigDataMgr;
using Halvoran::PlayerLogic;
using Halvoran::RoamBuilding;
using Halvoran::RoamBuildingLogic;
using Halvoran::RoamBuildPara;
using Halvoran::RoamPanel;
using Halvoran::RoamType;
using Halvoran::Config::ConfirmButtonType;

// The fixture gives a test a player with a full stock of roam points and the staged form files.
// The spy listens for two messages alongside the panel's own handling, so a test can count how
// often the roam asked for a batch or showed an event while the map still reacts to them.
class RoamPanelTest : public dialog_tests::FormTest {
protected:
    // The tables are loaded once for the whole suite because the tests read real rows from them,
    // such as event 7. They are unloaded at the end so that the next suite does not start with
    // them.
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { ConfigDataMgr::UnloadAll(); }

    void StageMore(form_test_support::ContentStage& stage) override {
        stage.Copy("ui/RoamPanel.json");
        stage.Copy("ui/SpeedUpPanel.json");
        stage.Copy("ui/ADPanel.json");
        stage.Copy("ui/RoamBuilding.json");
        // The building template is listed under the key the code asks for,
        // RoamBuilding::kTemplate. Without this entry a build would have no template to
        // instantiate, and the buildings would not appear.
        stage.Entry(RoamBuilding::kTemplate, "ui/RoamBuilding.json", "Template", {"Prefab"});
        // The pictures of a few rows, listed as the tables point at them.
        for (const char* name :
             {"RoamBuilding_1", "ApoRoamBuilding_0", "ApoRoamBuilding_1", "ApoBuilding_Last"}) {
            const std::string file = std::string("sprites/roam/") + name + ".png";
            stage.Copy(file);
            // The hash is taken from the picture's name and not from its bytes, so replacing a
            // picture file leaves its entry unchanged.
            stage.Entry(name, file, "Sprite", {"Sprite"}, engine::Md5::Hex(std::string_view(name)));
        }
    }
    // The base set-up must run first because the spy listens through ui. The player becomes the
    // current one before a test opens a form, so the panel and the test work on the same state.
    void SetUp() override {
        FormTest::SetUp();
        RoamPanel::RegisterType();
        Halvoran::SpeedUpPanel::RegisterType();
        Halvoran::ADPanel::RegisterType();
        player = std::make_shared<PlayerLogic>();
        player->SetLifeTimeLimit(1000);
        player->SetLifeTime(500);
        player->SetRoamPoints(PlayerLogic::kMaxRoamPoints);
        PlayerLogic::SetCurrent(player);
        posts.Listen({"RoamBuildingCreateNextBatchBuildings", "RoamPanelShowRoamChoosePanel"}, ui.get());
    }
    // The speed-up and ad forms are closed while ui still exists, then two frames let the closing
    // finish before the base class takes the rest down. IsInRoam is static and would carry over
    // into the next test if it were not reset here.
    void TearDown() override {
        if (ui) {
            ui->Close<Halvoran::SpeedUpPanel>();
            ui->Close<Halvoran::ADPanel>();
        }
        Frames(2);
        RoamPanel::IsInRoam = false;
        FormTest::TearDown();
    }

    // With reset left at true the map starts a new trip. The result may be null when the form
    // fails to open, so callers assert on it before using it.
    RoamPanel* OpenTrip(bool reset = true) {
        RoamPanel* map = OpenForm<RoamPanel>(std::any(RoamBuildPara().SetNeedReset(reset)));
        Settle(map);
        return map;
    }
    // The buildings come one template at a time.
    static void Settle(RoamPanel* map) {
        // The wait is capped at 60 frames, so a build that gets stuck shows up as a wrong count in
        // the test instead of hanging the run. A null map ends the loop at once.
        for (int k = 0; k < 60 && map && map->IsBuilding(); ++k) Frames(1);
    }
    // Counts since the last posts.clear(), or since the start of the test if there was none. The
    // comparison binds tighter than +=, so a matching key adds 1 and another adds 0.
    int Posted(const std::string& key) const {
        int n = 0;
        for (const auto& [k, p] : posts) n += k == key;
        return n;
    }
    static engine::Vector2 At(const RoamBuilding* b) {
        return engine::RectTransform::Of(b->EngineObject())->anchoredPosition();
    }
    // The flags are set on the player's stored buildings. The widgets on the map hold the same
    // logic objects, so the map sees the visits without being told.
    void VisitAll() {
        for (const auto& b : player->RoamBuildings()) b->SetHasRoamed(true);
    }

    std::shared_ptr<PlayerLogic> player;
    game_test_support::MessageSpy<> posts;
};

TEST_F(RoamPanelTest, AFirstTripPlacesThreeThenOneBatchOfFourPerMessageOnceAllAreVisited) {
    RoamPanel* map = OpenTrip();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->Buildings().size(), 3u);
    EXPECT_EQ(player->RoamBuildings().size(), 3u);
    EXPECT_TRUE(RoamPanel::IsInRoam);
    EXPECT_TRUE(TimePaused());
    // The sides alternate and the height drops by 591 per building from -282: the first is at -282
    // - 591 = -873, the second at -282 - 1182 = -1464, the third at -282 - 1773 = -2055.
    const engine::Vector2 places[] = {{252, -873}, {-252, -1464}, {252, -2055}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(At(map->Buildings()[i]).x, places[i].x);
        EXPECT_FLOAT_EQ(At(map->Buildings()[i]).y, places[i].y);
        // This compares pointers: the widget must hold the very object the player stores, or a
        // visit made on the map would not reach the save.
        EXPECT_EQ(map->Buildings()[i]->Logic(), player->RoamBuildings()[i]);
    }
    EXPECT_EQ(map->PathCount(), 3u);
    EXPECT_EQ(map->BkgCount(), 0u);
    EXPECT_EQ(map->YuanSuCount(), 3u);

    // One building left unvisited: the message adds nothing.
    player->RoamBuildings()[0]->SetHasRoamed(true);
    // Two of three are now visited, the nearest case to a finished batch that must still be
    // refused.
    player->RoamBuildings()[1]->SetHasRoamed(true);
    Halvoran::Post("RoamBuildingCreateNextBatchBuildings");
    Settle(map);
    EXPECT_EQ(map->Buildings().size(), 3u);

    VisitAll();
    Halvoran::Post("RoamBuildingCreateNextBatchBuildings");
    Settle(map);
    ASSERT_EQ(map->Buildings().size(), 7u);
    EXPECT_EQ(player->RoamBuildings().size(), 7u);
    // The fourth building brings the one tile of the batch; a decoration per building now on the map.
    EXPECT_EQ(map->BkgCount(), 1u);
    // Decorations add up over the batches: 3 from the opening batch plus 7 for the buildings
    // standing after this one make 10. Paths stay at one per building.
    EXPECT_EQ(map->YuanSuCount(), 10u);
    EXPECT_EQ(map->PathCount(), 7u);
    EXPECT_FLOAT_EQ(At(map->Buildings()[4]).x, 252);
    // The fifth building follows the same spacing with 76 added: -282 - 2955 + 76 = -3161. Index 4
    // is therefore multiplied by 5, not 4.
    EXPECT_FLOAT_EQ(At(map->Buildings()[4]).y, -282 - 591 * 5 + 76);

    // The new four are unvisited: a second message adds nothing.
    Halvoran::Post("RoamBuildingCreateNextBatchBuildings");
    Settle(map);
    EXPECT_EQ(map->Buildings().size(), 7u);
}

TEST_F(RoamPanelTest, ReopeningAfterTheMapClosedShowsTheSameTripAndStoresNothingTwice) {
    RoamPanel* map = OpenTrip();
    ASSERT_NE(map, nullptr);
    // This copies the list but not the buildings, so the copy keeps pointing at the same objects
    // after the map closes. The later comparison then fails both if a building is added and if one
    // is replaced by an equal-looking one.
    const auto trip = player->RoamBuildings();
    trip[1]->SetHasRoamed(true);
    ui->Close<RoamPanel>();
    Frames(2);
    // Closing the form must release the pause it took on opening, otherwise game time would stand
    // still after the trip.
    EXPECT_FALSE(TimePaused());
    // A mini-game's hand-back opens the map without a reset.
    map = OpenForm<RoamPanel>(std::any(RoamBuildPara()));
    Settle(map);
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(player->RoamBuildings(), trip);
    ASSERT_EQ(map->Buildings().size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(map->Buildings()[i]->Logic(), trip[i]) << i;
    EXPECT_EQ(map->PathCount(), 3u);
}

TEST_F(RoamPanelTest, ABatchAskedForWhileTheMapIsRebuiltComesAfterTheStoredBuildings) {
    RoamPanel* map = OpenTrip();
    ASSERT_NE(map, nullptr);
    VisitAll();
    ui->Close<RoamPanel>();
    Frames(2);
    // A monster fight's end: the map opens again and the event's end asks for the next batch at once.
    ui->Open<RoamPanel>(Corvane::Framework::Runtime::HotFix::UI::OpenMode::Cover, std::any(RoamBuildPara()));
    // No frame runs between opening the map and this message, so it arrives while the three stored
    // buildings are still being rebuilt. The request has to be remembered: dropping it would leave
    // 3 buildings, and serving it at once would put new ones ahead of the stored ones.
    Halvoran::Post("RoamBuildingCreateNextBatchBuildings");
    Frames(2);
    map = ui->Get<RoamPanel>();
    Settle(map);
    ASSERT_NE(map, nullptr);
    const auto& trip = player->RoamBuildings();
    ASSERT_EQ(trip.size(), 7u);
    ASSERT_EQ(map->Buildings().size(), 7u);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(map->Buildings()[i]->Logic(), trip[i]) << i;
    // The first three keep their visited flag through the rebuild and the four from the new batch
    // start unvisited, which shows that exactly one batch was added, at the end.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(trip[i]->HasRoamed(), i < 3) << i;
}

TEST_F(RoamPanelTest, AMapClosedWhileItsBuildingsComeKeepsNothingOfTheUnfinishedBuild) {
    RoamPanel* map = OpenForm<RoamPanel>(std::any(RoamBuildPara().SetNeedReset(true)));
    ASSERT_NE(map, nullptr);
    // Settle is left out on purpose here, and the two assertions make sure that the close really
    // falls in the middle of a build. With all three placed already the test would prove nothing.
    ASSERT_TRUE(map->IsBuilding());
    const std::size_t placed = map->Buildings().size();
    ASSERT_LT(placed, 3u);
    ui->Close<RoamPanel>();
    // Twenty frames give templates that were still on their way time to arrive. A late one must
    // neither place a building nor store one with the player.
    Frames(20);
    // What was placed before the close is stored; nothing comes after it.
    EXPECT_EQ(player->RoamBuildings().size(), placed);
}

TEST_F(RoamPanelTest, AVisitIsRefusedWhenVisitedOrOutOfPointsAndOtherwiseSpendsAndGreys) {
    RoamPanel* map = OpenTrip();
    ASSERT_NE(map, nullptr);
    RoamBuilding* first = map->Buildings()[0];
    const auto logic = first->Logic();
    const int cost = logic->Consume();

    first->OnIconClick();
    Frames(1);
    EXPECT_TRUE(logic->HasRoamed());
    // The cost is taken from four points and the result held between 0 and 4. A cost of 1 leaves
    // 3, a cost of 5 would leave 0, and a negative cost, which refills, stays at 4.
    EXPECT_EQ(player->RoamPoints(), std::max(0, std::min(4, 4 - cost)));
    EXPECT_EQ(Posted("RoamPanelShowRoamChoosePanel"), 1);

    // Visited: its own tip, no cost, no event.
    const int points = player->RoamPoints();
    toasts.clear();
    first->OnIconClick();
    Frames(1);
    EXPECT_EQ(player->RoamPoints(), points);
    EXPECT_EQ(Posted("RoamPanelShowRoamChoosePanel"), 1);
    ASSERT_EQ(toasts.size(), 1u);
    const std::string visitedTip = toasts.back().info;

    // Out of points: the no-points tip, even on the visited building.
    player->SetRoamPoints(0);
    toasts.clear();
    first->OnIconClick();
    map->Buildings()[1]->OnIconClick();
    Frames(1);
    // The first tip comes from a visited building and the second from an unvisited one. Both being
    // the same text shows that the points are checked before the visited flag.
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_NE(toasts[0].info, visitedTip);
    EXPECT_EQ(toasts[0].info, toasts[1].info);
    EXPECT_FALSE(map->Buildings()[1]->Logic()->HasRoamed());
    EXPECT_EQ(Posted("RoamPanelShowRoamChoosePanel"), 1);
}

TEST_F(RoamPanelTest, TheTownTicketTakesFifteenHundredOrEndsTheEventWithNothingTaken) {
    RoamPanel* map = OpenTrip();
    ASSERT_NE(map, nullptr);
    auto ticket = ConfigDataMgr::GetRoamEventById(7, false);
    ASSERT_NE(ticket, nullptr);
    struct Case {
        double money, after;
    } cases[] = {{1499, 1499}, {1500, 0}, {2000, 500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.money);
        // Adding the difference sets the balance to exactly the amount of the case, whatever the
        // previous case left behind. After the case that ends at 0, for instance, 2000 is added.
        player->AddMoney(c.money - player->Money());
        // Clearing the spy makes the count below belong to this case alone; without it the second
        // case would already see two messages.
        posts.clear();
        map->ShowRoamChoosePanel(ticket);
        auto& group = *map->m_RoamChoosePanelUIGroup;
        group.ChooseOption(ConfirmButtonType::LeftBtn);
        Frames(2);
        // One coin short, at 1499, nothing is taken; the exact price leaves 0 and 2000 leaves 500.
        // There is no partial payment.
        EXPECT_DOUBLE_EQ(player->Money(), c.after);
        // Paid or not, the event is over and the roam goes on: points remain, so the next batch is asked.
        EXPECT_EQ(Posted("RoamBuildingCreateNextBatchBuildings"), 1);
        EXPECT_FALSE(group.EngineObject()->activeSelf());
    }
}

TEST_F(RoamPanelTest, AHandBackWithNoEventUnderWayChangesNothing) {
    RoamPanel* map = OpenTrip();
    ASSERT_NE(map, nullptr);
    auto& group = *map->m_RoamChoosePanelUIGroup;
    // A graph that hands back after the trip's event has ended, or before any.
    Halvoran::Post("RoamChoosePanelUIGroupTakeNextOptionEffect");
    Frames(2);
    // With no event open the hand-back must stop in the group. If it went on to ask for a batch, a
    // stray graph could move the trip forward.
    EXPECT_EQ(Posted("RoamBuildingCreateNextBatchBuildings"), 0);

    // An effect's continuation kept past the end of its event is dropped too.
    auto ticket = ConfigDataMgr::GetRoamEventById(7, false);
    map->ShowRoamChoosePanel(ticket);
    // The continuation is taken while the event is open and called after the event has ended. It
    // belongs to that one event, so the late call must not count as a second ending and ask for
    // another batch.
    const auto stale = group.NextOfThisEvent();
    player->AddMoney(1500 - player->Money());
    group.ChooseOption(ConfirmButtonType::LeftBtn);
    Frames(2);
    ASSERT_EQ(Posted("RoamBuildingCreateNextBatchBuildings"), 1);
    stale();
    Frames(2);
    EXPECT_EQ(Posted("RoamBuildingCreateNextBatchBuildings"), 1);
}

TEST_F(RoamPanelTest, ATalkShowsATypedLineWholeOnATapTypesTheNextAndFinishesOnce) {
    RoamPanel* map = OpenTrip();
    ASSERT_NE(map, nullptr);
    int finished = 0;
    Halvoran::RoamDialogPara para;
    para.SetDialogWords({{true, "道友从何处来？"}, {false, "四方云游。"}});
    // The callback holds a reference to the local counter, so the talk has to be over before this
    // test returns; the taps below see to that.
    para.SetFinish([&finished] { ++finished; });
    map->ShowRoamDialog(para);
    auto& talk = *map->m_RoamDialogUIGroup;
    ASSERT_TRUE(talk.IsShowInfoAni());
    // A tap while the first line types shows it whole.
    talk.ShowRoamDialog();
    EXPECT_FALSE(talk.IsShowInfoAni());
    EXPECT_EQ(talk.m_InfoText->text(), "道友从何处来？");
    // The index has already moved on to the line that comes next, so a tap that completes a line
    // and a tap that starts one can be told apart by whether typing is under way.
    EXPECT_EQ(talk.CurIndex(), 1);
    // The next tap types the second line, which ends by itself.
    talk.ShowRoamDialog();
    EXPECT_TRUE(talk.IsShowInfoAni());
    // The second line has five characters, and 1.2 seconds is enough for it to type out without a
    // tap. Reaching its end does not finish the talk; that takes one more tap.
    Seconds(1.2);
    EXPECT_FALSE(talk.IsShowInfoAni());
    EXPECT_EQ(talk.m_InfoText->text(), "四方云游。");
    EXPECT_EQ(finished, 0);
    talk.ShowRoamDialog();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(talk.EngineObject()->activeSelf());
    // A tap that reaches the closed talk finishes nothing twice.
    talk.ShowRoamDialog();
    EXPECT_EQ(finished, 1);
}

TEST_F(RoamPanelTest, ABuildingShowsItsRowsLookOnceThePictureIsInAndALastDuelBuildingItsOwn) {
    auto row0 = std::make_shared<RoamBuildingLogic>();
    row0->SetId(0);
    auto row1 = std::make_shared<RoamBuildingLogic>();
    row1->SetId(1);
    // This one shares row id 1 with the last duel building but is shown as a normal building, so
    // the cases prove that the picture depends on the roam type and the last flag as well as on
    // the id.
    auto normal = std::make_shared<RoamBuildingLogic>();
    normal->SetId(1);
    struct Case {
        const char* what;
        std::shared_ptr<RoamBuildingLogic> logic;
        RoamType type;
        bool last;
        bool rings;
        engine::Vector2 size;
        const char* picture;
    } cases[] = {
        {"a normal row", normal, RoamType::Normal, false, false, {504, 564}, "RoamBuilding_1"},
        {"a duel step", row0, RoamType::Apotheosis, false, true, {400, 400}, "ApoRoamBuilding_0"},
        // Its own picture at its own size and no rings, though the row's look came in after it was made.
        {"the last duel building", row1, RoamType::Apotheosis, true, false, {400, 400}, "ApoBuilding_Last"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto made = engine::Content::InstantiateAsync(RoamBuilding::kTemplate);
        // The template loads over several frames, so the test waits up to ten of them and then
        // asserts, instead of reading a result that is not there yet.
        for (int k = 0; k < 10 && !made.IsDone(); ++k) Frames(1);
        ASSERT_TRUE(made.IsDone());
        engine::GameObject* go = made.Result();
        ASSERT_NE(go, nullptr);
        auto widget = std::make_shared<RoamBuilding>();
        widget->BindEngineObject(go);
        widget->OnInit(
            std::any(Halvoran::RoamBuildingPara().SetLogic(c.logic).SetType(c.type).SetIsLast(c.last)));
        // The picture is loaded after OnInit returns. Checking sooner could find the image without
        // its sprite.
        Frames(5);
        EXPECT_EQ(widget->m_LockRing0->activeSelf(), c.rings);
        EXPECT_EQ(widget->m_LockRing1->activeSelf(), c.rings);
        const auto& sprite = widget->m_IconImage->sprite();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->name(), c.picture);
        // The last duel building takes its size from its own picture, so the size listed in its
        // case is not compared.
        if (!c.last) {
            EXPECT_FLOAT_EQ(widget->m_IconRect->sizeDelta().x, c.size.x);
            EXPECT_FLOAT_EQ(widget->m_IconRect->sizeDelta().y, c.size.y);
        }
        engine::Content::ReleaseInstance(go);
    }
}

TEST_F(RoamPanelTest, TheClimbUsesTheTreasureRowOnItsSixthStepAndHealsATenthOfTheLimitRoundedUp) {
    player->ResetApoAttr();
    RoamPanel* map =
        OpenForm<RoamPanel>(std::any(RoamBuildPara().SetRoamType(RoamType::Apotheosis).SetNeedReset(true)));
    ASSERT_NE(map, nullptr);
    Frames(5);
    EXPECT_FALSE(RoamPanel::IsInRoam);
    ASSERT_EQ(map->ApoBuildings().size(), 1u);
    // Opening the climb places the first step, and six more calls bring it to seven, one step past
    // the treasure row, to show that the step after it goes back to row 0.
    for (int step = 2; step <= 7; ++step) {
        map->OnCreateApotheosisBuilding();
        Frames(3);
    }
    ASSERT_EQ(map->ApoBuildings().size(), 7u);
    std::vector<int> rows;
    for (const RoamBuilding* b : map->ApoBuildings()) rows.push_back(b->Logic()->Id());
    EXPECT_EQ(rows, (std::vector<int>{0, 0, 0, 0, 0, 1, 0}));
    // The steps switch between -350 and 350 and climb by 395 each time, 1182 + 395 = 1577, while a
    // trip's buildings run downwards.
    EXPECT_FLOAT_EQ(At(map->ApoBuildings()[0]).x, -350);
    EXPECT_FLOAT_EQ(At(map->ApoBuildings()[0]).y, 1182);
    EXPECT_FLOAT_EQ(At(map->ApoBuildings()[1]).x, 350);
    EXPECT_FLOAT_EQ(At(map->ApoBuildings()[1]).y, 1577);

    // At step 7 the hp comes back by a tenth of the limit, rounded up, and never past it.
    const float limit = player->GetApoRealAttr(Halvoran::Config::ApoAttrType::HpLimit);
    player->SetApoHp(0);
    map->RecoverApoHp();
    // Starting from 0 makes the healed amount readable as the hp itself. A limit of 95 gives 9.5,
    // which rounds up to 10.
    EXPECT_FLOAT_EQ(player->ApoHp(), std::ceil(limit * 0.1f));
    player->SetApoHp(limit);
    map->RecoverApoHp();
    EXPECT_FLOAT_EQ(player->ApoHp(), limit);
}

// Gives null unless the banner exists and is open, because the form can still be found after it
// has closed. It goes through the global UI as it stands outside the fixture.
Halvoran::SpeedUpPanel* Banner() {
    auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI;
    auto* banner = ui ? ui->Get<Halvoran::SpeedUpPanel>() : nullptr;
    return banner && banner->IsOpen() ? banner : nullptr;
}

TEST_F(RoamPanelTest, OutOfPointsTheMapAsksFirstThenTheRefillGoesThroughTheAdForm) {
    RoamPanel* map = OpenTrip();
    ASSERT_NE(map, nullptr);
    auto& group = *map->m_RoamChoosePanelUIGroup;
    player->SetRoamPoints(0);
    // Having no points sends the roam to the question instead of the next batch. Confirming it
    // opens the ad form, and the points stay at 0 at that stage: opening the form must not already
    // pay the reward.
    group.ContinueRoam();
    Frames(2);
    EXPECT_FALSE(ui->Get<Halvoran::ADPanel>()) << "the question comes before the ad form";
    auto* dialog = ui->Get<Halvoran::ConfirmPanel>();
    ASSERT_TRUE(dialog);
    dialog->m_ConfirmButton->Press();
    Frames(2);
    ASSERT_TRUE(ui->Get<Halvoran::ADPanel>());
    // The ad form is shared between rewards, so the type has to be set for the right one to be
    // paid.
    EXPECT_EQ(Halvoran::ADPanel::curAdType, Halvoran::ADType::RoamPoints);
    EXPECT_EQ(player->RoamPoints(), 0);
    EXPECT_EQ(Posted("RoamBuildingCreateNextBatchBuildings"), 0);
    EXPECT_TRUE(TimePaused());
}

TEST_F(RoamPanelTest, TheClimbOffersItsEquipmentBannerAtMostTwiceAndNeverOverAnotherBanner) {
    player->ResetApoAttr();
    ASSERT_EQ(player->AdGetPropCount(), 2);
    RoamPanel* map =
        OpenForm<RoamPanel>(std::any(RoamBuildPara().SetRoamType(RoamType::Apotheosis).SetNeedReset(true)));
    ASSERT_NE(map, nullptr);
    Frames(5);
    auto& group = *map->m_RoamChoosePanelUIGroup;
    // No event is shown in this test, so the group has to be told by hand that it is working for
    // the climb.
    group.SetCurRoamType(RoamType::Apotheosis);
    int opened = 0;
    // A step may pass without an offer, so the loop allows many more steps than the two offers
    // need. It also keeps going after the second one to catch a third.
    for (int step = 0; step < 120; ++step) {
        group.ContinueRoam();
        Frames(1);
        Halvoran::SpeedUpPanel* banner = Banner();
        if (!banner) continue;
        ++opened;
        EXPECT_EQ(Halvoran::SpeedUpPanel::curAdType, Halvoran::ADType::ApoEquip);
        // The offer is used up when the banner opens, not when it is accepted: 1 remains after the
        // first and 0 after the second, although both are cancelled below.
        EXPECT_EQ(player->AdGetPropCount(), 2 - opened);
        // While it shows, the steps after offer nothing more.
        for (int more = 0; more < 20; ++more) group.ContinueRoam();
        Frames(1);
        EXPECT_EQ(player->AdGetPropCount(), 2 - opened);
        banner->CancelClick();
        Frames(2);
        EXPECT_FALSE(Banner());
        EXPECT_TRUE(TimePaused()) << "the map keeps game time paused";
    }
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(player->AdGetPropCount(), 0);
}

}  // namespace
}  // namespace roam_panel_tests

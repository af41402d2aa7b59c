// The archery form opened from its shipped template: the rush job's birds, the reward pool their hits
// fill and the end that grants it; the bow's string following the arrow and the bow's hooks; the lose
// bubble's pointer; the won sky's sun-birds made from their template and falling out of sight.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIComponent.h"
#include "game/archery/ArcheryPanel.h"
#include "game/archery/ArcheryRules.h"
#include "game/archery/Bow.h"
#include "game/common/UiPost.h"
#include "game/mainui/ArrowTipAni.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardBoxTip.h"
#include "game/rewards/RewardLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/mainui/FormTestSupport.h"
#include "tests/game/support/ShippedTables.h"

namespace {

using Halvoran::ArcheryPanel;
using Halvoran::ConfigDataMgr;
using Halvoran::PlayerLogic;
using Halvoran::Post;
using Halvoran::Config::ItemQuality;
using Halvoran::Config::RewardType;
namespace Rules = Halvoran::ArcheryRules;

// Runs the form against the shipped config tables, which are loaded once for the suite and
// unloaded after it. The player is new for each test, so money and bag contents do not carry over.
class ArcheryFormTest : public dialog_tests::FormTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { ConfigDataMgr::UnloadAll(); }

    void StageMore(form_test_support::ContentStage& stage) override {
        for (const char* file :
             {"ui/ArcheryPanel.json", "ui/FallSunBird.json", "ui/RewardBoxTip.json", "ui/RewardTip.json"})
            stage.Copy(file);
    }
    void SetUp() override {
        FormTest::SetUp();
        ArcheryPanel::RegisterType();
        Halvoran::RewardBoxTip::RegisterType();
        player = std::make_shared<PlayerLogic>();
        player->SetBagSlotCount(40);
        // The form pays its rewards to the current player, and the tests read the money back
        // through this same shared object. It therefore has to be current before a form grants
        // anything.
        PlayerLogic::SetCurrent(player);
    }

    // The mode travels as a std::any holding a bool; std::any is read back by its exact type, so
    // passing an int here would not do. The two frames let the form set up its targets, and the
    // birds already drift a little in that time.
    ArcheryPanel* Open(bool rushJob) {
        ArcheryPanel* form = OpenForm<ArcheryPanel>(std::any(rushJob));
        Frames(2);
        return form;
    }
    // Also asked after the form has closed, so the form pointer must still be valid then; closed
    // means that its engine object is gone or inactive.
    static bool FormOpen(ArcheryPanel* form) {
        return form && form->EngineObject() && form->EngineObject()->activeInHierarchy();
    }
    // The ids of the birds of that grade.
    static std::vector<int> BirdsOf(ArcheryPanel* form, ItemQuality grade) {
        // Ids are gathered in rising order, so at(0) is the lowest id of the grade. For a grade
        // without birds the list is empty and at(0) throws, which fails the test instead of
        // reading past the end.
        std::vector<int> ids;
        for (int id = 0; id < form->SunCount(); ++id)
            if (form->GradeOf(id) == grade) ids.push_back(id);
        return ids;
    }

    std::shared_ptr<PlayerLogic> player;
};

TEST_F(ArcheryFormTest, TheRushJobFliesEightBirdsOfTheRowsGradesOnTheirSlots) {
    ArcheryPanel* form = Open(true);
    ASSERT_TRUE(FormOpen(form));
    EXPECT_TRUE(ArcheryPanel::IsRushJob);
    EXPECT_TRUE(ArcheryPanel::IsInArchery);
    EXPECT_TRUE(TimePaused());
    EXPECT_EQ(form->SunCount(), 8);
    EXPECT_EQ(form->ArrowCount(), 8);
    EXPECT_TRUE(form->Clouds().empty());

    // The shipped row: three white birds, two blue, then one each of purple, orange and red, in that order.
    const std::vector<ItemQuality> grades = {ItemQuality::White,  ItemQuality::White, ItemQuality::White,
                                             ItemQuality::Blue,   ItemQuality::Blue,  ItemQuality::Purple,
                                             ItemQuality::Orange, ItemQuality::Red};
    // Slots are compared as a set because the birds may be spread over them in any order; only the
    // grades are tied to the ids.
    std::vector<std::pair<float, float>> slots, placed;
    for (int slot = 0; slot < 8; ++slot)
        slots.emplace_back(Rules::SunBirdSlot(slot).x, Rules::SunBirdSlot(slot).y);
    ASSERT_EQ(form->Targets().size(), 8u);
    for (int id = 0; id < 8; ++id) {
        engine::GameObject* bird = form->Targets()[static_cast<std::size_t>(id)];
        EXPECT_EQ(bird->name(), "SunBird");
        EXPECT_EQ(form->GradeOf(id), grades[static_cast<std::size_t>(id)]) << id;
        auto* trigger = bird->GetComponent<engine::BoxCollider2D>();
        ASSERT_NE(trigger, nullptr) << "a bird with a sun-bird pet of its grade can be hit";
        EXPECT_TRUE(trigger->isTrigger());
        placed.emplace_back(bird->transform()->localPosition().x, bird->transform()->localPosition().y);
    }
    // Each bird takes one of the eight slots (the drift of two frames aside).
    for (const auto& [x, y] : placed) {
        // A tolerance of 10 on each axis absorbs the drift since the form opened.
        auto near = std::find_if(slots.begin(), slots.end(), [&](const std::pair<float, float>& slot) {
            return std::fabs(slot.first - x) < 10 && std::fabs(slot.second - y) < 10;
        });
        // This has to stop the test at once, since erasing the end iterator is undefined.
        ASSERT_NE(near, slots.end()) << x << ", " << y << " is no free slot";
        // A matched slot is taken out, so two birds on one slot leave the second without a match.
        // Eight birds matched to eight slots thus means that every slot is used once.
        slots.erase(near);
    }
}

TEST_F(ArcheryFormTest, EachBirdHitPoolsItsGradesRewardsAndTheEndGrantsThePool) {
    ArcheryPanel* form = Open(true);
    ASSERT_TRUE(FormOpen(form));
    // With the shipped row the red bird is id 7 and the first white bird id 0; looking them up by
    // grade keeps the test independent of that order.
    const int red = BirdsOf(form, ItemQuality::Red).at(0);
    const int white = BirdsOf(form, ItemQuality::White).at(0);

    // The red bird pays money and a high box, both sure.
    Post("ArcheryPanelAddAimCount", std::any(red));
    ASSERT_EQ(form->Rewards().size(), 2u);
    EXPECT_EQ(form->Rewards()[0]->RewardType(), RewardType::Money);
    EXPECT_EQ(form->Rewards()[1]->RewardType(), RewardType::Box);
    const double money = form->Rewards()[0]->Value();
    EXPECT_EQ(toasts.Count(), 1) << "each bird hit names its grade";

    // A white bird's money stacks on the pooled money.
    Post("ArcheryPanelAddAimCount", std::any(white));
    ASSERT_EQ(form->Rewards().size(), 2u);
    // Stacking adds one to the held amount, whatever amount the second reward carries itself.
    EXPECT_DOUBLE_EQ(form->Rewards()[0]->Value(), money + 1);
    EXPECT_EQ(ArcheryPanel::AimCount, 2);

    // An arrow leaving the field with arrows left and fewer than eight hits does not end the game.
    Post("ArcheryPanelJudgeIsOver");
    EXPECT_FALSE(form->IsEnding());

    // The six remaining birds bring the hits from 2 to 8, which is enough to end the game although
    // no arrow was shot.
    for (int id = 0; id < 8; ++id)
        if (id != red && id != white) Post("ArcheryPanelAddAimCount", std::any(id));
    EXPECT_EQ(ArcheryPanel::AimCount, 8);
    // The pool's size, its money and the player's balance are read before the end starts, as the
    // expected payout must be fixed before the form grants and closes.
    const std::size_t pooled = form->Rewards().size();
    const double pooledMoney = form->Rewards()[0]->Value();
    const double before = player->Money();
    Post("ArcheryPanelJudgeIsOver");
    EXPECT_TRUE(form->IsEnding());
    // A second arrow leaving the field during the end must not start another one. If it did, the
    // pool could be paid twice and the exact money check below would fail.
    Post("ArcheryPanelJudgeIsOver");

    // Behind the clouds the pool is granted and the form closes; no win or loss is told.
    Seconds(4);
    EXPECT_FALSE(FormOpen(form));
    EXPECT_FALSE(ArcheryPanel::IsInArchery);
    EXPECT_EQ(ArcheryPanel::AimCount, 0);
    EXPECT_FALSE(TimePaused());
    // The grant rounds the pooled amount up to a whole number, hence the ceil on the expected
    // side.
    EXPECT_DOUBLE_EQ(player->Money(), before + std::ceil(pooledMoney))
        << "the pool pays what it holds, stacks and all";
    auto* tip = ui->Get<Halvoran::RewardBoxTip>();
    ASSERT_NE(tip, nullptr) << "the reward box tip lists what the pool gave";
    // One pooled reward may show as several tip items, so the pool's size is only a lower bound.
    EXPECT_GE(tip->tipItems.size(), pooled);
}

TEST_F(ArcheryFormTest, ARushJobWithNoBirdHitEndsWithItsLastArrowAndGrantsNothing) {
    ArcheryPanel* form = Open(true);
    ASSERT_TRUE(FormOpen(form));
    const double before = player->Money();
    // The rush job starts with eight arrows, so seven shots leave one and the end must wait for
    // it.
    for (int shot = 0; shot < 7; ++shot) form->Shoot();
    Post("ArcheryPanelJudgeIsOver");
    EXPECT_FALSE(form->IsEnding()) << "one arrow is left";
    form->Shoot();
    EXPECT_EQ(form->ArrowCount(), 0);
    // Shooting with no arrows must leave the count at 0; a count of -1 would no longer match an
    // end check for exactly zero.
    form->Shoot();
    EXPECT_EQ(form->ArrowCount(), 0) << "no arrow is left to shoot";
    Post("ArcheryPanelJudgeIsOver");
    EXPECT_TRUE(form->IsEnding());
    Seconds(4);
    EXPECT_FALSE(FormOpen(form));
    EXPECT_EQ(player->Money(), before);
    // An empty pool opens no tip at all, rather than an empty one.
    EXPECT_EQ(ui->Get<Halvoran::RewardBoxTip>(), nullptr);
}

TEST_F(ArcheryFormTest, TheStringRunsThroughTheArrowsNockAndTheBowsHooksShoot) {
    ArcheryPanel* form = Open(false);
    ASSERT_TRUE(FormOpen(form));
    Halvoran::BowLine* string = form->m_BowLine;
    ASSERT_NE(string, nullptr);
    ASSERT_NE(string->curLine, nullptr);
    // Reads the points anew on each call, since the string is redrawn as the control point moves;
    // a stored copy would keep showing the drawn position.
    auto middle = [&] { return string->curLine->Points().at(1); };
    ASSERT_EQ(string->curLine->Points().size(), 3u);
    // The tips are copied because SetLine below replaces the three points with 100, after which
    // index 2 is no longer the far tip.
    const engine::Vector2 start = string->curLine->Points()[0];
    const engine::Vector2 end = string->curLine->Points()[2];
    EXPECT_NEAR(start.x, -end.x, 0.01f) << "the tips lie either side of the grip";
    EXPECT_NEAR(middle().y, -180, 0.5f) << "the bow stands drawn, the string back at the nock";

    // Loosed: the string springs forward with the control point, then is drawn back again.
    form->m_ControlPointRectTransform->SetAnchoredPosition({0, 0});
    // The string follows the control point on the next frame, not at the moment it is set, so the
    // middle reaches 0 only after this.
    Frames(1);
    EXPECT_NEAR(middle().y, 0, 0.5f);

    // SetLine samples the curve from tip to tip at steps of 0.01: index 50 is t = 0.5 and index 99
    // is t = 0.99, so the last point stops just short of the far tip.
    string->SetLine();
    const auto& curve = string->curLine->Points();
    ASSERT_EQ(curve.size(), 100u);
    EXPECT_NEAR(curve[0].x, start.x, 0.01f);
    // At t = 0.5 the curve's x is a quarter of each tip's x plus half of the control point's 0. As
    // the tips mirror each other, that sum and their midpoint both come to about 0.
    EXPECT_NEAR(curve[50].x, (start.x + end.x) / 2, 0.01f);
    const engine::Vector2 last = Halvoran::BowLine::Bezier(start, {0, 0}, end, 0.99f);
    EXPECT_NEAR(curve[99].x, last.x, 0.01f);

    // The bow's animation hooks: the loosing frame shoots one arrow, the last frame frees the next shot.
    ASSERT_NE(form->m_Bow, nullptr);
    form->m_Bow->Shoot();
    // The main mode starts with 15 arrows, so one shot leaves 14.
    EXPECT_EQ(form->ArrowCount(), 14);
    Post("ArcheryPanelShootAni");
    EXPECT_TRUE(form->IsShooting());
    form->m_Bow->ResetShoot();
    EXPECT_FALSE(form->IsShooting());
}

TEST_F(ArcheryFormTest, TheLoseBubblesPointerBouncesFromItsPlace) {
    ArcheryPanel* form = Open(false);
    ASSERT_TRUE(FormOpen(form));
    Halvoran::ArrowTipAni* pointer = form->m_LoseTalkArrowArrowTipAni;
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->moveDistance, 10);
    form->OpenEndPanel(false);
    // The pointer needs these frames to appear and to note its resting place, which the bounce is
    // measured from.
    Frames(2);
    EXPECT_FALSE(pointer->IsHide());
    EXPECT_EQ(pointer->prePosition.x, 433);
    EXPECT_EQ(pointer->prePosition.y, -115);
    // Long enough to be inside a bounce; the check asks only for a position below the resting
    // -115, so it does not hang on the exact depth.
    Seconds(0.45);
    EXPECT_LT(form->m_LoseTalkArrowRectTransform->anchoredPosition().y, -115) << "it bounces below its place";
    Post("ArcheryPanelRefreshLoseTalkArrowArrowTip", std::any(false));
    EXPECT_TRUE(pointer->IsHide());
}

TEST_F(ArcheryFormTest, TheWonSkysSunBirdsComeFromTheirTemplateAndFallOutOfSight) {
    ArcheryPanel* form = Open(false);
    ASSERT_TRUE(FormOpen(form));
    form->OpenEndPanel(true);
    // Twelve frames are enough for all eight birds to have been made; the count is asserted before
    // any of them is used.
    Frames(12);
    auto& end = *form->m_ArcheryEndPanelUIGroup;
    ASSERT_EQ(end.SunBirds(), 8);
    std::vector<engine::GameObject*> birds;
    // The child list can still hold objects already marked as destroyed, so those are skipped
    // before counting.
    for (engine::GameObject* child : end.m_MainSunRectTransform->gameObject()->Children())
        if (!child->IsDestroyed()) birds.push_back(child);
    ASSERT_EQ(birds.size(), 8u);
    for (engine::GameObject* bird : birds) {
        EXPECT_NE(bird->GetComponent<Halvoran::ArcheryPanelNS::FallSunBird>(), nullptr);
        auto* body = bird->GetComponent<engine::Rigidbody2D>();
        ASSERT_NE(body, nullptr) << "the template gives each its body";
        EXPECT_GT(body->gravityScale(), 0) << "its body falls";
    }
    // Taken before time passes on. The y axis points up, so falling shows as a smaller y half a
    // second later.
    const float y0 = engine::RectTransform::Of(birds[0])->anchoredPosition().y;
    Seconds(0.5);
    EXPECT_LT(engine::RectTransform::Of(birds[0])->anchoredPosition().y, y0);
    EXPECT_FALSE(end.StoryStarted());
    // Once the last has fallen out of the field and faded, the story starts.
    Seconds(8);
    EXPECT_TRUE(end.StoryStarted());
}

TEST_F(ArcheryFormTest, PlayingAgainWithoutAParameterKeepsTheMainModeAndItsClouds) {
    ArcheryPanel* form = Open(false);
    ASSERT_TRUE(FormOpen(form));
    // The main mode differs from the rush job in all its counts: nine suns, five clouds and 15
    // arrows against eight birds, no clouds and eight arrows.
    EXPECT_EQ(form->SunCount(), 9);
    EXPECT_EQ(form->Clouds().size(), 5u);
    Post("ArcheryPanelAddAimCount", std::any(0));
    EXPECT_TRUE(form->Rewards().empty()) << "suns pool nothing";
    // Together with the hit above, this shot moves both counters off their starting values, so the
    // checks after the reset show that they really were set back.
    form->Shoot();
    EXPECT_EQ(form->ArrowCount(), 14);

    // As the continued life after a loss sets the game up again.
    Post("ArcheryPanelResetArcheryPanel");
    EXPECT_FALSE(ArcheryPanel::IsRushJob);
    EXPECT_TRUE(ArcheryPanel::IsInArchery);
    EXPECT_EQ(ArcheryPanel::AimCount, 0);
    EXPECT_EQ(form->ArrowCount(), 15);
    EXPECT_EQ(form->SunCount(), 9);
    EXPECT_EQ(form->Clouds().size(), 5u);
    // The name tells the two kinds of target apart: a rush job's birds are called "SunBird".
    for (engine::GameObject* sun : form->Targets()) EXPECT_EQ(sun->name(), "Sun");
}

}  // namespace

// The end of a life: death, ascension and the samsara item, the return to the title scene, the carry-over
// into the next life, and the revival effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/EquipItemData.h"
#include "config/tables/EventEnums.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/ads/ADPanel.h"
#include "game/battle/BattleMgr.h"
#include "game/cards/CardLogic.h"
#include "game/character/AttrStoreHelp.h"
#include "game/character/ProfessionLogic.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/core/GameMgr.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/cultivation/SamsaraLogic.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/events/RandEventMgr.h"
#include "game/home/TreeLogic.h"
#include "game/items/EquipItemLogic.h"
#include "game/mainui/BeginWnd.h"
#include "game/mainui/DialogPanel.h"
#include "game/mainui/Loading.h"
#include "game/mainui/TipPanel.h"
#include "game/mainui/TransitionsPanel.h"
#include "game/platform/AdPara.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/player/LifeTestFixture.h"
#include "tests/game/support/PendingForms.h"
#include "tests/game/support/RecordingStoreBridge.h"

using namespace Halvoran;

namespace {

// The quality is the one thing the summary test needs from an art, so the rest stays at its
// defaults.
std::shared_ptr<XinfaLogic> Art(Config::ItemQuality quality) {
    auto art = std::make_shared<XinfaLogic>();
    art->SetQuality(quality);
    return art;
}

// Skips Init, so the item has an id and a type but no config row behind it. That is enough for
// tests that look at the id, the object itself or its fired mark.
std::shared_ptr<EquipItemLogic> Equip(int id) {
    auto e = std::make_shared<EquipItemLogic>();
    e->SetId(id);
    e->SetType(Config::ItemType::Equip);
    return e;
}

}  // namespace

// Runs the ways a life can end from the same setup and compares what they leave for the next one.
// Plain death keeps the cloud level, ascension raises it by one (2 to 3) and the samsara item
// lowers it by one (2 to 1), but not below 0. Plain death turns the same starting rate of 5 into 0
// at level 9 and 22 at level 20.
TEST_F(LifeTest, EndingALifePreparesTheNextOne) {
    struct Case {
        const char* name;
        std::function<void(PlayerLogic&)> end;
        int level, cloud;
        float rate;
        float expectedRate;
        int expectedCloud;
        bool ascension, reSamsara, summary;
    } cases[] = {
        {"plain death at level 9", [](PlayerLogic& p) { p.BeginSamsara(false, false, ""); }, 9, 2, 5, 0, 2,
         false, false, false},
        {"plain death at level 20", [](PlayerLogic& p) { p.BeginSamsara(false, false, ""); }, 20, 2, 5, 22, 2,
         false, false, false},
        {"ascension", [](PlayerLogic& p) { p.Ascension(); }, 20, 2, 5, 11, 3, true, false, true},
        {"samsara item", [](PlayerLogic& p) { p.ReSamsara(); }, 20, 2, 10, 4, 1, false, true, true},
        {"samsara item never below 0", [](PlayerLogic& p) { p.ReSamsara(); }, 20, 0, 4, 0, 0, false, true,
         true},
    };
    for (const auto& c : cases) {
        auto p = NewLife();
        p->SetHighLv(c.level);
        p->SetCloudLv(c.cloud);
        p->SetPracticeRate(c.rate);
        p->SetFirstName("F");
        p->SetLastName("L");
        // Zeroed after the setters, right before the life ends, so the single save expected below
        // is the one made by the ending.
        saves = 0;
        c.end(*p);
        EXPECT_TRUE(p->IsInSamsara()) << c.name;
        EXPECT_EQ(p->IsAscension(), c.ascension) << c.name;
        EXPECT_EQ(p->IsReSamsara(), c.reSamsara) << c.name;
        EXPECT_EQ(p->HasSummary(), c.summary) << c.name;
        EXPECT_FLOAT_EQ(p->PracticeRate(), c.expectedRate) << c.name;
        EXPECT_EQ(p->CloudLv(), c.expectedCloud) << c.name;
        EXPECT_EQ(p->PreHighestLv(), c.level) << c.name;
        EXPECT_EQ(p->PreFirstName(), "F") << c.name;
        EXPECT_EQ(p->PreLastName(), "L") << c.name;
        // The samsara record counts the life being entered, so one ending brings it to 2.
        EXPECT_EQ(p->SamsaraLogic()->CurSamsaraCount(), 2) << c.name;
        EXPECT_EQ(saves, 1) << c.name;
        EXPECT_TRUE(RandEventMgr::Instance()->DontTriggerEvent()) << c.name;
        // The flag sits in a manager shared by all cases. Left on, it would let the next case pass
        // without its ending having set it, and later tests would start with events held back.
        RandEventMgr::Instance()->SetDontTriggerEvent(false);
    }
}

// The offer is drawn at random, so the test checks its rules and not fixed ids: three different
// rows, none above the player's cloud level.
TEST_F(LifeTest, AscensionRollsTheOfferedSuperEquipmentAndLogsTheCloudLevel) {
    auto p = NewLife();
    p->SetCloudLv(1);
    // The -1 stands for an old offer. Ascension has to replace the list: a -1 still in it would
    // fail the table lookup below.
    p->AppearSEquipId() = {-1};
    // Created before the ascension so that it is already collecting when the event is sent.
    game_test_support::SentEvents sent;
    p->Ascension();
    EXPECT_FALSE(p->HasGotSEquip());
    const std::vector<int32_t>& offer = p->AppearSEquipId();
    EXPECT_EQ(offer.size(), 3u) << "the shipped table has more than three rows for this cloud level";
    EXPECT_EQ(std::set<int32_t>(offer.begin(), offer.end()).size(), offer.size()) << "no repetition";
    for (int32_t id : offer) {
        auto row = ConfigDataMgr::GetSuperEquipById(id);
        ASSERT_NE(row, nullptr) << id;
        // CloudLv is read after the ascension, so the limit is the raised level and not the 1 set
        // above.
        EXPECT_LE(row->CloudLv, p->CloudLv()) << id;
    }
    EXPECT_EQ(sent.names, std::vector<std::string>{"Stage2_1_st"});
}

// Each learnt art gives a number by its quality and the summary is their mean. White, purple and
// red give 0, 2 and 4, so the result is 6 / 3 = 2.
TEST_F(LifeTest, SummaryIsTheMeanValueOfTheLearntArts) {
    auto p = NewLife();
    p->SetSummaryNum(1.25f);
    p->BeginSamsara(false, false, "");
    EXPECT_FLOAT_EQ(p->SummaryNum(), 1.25f);  // no art learnt: the previous value stays

    auto q = NewLife();
    for (auto quality : {Config::ItemQuality::White, Config::ItemQuality::Purple, Config::ItemQuality::Red})
        q->LearntXinfas().push_back(Art(quality));
    q->BeginSamsara(false, false, "");
    EXPECT_FLOAT_EQ(q->SummaryNum(), (0 + 2 + 4) / 3.0f);
    // The lookup answers 0 for 5 and -1 instead of failing, so a quality without a number adds
    // nothing to the sum.
    EXPECT_EQ(PlayerLogic::GetSummaryNumByQua(5), 0);
    EXPECT_EQ(PlayerLogic::GetSummaryNumByQua(-1), 0);
}

// Two pieces are needed to show which one goes: the one at the end of the list is dropped and the
// first stays, compared by pointer.
TEST_F(LifeTest, SamsaraItemDropsTheLastSuperEquipment) {
    auto p = NewLife();
    auto first = Equip(1), last = Equip(2);
    p->SuperEquip() = {first, last};
    p->ReSamsara();
    ASSERT_EQ(p->SuperEquip().size(), 1u);
    EXPECT_EQ(p->SuperEquip()[0], first);
    // The last toast is the one checked, so others shown before it while the life ends do not
    // matter.
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().type, TipType::Confirm);
    EXPECT_EQ(toasts.back().info, GameText::GS("[PlayerLogic.Samsara.17d72675b503c7bed1feb2f63afd2045]"));
}

namespace {

namespace HotFix = Corvane::Framework::Runtime::HotFix;

// True once the form has been asked for. The null test is on the stored parameter, so this says
// nothing about whether the form is visible.
template <typename Form>
bool Asked() {
    return HotFix::CoreHotFix::UI->OpenParameter<Form>() != nullptr;
}

// The action a form was opened with; empty when none was asked for.
template <typename Form>
std::function<void()> ActionOf() {
    // The pointer form of any_cast gives null when the form was opened with a parameter of another
    // type, so that case also ends in an empty action and not in an exception. The action is
    // returned as a copy, which callers run later.
    const std::any* parameter = HotFix::CoreHotFix::UI->OpenParameter<Form>();
    const auto* action = parameter ? std::any_cast<std::function<void()>>(parameter) : nullptr;
    return action ? *action : std::function<void()>();
}

// A scene that can't be found and one that is not loaded both give false.
bool SceneLoaded(const char* name) {
    engine::Scene* scene = engine::SceneManager::GetSceneByName(name);
    return scene && scene->isLoaded();
}

// The main scene loaded, no slot's life chosen, as in a running game.
void InTheMainScene() {
    // The scenes are registered before the main one is loaded by name.
    GameMgr::RegisterScenes();
    engine::SceneManager::LoadScene(GameMgr::kMainScene, engine::LoadSceneMode::Additive);
    GameMgr::IsLoaded = false;
    ProfileMgr::Instance()->SetPlayerSave(nullptr);
}

// Undoes InTheMainScene whichever scene the test ended in. Scenes, the loaded flag and the slot's
// player are shared by the whole test program, so what is left here would reach the next test.
void LeaveTheScenes() {
    for (const char* scene : {GameMgr::kBeginScene, GameMgr::kMainScene})
        if (SceneLoaded(scene)) engine::SceneManager::UnloadScene(scene);
    GameMgr::IsLoaded = false;
    ProfileMgr::Instance()->SetPlayerSave(nullptr);
}

}  // namespace

// Follows the way back step by step: the toast's confirmation asks for the loading form, that
// form's action puts the ended life into the slot, and the scene switch over the next frames
// brings up the title. The checks between the steps make sure that nothing happens too early.
TEST_F(LifeTest, ConfirmedDeathReturnsToTheTitleThroughTheLoadingForm) {
    InTheMainScene();
    auto p = NewLife();
    int cleared = 0;
    // Attached now to find out at the end whether the ended life still has listeners.
    p->OnSpeedUp.AddListener([&](float) { ++cleared; });

    p->SetLifeTime(0);  // natural death
    EXPECT_TRUE(p->IsDead());
    EXPECT_FALSE(Asked<Loading>());  // waits for the confirmation
    ASSERT_FALSE(toasts.empty());
    ASSERT_TRUE(toasts.back().finishAction);
    // Stands for the player confirming the death toast.
    toasts.back().finishAction();

    // The loading form comes first; the rest waits until it covers the screen.
    const std::function<void()> behind = ActionOf<Loading>();
    ASSERT_TRUE(behind);
    EXPECT_FALSE(GameMgr::IsLoaded);
    EXPECT_EQ(ProfileMgr::Instance()->PlayerSave(), nullptr);
    // Until this action runs, the loaded flag is still false and the slot still empty; it sets
    // both.
    behind();
    EXPECT_TRUE(GameMgr::IsLoaded);
    EXPECT_EQ(ProfileMgr::Instance()->PlayerSave(), p) << "the ended life is the slot's";
    EXPECT_FALSE(Asked<TipPanel>()) << "the title comes with the scene switch";
    EXPECT_FALSE(Asked<BeginWnd>());

    // The scene switch does not finish inside the call, so some frames have to pass before the
    // scenes and the title's forms can be checked.
    Frames(4);
    EXPECT_TRUE(SceneLoaded(GameMgr::kBeginScene));
    EXPECT_FALSE(SceneLoaded(GameMgr::kMainScene));
    EXPECT_TRUE(Asked<TipPanel>()) << "the title's toast form";
    EXPECT_TRUE(Asked<BeginWnd>()) << "the game starts again from the slot: the next life is created";
    EXPECT_NE(PlayerLogic::Current(), p);
    // The listener from the start of the test would raise the counter to 1 if it were still
    // attached.
    p->OnSpeedUp.Invoke(1);
    EXPECT_EQ(cleared, 0);  // the ended life's events were cleared
    LeaveTheScenes();
}

// Unlike a natural death, an ascension asks for the loading form in the same call, with no toast
// to confirm.
TEST_F(LifeTest, AscensionReturnsAtOnce) {
    InTheMainScene();
    auto p = NewLife();
    // Cleared after the life is made, so the check below covers the toasts of the ascension alone.
    toasts.clear();
    p->Ascension();
    const std::function<void()> behind = ActionOf<Loading>();
    ASSERT_TRUE(behind) << "no confirmation is waited for";
    EXPECT_TRUE(toasts.empty()) << "no toast asks first";
    behind();
    Frames(4);
    const std::shared_ptr<PlayerLogic> next = PlayerLogic::Current();
    ASSERT_NE(next, nullptr);
    // Ascension draws an offer of super equipment, so what comes next depends on whether the new
    // life carries one. In that case the dialogue must be asked for and the creation form must not
    // be, as the choice has to be made first.
    if (next->AppearSEquipId().empty())
        EXPECT_TRUE(Asked<BeginWnd>()) << "the game starts again once";
    else
        EXPECT_TRUE(Asked<DialogPanel>() && !Asked<BeginWnd>())
            << "super equipment to choose: the story dialogue comes before creation";
    LeaveTheScenes();
}

// Dead means something else during a fight: it ends the battle as lost and leaves the life
// running.
TEST_F(LifeTest, DeathInBattleEndsTheBattleAsLost) {
    auto p = NewLife();
    BattleMgr* battles = BattleMgr::Instance();
    // The battle manager is shared between tests, so its state is reset before the fight is faked,
    // and again at the end so that the lost battle does not reach later tests.
    battles->InitMgr();
    battles->SetIsInFight(true);
    p->Dead();
    EXPECT_FALSE(battles->IsInFight()) << "the fight's end is accepted";
    EXPECT_EQ(battles->LastEndType(), Config::BattleEndType::Lose);
    EXPECT_FALSE(p->IsDead()) << "a lost battle does not end the life";
    battles->InitMgr();
}

// Ends a life in three ways, creates the next one and checks what is carried, what is dropped and
// what is given anew. A new field that should outlive a death needs a value on the old life and a
// check here.
TEST_F(LifeTest, RebirthCarriesOverExactlyItsTable) {
    // Plain death loses the cloud level, the super equipment and the offer; the other two endings
    // keep the level and the offer. In these rows the archery flags come through only where both
    // were set: true with true stays, while true with false and false with true end with both
    // false.
    struct Case {
        const char* name;
        bool ascension, reSamsara;
        int expectedCloud;
        std::size_t superEquips;  // the samsara item has dropped the last one
        bool keepsOffered;
        bool archeryBefore, archeryFinishedBefore, archeryAfter;
        bool collectsCard;
        std::vector<std::string> analytics;
    } cases[] = {
        {"plain death", false, false, 0, 0, false, true, true, true, false, {"D5_st"}},
        {"ascension", true, false, 4, 2, true, true, false, false, true, {}},
        {"samsara item", false, true, 4, 1, true, false, true, false, false, {}},
    };
    game_test_support::SentEvents sent;
    std::vector<std::string>& events = sent.names;
    for (const auto& c : cases) {
        auto old = NewLife();
        old->SetCharacterSex(Config::SexType::Male);
        old->SetHeadSymbol(2);
        old->SetFirstName("Yun");
        old->SetLastName("Mo");
        auto profession = std::make_shared<ProfessionLogic>();
        old->SetProfession(profession);
        old->SetSaveSymbol(1);
        old->SetCloudLv(4);
        old->SetSummaryNum(2.5f);
        old->FinishGuides().push_back(static_cast<GuideType>(1));
        old->SuperEquip() = {Equip(7), Equip(8)};
        old->AppearSEquipId() = {3, 4};
        auto tree = std::make_shared<TreeLogic>();
        old->SetTreeLogic(tree);
        old->UnLockedTreeSlot().push_back(static_cast<TreeSlotPos>(0));
        old->TreeNotes().push_back("planted");
        old->SetHasTriggerGreatEvent(true);
        old->SetHasTriggerArchery(c.archeryBefore);
        old->SetHasFinishedArcheryEvent(c.archeryFinishedBefore);
        // Money, level and the first name get values that a new life does not start with, so the
        // checks at the end would notice if they were carried over.
        old->SetMoney(9999);
        old->SetHighLv(12);
        // A time below zero shows that the next life starts with the full cooldown time again,
        // although the samsara record itself is the same object.
        old->SamsaraLogic()->SetCurSamsaraTime(-3);
        if (c.ascension) {
            old->Ascension();
            old->SetCloudLv(4);  // compare against the same carried level in every case
        } else if (c.reSamsara) {
            old->ReSamsara();
            old->SetCloudLv(4);
        } else {
            old->BeginSamsara(false, false, "");
        }
        // Set after the ending because the endings rewrite the rate, as
        // EndingALifePreparesTheNextOne shows. Set earlier, the 7 would not be there to carry.
        old->SetPracticeRate(7);
        const bool hadSummary = old->HasSummary();
        // The endings can send events of their own, so the list is emptied to keep just those of
        // CreateNextLife.
        events.clear();
        // The card collection is shared and grows from case to case, so the count below starts at
        // the cards added from here on.
        const std::size_t cardsBefore = GeneralInfoLogic::Instance()->Cards().size();

        auto next = old->CreateNextLife();

        ASSERT_NE(next, old) << c.name;
        EXPECT_EQ(events, c.analytics) << c.name;
        EXPECT_EQ(next->CharacterSex(), Config::SexType::Male) << c.name;
        EXPECT_EQ(next->HeadSymbol(), 2) << c.name;
        EXPECT_EQ(next->PreFirstName(), "Yun") << c.name;
        EXPECT_EQ(next->PreLastName(), "Mo") << c.name;
        EXPECT_EQ(next->Profession(), profession) << c.name;
        EXPECT_EQ(next->SaveSymbol(), 1) << c.name;
        // Compared by pointer: the samsara record is handed on and not copied, so its count of 2
        // goes on from life to life.
        EXPECT_EQ(next->SamsaraLogic(), old->SamsaraLogic()) << c.name;
        EXPECT_FLOAT_EQ(next->SamsaraLogic()->CurSamsaraTime(), next->SamsaraLogic()->SamsaraCdTime())
            << c.name;
        EXPECT_EQ(next->SamsaraLogic()->CurSamsaraCount(), 2) << c.name;
        EXPECT_TRUE(next->IsSamsaraInited()) << c.name;
        EXPECT_FLOAT_EQ(next->SummaryNum(), 2.5f) << c.name;
        EXPECT_EQ(next->HasSummary(), hadSummary) << c.name;
        EXPECT_FLOAT_EQ(next->PracticeRate(), 7) << c.name;
        EXPECT_EQ(next->IsAscension(), c.ascension) << c.name;
        EXPECT_EQ(next->FinishGuides(), old->FinishGuides()) << c.name;
        EXPECT_EQ(next->CloudLv(), c.expectedCloud) << c.name;
        EXPECT_EQ(next->SuperEquip().size(), c.superEquips) << c.name;
        // An ascension rolls a new offer; what the ended life held is what the next one carries.
        const std::vector<int32_t> offered = c.keepsOffered ? old->AppearSEquipId() : std::vector<int32_t>{};
        EXPECT_EQ(next->AppearSEquipId(), offered) << c.name;
        EXPECT_EQ(next->TreeLogic(), tree) << c.name;
        EXPECT_EQ(next->UnLockedTreeSlot(), old->UnLockedTreeSlot()) << c.name;
        EXPECT_EQ(next->TreeNotes(), std::vector<std::string>{"planted"}) << c.name;
        EXPECT_TRUE(next->HasTriggerGreatEvent()) << c.name;
        EXPECT_EQ(next->HasTriggerArchery(), c.archeryAfter) << c.name;
        EXPECT_EQ(next->HasFinishedArcheryEvent(), c.archeryAfter) << c.name;
        const auto& collection = GeneralInfoLogic::Instance()->Cards();
        // The ended life's own card, of its name (a new relative may bring a card of its own).
        const auto own =
            std::count_if(collection.begin() + static_cast<std::ptrdiff_t>(cardsBefore), collection.end(),
                          [&](const auto& card) { return card->RoleName() == old->Name(); });
        EXPECT_EQ(own, c.collectsCard ? 1 : 0) << c.name;
        // Given anew rather than carried.
        EXPECT_TRUE(next->NeedRefreshMission()) << c.name;
        EXPECT_EQ(next->MissionCanDo(), 2) << c.name;
        EXPECT_FALSE(next->IsInSamsara()) << c.name;
        EXPECT_FALSE(next->IsReSamsara()) << c.name;
        EXPECT_DOUBLE_EQ(next->Money(), 100) << c.name;
        EXPECT_EQ(next->HighLv(), 0) << c.name;
        EXPECT_NE(next->FirstName(), "Yun") << c.name;
        // Init ran: new relatives and the record in the bag.
        EXPECT_TRUE(next->GetCharactersByRelationshipType(Config::RelationshipType::Father)) << c.name;
        EXPECT_TRUE(next->GotItems().contains(Config::ItemType::Samsara)) << c.name;
    }
}

// Using up the count and the life it gives back do not depend on the bag: each case ends with a
// life time of 100000, a count of 0 and 30 more in the attribute cell. The toast, the save and the
// mark come only with an equipment of id 72 that has not fired yet.
TEST_F(LifeTest, PhoenixRevivalUsesItsCountAndMarksOneEquipment) {
    struct Case {
        const char* name;
        std::vector<int> equipIds;
        bool alreadyFired;
        int toasts, saves;
    } cases[] = {
        {"no equipment of its kind", {5}, false, 0, 0},
        {"one unfired phoenix equipment", {72, 5}, false, 1, 1},
        {"only a fired one", {72}, true, 0, 0},
    };
    for (const auto& c : cases) {
        auto p = NewLife();
        auto& list = p->GotItems()[Config::ItemType::Equip];
        for (int id : c.equipIds) {
            auto e = Equip(id);
            e->SetHasTriggerSpEffect(c.alreadyFired);
            list.push_back(e);
        }
        p->SetPhoenixNirvanaCount(1);
        // Read before the revival, since the check is for a rise of 30 and not for a fixed value.
        const double percent =
            AttrStoreHelp::Cell(p->EquipEffectAttr(), Config::AttributeType::ExpIncSpeed, 1);
        toasts.clear();
        saves = 0;
        p->SetLifeTime(-1);
        EXPECT_DOUBLE_EQ(p->LifeTime(), 100000) << c.name;
        EXPECT_EQ(p->PhoenixNirvanaCount(), 0) << c.name;
        EXPECT_DOUBLE_EQ(AttrStoreHelp::Cell(p->EquipEffectAttr(), Config::AttributeType::ExpIncSpeed, 1),
                         percent + 30)
            << c.name;
        EXPECT_EQ(static_cast<int>(toasts.size()), c.toasts) << c.name;
        EXPECT_EQ(saves, c.saves) << c.name;
        if (c.toasts == 1) {
            EXPECT_EQ(toasts[0].info, GameText::GS("[PlayerLogic.Special.bd13adc3b03376503e3f4a679b942057]"));
            // In this case the first entry is the one with id 72. The list is a reference into the
            // bag, so it shows the mark set during the revival.
            EXPECT_TRUE(std::dynamic_pointer_cast<EquipItemLogic>(list[0])->HasTriggerSpEffect());
        }
    }
}

// The first call has a count of 1 and no equipment: the count goes to 0 without a toast or a save.
// The second has a count of 0 and equipment 83: the toast and the save come, and the count stays
// at 0 and does not fall to -1.
TEST_F(LifeTest, BlockMadOnceUsesItsCountEvenWithoutEquipment) {
    auto p = NewLife();
    saves = 0;
    toasts.clear();
    p->SetCanBlockMadTime(1);
    p->BlockMadOnce();
    EXPECT_EQ(p->CanBlockMadTime(), 0);
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(saves, 0);
    p->GotItems()[Config::ItemType::Equip].push_back(Equip(83));
    p->BlockMadOnce();
    EXPECT_EQ(p->CanBlockMadTime(), 0);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].info, GameText::GS("[PlayerLogic.Special.6d9ab75a4dfa26cc4ec2df48722fcfd8]"));
    EXPECT_TRUE(toasts[0].needNote);
    EXPECT_EQ(saves, 1);
}

// The revival is offered when the death was not the player's own initiative and one is left.
// Watching uses it, 1 to 0, and the life goes on; cancelling ends the life and leaves the count at
// 1. Without an offer the life ends at once.
TEST_F(LifeTest, ArcheryDeathOffersARevivalWhileOneIsLeft) {
    struct Case {
        const char* name;
        bool initiative;
        int reLives;
        bool watch;
        bool offered, dead, inSamsara;
        int reLivesAfter;
    } cases[] = {
        {"initiative death", true, 1, true, false, true, true, 1},
        {"no revival left", false, 0, true, false, true, true, 0},
        {"watched the advertisement", false, 1, true, true, false, false, 0},
        {"cancelled", false, 1, false, true, true, true, 1},
    };
    ADPanel::RegisterType();
    game_test_support::KeepFormsPending();
    for (const auto& c : cases) {
        auto p = NewLife();
        p->SetReLifeCount(c.reLives);
        p->SetHasTriggerArchery(true);
        // Low enough to tell a refilled life time from one that was left alone.
        p->SetLifeTime(3);
        bool offered = false;
        messages.Clear();
        p->DeadBySunBird(ADType::ArcheryRestart, c.initiative, "shot down");
        // A null result means that no offer was made, so the flag follows what was really asked
        // for and is compared with the table after the block.
        if (const std::any* asked = HotFix::CoreHotFix::UI->OpenParameter<ADPanel>()) {
            const auto* para = std::any_cast<AdPara>(asked);
            ASSERT_NE(para, nullptr);
            offered = true;
            EXPECT_EQ(para->AdType(), ADType::ArcheryRestart);
            (c.watch ? para->ConfirmAction() : para->CancelAction())();
            // Closed by hand, so that the next round does not find the request of this one.
            HotFix::CoreHotFix::UI->Close<ADPanel>();
            // The clouds cover the screen first; the answer's action runs behind them.
            const std::function<void()> behind = ActionOf<TransitionsPanel>();
            ASSERT_TRUE(behind);
            // Neither answer may act before the clouds cover the screen, so even a cancelled offer
            // has not ended the life yet.
            EXPECT_FALSE(p->IsInSamsara());
            behind();
            HotFix::CoreHotFix::UI->Close<TransitionsPanel>();
        }
        EXPECT_EQ(offered, c.offered) << c.name;
        EXPECT_EQ(p->IsDead(), c.dead) << c.name;
        EXPECT_EQ(p->IsInSamsara(), c.inSamsara) << c.name;
        EXPECT_EQ(p->ReLifeCount(), c.reLivesAfter) << c.name;
        // Watching fills the life time from 3 up to its limit and resets the archery panel once,
        // so the game can go on from there.
        if (c.offered && c.watch) {
            EXPECT_DOUBLE_EQ(p->LifeTime(), p->LifeTimeLimit()) << c.name;
            EXPECT_EQ(Posted("ArcheryPanelResetArcheryPanel"), 1) << c.name;
        }
        // Giving up the revival also clears the archery flag set above.
        if (c.offered && !c.watch) {
            EXPECT_FALSE(p->HasTriggerArchery()) << c.name;
        }
        if (c.inSamsara) {
            ASSERT_FALSE(toasts.empty());
            EXPECT_EQ(toasts.back().info, "shot down") << c.name;
        }
        // The endings in this table switch random events off in a shared manager, so they are
        // switched on again for the next case.
        RandEventMgr::Instance()->SetDontTriggerEvent(false);
    }
}

// The conditions are tried from the certain to the random: level 0 gives no, level 9 gives yes,
// and an event that has already happened gives no even at level 9. The flag is taken back before
// level 1, where chance decides.
TEST_F(LifeTest, GreatEventNeedsACloudLevelAndHappensOnce) {
    auto p = MakeCurrentPlayer();
    EXPECT_FALSE(p->JudgeCanTriggerGreatEvent());  // cloud level 0
    p->SetCloudLv(9);
    EXPECT_TRUE(p->JudgeCanTriggerGreatEvent());  // the top cloud level always may
    p->SetHasTriggerGreatEvent(true);
    EXPECT_FALSE(p->JudgeCanTriggerGreatEvent());
    p->SetHasTriggerGreatEvent(false);
    p->SetCloudLv(1);
    // With 30 in 100, 2000 draws give about 600 with a spread of about 20. The limits of 450 and
    // 750 lie some seven spreads away, so a failure points to a changed chance and not to bad
    // luck.
    int yes = 0;
    for (int i = 0; i < 2000; ++i) yes += p->JudgeCanTriggerGreatEvent() ? 1 : 0;
    EXPECT_GT(yes, 450);  // about 30 in 100
    EXPECT_LT(yes, 750);
}

// The whole line is compared, so the wide colon and the capital T of True are part of the expected
// text; an ordinary colon would fail.
TEST_F(LifeTest, AscensionLogsItsFlagWithTheFullWidthColon) {
    engine::LogCapture log;
    auto p = MakeCurrentPlayer();
    p->SetIsAscension(true);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Debug, "IsAscension is ：True")) << log.Dump();
}

// The shipped event library in play: the level event the manager draws for a cloud level and the level
// reached, the until nodes of the shipped promises firing in the years they name, and the leaving stories.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "engine/content/Content.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/EventDataBase.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/game/BasicGameMgr.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/common/TipPara.h"
#include "game/events/EventItemLogic.h"
#include "game/events/EventRuntime.h"
#include "game/events/EventVocabulary.h"
#include "game/events/RandEventMgr.h"
#include "game/player/PlayerLogic.h"
#include "tests/framework/resources/ResMgrTestSupport.h"
#include "tests/game/mainui/FormTestSupport.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/game/support/MessageSpy.h"
#include "tests/game/support/ShippedTables.h"

namespace {

using namespace Halvoran;
namespace HotFix = Corvane::Framework::Runtime::HotFix;

// The engine's default: the content folder of the tree the binary was built in. The source file's own path
// may be relative to the build folder, so it is no guide from another working folder.
std::filesystem::path RealContent() {
    engine::Paths::SetContentDir("");
    return engine::Paths::ContentDir();
}

class ShippedEventsTest : public res_test::ResContentTest {
protected:
    void SetUp() override {
        ResContentTest::SetUp();
        form_test_support::ResetFrameworkGlobals();
        NodeEditor::EventVocabulary::Register();
        ResMgr::SetEventRuntime(&runtime);
        engine::Paths::SetContentDir(RealContent().string());
        ASSERT_TRUE(game_test_support::LoadShippedTables());
        engine::Content::Reset();
        auto init = engine::Content::Initialize();
        ASSERT_TRUE(PumpUntil([&] { return init.IsCompleted(); }));
        engine::PlayerPrefs::SetString("SystemLanguage", "ChineseSimplified");
        auto load = ResMgr::Instance()->LoadEvent();
        ASSERT_TRUE(PumpUntil([&] { return load.IsCompleted(); }));
        ASSERT_TRUE(ResMgr::Instance()->EventDatabase());
        ResMgr::Instance()->SpriteDic()["ShiJianTuPian_0"] =
            engine::Sprite::FromTexture(std::make_shared<engine::Texture2D>(2, 2));
        ui = form_test_support::MakeUi();
        IGameMgr::Install(&gameMgr);
        tips.Listen({"TipPanelShowTip"}, ui.get());
        player = std::make_shared<PlayerLogic>();
        player->SetLifeTime(500);
        PlayerLogic::SetCurrent(player);
        mgr()->Init();
    }
    void TearDown() override {
        tips.Clear();
        game_test_support::ResetGlobals();
        ui.reset();
        ResMgr::SetEventRuntime(nullptr);
        form_test_support::ResetFrameworkGlobals();
        ResContentTest::TearDown();
    }
    static RandEventMgr* mgr() { return RandEventMgr::Instance(); }
    bool Settle(std::size_t count) {
        return PumpUntil([&] { return Choices().size() >= count; });
    }
    void ChooseFirst() {
        ASSERT_FALSE(Choices().empty());
        ASSERT_FALSE(Choices().back()->OptionParas().empty());
        Choices().back()->OptionParas()[0].clickAction().Forget();
        mgr()->SetHasOccurEvent(false);
        Frames(2);
    }

    // The events of the choice tips shown, in order.
    std::vector<std::shared_ptr<EventItemLogic>> Choices() const {
        std::vector<std::shared_ptr<EventItemLogic>> choices;
        for (const TipPara& tip : tips)
            if (tip.type == TipType::Choose) choices.push_back(tip.logic);
        return choices;
    }

    NodeEditor::EventRuntime runtime;
    std::shared_ptr<HotFix::UI::UIComponent> ui;
    BasicGameMgr gameMgr;
    std::shared_ptr<PlayerLogic> player;
    game_test_support::MessageSpy<TipPara> tips;
};

struct LevelCase {
    int cloud;
    int highLv;
    const char* title;
};

TEST_F(ShippedEventsTest, ABreakthroughShowsTheLevelEventOfItsCloudAndLevel) {
    const LevelCase cases[] = {{0, 1, "炼气·气走周天"},
                               {0, 3, "结丹·金丹凝结"},
                               {3, 7, "玄黄·合体·神形合一"},
                               {8, 11, "上清·真仙·位列真仙"}};
    for (auto& c : cases) {
        player->SetCloudLv(c.cloud);
        player->SetHighLv(c.highLv);
        tips.Clear();
        mgr()->OccurEvent(std::string(RandEventMgr::kLevelKey) + std::to_string(c.cloud)).Forget();
        ASSERT_TRUE(Settle(1)) << c.title;
        EXPECT_EQ(Choices()[0]->Name(), c.title);
        EXPECT_GE(Choices()[0]->OptionParas().size(), 3u) << c.title;
        ChooseFirst();
        ASSERT_TRUE(PumpUntil([&] { return !mgr()->HasOccurEvent(); })) << c.title;
    }
}

TEST_F(ShippedEventsTest, ThePromisedVisitWaitsAsAnUntilNodeAndComesInItsYear) {
    mgr()->OccurEvent("UntilTrigger").Forget();
    ASSERT_TRUE(Settle(1));
    EXPECT_EQ(Choices()[0]->Name(), "闭关之约");
    ChooseFirst();
    ASSERT_TRUE(PumpUntil([&] { return !mgr()->HasOccurEvent(); }));
    ASSERT_EQ(player->UntilNodeIds().size(), 1u) << "the visit waits for its year";

    // The years pass as in play: each one runs the manager's pass over the waiting nodes.
    const std::size_t shown = Choices().size();
    player->SetTotalLifeTime(104);
    Frames(5);
    EXPECT_EQ(Choices().size(), shown) << "not yet";
    player->SetTotalLifeTime(105);
    ASSERT_TRUE(Settle(shown + 1));
    EXPECT_EQ(Choices().back()->Name(), "前辈如约而来");
    EXPECT_TRUE(player->UntilNodeIds().empty());
}

// Leaving a sect draws among the leaving stories; each of them shows for a member who leaves.
TEST_F(ShippedEventsTest, LeavingASectShowsEachOfItsStories) {
    const std::set<std::string> stories = {"离开宗门", "长老挽留", "同门相送", "交还令牌"};
    std::set<std::string> seen;
    for (int draw = 0; draw < 60 && seen.size() < stories.size(); ++draw) {
        engine::Random::InitState(static_cast<uint32_t>(7000 + draw));
        const std::size_t shown = Choices().size();
        mgr()->OccurEvent("LeaveSect").Forget();
        ASSERT_TRUE(Settle(shown + 1)) << "draw " << draw << " showed nothing";
        const std::string title = Choices().back()->Name();
        EXPECT_TRUE(stories.count(title)) << title;
        seen.insert(title);
        mgr()->SetHasOccurEvent(false);
        Frames(2);
    }
    EXPECT_EQ(seen, stories);
}

// The shop's closing draw reads purchases by kind: three herbs and elixirs together reach the druggist's
// story; two herbs and a pile of equipment do not.
TEST_F(ShippedEventsTest, TheClosingDrawOfTheShopCountsPurchasesOfTheKindsAStoryNames) {
    auto draws = [&](int times) {
        std::set<std::string> titles;
        for (int draw = 0; draw < times; ++draw) {
            engine::Random::InitState(static_cast<uint32_t>(9100 + draw));
            mgr()->TriggerCd()[NodeEditor::EventType::BuyTrigger] = {10, 0};
            const std::size_t shown = Choices().size();
            mgr()->OccurEvent("BuyTrigger").Forget();
            Frames(5);
            if (Choices().size() > shown) titles.insert(Choices().back()->Name());
            mgr()->SetHasOccurEvent(false);
            Frames(2);
        }
        return titles;
    };
    player->SetCurBuyCount(0);
    player->AddBuyItem(Config::ItemType::Herb, 2);
    player->AddBuyItem(Config::ItemType::Equip, 5);
    EXPECT_EQ(draws(30), std::set<std::string>{}) << "equipment is not among the story's kinds";
    player->AddBuyItem(Config::ItemType::Elixir, 1);
    EXPECT_EQ(draws(30), std::set<std::string>{"药铺熟客"});
}

// A vow for a year of life waits on the life once taken, and comes in that year, not before.
TEST_F(ShippedEventsTest, AVowForAYearOfLifeWaitsForThatYear) {
    player->SetTotalLifeTime(40);
    // The year clock's draw, with every other ordinary event already met in this life.
    const std::string vow = "618ff54f-912f-52f4-97b8-1046b2db1147";
    for (auto& entry : ResMgr::Instance()->EventDatabase()->Values.at("Normal").EventNodeViewAssets)
        if (entry && entry->Guid != vow) player->OccuredNormalEventId().push_back(entry->Guid);
    mgr()->OccurEvent("Normal").Forget();
    ASSERT_TRUE(Settle(1));
    EXPECT_EQ(Choices()[0]->Name(), "少年誓言");
    ChooseFirst();
    ASSERT_TRUE(PumpUntil([&] { return !mgr()->HasOccurEvent(); }));
    ASSERT_EQ(player->UntilNodeIds().size(), 1u) << "the vow waits for its year";
    const std::size_t shown = Choices().size();
    player->SetTotalLifeTime(299);
    Frames(5);
    EXPECT_EQ(Choices().size(), shown) << "not yet";
    const double before = player->Renown();
    player->SetTotalLifeTime(300);
    ASSERT_TRUE(Settle(shown + 1));
    EXPECT_EQ(Choices().back()->Name(), "三百岁生辰");
    EXPECT_TRUE(player->UntilNodeIds().empty());
    ChooseFirst();
    EXPECT_TRUE(PumpUntil([&] { return player->Renown() > before; })) << "the birthday's results ran";
}

}  // namespace

/*
 * Drives mission widgets without the real board window. The suite loads the config tables once,
 * then each test gets a new account and player, installed as the current ones, and receivers on
 * the UI that answer the widgets' messages. A test usually adds a row, makes a mission from it and
 * shows that mission on a card; the messages posted from then on come back to the receivers, which
 * update the cards, the tokens and the player's count of harmonics in use. Rows go into the tables
 * shared by the whole suite, so teardown has to take them out again.
 */
#include "tests/game/missions/MissionTestFixture.h"

#include <algorithm>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/MissionConfig.h"
#include "engine/core/GameObject.h"
#include "engine/io/Paths.h"
#include "engine/io/Random.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/MessageReceiver.h"
#include "game/core/GameMgr.h"
#include "game/core/GameMgrHooks.h"
#include "game/core/GameQueryContext.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/missions/GetMissionRewardPara.h"
#include "game/missions/HarmonicsUI.h"
#include "game/missions/MissionLogic.h"
#include "game/missions/MissionUINew.h"
#include "game/missions/RushJobUI.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/support/ShippedTables.h"

namespace mission_tests {
namespace {

using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Halvoran::ConfigDataMgr;
using Halvoran::HarmonicsUI;
using Halvoran::MissionLogic;
using Halvoran::MissionUINew;
using Halvoran::Config::MissionType;

}  // namespace

void MissionTest::SetUpTestSuite() {
    ASSERT_TRUE(game_test_support::LoadShippedTables());
}

void MissionTest::TearDownTestSuite() {
    ConfigDataMgr::UnloadAll();
}

void MissionTest::SetUp() {
    FormTest::SetUp();
    UseShippedTemplates({"ui/MissionUI.json", "ui/HarmonicsUI.json", "ui/RushJobUI.json"});
    engine::Random::InitState(testing_support::RunSeed());
    account = std::make_shared<Halvoran::GeneralInfoLogic>();
    Halvoran::GeneralInfoLogic::SetInstance(account);
    Halvoran::GameQueryContext::Install();
    Halvoran::GameMgr::Instance()->SetCurSpeedUp(1);
    player = std::make_shared<Halvoran::PlayerLogic>();
    // Harmonics are a budget that running missions use up by cost: with 2, two missions of cost 1
    // or one of cost 2 leave none free.
    player->SetMissionCanDo(2);
    Halvoran::PlayerLogic::SetCurrent(player);
    ActAsBoard();
}

void MissionTest::TearDown() {
    // Let pending work run its frames while the test's rows are still in the tables.
    Frames(3);
    for (const auto& row : added_)
        for (MissionType type : {MissionType::Normal, MissionType::Sect})
            std::erase(ConfigDataMgr::GetMissionConfig(type)->BaseItemList, row);
    FormTest::TearDown();
}

void MissionTest::ActAsBoard() {
    // Keys listed here that get no receiver below, such as the sect window's, are recorded but
    // nothing acts on them.
    posts.Listen(
        {"MissionWndSpawnHarmonics", "SectWndSpawnHarmonics", "MissionWndRefreshCanDoNum",
         "MissionWndRebuildContent", "MissionWndFlyToReadyArea", "MissionWndGetMissionReward",
         "MissionWndRemoveNewMission", "MissionWndRemoveReadyTrans", "MissionWndSetTipState",
         "SectWndRemoveReadyTrans", "SectWndHideTip", "ChangePanelShowTip", "MissionWndRemoveRushJob"},
        ui.get());
    // A payload of another type makes any_cast return null and the message is dropped. The mission
    // is counted only after its token exists, so a template that fails to load leaves the player's
    // count unchanged.
    ui->RegisterUIMessageReceiver("MissionWndSpawnHarmonics", MessageReceiver([this](const std::any& p) {
                                      const auto* mission = std::any_cast<std::shared_ptr<MissionLogic>>(&p);
                                      if (!mission) return;
                                      engine::GameObject* go = Instantiate(HarmonicsUI::kTemplateName);
                                      if (!go) return;
                                      auto* token = go->AddComponent<HarmonicsUI>();
                                      token->Init(*mission);
                                      tokens.push_back(token);
                                      // The flag marks a normal mission. Id, flag and cost must
                                      // match the RemoveMission call below, or the claim would not
                                      // give back what was counted here.
                                      player->DoMission((*mission)->Id(), true,
                                                        (*mission)->NeedHarmonicCount());
                                  }));
    ui->RegisterUIMessageReceiver(
        "MissionWndFlyToReadyArea", MessageReceiver([](const std::any& p) {
            if (const auto* token = std::any_cast<HarmonicsUI*>(&p))
                engine::RectTransform::Of((*token)->gameObject())->SetAnchoredPosition({0, 0});
        }));
    // Cards are matched by the mission object itself, not by its id. The loop ends with the claim,
    // because a claim that leads to MissionWndRemoveNewMission erases from cards and would
    // invalidate the iteration.
    ui->RegisterUIMessageReceiver("MissionWndGetMissionReward", MessageReceiver([this](const std::any& p) {
                                      const auto* para = std::any_cast<Halvoran::GetMissionRewardPara>(&p);
                                      if (!para) return;
                                      for (MissionUINew* card : cards)
                                          if (card && card->Logic() == para->Logic)
                                              return card->GetMissionReward();
                                  }));
    ui->RegisterUIMessageReceiver("MissionWndRemoveNewMission", MessageReceiver([this](const std::any& p) {
                                      const auto* mission = std::any_cast<std::shared_ptr<MissionLogic>>(&p);
                                      auto at = std::find_if(
                                          cards.begin(), cards.end(),
                                          [&](MissionUINew* c) { return mission && c->Logic() == *mission; });
                                      if (at == cards.end()) return;
                                      (*at)->DestroySelf();
                                      // Erase last, since it invalidates the iterator that the
                                      // line above still needs.
                                      cards.erase(at);
                                  }));
    ui->RegisterUIMessageReceiver(
        "MissionWndRemoveReadyTrans", MessageReceiver([this](const std::any& p) {
            const auto* mission = std::any_cast<std::shared_ptr<MissionLogic>>(&p);
            auto at = std::find_if(tokens.begin(), tokens.end(),
                                   [&](HarmonicsUI* t) { return mission && t->Logic() == *mission; });
            // Past this check the payload is known to be a mission, because the search matches
            // nothing when the cast gave null.
            if (at == tokens.end()) return;
            player->RemoveMission((*mission)->Id(), true, (*mission)->NeedHarmonicCount());
            engine::GameObject::Destroy((*at)->gameObject());
            tokens.erase(at);
        }));
}

RewardData MissionTest::Reward(RewardType type, float value, float rate) {
    RewardData row;
    row.RewardType = type;
    row.Value = value;
    row.Rate = rate;
    row.MaterialType = Halvoran::Config::MaterialType::Pneuma;
    return row;
}

// The table and the caller share one row object, so a change the test makes to it later shows in
// the table too.
std::shared_ptr<MissionData> MissionTest::Row(int id, float duration, std::vector<RewardData> main,
                                              std::vector<RewardData> other, int cost, bool sect) {
    auto row = std::make_shared<MissionData>();
    row->Id = id;
    row->Name = "试炼{{" + std::to_string(id) + "}}";
    row->Description = "一趟测试用的差事";
    row->MissionStandPoint = Halvoran::Config::StandPoint::Normal;
    row->MaxLv = 20;
    row->MissionType = sect ? MissionType::Sect : MissionType::Normal;
    row->Duration = duration;
    row->MainRewards = std::move(main);
    row->OtherRewards = std::move(other);
    row->NeedHarmonicCount = cost;
    ConfigDataMgr::GetMissionConfig(row->MissionType)->BaseItemList.push_back(row);
    added_.push_back(row);
    return row;
}

// The sect argument has to agree with the one given to Row: the type comes from it and not from
// the row.
std::shared_ptr<MissionLogic> MissionTest::Mission(const std::shared_ptr<MissionData>& row, bool sect) {
    auto mission = std::make_shared<MissionLogic>();
    mission->Init(*row, sect ? MissionType::Sect : MissionType::Normal);
    player->AddMission(row->Id, !sect);
    return mission;
}

// Uses EXPECT because gtest's ASSERT macros need a function returning void. A failure is recorded
// and null returned, which each caller has to check.
engine::GameObject* MissionTest::Instantiate(const std::string& name) {
    auto tpl = engine::ObjectTemplate::LoadFile(engine::Paths::ContentDir() + "/ui/" + name + ".json");
    EXPECT_TRUE(tpl) << name;
    if (!tpl) return nullptr;
    engine::GameObject* go = tpl->Instantiate(engine::GameObject::FindByName("Root"));
    EXPECT_NE(go, nullptr) << name;
    return go;
}

// Listing the card in cards is what lets the claim and remove receivers find it. Returns null if
// the template could not be instantiated.
MissionUINew* MissionTest::Card(const std::shared_ptr<MissionLogic>& mission) {
    engine::GameObject* go = Instantiate(MissionUINew::kTemplateName);
    if (!go) return nullptr;
    auto* card = go->AddComponent<MissionUINew>();
    card->Init();
    card->RefreshInfo(mission);
    cards.push_back(card);
    Frames(1);
    return card;
}

// The job goes into no list, and no receiver here answers MissionWndRemoveRushJob: tests only
// count that message.
Halvoran::RushJobUI* MissionTest::RushJob(Halvoran::Config::RushJobType type) {
    engine::GameObject* go = Instantiate(Halvoran::RushJobUI::kTemplateName);
    if (!go) return nullptr;
    auto* job = go->AddComponent<Halvoran::RushJobUI>();
    job->Init(type);
    Frames(1);
    return job;
}

int MissionTest::Posted(const std::string& key) const {
    return posts.Count(key);
}

}  // namespace mission_tests

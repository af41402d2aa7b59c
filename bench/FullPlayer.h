#pragma once
// The player of the year and save benchmarks, built from the game's tables the way play fills it: a bag
// of many items of every kind with its equipment worn, relatives and acquaintances of every character
// template, and a stack of timed and lasting buffs. Lifetimes are raised so that nobody dies during the
// run and the state stays the same size.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "config/model/BuffData.h"
#include "config/model/ConfigDataMgr.h"
#include "config/tables/CharacterTemplateConfig.h"
#include "config/tables/CharacterTemplateData.h"
#include "config/tables/EquipItemData.h"
#include "config/tables/MaterialConfig.h"
#include "config/tables/MissionEnums.h"
#include "config/tables/RewardBoxConfig.h"
#include "config/tables/RewardBoxData.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Random.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/character/BuffLogic.h"
#include "game/character/CharacterMgr.h"
#include "game/character/NpcLogic.h"
#include "game/core/GameMgr.h"
#include "game/core/GameQueryContext.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/fishing/FishLogic.h"
#include "game/home/ElixirLogic.h"
#include "game/home/HerbLogic.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/MaterialLogic.h"
#include "game/missions/GuideType.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardBoxLogic.h"

namespace benchplayer {

using namespace Halvoran;
namespace HotFix = Corvane::Framework::Runtime::HotFix;
using Config::AttributeType;
using Config::DurationType;
using Config::RelationshipType;

constexpr uint32_t kSeed = 20240611;
constexpr int kPlayerLevel = 6;
constexpr double kLongLife = 1e9;
constexpr int kEquipment = 40;
constexpr int kHerbs = 30;
constexpr int kElixirs = 30;
constexpr int kFish = 20;
constexpr int kArts = 20;
constexpr int kBoxes = 10;
constexpr int kMaterialStack = 50;
constexpr int kPerTemplate = 8;
constexpr int kTimedBuffs = 40;
constexpr int kLastingBuffs = 20;
// Timed buffs outlast any run, so none ends while it is measured.
constexpr float kBuffYears = 1e6f;

// Counts the error lines written while it lives.
class ErrorCount {
public:
    ErrorCount()
        : sink_(engine::Log::AddSink([this](const engine::LogLine& line) {
              if (line.level == engine::LogLevel::Error && errors_++ == 0) first_ = line.text;
          })) {}
    ~ErrorCount() { engine::Log::RemoveSink(sink_); }
    int errors() const { return errors_; }
    const std::string& first() const { return first_; }

private:
    int errors_ = 0;
    std::string first_;
    int sink_;
};

// Tables, the account record, the table queries' context and a UI that receives the game's messages.
inline void PrepareGame() {
    static const bool ready = [] {
        engine::Log::SetMinimumStderrLevel(engine::LogLevel::Warning);
        std::vector<std::string> errors;
        if (!ConfigDataMgr::LoadFromFolder(engine::Paths::Join(engine::Paths::ContentDir(), "config"),
                                           errors)) {
            std::cerr << "tables failed to load: " << (errors.empty() ? "" : errors.front()) << "\n";
            std::exit(1);
        }
        GeneralInfoLogic::SetInstance(nullptr);
        GameQueryContext::Install();
        // Kept to the end of the process: nothing may reach a destroyed UI while statics go.
        HotFix::CoreHotFix::UI = new HotFix::UI::UIComponent();
        GameMgr::JumpExpInc = false;
        return true;
    }();
    (void)ready;
}

inline void AddToBag(PlayerLogic& player, std::shared_ptr<ItemLogic> item) {
    if (item) player.AddItem(std::move(item), false, false, false);
}

inline void FillBag(PlayerLogic& player) {
    for (int i = 0; i < kEquipment; ++i) {
        auto row = ConfigDataMgr::GetRandEquipData();
        if (!row) break;
        auto equip = std::make_shared<EquipItemLogic>();
        equip->Init(*row);
        AddToBag(player, equip);
    }
    for (int i = 0; i < kHerbs; ++i) {
        auto row = ConfigDataMgr::GetRandHerbData();
        if (!row) break;
        auto herb = std::make_shared<HerbLogic>();
        herb->Init(*row);
        AddToBag(player, herb);
    }
    for (int i = 0; i < kElixirs; ++i) {
        auto row = ConfigDataMgr::GetRandElixirData();
        if (!row) break;
        auto elixir = std::make_shared<ElixirLogic>();
        elixir->Init(*row, static_cast<float>(engine::Random::Range(10, 500)));
        AddToBag(player, elixir);
    }
    for (int i = 0; i < kFish; ++i) {
        auto row = ConfigDataMgr::GetRandFishData();
        if (!row) break;
        auto fish = std::make_shared<FishLogic>();
        fish->Init(*row);
        AddToBag(player, fish);
    }
    for (int i = 0; i < kArts; ++i) {
        auto art = std::make_shared<XinfaLogic>();
        art->Init(static_cast<Config::ItemQuality>(i % 5), Config::StandPoint::Normal, "");
        AddToBag(player, art);
    }
    if (auto boxes = ConfigDataMgr::GetRewardBoxConfig())
        for (int i = 0; i < kBoxes && i < static_cast<int>(boxes->BaseItemList.size()); ++i) {
            auto box = std::make_shared<RewardBoxLogic>();
            box->Init(*boxes->BaseItemList[static_cast<std::size_t>(i)], Config::MissionType::Normal,
                      Config::StandPoint::Normal);
            AddToBag(player, box);
        }
    if (auto materials = ConfigDataMgr::GetMaterialConfig())
        for (const auto& row : materials->BaseItemList) {
            auto material = std::make_shared<MaterialLogic>();
            material->Init(*row);
            material->SetCount(kMaterialStack);
            AddToBag(player, material);
        }
}

// Every template's kind of relation, several times over (the partner once), each one long-lived.
inline void AddRelations(const std::shared_ptr<PlayerLogic>& player) {
    auto templates = ConfigDataMgr::GetCharacterTemplateConfig();
    if (!templates) return;
    bool partnered = false;
    for (const auto& data : templates->Datas) {
        if (data.Type == RelationshipType::None) continue;
        const bool partner = data.Type == RelationshipType::Partner;
        if (partner && partnered) continue;
        for (int i = 0; i < (partner ? 1 : kPerTemplate); ++i) {
            auto c = CharacterMgr::SpawnCharacter(data.Type, data.Id, -1);
            if (c) CharacterMgr::AddRelationship(c, player, data.Type, false, {}, true);
        }
        partnered = partnered || partner;
    }
    // The starting relatives of Init too.
    for (auto& [type, list] : player->Relationships())
        for (auto& c : list) {
            c->SetLifeTimeLimit(kLongLife);
            c->SetLifeTime(kLongLife);
        }
}

inline void AddBuffs(PlayerLogic& player) {
    static const AttributeType kKinds[] = {AttributeType::Atk,           AttributeType::Def,
                                           AttributeType::HpLimit,       AttributeType::ExpIncSpeed,
                                           AttributeType::MoneyIncSpeed, AttributeType::GoldEle,
                                           AttributeType::WaterEle,      AttributeType::RefineRate};
    constexpr int kKindCount = static_cast<int>(std::size(kKinds));
    for (int i = 0; i < kTimedBuffs + kLastingBuffs; ++i) {
        Config::BuffData row;
        row.Type = kKinds[i % kKindCount];
        row.Value = static_cast<float>(1 + i % 7);
        row.IsPercent = i % 3 == 0;
        row.DuraType = i < kTimedBuffs ? DurationType::FixedTime : DurationType::Forever;
        row.Duration = kBuffYears;
        auto buff = std::make_shared<BuffLogic>();
        buff->Init(row);
        buff->TakeEffect(&player, true);
    }
}

// A current player with the whole state in place, the way play would have made it.
inline std::shared_ptr<PlayerLogic> FullPlayer() {
    PrepareGame();
    engine::Random::InitState(kSeed);
    PlayerLogic::SetCurrent(nullptr);
    auto player = std::make_shared<PlayerLogic>();
    PlayerLogic::SetCurrent(player);
    player->SetHighLv(kPlayerLevel);
    player->Init();
    player->SetLifeTimeLimit(kLongLife);
    player->SetLifeTime(kLongLife);
    player->SetExpIncSpeed(50);
    player->SetMoneyIncSpeed(5);
    player->SetBagSlotCount(1000);
    // Past the equipment guide, so new equipment opens no forms.
    player->FinishGuides().push_back(GuideType::Equip);
    FillBag(*player);
    AddRelations(player);
    AddBuffs(*player);
    // The shared-life event of this life is behind it.
    player->SetHasTriggerLifeTimeEvent(true);
    return player;
}

// The full player some years on, so a save holds what the years put in it.
inline std::shared_ptr<PlayerLogic> AgedPlayer() {
    auto player = FullPlayer();
    for (int year = 0; year < 100; ++year) player->RefreshAttrByYear(1, false);
    return player;
}

inline int BagEntries(PlayerLogic& player) {
    int n = 0;
    for (const auto& [type, items] : player.GotItems()) n += static_cast<int>(items.size());
    return n;
}

inline int Relations(PlayerLogic& player) {
    int n = 0;
    for (const auto& [type, list] : player.Relationships()) n += static_cast<int>(list.size());
    return n;
}

inline void ReportState(benchmark::State& state, PlayerLogic& player) {
    state.counters["items"] = BagEntries(player);
    state.counters["itemTypes"] = static_cast<double>(player.GotItems().size());
    state.counters["relations"] = Relations(player);
    state.counters["buffs"] = static_cast<double>(player.Buffs().size());
    state.counters["worn"] = static_cast<double>(player.EquipLogics().size());
}

}  // namespace benchplayer

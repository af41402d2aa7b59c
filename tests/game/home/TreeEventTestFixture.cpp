/*
 * Replaces the shipped tree-event and reunion tables with empty ones while a test runs, and makes
 * the events and buried items that tests put into play. SetUp lets the tree fixture prepare first,
 * saves the shipped rows, empties both tables through the shared pointers and installs short note
 * formats. TearDown writes the saved rows back through the same pointers before the base cleans
 * up. LastDrawn depends on the note format that SetUp installs.
 */
#include "tests/game/home/TreeEventTestFixture.h"

#include "config/model/ConfigDataMgr.h"
#include "config/tables/ElixirConfig.h"
#include "config/tables/EquipItemData.h"
#include "config/tables/HerbConfig.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/ui/UIComponent.h"
#include "game/home/ElixirLogic.h"
#include "game/home/HerbLogic.h"
#include "game/items/EquipItemLogic.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/support/MessageSpy.h"

using namespace Halvoran;
namespace HotFix = Corvane::Framework::Runtime::HotFix;
using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Localization::LocalizationComponent;

namespace {
// Has to match the text between the two placeholders of the note format in SetUp, since LastDrawn
// cuts the note there.
constexpr const char* kNoteSeparator = "岁：";
}

void TreeEventTest::SetUp() {
    TreeTest::SetUp();
    events = ConfigDataMgr::GetTreeEventConfig();
    reunion = ConfigDataMgr::GetReunionTreeConfig();
    ASSERT_TRUE(events && reunion);
    shippedEvents_ = *events;
    // This copies the row pointers, not the rows, so restoring brings back the list but would not
    // undo edits made inside a shipped row.
    shippedReunion_ = reunion->BaseItemList;
    *events = Config::TreeEventConfig{};
    reunion->BaseItemList.clear();

    auto* loc = engine::GameObject::Create("Loc")->AddComponent<LocalizationComponent>();
    // The first value is shown without decimals: 12.0 and "A" give "12岁：A".
    loc->AddRawString(kNoteKey, "{0:0}岁：{1}");
    loc->AddRawString(kCultivateKey, "（+{0}年）");
    CoreMain::Loc = loc;

    // Listening starts last, so refreshes sent earlier in SetUp are not counted.
    eventInfoRefreshes.Listen({"TreePanelRefreshTreeEventInfo"});
}

void TreeEventTest::TearDown() {
    // gtest calls TearDown even after a failed SetUp, when a pointer may still be null.
    if (events) *events = shippedEvents_;
    if (reunion) reunion->BaseItemList = shippedReunion_;
    TreeTest::TearDown();
}

Config::TreeEventBuffData TreeEventTest::Buff(Config::TreeBuffType type, float value,
                                              std::vector<Config::RewardData> rewards) {
    Config::TreeEventBuffData buff;
    buff.Type = type;
    buff.Value = value;
    buff.Rewards = std::move(rewards);
    return buff;
}

std::shared_ptr<Config::TreeEventData> TreeEventTest::Event(int id, const std::string& name, Buffs buffs,
                                                            Config::TreeEventPreCondition pre) {
    auto event = std::make_shared<Config::TreeEventData>();
    event->Id = id;
    event->Name = name;
    event->Description = name;
    event->PreCondition = pre;
    event->BuffDatas = std::move(buffs);
    return event;
}

std::shared_ptr<HerbLogic> TreeEventTest::Herb(float years) {
    auto table = ConfigDataMgr::GetConfig<Config::HerbConfig>();
    auto herb = std::make_shared<HerbLogic>();
    if (table && !table->BaseItemList.empty()) herb->Init(*table->BaseItemList.front());
    herb->SetHerbByYear(years);
    return herb;
}

// The age goes in through Init, so without a row the elixir comes back uninitialised and years is
// unused; Herb sets its age either way.
std::shared_ptr<ElixirLogic> TreeEventTest::Elixir(float years) {
    auto row = ConfigDataMgr::GetRandElixirData();
    auto elixir = std::make_shared<ElixirLogic>();
    if (row) elixir->Init(*row, years);
    return elixir;
}

std::shared_ptr<EquipItemLogic> TreeEventTest::Equipment(Config::ItemQuality quality) {
    auto row = ConfigDataMgr::GetRandEquipWithTagsData(nullptr, true, quality);
    auto equip = std::make_shared<EquipItemLogic>();
    if (row) equip->Init(*row);
    return equip;
}

// Returns what follows the first separator, or the whole note if it has none. Positions and sizes
// are in bytes, which agree because both strings are UTF-8.
std::string TreeEventTest::LastDrawn() const {
    if (player->TreeNotes().empty()) return "";
    const std::string& note = player->TreeNotes().back();
    auto at = note.find(kNoteSeparator);
    return at == std::string::npos ? note : note.substr(at + std::string(kNoteSeparator).size());
}

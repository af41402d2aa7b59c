/*
 * Checks how the super equipment a player holds earns rewards, and how it is repaired, collected,
 * offered and loaded. Pieces are mostly built from the shipped table rows, and a piece finds its
 * row again by id, so several tests use an id that has no row. Counters on the player feed their
 * increases to the entries of the matching kind; an entry that reaches its target pays out, and
 * the payout triggers a save. Every test starts with a fresh account and player, while the tables
 * are loaded once for the whole suite.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/EquipItemData.h"
#include "config/tables/SuperEquipConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/LocalizationComponent.h"
#include "game/core/GameQueryContext.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/SaveMigration.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/SEEntryLogic.h"
#include "game/items/SEquipEntryLogic.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/game/support/SaveCount.h"
#include "tests/game/support/ShippedTables.h"
#include "tests/support/TestSupport.h"

using namespace Halvoran;
using Config::SEEntryConditionType;
using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Localization::LocalizationComponent;

namespace {

// The shipped tables, a fresh account record, a current player and the saves counted.
class SuperEquipTest : public game_test_support::GameTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { ConfigDataMgr::UnloadAll(); }

    // The account is put in place before the player is built, so whatever the player looks up on
    // it, from construction on, comes from this fresh record and not from an earlier test.
    void SetUp() override {
        GameTest::SetUp();
        account = std::make_shared<GeneralInfoLogic>();
        GeneralInfoLogic::SetInstance(account);
        GameQueryContext::Install();
        player = std::make_shared<PlayerLogic>();
        PlayerLogic::SetCurrent(player);
    }

    // Gives null for an id without a row, so tests that go on to use the piece check it first.
    static std::shared_ptr<EquipItemLogic> FromRow(int32_t id) {
        auto row = ConfigDataMgr::GetSuperEquipById(id);
        if (!row) return nullptr;
        auto equip = std::make_shared<EquipItemLogic>();
        equip->Init(*row);
        return equip;
    }

    // An entry as older saves kept it: a condition of its kind and an id of the old scheme.
    static std::shared_ptr<SEquipEntryLogic> OldEntry(SEEntryConditionType type, int32_t oldId) {
        auto entry = std::make_shared<SEquipEntryLogic>();
        entry->EntryCondition()->SetConditionType(type);
        entry->SetId(oldId);
        return entry;
    }

    std::shared_ptr<GeneralInfoLogic> account;
    std::shared_ptr<PlayerLogic> player;
    game_test_support::SaveCount saves;
};

// Shipped row 8 holds a click entry (id 1) and an art entry (id 2).
constexpr int32_t kTwoEntryRow = 8;

// Step 5 matches entries by the kind of their condition. Entries of a kind the row lacks get id 0,
// and null pieces and null entries are passed over.
TEST_F(SuperEquipTest, MigrationStep5GivesEveryEntryTheIdOfItsRowsEntryOfTheSameKind) {
    auto row = ConfigDataMgr::GetSuperEquipById(kTwoEntryRow);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->EntryDatas.size(), 2u);
    auto equip = std::make_shared<EquipItemLogic>();
    equip->SetId(kTwoEntryRow);
    equip->SetIsSuperEquip(true);
    // The entries stand in the opposite order to the row, art before click, so handing out ids by
    // position would give the wrong ones. The old ids 31 to 33 match nothing in the row.
    equip->SuperEntries() = {OldEntry(SEEntryConditionType::LearnXinfa, 31),
                             OldEntry(SEEntryConditionType::ClickCount, 32),
                             OldEntry(SEEntryConditionType::GetMoney, 33), nullptr};
    // A piece whose row is gone keeps its ids; one without entries is left alone.
    auto gone = std::make_shared<EquipItemLogic>();
    gone->SetId(424242);
    gone->SetIsSuperEquip(true);
    gone->SuperEntries() = {OldEntry(SEEntryConditionType::ClickCount, 41)};
    auto bare = std::make_shared<EquipItemLogic>();
    bare->SetId(kTwoEntryRow);
    player->SuperEquip() = {nullptr, equip, gone, bare};

    SaveMigration::Run(*player, *account, 4, 5);

    // The art entry held first takes the id of the row's second entry, and the click entry held
    // second takes that of the first.
    EXPECT_EQ(equip->SuperEntries()[0]->Id(), row->EntryDatas[1].Id);
    EXPECT_EQ(equip->SuperEntries()[1]->Id(), row->EntryDatas[0].Id);
    EXPECT_EQ(equip->SuperEntries()[2]->Id(), 0) << "the row has no money entry";
    EXPECT_EQ(gone->SuperEntries()[0]->Id(), 41);
    EXPECT_TRUE(bare->SuperEntries().empty());

    // The repaired ids pay again: the art entry of row 8 pays for one art.
    const double exp = player->Exp();
    // The count goes from 0 to 1, and that increase reaches the repaired entry. Only a gain in
    // experience is checked, as the amount comes from the table.
    player->SetLearnCount(1);
    EXPECT_GT(player->Exp(), exp);
}

TEST_F(SuperEquipTest, EveryCounterFeedsOnlyItsIncreasesToItsKind) {
    auto entry = [](SEEntryConditionType type) {
        auto e = std::make_shared<SEquipEntryLogic>();
        e->EntryCondition()->SetConditionType(type);
        // All three targets are set far above any count used here, whatever the kind, so no entry
        // pays out and the running counts stay readable.
        e->EntryCondition()->SetClickCount(1000);
        e->EntryCondition()->SetLearnXinfaCount(1000);
        e->EntryCondition()->SetFinishMissionCount(1000);
        return e;
    };
    auto clicks = entry(SEEntryConditionType::ClickCount);
    auto arts = entry(SEEntryConditionType::LearnXinfa);
    auto missions = entry(SEEntryConditionType::FinishMission);
    auto equip = std::make_shared<EquipItemLogic>();
    equip->SetIsSuperEquip(true);
    equip->SuperEntries() = {clicks, arts, missions};
    player->SuperEquip() = {equip};
    std::vector<std::string> events;
    player->OnLearnCount.AddListener([&](int n) { events.push_back("learn " + std::to_string(n)); });
    player->OnFinishMisCount.AddListener([&](int n) { events.push_back("missions " + std::to_string(n)); });

    player->SetLearnCount(3);
    player->SetLearnCount(1);
    player->SetLearnCount(2);
    player->SetFinishMisCount(4);
    player->SetFinishMisCount(0);
    player->SetClickCount(7);

    // Writing 3, 1, 2 feeds 3, then nothing for the drop, then 1, which makes 4, while the
    // player's own counter simply holds the last value, 2.
    EXPECT_EQ(arts->EntryCondition()->CurLearnCount(), 4);
    EXPECT_EQ(missions->EntryCondition()->CurFinishMisCount(), 4);
    EXPECT_EQ(clicks->EntryCondition()->CurClickCount(), 7);
    EXPECT_EQ(player->LearnCount(), 2);
    EXPECT_EQ(player->FinishMisCount(), 0);
    // Every write is announced with its new value, drops included, even though drops feed nothing
    // to the entries.
    EXPECT_EQ(events,
              (std::vector<std::string>{"learn 3", "learn 1", "learn 2", "missions 4", "missions 0"}));
    EXPECT_EQ(saves, 0) << "nothing paid out";
}

TEST_F(SuperEquipTest, APayoutSavesOnce) {
    // Shipped row 1 pays for every 100 clicks.
    auto equip = FromRow(1);
    ASSERT_NE(equip, nullptr);
    player->SuperEquip() = {equip};
    player->SetClickCount(99);
    EXPECT_EQ(saves, 0);
    // The step from 99 to 330 feeds 231 clicks to the 99 already counted. That pays three times
    // 100, and the save is made once after all of them rather than once for each.
    player->SetClickCount(330);
    EXPECT_EQ(saves, 1) << "three payouts in one step";
    // A step of 0 or a negative one is ignored: it takes nothing from the running count and causes
    // no save.
    player->RefreshSuperEquipCondition(0, SEEntryConditionType::ClickCount);
    player->RefreshSuperEquipCondition(-500, SEEntryConditionType::ClickCount);
    EXPECT_EQ(saves, 1);
    // What is left over carries on to the next payout: 330 - 3 * 100 = 30.
    EXPECT_EQ(equip->SuperEntries()[0]->EntryCondition()->CurClickCount(), 30);
}

TEST_F(SuperEquipTest, GettingAPieceKeepsItAndRecordsItOnTheAccount) {
    auto equip = FromRow(2);
    ASSERT_NE(equip, nullptr);
    player->GetSuperEquip(equip);
    // A null piece is neither added to the list nor recorded on the account.
    player->GetSuperEquip(nullptr);
    ASSERT_EQ(player->SuperEquip().size(), 1u);
    EXPECT_EQ(player->SuperEquip()[0], equip);
    EXPECT_EQ(account->GotSuperEquips(), std::vector<int32_t>{2});
}

TEST_F(SuperEquipTest, TheOfferLeavesOutHeldPiecesAndIsEmptyWhenAllAreHeld) {
    // With a high cloud level and every shipped row unlocked, pieces 1 and 2 should be missing
    // from the offer only because they are held.
    player->SetCloudLv(99);
    for (const auto& row : ConfigDataMgr::GetSuperEquipConfig()->BaseItemList)
        if (row) account->UnlockItem(UnlockItemType::SuperEquip, row->Id);
    player->SuperEquip() = {FromRow(1), FromRow(2)};
    // The offer is drawn at random, so one round without the held pieces would prove little.
    for (int round = 0; round < 20; ++round) {
        player->RefreshAppearSEquipId();
        const auto& offer = player->AppearSEquipId();
        ASSERT_EQ(offer.size(), 3u);
        for (int32_t id : offer) EXPECT_TRUE(id != 1 && id != 2) << id;
    }

    player->SuperEquip().clear();
    for (const auto& row : ConfigDataMgr::GetSuperEquipConfig()->BaseItemList)
        if (row) player->SuperEquip().push_back(FromRow(row->Id));
    player->RefreshAppearSEquipId();
    // The rounds above left three ids in the offer, so this also shows that a refresh with nothing
    // to offer clears the old ones.
    EXPECT_TRUE(player->AppearSEquipId().empty());
}

TEST_F(SuperEquipTest, InitSkipsAndLogsAPieceWhoseRowIsGone) {
    auto kept = FromRow(2);
    ASSERT_NE(kept, nullptr);
    // The rewards are emptied so that loading can be seen: afterwards their number must match the
    // row's again.
    kept->Rewards().clear();
    auto gone = std::make_shared<EquipItemLogic>();
    gone->SetId(424242);
    gone->SetIsSuperEquip(true);
    // Values that loading would replace; finding them unchanged at the end shows that the piece
    // was skipped.
    gone->AreaIds() = {3, 3};
    player->SuperEquip() = {kept, nullptr, gone};
    auto* loc = engine::GameObject::Create("Loc")->AddComponent<LocalizationComponent>();
    // The message is put together from two localised texts with the id between them, so plain
    // stand-alone words are registered to make the whole line predictable.
    loc->AddRawString("[PlayerLogic.Samsara.99be3d6a4fbed5b586f1338848e86b5b]", "row of ");
    loc->AddRawString("[PlayerLogic.Samsara.d99a691584da067869748f62eba68eb8]", " is gone");
    auto* saved = CoreMain::Loc;
    CoreMain::Loc = loc;
    engine::LogCapture logs;
    player->InitSuperEquip();
    // The global is put back before the checks, and nothing between the swap and this line returns
    // early, so other tests get the earlier component again even if a check below fails.
    CoreMain::Loc = saved;
    EXPECT_TRUE(logs.HasExact(engine::LogLevel::Debug, "<color=#FF0000>row of 424242 is gone</color>"))
        << logs.Dump();
    EXPECT_EQ(gone->AreaIds(), (std::vector<int32_t>{3, 3})) << "not loaded";
    EXPECT_EQ(kept->Rewards().size(), ConfigDataMgr::GetSuperEquipById(2)->Rewards.size()) << "loaded";
}

}  // namespace

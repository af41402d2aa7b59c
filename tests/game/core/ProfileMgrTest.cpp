/*
 * Exercises the saving and loading of player slots and of the account record against real files in
 * a temporary folder. Tests shape the files through the save component or as raw bytes, call
 * ProfileMgr, then check both the files left on disk and the records in memory. Lives live in
 * numbered Player files, an older single Player file is moved into slot 0, and the account sits in
 * GeneralInfo. A file that cannot be read is set aside under a new name, and an existing account
 * file must be read in a run before it may be written over. The current life, the account record
 * and the migration steps are global, so setup and order matter.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/time/DateTime.h"
#include "framework/core/CoreMain.h"
#include "framework/core/CorvaneFrameworkComponent.h"
#include "framework/core/time/NetworkTime.h"
#include "framework/save/SaveComponent.h"
#include "game/core/GameMgr.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/core/SaveMigration.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/support/TestSupport.h"

using namespace Halvoran;
using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::CorvaneFrameworkComponent;
using Corvane::Framework::Runtime::Save::SaveComponent;
using engine::LogLevel;

namespace {

// A save component on a temporary data folder, a fresh account record, the offline reward settled and no
// network; each test shapes the files it needs.
class ProfileMgrTest : public game_test_support::GameTest {
protected:
    // The data folder is redirected before the save component is created, so the files of a test
    // land in its own temporary folder. Setting the offline reward as settled is needed because
    // Save writes nothing until then. Having no internet makes the leave time come from the local
    // clock.
    void SetUp() override {
        GameTest::SetUp();
        CorvaneFrameworkComponent::ResetRegistryForTests();
        engine::Paths::SetDataDir(dir.path());
        save = engine::GameObject::Create("Save")->AddComponent<SaveComponent>();
        CoreMain::Save = save;
        NetworkTime::GetInstance()->SetHasInternet(false);
        account = std::make_shared<GeneralInfoLogic>();
        GeneralInfoLogic::SetInstance(account);
        GameMgr::Instance()->SetGotOfflineOver(true);
        profiles = ProfileMgr::Instance();
    }
    void TearDown() override {
        GameTest::TearDown();
        CorvaneFrameworkComponent::ResetRegistryForTests();
        engine::Paths::SetDataDir("");
    }

    std::string Path(const std::string& name) const { return save->DirPath() + name; }
    bool Exists(const std::string& name) const { return engine::File::Exists(Path(name)); }
    // The result of the read is dropped, so a failed read shows only as unexpected bytes. Two
    // failed reads would compare as equal, so a test that compares files has to make sure first
    // that the original holds something.
    std::vector<uint8_t> Bytes(const std::string& name) const {
        std::vector<uint8_t> bytes;
        engine::File::ReadAll(Path(name), bytes);
        return bytes;
    }
    // The directory is ensured first because a raw write may come before the first real save. A
    // failed assertion here leaves only this helper, not the calling test.
    void WriteRaw(const std::string& name, const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(engine::File::EnsureDirectory(save->DirPath()));
        ASSERT_TRUE(engine::File::WriteAtomic(Path(name), bytes));
    }
    // A life told apart from others by its mission reserve.
    static std::shared_ptr<PlayerLogic> Life(int32_t symbol, int32_t mark) {
        // The symbol decides which numbered file Save writes. The reserve is a plain number that
        // comes back from disk unchanged, so it shows which life was loaded.
        auto life = std::make_shared<PlayerLogic>();
        life->SetSaveSymbol(symbol);
        life->SetMissionReserve(mark);
        return life;
    }
    // Writes the life straight into a file, as a save of that sub version would have.
    void WriteLife(const std::string& name, const std::shared_ptr<PlayerLogic>& life, int subVersion = 21) {
        // The save component stamps files with its own sub version, so the field is changed for
        // this one write and put back. The load that follows must run with the current version, or
        // the stored file would not look old.
        const int current = save->SaveFileSubVersion;
        save->SaveFileSubVersion = subVersion;
        ASSERT_TRUE(save->BinarySave(name, life));
        save->SaveFileSubVersion = current;
    }

    testing_support::TempDir dir;
    SaveComponent* save = nullptr;
    ProfileMgr* profiles = nullptr;
    // This is the record installed at setup. Once a test installs or reads another one, this
    // pointer stays on the old object, so such tests go through GeneralInfoLogic::Instance().
    std::shared_ptr<GeneralInfoLogic> account;
};

TEST_F(ProfileMgrTest, EverySlotRoundTripsItsLife) {
    for (int32_t symbol = 0; symbol < ProfileMgr::kSlotCount; ++symbol) {
        // The marks are 40, 41 and 42, so a life that landed in the wrong slot would be noticed.
        PlayerLogic::SetCurrent(Life(symbol, 40 + symbol));
        profiles->Save();
    }
    profiles->LoadAllPlayerLogic();
    ASSERT_EQ(profiles->PlayerSaveDic().size(), 3u);
    for (int32_t symbol = 0; symbol < ProfileMgr::kSlotCount; ++symbol) {
        SCOPED_TRACE(symbol);
        EXPECT_TRUE(Exists("Player_" + std::to_string(symbol)));
        const auto& life = profiles->PlayerSaveDic().at(symbol);
        ASSERT_NE(life, nullptr);
        EXPECT_EQ(life->SaveSymbol(), symbol);
        EXPECT_EQ(life->MissionReserve(), 40 + symbol);
    }
}

// No life is current here, yet Save still writes the account. The values are checked on the record
// read back from the file, not on the one that was changed.
TEST_F(ProfileMgrTest, AccountRecordRoundTrips) {
    account->SetTrophyCount(17);
    account->UnlockedPayCharacterList() = {26, 31};
    profiles->Save();
    auto back = profiles->LoadGeneralInfo();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->TrophyCount(), 17);
    EXPECT_EQ(back->UnlockedPayCharacterList(), (std::vector<int32_t>{26, 31}));
}

TEST_F(ProfileMgrTest, RecordAndPlayerSaveRequestsReachTheFiles) {
    // No save is called by the test: adding the equipment has to trigger the write by itself.
    account->AddGotEquip(9, true, true, Config::ItemQuality::White);
    auto back = profiles->LoadGeneralInfo();
    ASSERT_NE(back, nullptr) << "the record's own save wrote GeneralInfo";
    EXPECT_EQ(back->GotSuperEquips(), (std::vector<int32_t>{9}));

    PlayerLogic::SetCurrent(Life(1, 7));
    // The request counter is static, so only its difference is checked, not its absolute value.
    const int asked = ProfileMgr::SaveRequests();
    ProfileMgr::RequestSave();  // what the rules of the life call
    EXPECT_EQ(ProfileMgr::SaveRequests(), asked + 1);
    EXPECT_TRUE(Exists("Player_1"));
}

// The record installed at setup did not come from the file. Writing it would replace the stored 30
// trophies with a blank account, so the save must be refused with an error and the file stay the
// same byte for byte.
TEST_F(ProfileMgrTest, AccountFileIsNotReplacedBeforeItWasRead) {
    auto stored = std::make_shared<GeneralInfoLogic>();
    stored->SetTrophyCount(30);
    ASSERT_TRUE(save->BinarySave("GeneralInfo", stored));
    const auto before = Bytes("GeneralInfo");
    engine::LogCapture log;
    profiles->SaveGeneralInfo();
    EXPECT_EQ(Bytes("GeneralInfo"), before);
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "ProfileMgr: " + Path("GeneralInfo") +
                                                  " was not read this run; it is not written over"))
        << log.Dump();

    auto loaded = profiles->LoadGeneralInfo();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->TrophyCount(), 30);
    // SaveGeneralInfo writes the installed record, so the loaded one has to be installed before
    // its change to 31 can reach the file.
    GeneralInfoLogic::SetInstance(loaded);
    loaded->SetTrophyCount(31);
    profiles->SaveGeneralInfo();
    EXPECT_EQ(profiles->LoadGeneralInfo()->TrophyCount(), 31) << "once read, the file takes the record";
}

// The first use of the account record reads the stored file, so a start never begins with a blank account.
TEST_F(ProfileMgrTest, TheFirstRecordUseReadsTheAccountFile) {
    auto stored = std::make_shared<GeneralInfoLogic>();
    stored->SetTrophyCount(42);
    ASSERT_TRUE(save->BinarySave("GeneralInfo", stored));
    // With no record installed, the next Instance() call has to fetch one, and that read also
    // counts as having read the file. This is why the save of 43 below is accepted.
    GeneralInfoLogic::SetInstance(nullptr);
    EXPECT_EQ(GeneralInfoLogic::Instance()->TrophyCount(), 42);
    GeneralInfoLogic::Instance()->SetTrophyCount(43);
    profiles->SaveGeneralInfo();
    EXPECT_EQ(profiles->LoadGeneralInfo()->TrophyCount(), 43) << "a record read this run may be written";
}

// The start-up's read: whatever record was made before it, the stored account is the one the run keeps and
// writes; a missing or unreadable file gives a fresh record that may be written.
TEST_F(ProfileMgrTest, TheStartUpReadTakesTheAccountFileOverARecordMadeBefore) {
    auto stored = std::make_shared<GeneralInfoLogic>();
    stored->SetTrophyCount(42);
    ASSERT_TRUE(save->BinarySave("GeneralInfo", stored));
    account->SetTrophyCount(1);  // made before the file was read
    profiles->ReadGeneralInfo();
    // The read installs a different object instead of filling the existing one, so the record made
    // earlier, with its count of 1, is dropped.
    ASSERT_NE(GeneralInfoLogic::Instance(), account);
    EXPECT_EQ(GeneralInfoLogic::Instance()->TrophyCount(), 42);
    GeneralInfoLogic::Instance()->SetTrophyCount(43);
    profiles->SaveGeneralInfo();
    EXPECT_EQ(profiles->LoadGeneralInfo()->TrophyCount(), 43);

    // Both passes start from an installed record with a count other than 0 (43, then 5). The 0
    // expected after the read therefore proves that a fresh record took its place.
    for (bool unreadable : {false, true}) {
        SCOPED_TRACE(unreadable ? "unreadable file" : "no file");
        engine::File::Remove(Path("GeneralInfo"));
        if (unreadable) WriteRaw("GeneralInfo", std::vector<uint8_t>(20, 7));
        profiles->ReadGeneralInfo();
        ASSERT_NE(GeneralInfoLogic::Instance(), nullptr);
        EXPECT_EQ(GeneralInfoLogic::Instance()->TrophyCount(), 0);
        GeneralInfoLogic::Instance()->SetTrophyCount(5);
        profiles->SaveGeneralInfo();
        EXPECT_EQ(profiles->LoadGeneralInfo()->TrophyCount(), 5);
    }
    EXPECT_TRUE(Exists("GeneralInfo.unreadable"));
}

// A missing file holds nothing that could be lost, so the new record may be written without an
// earlier successful read.
TEST_F(ProfileMgrTest, WithoutAnAccountFileTheFirstUseMakesANewRecord) {
    GeneralInfoLogic::SetInstance(nullptr);
    EXPECT_EQ(GeneralInfoLogic::Instance()->TrophyCount(), 0);
    profiles->SaveGeneralInfo();
    EXPECT_TRUE(Exists("GeneralInfo"));
}

// The flag holds back the slot and the account alike. A save at this point would stamp a new leave
// time before the reward for the old one was worked out.
TEST_F(ProfileMgrTest, NothingIsWrittenBeforeTheOfflineRewardIsSettled) {
    GameMgr::Instance()->SetGotOfflineOver(false);
    PlayerLogic::SetCurrent(Life(0, 5));
    profiles->Save();
    EXPECT_FALSE(Exists("Player_0"));
    EXPECT_FALSE(Exists("GeneralInfo"));
}

TEST_F(ProfileMgrTest, SaveWithoutPlayerWritesOnlyTheAccount) {
    profiles->Save();
    EXPECT_TRUE(Exists("GeneralInfo"));
    // The list includes the unnumbered Player file, so a fallback to the old format would be
    // caught too.
    for (const char* slot : {"Player_0", "Player_1", "Player_2", "Player"})
        EXPECT_FALSE(Exists(slot)) << slot;
}

TEST_F(ProfileMgrTest, OfflineSaveStampsTheLocalFallbackOfNetworkTime) {
    auto life = Life(0, 5);
    PlayerLogic::SetCurrent(life);
    // The time is taken before the save, and the check allows equality because the clock may not
    // advance between the two readings. The stamp is expected on the live object, not only in the
    // file.
    const int64_t before = engine::DateTime::Now().Ticks();
    profiles->Save();
    // Without a stamp the next start would pay the offline reward again for years already played.
    EXPECT_GE(life->LeftTime().Ticks(), before);
}

TEST_F(ProfileMgrTest, OldSaveMovesIntoAnEmptySlotZero) {
    // The life carries symbol 2 on purpose. DebugSave writes the unnumbered file, and the load
    // must move it to slot 0 and rewrite its symbol to 0, leaving no entry under 2.
    PlayerLogic::SetCurrent(Life(2, 61));
    const int64_t before = engine::DateTime::Now().Ticks();
    profiles->DebugSave();
    ASSERT_TRUE(Exists("Player"));
    EXPECT_GE(PlayerLogic::Current()->LeftTime().Ticks(), before) << "stamped with the local time";

    profiles->LoadAllPlayerLogic();
    EXPECT_FALSE(Exists("Player"));
    ASSERT_TRUE(profiles->PlayerSaveDic().contains(0));
    EXPECT_EQ(profiles->PlayerSaveDic().at(0)->MissionReserve(), 61);
    EXPECT_EQ(profiles->PlayerSaveDic().at(0)->SaveSymbol(), 0);
    EXPECT_FALSE(profiles->PlayerSaveDic().contains(2));
}

// Both files hold a life for slot 0, with marks 11 and 99. The numbered one wins, and the old file
// stays untouched with a warning, so neither life is lost.
TEST_F(ProfileMgrTest, OldSaveNeverReplacesALifeInSlotZero) {
    WriteLife("Player_0", Life(0, 11));
    PlayerLogic::SetCurrent(Life(0, 99));
    profiles->DebugSave();
    const auto oldSave = Bytes("Player");
    engine::LogCapture log;
    profiles->LoadAllPlayerLogic();
    EXPECT_TRUE(log.HasExact(LogLevel::Warning, "ProfileMgr: " + Path("Player") + " is kept: slot 0 (" +
                                                    Path("Player_0") + ") already holds a save"))
        << log.Dump();
    EXPECT_EQ(Bytes("Player"), oldSave);
    EXPECT_EQ(profiles->PlayerSaveDic().at(0)->MissionReserve(), 11);
}

// The old file is loaded straight into PlayerSave, with no slot chosen first.
TEST_F(ProfileMgrTest, LoadPlayerlogicReadsTheOldSave) {
    PlayerLogic::SetCurrent(Life(1, 23));
    profiles->DebugSave();
    profiles->LoadPlayerlogic();
    ASSERT_NE(profiles->PlayerSave(), nullptr);
    EXPECT_EQ(profiles->PlayerSave()->MissionReserve(), 23);
}

// A way to make a file unreadable. The write function takes the file name, so the same shapes
// serve a player slot and the account. The name becomes part of the test name, so it must be
// unique and made of characters that GoogleTest accepts there.
struct BrokenCase {
    const char* name;
    std::function<void(ProfileMgrTest&, const std::string&)> write;
};

// Opens the fixture's protected helpers to the lambdas in kBrokenCases, which are not members and
// so could not call them.
class BrokenSaveCases : public ProfileMgrTest, public ::testing::WithParamInterface<BrokenCase> {
public:
    void WriteRawFor(const std::string& name, const std::vector<uint8_t>& bytes) { WriteRaw(name, bytes); }
    void WriteLifeFor(const std::string& name, int sub) { WriteLife(name, Life(1, 3), sub); }
    void OlderMain(const std::string& name) {
        // The main version is lowered for one write and put back before the load. With sub version
        // 21 the failing step 21 is not due, so the main version alone has to make a slot
        // unreadable.
        save->SaveFileMainVersion = 0;
        WriteLifeFor(name, 21);
        save->SaveFileMainVersion = 1;
    }
};

TEST_P(BrokenSaveCases, SlotIsSetAsideAndNeverOverwritten) {
    GetParam().write(*this, "Player_1");
    const auto broken = Bytes("Player_1");
    // Without this check, an empty original would compare equal to a missing set-aside file
    // further down.
    ASSERT_FALSE(broken.empty());
    // The step table is global. It is copied, given a throwing step 21 for the load, and restored
    // before the expectations run, so a failure cannot carry the step into other tests. Just the
    // file stored at sub version 20 reaches that step.
    auto saved = SaveMigration::Steps();
    SaveMigration::Steps()[21] = [](PlayerLogic&, GeneralInfoLogic&) {
        throw std::runtime_error("step failed");
    };
    engine::LogCapture log;
    profiles->LoadAllPlayerLogic();
    SaveMigration::Steps() = saved;

    EXPECT_FALSE(profiles->PlayerSaveDic().contains(1)) << "the slot shows as empty";
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "ProfileMgr: " + Path("Player_1") +
                                                  " could not be read; it is kept as " +
                                                  Path("Player_1.unreadable")))
        << log.Dump();
    // A new life in the same slot is what would destroy the broken save if it still had its old
    // name. Both must exist afterwards: the old bytes under the new name and mark 77 in the slot.
    PlayerLogic::SetCurrent(Life(1, 77));
    profiles->Save();
    EXPECT_EQ(Bytes("Player_1.unreadable"), broken) << "the unreadable save survives a new life in its slot";
    profiles->LoadAllPlayerLogic();
    EXPECT_EQ(profiles->PlayerSaveDic().at(1)->MissionReserve(), 77);
}

TEST_P(BrokenSaveCases, AccountFileIsSetAsideToo) {
    // Two of the shapes store a PlayerLogic, so here the account's reader is handed a life instead
    // of an account record.
    GetParam().write(*this, "GeneralInfo");
    const auto broken = Bytes("GeneralInfo");
    auto saved = SaveMigration::Steps();
    SaveMigration::Steps()[21] = [](PlayerLogic&, GeneralInfoLogic&) {
        throw std::runtime_error("step failed");
    };
    auto record = profiles->LoadGeneralInfo();
    SaveMigration::Steps() = saved;
    ASSERT_EQ(record, nullptr);
    // The failed read has moved the file away and counts as a read, so the record installed at
    // setup may now be written and then loads normally.
    profiles->SaveGeneralInfo();
    EXPECT_EQ(Bytes("GeneralInfo.unreadable"), broken);
    EXPECT_NE(profiles->LoadGeneralInfo(), nullptr);
}

const BrokenCase kBrokenCases[] = {
    {"Garbage",
     [](ProfileMgrTest& t, const std::string& name) {
         static_cast<BrokenSaveCases&>(t).WriteRawFor(
             name, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
     }},
    {"OlderMainVersion",
     [](ProfileMgrTest& t, const std::string& name) { static_cast<BrokenSaveCases&>(t).OlderMain(name); }},
    {"FailingMigrationStep",
     [](ProfileMgrTest& t, const std::string& name) {
         // Sub version 20 lies just below the throwing step 21, so the load has to run that step
         // and fails in it.
         static_cast<BrokenSaveCases&>(t).WriteLifeFor(name, 20);
     }},
};

INSTANTIATE_TEST_SUITE_P(Shapes, BrokenSaveCases, ::testing::ValuesIn(kBrokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The two files are filled with different bytes, 1 and 2, to show which one ended up where. The
// second load must find the first name taken and move on to the next one.
TEST_F(ProfileMgrTest, ASecondUnreadableSaveDoesNotReplaceTheFirst) {
    WriteRaw("Player_2", std::vector<uint8_t>(20, 1));
    profiles->LoadAllPlayerLogic();
    WriteRaw("Player_2", std::vector<uint8_t>(20, 2));
    profiles->LoadAllPlayerLogic();
    EXPECT_EQ(Bytes("Player_2.unreadable"), std::vector<uint8_t>(20, 1));
    EXPECT_EQ(Bytes("Player_2.unreadable2"), std::vector<uint8_t>(20, 2));
}

// An unreadable old save must not create a life in slot 0; it is set aside like a broken slot.
TEST_F(ProfileMgrTest, UnreadableOldSaveIsSetAside) {
    WriteRaw("Player", std::vector<uint8_t>(20, 7));
    profiles->LoadAllPlayerLogic();
    EXPECT_FALSE(Exists("Player_0"));
    EXPECT_EQ(Bytes("Player.unreadable"), std::vector<uint8_t>(20, 7));
}

// A stored version and the values expected after the load. The life is written with 3 good rate
// times and a discount of 0.5, so a changed value shows that its step ran.
struct MigrationCase {
    int storedSubVersion;
    int goodRateTimes;   // step 3 adds 3 to the default 3
    float shopDiscount;  // step 14 resets it to 1
};

class LoadMigrationCases : public ProfileMgrTest, public ::testing::WithParamInterface<MigrationCase> {};

TEST_P(LoadMigrationCases, RunsTheStepsAboveTheStoredVersion) {
    auto life = Life(0, 1);
    life->SetShopDiscount(0.5f);
    WriteLife("Player_0", life, GetParam().storedSubVersion);
    profiles->LoadAllPlayerLogic();
    const auto& back = profiles->PlayerSaveDic().at(0);
    EXPECT_EQ(back->GoodRateTimes(), GetParam().goodRateTimes);
    EXPECT_EQ(back->ShopDiscount(), GetParam().shopDiscount);
}

// A step runs when its number is above the stored version, not when it is equal. From version 1
// both steps run: 3 + 3 = 6 and the discount becomes 1. From 3 only the discount is reset, and
// from 14 or 21 both values stay.
INSTANTIATE_TEST_SUITE_P(Versions, LoadMigrationCases,
                         ::testing::Values(MigrationCase{1, 6, 1.0f}, MigrationCase{3, 3, 1.0f},
                                           MigrationCase{14, 3, 0.5f}, MigrationCase{21, 3, 0.5f}));

// A file stored at 18 still has the card slot step ahead, which changes the account and not just
// the life: 40 slots become 12. As the offline reward is not settled yet, the change must stay in
// memory and leave no account file.
TEST_F(ProfileMgrTest, CardSlotStepDuringStartUpWritesNoFile) {
    account->SetCardSlotCount(40);
    WriteLife("Player_0", Life(0, 1), 18);
    GameMgr::Instance()->SetGotOfflineOver(false);
    profiles->LoadAllPlayerLogic();
    EXPECT_EQ(account->CardSlotCount(), 12);
    EXPECT_TRUE(account->HasUpdateCardVersion());
    EXPECT_FALSE(Exists("GeneralInfo"));
}

TEST_F(ProfileMgrTest, CurSaveSymbolWraps) {
    // With three slots the symbol wraps at both ends: -1 becomes 2 and 3 becomes 0.
    const std::pair<int32_t, int32_t> cases[] = {{-1, 2}, {0, 0}, {1, 1}, {2, 2}, {3, 0}};
    for (auto [given, kept] : cases) {
        profiles->SetCurSaveSymbol(given);
        EXPECT_EQ(profiles->CurSaveSymbol(), kept) << given;
    }
}

TEST_F(ProfileMgrTest, ChooseCurSaveTakesThePresentSlotOnly) {
    WriteLife("Player_1", Life(1, 8));
    profiles->LoadAllPlayerLogic();
    profiles->SetCurSaveSymbol(1);
    engine::LogCapture log;
    profiles->ChooseCurSave();
    ASSERT_NE(profiles->PlayerSave(), nullptr);
    EXPECT_EQ(profiles->PlayerSave()->MissionReserve(), 8);
    EXPECT_TRUE(log.HasExact(LogLevel::Debug, "ProfileMgr Player is :1")) << log.Dump();

    // Slot 2 has no entry in the loaded lives, so choosing it must leave the life of slot 1 in
    // place instead of clearing it.
    profiles->SetCurSaveSymbol(2);
    profiles->ChooseCurSave();
    EXPECT_EQ(profiles->PlayerSave()->MissionReserve(), 8) << "an empty slot keeps the chosen life";
    profiles->SetPlayerSave(nullptr);
    EXPECT_TRUE(log.HasExact(LogLevel::Debug, "ProfileMgr Player is : null"));
}

TEST_F(ProfileMgrTest, DeleteSaveClearsOnlyTheChosenLife) {
    struct Case {
        int32_t deleted;
        bool hasFile;
        bool keepsChosen;
    };
    // Slot 1 is the chosen one in each pass. Deleting it clears the choice, deleting slot 0 keeps
    // it, and the last pass deletes a life that has no file.
    for (Case c : {Case{1, true, false}, Case{0, true, true}, Case{1, false, false}}) {
        SCOPED_TRACE(c.deleted);
        engine::File::Remove(Path("Player_0"));
        engine::File::Remove(Path("Player_1"));
        WriteLife("Player_0", Life(0, 1));
        if (c.hasFile) WriteLife("Player_1", Life(1, 2));
        profiles->LoadAllPlayerLogic();
        // This life exists only in memory, so the deletion has to drop the entry and the choice
        // even though there is no file to remove.
        if (!c.hasFile) profiles->PlayerSaveDic()[1] = Life(1, 2);
        profiles->SetCurSaveSymbol(1);
        profiles->ChooseCurSave();
        profiles->DeleteSave(c.deleted);
        EXPECT_FALSE(Exists("Player_" + std::to_string(c.deleted)));
        EXPECT_FALSE(profiles->PlayerSaveDic().contains(c.deleted));
        EXPECT_EQ(profiles->PlayerSave() != nullptr, c.keepsChosen);
        profiles->SetPlayerSave(nullptr);
    }
}

}  // namespace

/*
 * Moves lives and the account record between memory and their files, and decides when a write may
 * replace what is on disk. Reads go through ReadLife or LoadGeneralInfo, which hand the save
 * component a migration callback and pass a failed read to SetAside. Writes go through WriteLife
 * or WriteRecord, which ask CanWrite first, so a name that SetAside had to block stays untouched.
 * The account file has a second guard, generalInfoOwned, which opens once this run has tried to
 * read the file or has written it. At start-up the account record should be read before the lives,
 * because migrating a life also works on that record.
 */
#include "game/core/ProfileMgr.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/time/DateTime.h"
#include "framework/core/CoreMain.h"
#include "framework/core/time/NetworkTime.h"
#include "framework/save/SaveComponent.h"
#include "game/core/GameMgr.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/SaveMigration.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Save::SaveComponent;

std::string ProfileMgr::SlotFileName(int32_t symbol) {
    return "Player_" + std::to_string(symbol);
}

void ProfileMgr::Awake() {}

void ProfileMgr::OnDestroy() {
    MonoSingleton<ProfileMgr>::OnDestroy();
}

SaveComponent* ProfileMgr::Component() {
    if (!CoreMain::Save) engine::Log::Error("ProfileMgr: there is no save component");
    return CoreMain::Save;
}

void ProfileMgr::SetPlayerSave(std::shared_ptr<PlayerLogic> player) {
    playerSave = std::move(player);
    // The member is tested, not the parameter, which the move has left empty.
    engine::Log::Debug(playerSave ? "ProfileMgr Player is :" + std::to_string(playerSave->SaveSymbol())
                                  : std::string("ProfileMgr Player is : null"));
}

// One step past either end wraps, but this is no modulo: with three slots, -1 and -5 both give 2,
// while 3 and 5 both give 0.
void ProfileMgr::SetCurSaveSymbol(int32_t value) {
    if (value < 0) value = kSlotCount - 1;
    if (value >= kSlotCount) value = 0;
    curSaveSymbol = value;
}

// The request is counted before the manager is looked for, so it shows up even where no file can
// be written.
void ProfileMgr::RequestSave() {
    ++saveRequests;
    if (HasInstance()) Instance()->Save();
}

void ProfileMgr::RequestRecordSave(GeneralInfoLogic& record) {
    ++recordSaveRequests;
    if (HasInstance()) Instance()->WriteRecord(record);
}

std::shared_ptr<GeneralInfoLogic> ProfileMgr::ReadRecord() {
    return HasInstance() ? Instance()->LoadGeneralInfo() : nullptr;
}

void ProfileMgr::Save() {
    if (!GameMgr::Instance()->GotOfflineOver()) return;
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current()) {
        // Network time falls back to the local clock: an offline save must still stamp when it was made,
        // or the next start pays again for the years already played.
        player->SetLeftTime(GameMgr::NetworkNow());
        // The slot number becomes part of the file name, so a number outside 0 to 2 would create a
        // file that LoadAllPlayerLogic never reads. The account record is still written
        // afterwards.
        if (player->SaveSymbol() < 0 || player->SaveSymbol() >= kSlotCount)
            engine::Log::Error("ProfileMgr: the life's slot " + std::to_string(player->SaveSymbol()) +
                               " is not a save slot; it is not written");
        else
            WriteLife(SlotFileName(player->SaveSymbol()), player);
    }
    SaveGeneralInfo();
}

void ProfileMgr::SaveGeneralInfo() {
    WriteRecord(*GeneralInfoLogic::Instance());
}

bool ProfileMgr::WriteRecord(GeneralInfoLogic& record) {
    SaveComponent* save = Component();
    if (!save || !CanWrite(kGeneralInfoName)) return false;
    // A record made before the account file was read must not replace the account kept there.
    if (!generalInfoOwned && engine::File::Exists(save->DirPath() + kGeneralInfoName)) {
        engine::Log::Error("ProfileMgr: " + save->DirPath() + kGeneralInfoName +
                           " was not read this run; it is not written over");
        return false;
    }
    // The record is owned elsewhere; the save graph only needs to reach it.
    std::shared_ptr<GeneralInfoLogic> view(std::shared_ptr<GeneralInfoLogic>(), &record);
    // The view has no owner and a use count of 0, so letting it go frees nothing; it must not be
    // kept beyond the record's own lifetime.
    if (!save->BinarySave(kGeneralInfoName, view)) return false;
    // Set only after a successful write: the file now exists, and without the flag the next write
    // would be refused as if it held an unread account.
    generalInfoOwned = true;
    return true;
}

std::shared_ptr<GeneralInfoLogic> ProfileMgr::LoadGeneralInfo() {
    SaveComponent* save = Component();
    if (!save) return nullptr;
    // May be set before the outcome is known: if the read fails, SetAside either frees the name or
    // blocks it, and CanWrite then refuses the write. A missing file has nothing to protect.
    generalInfoOwned = true;
    auto record = save->BinaryLoad<GeneralInfoLogic>(kGeneralInfoName, &ProfileMgr::GeneralInfoSaveUpdate);
    if (!record) SetAside(kGeneralInfoName);
    return record;
}

void ProfileMgr::ReadGeneralInfo() {
    std::shared_ptr<GeneralInfoLogic> record = LoadGeneralInfo();
    GeneralInfoLogic::SetInstance(record ? std::move(record) : std::make_shared<GeneralInfoLogic>());
}

void ProfileMgr::GeneralInfoSaveUpdate(std::shared_ptr<GeneralInfoLogic>&, int) {}

void ProfileMgr::SaveUpdate(std::shared_ptr<PlayerLogic>& player, int version) {
    if (!player) return;
    const int current = CoreMain::Save ? CoreMain::Save->SaveFileSubVersion : SaveMigration::kLastStep;
    // The steps get whichever account record stands at this moment. A ReadGeneralInfo run after
    // the lives would replace that record, along with whatever a step had changed in it.
    SaveMigration::Run(*player, *GeneralInfoLogic::Instance(), version, current);
}

void ProfileMgr::LoadAllPlayerLogic() {
    // Must come before the slots are read, so that a converted old save turns up in slot 0 in this
    // same pass.
    DealOldSave();
    playerSaveDic.clear();
    for (int32_t symbol = 0; symbol < kSlotCount; ++symbol)
        if (std::shared_ptr<PlayerLogic> life = ReadLife(SlotFileName(symbol)))
            playerSaveDic.emplace(symbol, std::move(life));
}

void ProfileMgr::DealOldSave() {
    SaveComponent* save = Component();
    if (!save || !engine::File::Exists(save->DirPath() + kOldSaveName)) return;
    const std::string slot0 = SlotFileName(0);
    if (engine::File::Exists(save->DirPath() + slot0)) {
        // A life already in slot 0 is never replaced by the old save.
        engine::Log::Warning("ProfileMgr: " + save->DirPath() + kOldSaveName + " is kept: slot 0 (" +
                             save->DirPath() + slot0 + ") already holds a save");
        return;
    }
    std::shared_ptr<PlayerLogic> life = ReadLife(kOldSaveName);
    if (!life) return;
    // Save picks the file by the life's own slot number, so it has to match slot 0 before the life
    // is written there.
    life->SetSaveSymbol(0);
    // The old file goes only once the new one is written; after a failed write it stays and the
    // next call tries again.
    if (WriteLife(slot0, life)) engine::File::Remove(save->DirPath() + kOldSaveName);
}

void ProfileMgr::DeleteSave(int32_t symbol) {
    if (SaveComponent* save = Component()) {
        const std::string path = save->DirPath() + SlotFileName(symbol);
        if (engine::File::Exists(path)) engine::File::Remove(path);
    }
    playerSaveDic.erase(symbol);
    // Compared by slot number, not by pointer, so a life of that slot is dropped even when it is a
    // different object from the one in the dictionary.
    if (playerSave && playerSave->SaveSymbol() == symbol) SetPlayerSave(nullptr);
}

void ProfileMgr::ChooseCurSave() {
    auto it = playerSaveDic.find(curSaveSymbol);
    if (it != playerSaveDic.end()) SetPlayerSave(it->second);
}

void ProfileMgr::LoadPlayerlogic() {
    if (std::shared_ptr<PlayerLogic> life = ReadLife(kOldSaveName)) SetPlayerSave(std::move(life));
}

void ProfileMgr::DebugSave() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    player->SetLeftTime(engine::DateTime::Now());
    // This is the name DealOldSave looks for: while slot 0 has no file, the next
    // LoadAllPlayerLogic turns this save into slot 0.
    WriteLife(kOldSaveName, player);
}

std::shared_ptr<PlayerLogic> ProfileMgr::ReadLife(const std::string& fileName) {
    SaveComponent* save = Component();
    if (!save || !engine::File::Exists(save->DirPath() + fileName)) return nullptr;
    auto life = save->BinaryLoad<PlayerLogic>(fileName, &ProfileMgr::SaveUpdate);
    if (!life) SetAside(fileName);
    return life;
}

bool ProfileMgr::WriteLife(const std::string& fileName, const std::shared_ptr<PlayerLogic>& player) {
    SaveComponent* save = Component();
    if (!save || !CanWrite(fileName)) return false;
    return save->BinarySave(fileName, player);
}

bool ProfileMgr::CanWrite(const std::string& fileName) const {
    if (!blockedFiles.count(fileName)) return true;
    engine::Log::Error("ProfileMgr: " + fileName +
                       " holds a save that could not be read nor moved aside; it is not written over");
    return false;
}

void ProfileMgr::SetAside(const std::string& fileName) {
    SaveComponent* save = Component();
    if (!save) return;
    const std::string path = save->DirPath() + fileName;
    if (!engine::File::Exists(path)) return;
    std::string target = path + kSetAsideSuffix;
    // Looks for a free name so that an earlier set-aside file is not replaced by the rename:
    // Player_1.unreadable first, then Player_1.unreadable2, then Player_1.unreadable3.
    for (int n = 2; engine::File::Exists(target); ++n) target = path + kSetAsideSuffix + std::to_string(n);
    std::error_code error;
    std::filesystem::rename(path, target, error);
    if (error) {
        // Nothing takes a name out of this set again, so the block lasts as long as the manager
        // does.
        blockedFiles.insert(fileName);
        engine::Log::Error("ProfileMgr: " + path + " could not be read and could not be moved aside (" +
                           error.message() + "); it is left as it is and not written over");
        return;
    }
    engine::Log::Error("ProfileMgr: " + path + " could not be read; it is kept as " + target);
}

}  // namespace Halvoran

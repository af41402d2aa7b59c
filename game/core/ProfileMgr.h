#pragma once
// The save-slot manager: the three saved lives of the device ("Player_0" to "Player_2"), the chosen slot,
// the account file "GeneralInfo" and the conversion of the old single save "Player". Lives stored by an
// older sub version are brought up to date on reading (SaveMigration). A file that exists but cannot be
// read is renamed aside before anything new can be written under its name, so no save is ever lost to a
// failed read.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "framework/core/MonoSingleton.h"

namespace Corvane::Framework::Runtime::Save {
class SaveComponent;
}

namespace Halvoran {

class GeneralInfoLogic;
class PlayerLogic;

class ProfileMgr : public MonoSingleton<ProfileMgr> {
public:
    static constexpr int32_t kSlotCount = 3;
    static constexpr const char* kOldSaveName = "Player";
    static constexpr const char* kGeneralInfoName = "GeneralInfo";
    // Appended to a file that could not be read when it is moved aside.
    static constexpr const char* kSetAsideSuffix = ".unreadable";

    // "Player_" followed by the slot number.
    static std::string SlotFileName(int32_t symbol);

    const std::shared_ptr<PlayerLogic>& PlayerSave() const { return playerSave; }
    // Logs the slot of the new life, or null.
    void SetPlayerSave(std::shared_ptr<PlayerLogic> player);
    std::map<int32_t, std::shared_ptr<PlayerLogic>>& PlayerSaveDic() { return playerSaveDic; }
    int32_t CurSaveSymbol() const { return curSaveSymbol; }
    // Wraps: below 0 becomes 2, 3 or more becomes 0.
    void SetCurSaveSymbol(int32_t value);

    // Writes the current life and the account record; nothing at all until the offline reward of this
    // start was settled.
    void Save();
    // The save the rules of the life ask for: the running profile manager's Save; without one (a rule run
    // outside the game) nothing is written.
    static void RequestSave();
    // How many saves the rules asked for in this run (tests count them).
    static int SaveRequests() { return saveRequests; }
    // The account record's own write: the running manager writes it to its file; without one nothing is
    // written, only counted (tests count them).
    static void RequestRecordSave(GeneralInfoLogic& record);
    static int RecordSaveRequests() { return recordSaveRequests; }
    // The record the running manager reads from the account file for the record's first use; null without
    // a manager or when nothing could be read.
    static std::shared_ptr<GeneralInfoLogic> ReadRecord();
    // Writes the account record to "GeneralInfo"; refused while an account file exists that this run has not
    // read, so a record made before loading never replaces the stored account.
    void SaveGeneralInfo();
    // Null when the file is missing or could not be read (then it is set aside). Allows writing the file.
    std::shared_ptr<GeneralInfoLogic> LoadGeneralInfo();
    // The start-up's read of the account file: the record it holds becomes the account record, replacing
    // any made before; a missing or unreadable file gives a fresh one. Every later write may then go ahead.
    void ReadGeneralInfo();
    // Converts the old save, then reads the three slots; an unreadable slot shows as empty.
    void LoadAllPlayerLogic();
    // Moves "Player" into slot 0, but only while slot 0 holds no file.
    void DealOldSave();
    void DeleteSave(int32_t symbol);
    // The life of slot CurSaveSymbol becomes PlayerSave; an empty slot keeps PlayerSave as it is.
    void ChooseCurSave();
    // Migrates a life read with sub version `version` up to the save component's sub version.
    static void SaveUpdate(std::shared_ptr<PlayerLogic>& player, int version);
    // The account record needs no migration.
    static void GeneralInfoSaveUpdate(std::shared_ptr<GeneralInfoLogic>& record, int version);
    // Reads the old single save "Player" into PlayerSave.
    void LoadPlayerlogic();
    // Writes the current life to "Player", stamped with the local time.
    void DebugSave();

    // Names of files that could not be read nor moved aside this run; they are never written over.
    const std::set<std::string>& BlockedFiles() const { return blockedFiles; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static Corvane::Framework::Runtime::Save::SaveComponent* Component();
    // Null when the file is missing, or unreadable (then set aside).
    std::shared_ptr<PlayerLogic> ReadLife(const std::string& fileName);
    bool WriteLife(const std::string& fileName, const std::shared_ptr<PlayerLogic>& player);
    bool WriteRecord(GeneralInfoLogic& record);
    // Renames an unreadable file out of the way; when that fails the name is blocked for this run.
    void SetAside(const std::string& fileName);
    bool CanWrite(const std::string& fileName) const;

    static inline int saveRequests = 0;
    static inline int recordSaveRequests = 0;
    std::shared_ptr<PlayerLogic> playerSave;
    std::map<int32_t, std::shared_ptr<PlayerLogic>> playerSaveDic;
    int32_t curSaveSymbol = 0;
    std::set<std::string> blockedFiles;
    // The account file was read or written by this run.
    bool generalInfoOwned = false;
};

}  // namespace Halvoran

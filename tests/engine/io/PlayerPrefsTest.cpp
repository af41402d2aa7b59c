/*
 * Checks the key-value settings store that lives in memory and is backed by prefs.json in the data
 * folder. The first use of the store loads the file, setters and deletions change memory only, and
 * Save or a loss of focus writes everything out. Tests play a new run of the game by dropping the
 * in-memory store, so later reads have to come from disk. Much of the rest is about not losing
 * data: a file that cannot be understood is copied aside, and one that cannot be kept safe that
 * way blocks saving.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "tests/engine/io/IoTestSupport.h"

namespace {

using engine::File;
using engine::LogLevel;
using engine::PlayerPrefs;

// The base fixture points the data folder at a temporary one and resets the store before and after
// each test, so no test sees another's settings.
class PlayerPrefsTest : public io_test::DataDirTest {
protected:
    std::string PrefsFile() const { return Path("prefs.json"); }
    // A failed read marks the test as failed and returns an empty string; the test itself goes on.
    std::string ReadBack(const std::string& path) const {
        std::string text;
        EXPECT_TRUE(File::ReadText(path, text)) << path;
        return text;
    }
    // A later run of the game: nothing in memory, everything from disk.
    static void Restart() { PlayerPrefs::ResetForTests(); }
};

TEST_F(PlayerPrefsTest, MissingKeysReadTheirDefaults) {
    EXPECT_EQ(PlayerPrefs::GetInt("Setting.MusicMuted"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Setting.MusicMuted", 3), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("Setting.MusicVolume"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("Setting.MusicVolume", 1.0f), 1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("SystemLanguage"), "");
    // The default given in the call is only returned, not stored: HasKey is still false
    // afterwards.
    EXPECT_EQ(PlayerPrefs::GetString("SystemLanguage", "ChineseTraditional"), "ChineseTraditional");
    EXPECT_FALSE(PlayerPrefs::HasKey("SystemLanguage"));
    EXPECT_FALSE(File::Exists(PrefsFile()));  // reading never writes
}

TEST_F(PlayerPrefsTest, ValuesSurviveSaveAndRestart) {
    struct IntCase {
        const char* key;
        int value;
    };
    struct FloatCase {
        const char* key;
        float value;
    };
    // The integers include both ends of the int range, which a detour through float would not keep
    // exactly.
    const IntCase ints[] = {{"FrameRate", 60}, {"zero", 0}, {"min", INT_MIN}, {"max", INT_MAX}};
    // Values that are easily damaged on the way through text: one that has no exact decimal form
    // of few digits, the largest and the smallest positive float, and a whole number that has to
    // stay a float.
    const FloatCase floats[] = {{"volume", 0.2f},  {"third", 1.0f / 3.0f}, {"whole", 3.0f},
                                {"big", FLT_MAX},  {"tiny", FLT_TRUE_MIN}, {"negative", -0.75f},
                                {"negZero", -0.0f}};
    for (auto& c : ints) PlayerPrefs::SetInt(c.key, c.value);
    for (auto& c : floats) PlayerPrefs::SetFloat(c.key, c.value);
    PlayerPrefs::SetString("SystemLanguage", "ChineseSimplified");
    PlayerPrefs::SetString("语言", "简体中文 \"quoted\"\n");
    PlayerPrefs::SetString("empty", "");
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::FilePath(), PrefsFile());

    Restart();
    // The default differs from all stored values. With the usual default of 0, a lost "zero" key
    // would go unnoticed.
    for (auto& c : ints) EXPECT_EQ(PlayerPrefs::GetInt(c.key, 12345), c.value) << c.key;
    for (auto& c : floats) {
        float v = PlayerPrefs::GetFloat(c.key, 12345.0f);
        EXPECT_EQ(v, c.value) << c.key;  // exact, not merely near
        // -0.0f == 0.0f is true, so the comparison above cannot see a lost sign; the sign bit can.
        EXPECT_EQ(std::signbit(v), std::signbit(c.value)) << c.key;
    }
    EXPECT_EQ(PlayerPrefs::GetString("SystemLanguage"), "ChineseSimplified");
    EXPECT_EQ(PlayerPrefs::GetString("语言"), "简体中文 \"quoted\"\n");
    // A stored empty string counts as present, so the default is not used for it.
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
}

TEST_F(PlayerPrefsTest, EachKeyHoldsOneTypeAndOtherTypesReadTheDefault) {
    PlayerPrefs::SetInt("k", 3);
    // Reading with the wrong type converts nothing: it gives the caller's default and leaves the
    // stored int in place.
    EXPECT_EQ(PlayerPrefs::GetFloat("k", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 3);

    PlayerPrefs::SetFloat("k", 2.5f);  // replaces the int
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("k"), 2.5f);

    // The text "7" looks like a number but is not parsed by GetInt or GetFloat.
    PlayerPrefs::SetString("k", "7");
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("k", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("k"), "7");

    // Types hold across the file too: a whole float is not read back as an int.
    PlayerPrefs::SetFloat("whole", 4.0f);
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    // The saved text has to mark 4.0 as a float, or it would come back as the int 4 and GetFloat
    // would return its default.
    EXPECT_EQ(PlayerPrefs::GetInt("whole", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("whole"), 4.0f);
    EXPECT_EQ(PlayerPrefs::GetString("k"), "7");
}

TEST_F(PlayerPrefsTest, UnsavedChangesStayOffDisk) {
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("a", 2);
    PlayerPrefs::SetInt("b", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
    // Throws away the changes in memory and goes back to the last save: "a" returns to 1 and "b",
    // which was never saved, is gone.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

// The program writes the store itself when it goes to the background: a setting changed and never saved
// by hand is still there at the next start. A store left as read is not written again.
TEST_F(PlayerPrefsTest, ChangesAreWrittenWhenTheProgramLosesFocus) {
    PlayerPrefs::SetInt("FrameRate", 60);
    // Save is not called here; the loss of focus alone has to write the file.
    engine::Application::RaiseFocus(false);
    Restart();
    // This read also loads the store from disk, which has to happen before the file is removed
    // below. From here on the store is unchanged since it was read.
    EXPECT_EQ(PlayerPrefs::GetInt("FrameRate", 30), 60);

    ASSERT_TRUE(File::Remove(PrefsFile()));
    engine::Application::RaiseFocus(true);
    engine::Application::RaiseFocus(false);
    // Losing focus again must not bring the file back, because there is no change to write.
    EXPECT_FALSE(File::Exists(PrefsFile())) << "nothing changed since the store was read";
    // Having nothing to write counts as success.
    EXPECT_TRUE(PlayerPrefs::SaveChanges());

    // The plus sign turns each lambda into a plain function pointer, so that the three share one
    // type and fit in one list. They stand for the three kinds of change: setting, deleting one
    // key and deleting all. FrameRate is still stored from the start of the test when its turn
    // comes.
    for (auto change : {+[] { PlayerPrefs::SetFloat("MusicVolume", 0.5f); },
                        +[] { PlayerPrefs::DeleteKey("FrameRate"); }, +[] { PlayerPrefs::DeleteAll(); }}) {
        // Gives each round a saved starting point that is not empty, so that DeleteAll too has
        // something to remove.
        PlayerPrefs::SetString("SystemLanguage", "ChineseSimplified");
        ASSERT_TRUE(PlayerPrefs::Save());
        const std::string before = ReadBack(PrefsFile());
        change();
        // Each change on its own must mark the store as changed, or this would write nothing and
        // the text would equal the earlier copy.
        engine::Application::RaiseFocus(false);
        EXPECT_NE(ReadBack(PrefsFile()), before);
    }
    engine::Application::ResetForTests();
}

TEST_F(PlayerPrefsTest, DeletionsReachTheFileOnSave) {
    PlayerPrefs::SetInt("HYKBInited", 0);
    PlayerPrefs::SetInt("AntiAddictionPass", 0);
    PlayerPrefs::SetString("SystemLanguage", "ChineseSimplified");
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::DeleteKey("HYKBInited");
    // Deleting a key that does not exist is allowed and does no harm to the others.
    PlayerPrefs::DeleteKey("never-there");
    EXPECT_FALSE(PlayerPrefs::HasKey("HYKBInited"));
    EXPECT_EQ(PlayerPrefs::GetInt("HYKBInited", 5), 5);
    ASSERT_TRUE(PlayerPrefs::Save());
    // Without this the checks below would only repeat what memory holds and say nothing about the
    // file.
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("HYKBInited"));
    EXPECT_TRUE(PlayerPrefs::HasKey("AntiAddictionPass"));

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("AntiAddictionPass"));
    EXPECT_FALSE(PlayerPrefs::HasKey("SystemLanguage"));
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("AntiAddictionPass"));
    EXPECT_FALSE(PlayerPrefs::HasKey("SystemLanguage"));
    // After DeleteAll the file is still there and holds an empty object.
    EXPECT_EQ(nlohmann::json::parse(ReadBack(PrefsFile())), nlohmann::json::object());
}

TEST_F(PlayerPrefsTest, FileWrittenByHandIsReadOnFirstUse) {
    // Written before the store is first touched in this test, so the reads below trigger the load.
    // Keys may contain dots, and a negative whole number is read as an int.
    ASSERT_TRUE(File::WriteTextAtomic(PrefsFile(), R"({"FrameRate": 30, "Setting.MusicVolume": 0.5,
        "SystemLanguage": "ChineseTraditional", "neg": -4})"));
    EXPECT_EQ(PlayerPrefs::GetInt("FrameRate"), 30);
    EXPECT_EQ(PlayerPrefs::GetFloat("Setting.MusicVolume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("SystemLanguage"), "ChineseTraditional");
    EXPECT_EQ(PlayerPrefs::GetInt("neg"), -4);
}

TEST_F(PlayerPrefsTest, SavedFileIsAPlainJsonObject) {
    PlayerPrefs::SetInt("i", 1);
    PlayerPrefs::SetFloat("f", 0.5f);
    PlayerPrefs::SetString("s", "x");
    ASSERT_TRUE(PlayerPrefs::Save());
    nlohmann::json doc = nlohmann::json::parse(ReadBack(PrefsFile()));
    EXPECT_EQ(doc, nlohmann::json::parse(R"({"i": 1, "f": 0.5, "s": "x"})"));
    // The JSON library treats 1 and 1.0 as equal, so the comparison above would not notice a
    // changed number type. These two checks do.
    EXPECT_TRUE(doc["i"].is_number_integer());
    EXPECT_TRUE(doc["f"].is_number_float());
}

TEST_F(PlayerPrefsTest, CorruptFileIsCopiedAsideLoggedAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::string text;
        std::string problem;  // empty: the JSON parser's own message
    };
    // The cases cover text that is not JSON, JSON that is not an object, and objects with a value
    // the store cannot hold. The numbers lie just past the int range, 2147483647 + 1 and
    // -2147483648 - 1, or far beyond what a float can hold. The binary case gives its length
    // because it contains a zero byte.
    const std::vector<Case> cases = {
        {"syntax", "{\"FrameRate\": 60,", ""},
        {"empty file", "", ""},
        {"binary", std::string("\x1F\x8B\x00\xFF", 4), ""},
        {"array", "[1, 2]", "not a JSON object"},
        {"bool value", R"({"FrameRate": 60, "flag": true})",
         "\"flag\": expected an int, a float or a string"},
        {"nested", R"({"obj": {"a": 1}})", "\"obj\": expected an int, a float or a string"},
        {"int too big", R"({"n": 2147483648})", "\"n\": integer out of range"},
        {"int too small", R"({"n": -2147483649})", "\"n\": integer out of range"},
        {"float too big", R"({"x": 1e300})", "\"x\": number out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the store left by the previous case, so the next read loads the file written here.
        PlayerPrefs::ResetForTests();
        // Removes the previous case's copy; otherwise the check on the copy could be looking at an
        // old file.
        File::Remove(PrefsFile() + ".bad");
        ASSERT_TRUE(File::WriteTextAtomic(PrefsFile(), c.text));

        engine::LogCapture log;
        // This first read does the loading. One bad entry rejects the whole file: in the "bool
        // value" case FrameRate is valid, yet it is not kept.
        EXPECT_FALSE(PlayerPrefs::HasKey("FrameRate"));
        EXPECT_EQ(PlayerPrefs::GetInt("FrameRate", -1), -1);
        EXPECT_EQ(ReadBack(PrefsFile() + ".bad"), c.text);
        EXPECT_EQ(ReadBack(PrefsFile()), c.text);  // untouched until the next Save

        const std::string head = "PlayerPrefs: corrupt file " + PrefsFile() + " (";
        const std::string tail = "); kept a copy as " + PrefsFile() + ".bad, starting empty";
        if (c.problem.empty()) {
            // The parser's own wording is not fixed here, so only the start and the end of the
            // line are compared.
            ASSERT_EQ(log.Count(LogLevel::Error, head + "[json.exception.parse_error"), 1) << log.Dump();
            EXPECT_TRUE(log.Contains(LogLevel::Error, tail)) << log.Dump();
        } else {
            EXPECT_TRUE(log.HasExact(LogLevel::Error, head + c.problem + tail)) << log.Dump();
        }
        EXPECT_EQ(log.Lines().size(), 1u) << log.Dump();  // once, not on every read
    }
}

TEST_F(PlayerPrefsTest, SaveAfterACorruptFileWritesTheNewStoreAndKeepsTheCopy) {
    ASSERT_TRUE(File::WriteTextAtomic(PrefsFile(), "{broken"));
    // Setting a value also loads the file first, so the broken text has been copied aside before
    // Save replaces it.
    PlayerPrefs::SetInt("FrameRate", 60);
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("FrameRate"), 60);
    // The later save and restart leave the copy as it was, so the broken text can still be
    // recovered by hand.
    EXPECT_EQ(ReadBack(PrefsFile() + ".bad"), "{broken");
}

TEST_F(PlayerPrefsTest, CorruptFileThatCannotBeCopiedIsNeverOverwritten) {
    ASSERT_TRUE(File::WriteTextAtomic(PrefsFile(), "{broken"));
    // A folder already holds the name of the copy, so the copy cannot be written. The broken file
    // is then the only record of the old settings, and the store must not replace it.
    ASSERT_TRUE(File::EnsureDirectory(PrefsFile() + ".bad"));  // the copy cannot take this name

    engine::LogCapture log;
    PlayerPrefs::SetInt("FrameRate", 60);
    // The refusal comes from the failed load, not from the new value, and it is logged as a line
    // of its own.
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(ReadBack(PrefsFile()), "{broken");
    EXPECT_EQ(PlayerPrefs::GetInt("FrameRate"), 60);  // still usable for this run
    EXPECT_TRUE(log.Contains(LogLevel::Error, ") could not be copied to " + PrefsFile() +
                                                  ".bad; starting empty and not saving over it"))
        << log.Dump();
    EXPECT_TRUE(log.HasExact(LogLevel::Error,
                             "PlayerPrefs: not saving over " + PrefsFile() + ", which could not be loaded"))
        << log.Dump();
}

TEST_F(PlayerPrefsTest, UnreadableFileIsNeverOverwritten) {
    // A folder in place of prefs.json makes the read itself fail, which is a different path from
    // text that cannot be parsed: there is nothing to copy, so the store only refuses to save.
    ASSERT_TRUE(File::EnsureDirectory(PrefsFile()));
    ASSERT_TRUE(File::WriteTextAtomic(PrefsFile() + "/inside", "kept"));

    engine::LogCapture log;
    PlayerPrefs::SetInt("FrameRate", 60);
    EXPECT_FALSE(PlayerPrefs::Save());
    // The folder and the file inside it are still there after the refused save.
    EXPECT_EQ(ReadBack(PrefsFile() + "/inside"), "kept");
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "PlayerPrefs: cannot read " + PrefsFile() +
                                                  "; starting empty and not saving over it"))
        << log.Dump();
}

TEST_F(PlayerPrefsTest, InterruptedSaveKeepsTheLastSavedValues) {
    PlayerPrefs::SetInt("FrameRate", 30);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("FrameRate", 60);
    // Makes the save fail after the new contents are prepared but before they take the place of
    // the old file.
    File::SetFailBeforeRenameForTests(true);
    EXPECT_FALSE(PlayerPrefs::Save());
    File::SetFailBeforeRenameForTests(false);
    EXPECT_EQ(PlayerPrefs::GetInt("FrameRate"), 60);  // the store keeps the change for a later Save
    Restart();
    // The restart loses the 60 that was only in memory, and the file still gives the last good
    // value, 30.
    EXPECT_EQ(PlayerPrefs::GetInt("FrameRate"), 30);
}

TEST_F(PlayerPrefsTest, ValuesTheFileCannotHoldAreRefused) {
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::SetString("name", "ok");
    engine::LogCapture log;
    // JSON has no form for NaN or infinity, so these are refused when set and not later at the
    // save. The earlier value stays.
    PlayerPrefs::SetFloat("volume", std::nanf(""));
    PlayerPrefs::SetFloat("volume", INFINITY);
    // The bytes 0xFF and 0xFE do not occur in valid UTF-8.
    PlayerPrefs::SetString("name", "\xFF\xFE");
    // The key is a lead byte with nothing after it. The message leaves the key out, unlike the one
    // for a bad value, which names its key.
    PlayerPrefs::SetInt("\xC3", 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "ok");
    EXPECT_EQ(log.Count(LogLevel::Error, "PlayerPrefs: SetFloat(\"volume\") refused a non-finite value"), 2)
        << log.Dump();
    EXPECT_TRUE(
        log.HasExact(LogLevel::Error, "PlayerPrefs: SetString(\"name\") refused a value that is not UTF-8"))
        << log.Dump();
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "PlayerPrefs: SetInt refused a key that is not UTF-8"))
        << log.Dump();
    // The refused values did not enter the store, so they cannot make this save fail.
    EXPECT_TRUE(PlayerPrefs::Save());
}

TEST_F(PlayerPrefsTest, StoreFollowsTheDataFolderAfterAReset) {
    PlayerPrefs::SetInt("here", 1);
    ASSERT_TRUE(PlayerPrefs::Save());

    testing_support::TempDir other;
    engine::Paths::SetDataDir(other.path());
    // The reset follows the change of folder, so the next use loads from the new place. The key
    // saved in the first folder is not found, and the store's file path has moved along.
    PlayerPrefs::ResetForTests();
    EXPECT_FALSE(PlayerPrefs::HasKey("here"));
    EXPECT_EQ(PlayerPrefs::FilePath(), other.File("prefs.json"));
}

}  // namespace

/*
 * Checks the File helpers against a real temporary folder: atomic writes, whole-file reads,
 * removal, folder creation and listing. Writes go to a temporary file that is then renamed over
 * the target, and many tests look at the two halves of that promise: the old contents survive a
 * failure, and no temporary stays behind. Failures are checked by return value and by the exact
 * log text, caught by a LogCapture created just before the failing call. One static switch injects
 * a fault before the rename and has to be turned off again by whoever sets it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "tests/engine/io/IoTestSupport.h"

namespace {

using engine::File;
using engine::LogLevel;
using io_test::Bytes;

class FileTest : public io_test::DataDirTest {};

TEST_F(FileTest, WriteThenReadGivesTheSameBytes) {
    // The sample holds zero bytes, a newline and values above 0x7F, so a read or write that treats
    // the data as text or stops at a zero would show.
    std::vector<uint8_t> data = {0x00, 0x1F, 0x8B, 0xFF, 0x00, 'a', '\n', 0x7F};
    ASSERT_TRUE(File::WriteAtomic(Path("blob.bin"), data));
    std::vector<uint8_t> back;
    ASSERT_TRUE(File::ReadAll(Path("blob.bin"), back));
    EXPECT_EQ(back, data);

    ASSERT_TRUE(File::WriteTextAtomic(Path("empty.txt"), ""));
    // Starts with other text to prove that reading an empty file succeeds and clears the string,
    // unlike a failed read, which leaves it alone.
    std::string text = "stale";
    ASSERT_TRUE(File::ReadText(Path("empty.txt"), text));
    EXPECT_EQ(text, "");
}

TEST_F(FileTest, LargeFileRoundTrips) {
    std::vector<uint8_t> data(3 * 1024 * 1024 + 17);
    // i * 31 alone repeats every 256 bytes. The i >> 9 term adds one for each further 512 bytes,
    // so byte 0 is 0 and byte 512 is 1, and a block written twice or out of place is noticed.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 31 + (i >> 9));
    ASSERT_TRUE(File::WriteAtomic(Path("big.bin"), data));
    std::vector<uint8_t> back;
    ASSERT_TRUE(File::ReadAll(Path("big.bin"), back));
    EXPECT_EQ(back, data);
}

TEST_F(FileTest, WriteReplacesTheOldFileAndLeavesNoTemporary) {
    // The first text is the longer one, so any tail left from it would show up after "new".
    ASSERT_TRUE(File::WriteTextAtomic(Path("save.dat"), "old contents that are longer"));
    ASSERT_TRUE(File::WriteTextAtomic(Path("save.dat"), "new"));
    std::string text;
    ASSERT_TRUE(File::ReadText(Path("save.dat"), text));
    EXPECT_EQ(text, "new");
    // The listing covers the whole folder, so a leftover temporary would appear as a second name.
    EXPECT_EQ(File::ListFiles(dir_.path()), std::vector<std::string>{"save.dat"});
}

TEST_F(FileTest, ReplacedFileKeepsItsPermissions) {
    ASSERT_TRUE(File::WriteTextAtomic(Path("secret"), "a"));
    // The second write puts a new file in place of this one, so the mode has to be carried over;
    // otherwise a file closed to other users could become readable after a save.
    ASSERT_EQ(::chmod(Path("secret").c_str(), 0600), 0);
    ASSERT_TRUE(File::WriteTextAtomic(Path("secret"), "b"));
    struct stat st {};
    ASSERT_EQ(::stat(Path("secret").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(FileTest, FailureBeforeRenameKeepsTheOldFileLoadable) {
    ASSERT_TRUE(File::WriteTextAtomic(Path("save.dat"), "old"));
    engine::LogCapture log;
    File::SetFailBeforeRenameForTests(true);
    EXPECT_FALSE(File::WriteTextAtomic(Path("save.dat"), "new"));
    // Switched off before the checks, because the flag is static and would make the later write in
    // this test fail too.
    File::SetFailBeforeRenameForTests(false);

    std::string text;
    ASSERT_TRUE(File::ReadText(Path("save.dat"), text));
    EXPECT_EQ(text, "old");
    EXPECT_EQ(File::ListFiles(dir_.path()), std::vector<std::string>{"save.dat"});
    // The injected fault reports itself as EIO, and the message names the step that failed after
    // the path.
    EXPECT_TRUE(log.HasExact(LogLevel::Error,
                             "File write failed: " + Path("save.dat") + ": rename: " + std::strerror(EIO)))
        << log.Dump();

    // The injected fault was the only reason: the next write goes through.
    ASSERT_TRUE(File::WriteTextAtomic(Path("save.dat"), "new"));
    ASSERT_TRUE(File::ReadText(Path("save.dat"), text));
    EXPECT_EQ(text, "new");
}

TEST_F(FileTest, FailureBeforeRenameOfANewFileCreatesNothing) {
    // With no earlier file to keep, a failed write must leave the folder as empty as it was:
    // neither the target nor a temporary.
    File::SetFailBeforeRenameForTests(true);
    EXPECT_FALSE(File::WriteTextAtomic(Path("fresh.dat"), "x"));
    File::SetFailBeforeRenameForTests(false);
    EXPECT_FALSE(File::Exists(Path("fresh.dat")));
    EXPECT_TRUE(File::ListFiles(dir_.path()).empty());
}

TEST_F(FileTest, WriteIntoAMissingFolderFailsWithPathAndReason) {
    engine::LogCapture log;
    // The parent folders are not created on the caller's behalf. The write fails at its first
    // step, when the temporary is made next to the target.
    std::string target = Path("no/such/folder/file.txt");
    EXPECT_FALSE(File::WriteTextAtomic(target, "x"));
    EXPECT_TRUE(log.HasExact(LogLevel::Error,
                             "File write failed: " + target + ": create temporary: " + std::strerror(ENOENT)))
        << log.Dump();
}

TEST_F(FileTest, WriteOverAFolderFailsAndKeepsTheFolder) {
    ASSERT_TRUE(File::EnsureDirectory(Path("slot")));
    ASSERT_TRUE(File::WriteTextAtomic(Path("slot/inside.txt"), "kept"));
    engine::LogCapture log;
    EXPECT_FALSE(File::WriteTextAtomic(Path("slot"), "x"));
    // Only the start of the message is compared, since the system's reason for refusing to rename
    // a file over a folder can differ.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "File write failed: " + Path("slot") + ": rename: "))
        << log.Dump();
    // ListFiles skips folders, so an empty result here means that no temporary was left beside
    // "slot".
    EXPECT_EQ(File::ListFiles(dir_.path()), std::vector<std::string>{});
    EXPECT_EQ(File::ListFiles(Path("slot")), std::vector<std::string>{"inside.txt"});
}

TEST_F(FileTest, ReadFailuresLeaveTheBufferAndLogTheReason) {
    struct Case {
        const char* name;
        int err;
    };
    ASSERT_TRUE(File::EnsureDirectory(Path("folder")));
    // A missing file and a folder are both refused at the open step, with different reasons.
    for (const Case& c : {Case{"missing.bin", ENOENT}, Case{"folder", EISDIR}}) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        std::vector<uint8_t> bytes = {1, 2, 3};
        std::string text = "kept";
        EXPECT_FALSE(File::ReadAll(Path(c.name), bytes));
        EXPECT_FALSE(File::ReadText(Path(c.name), text));
        EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3}));
        EXPECT_EQ(text, "kept");
        // One line comes from ReadAll and one from ReadText, hence two.
        EXPECT_EQ(log.Count(LogLevel::Error,
                            "File read failed: " + Path(c.name) + ": open: " + std::strerror(c.err)),
                  2)
            << log.Dump();
    }
}

TEST_F(FileTest, RemoveTellsWhetherThePathIsGone) {
    ASSERT_TRUE(File::WriteTextAtomic(Path("a.txt"), "x"));
    EXPECT_TRUE(File::Exists(Path("a.txt")));
    EXPECT_TRUE(File::Remove(Path("a.txt")));
    EXPECT_FALSE(File::Exists(Path("a.txt")));

    engine::LogCapture log;
    // Remove answers whether the path is gone, so a missing file counts as success and logs
    // nothing.
    EXPECT_TRUE(File::Remove(Path("a.txt")));  // already gone
    EXPECT_TRUE(log.Lines().empty()) << log.Dump();

    ASSERT_TRUE(File::EnsureDirectory(Path("dir")));
    // A folder is refused and stays in place; Remove unlinks files only.
    EXPECT_FALSE(File::Remove(Path("dir")));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "File remove failed: " + Path("dir") + ": unlink: "))
        << log.Dump();
    EXPECT_TRUE(File::Exists(Path("dir")));
}

TEST_F(FileTest, EnsureDirectoryMakesParentsAndRefusesAFile) {
    EXPECT_TRUE(File::EnsureDirectory(Path("a/b/c")));
    EXPECT_TRUE(std::filesystem::is_directory(Path("a/b/c")));
    EXPECT_TRUE(File::EnsureDirectory(Path("a/b/c")));  // already there

    ASSERT_TRUE(File::WriteTextAtomic(Path("plain"), "x"));
    engine::LogCapture log;
    EXPECT_FALSE(File::EnsureDirectory(Path("plain")));
    // Here a parent on the way is a plain file. The logged path begins with the same text, so this
    // failure and the one before it both match the count below.
    EXPECT_FALSE(File::EnsureDirectory(Path("plain/sub")));
    EXPECT_EQ(log.Count(LogLevel::Error, "File mkdir failed: " + Path("plain")), 2) << log.Dump();
}

TEST_F(FileTest, ListFilesGivesSortedNamesOfPlainFilesOnly) {
    // Created out of order on purpose, so that the sorted result cannot come from creation order.
    for (const char* name : {"Player_2", "GeneralInfo", "Player_0"}) {
        ASSERT_TRUE(File::WriteTextAtomic(Path(name), name));
    }
    ASSERT_TRUE(File::EnsureDirectory(Path("Save")));
    EXPECT_EQ(File::ListFiles(dir_.path()),
              (std::vector<std::string>{"GeneralInfo", "Player_0", "Player_2"}));

    engine::LogCapture log;
    // A missing folder reads as empty without a log line, while listing a plain file is also empty
    // but logs an error.
    EXPECT_TRUE(File::ListFiles(Path("missing")).empty());
    EXPECT_TRUE(log.Lines().empty()) << log.Dump();
    EXPECT_TRUE(File::ListFiles(Path("Player_0")).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "File list failed: " + Path("Player_0"))) << log.Dump();
}

}  // namespace

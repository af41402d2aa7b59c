/*
 * Pins down the save file format and how SaveComponent treats good, outdated and damaged files. A
 * file is a 16-byte header of four little-endian integers, namely signature, main version, sub
 * version and payload length, followed by a payload that may be gzipped or raw. Tests either save
 * through the component and inspect the bytes, or assemble bytes by hand and load them. The data
 * folder, component registry and simulated write failure are global, so the fixture restores them
 * after each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Gzip.h"
#include "engine/io/Paths.h"
#include "engine/save/Archive.h"
#include "engine/save/SaveGraph.h"
#include "engine/save/TypeRegistry.h"
#include "framework/core/CorvaneFrameworkComponent.h"
#include "framework/save/SaveComponent.h"
#include "tests/support/TestSupport.h"

namespace test_save {

// Sample object for the save graph. Serialize names each field once and serves both writing and
// reading, as the round trip below shows.
struct Slot {
    int level = 0;
    std::string name;
    std::vector<int> items;
    void Serialize(engine::save::Archive& ar) {
        ar.Field("level", level);
        ar.Field("name", name);
        ar.Field("items", items);
    }
};

}  // namespace test_save

ENGINE_SAVE_REGISTER(test_save::Slot, "TestSaveSlot")

namespace test_save {

using Corvane::Framework::Runtime::CorvaneFrameworkComponent;
using Corvane::Framework::Runtime::Save::SaveComponent;
using engine::LogLevel;

// Appends the value lowest byte first, whatever the byte order of the machine: 0x2C30560F becomes
// 0F 56 30 2C. The cast to unsigned lets negative values, used for bad lengths, be split by plain
// shifts.
void PutInt(std::vector<uint8_t>& out, int32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
}

class SaveComponentTest : public testing_support::WorldTest {
public:
    void SetUp() override {
        WorldTest::SetUp();
        CorvaneFrameworkComponent::ResetRegistryForTests();
        // The data folder is set before the component exists, so the save folder it uses lies in
        // the temporary one.
        engine::Paths::SetDataDir(dir.path());
        save = engine::GameObject::Create("Save")->AddComponent<SaveComponent>();
    }
    void TearDown() override {
        // Cleared here as well as in the test that sets it, because a failed ASSERT could leave
        // that test early and make later writes fail.
        engine::File::SetFailBeforeRenameForTests(false);
        CorvaneFrameworkComponent::ResetRegistryForTests();
        engine::Paths::SetDataDir("");
        WorldTest::TearDown();
    }
    std::shared_ptr<Slot> MakeSlot(int level) {
        auto s = std::make_shared<Slot>();
        s->level = level;
        s->name = "slot" + std::to_string(level);
        s->items = {1, 2, 3};
        return s;
    }
    // The serialized graph without compression or header; cases wrap it as they need.
    std::vector<uint8_t> Graph(int level) { return engine::save::Write(MakeSlot(level)); }
    // Bypasses the component to plant arbitrary bytes. The folder is created first, as no save may
    // have run yet. DirPath has to end in a separator, because the name is appended directly.
    void WriteRaw(const std::string& name, const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(engine::File::EnsureDirectory(save->DirPath()));
        ASSERT_TRUE(engine::File::WriteAtomic(save->DirPath() + name, bytes));
    }
    // Takes the length as given without comparing it to a payload, so cases can state one that is
    // wrong.
    std::vector<uint8_t> Header(int32_t sig, int32_t main, int32_t sub, int32_t len) {
        std::vector<uint8_t> h;
        PutInt(h, sig);
        PutInt(h, main);
        PutInt(h, sub);
        PutInt(h, len);
        return h;
    }

    testing_support::TempDir dir;
    SaveComponent* save = nullptr;
};

TEST_F(SaveComponentTest, RoundTripUsesTheFixedLayout) {
    ASSERT_TRUE(save->BinarySave("Player_0", MakeSlot(7)));
    std::vector<uint8_t> file;
    ASSERT_TRUE(engine::File::ReadAll(save->DirPath() + "Player_0", file));
    // 16 header bytes plus the two bytes that open a gzip stream; the checks below index up to 17.
    ASSERT_GE(file.size(), 18u);
    EXPECT_EQ((std::vector<uint8_t>(file.begin(), file.begin() + 4)),
              (std::vector<uint8_t>{0x0F, 0x56, 0x30, 0x2C}));
    // 1F 8B is the gzip magic number, so the component compresses what it saves, and the payload
    // starts right after the header.
    EXPECT_EQ(file[16], 0x1F);
    EXPECT_EQ(file[17], 0x8B);
    int updates = 0;
    // A file just written has the current sub version, so the update callback must stay unused.
    auto back = save->BinaryLoad<Slot>("Player_0", [&](std::shared_ptr<Slot>&, int) { ++updates; });
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->level, 7);
    EXPECT_EQ(back->items, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(updates, 0);
}

TEST_F(SaveComponentTest, SmallerSaveReplacesTheWholeFile) {
    auto big = MakeSlot(1);
    big->items.assign(5000, 9);
    ASSERT_TRUE(save->BinarySave("Player_1", big));
    ASSERT_TRUE(save->BinarySave("Player_1", MakeSlot(2)));
    std::vector<uint8_t> file;
    ASSERT_TRUE(engine::File::ReadAll(save->DirPath() + "Player_1", file));
    // Rebuilds the payload length from bytes 12 to 15. The top byte is cast to unsigned before the
    // shift by 24, since as a signed int a value of 0x80 or more would not fit.
    uint32_t n = file[12] | file[13] << 8 | file[14] << 16 | static_cast<uint32_t>(file[15]) << 24;
    EXPECT_EQ(file.size(), 16 + n) << "no tail of the older, longer save is left behind";
    EXPECT_EQ(save->BinaryLoad<Slot>("Player_1")->level, 2);
}

TEST_F(SaveComponentTest, FailedWriteKeepsTheOldSaveLoadable) {
    ASSERT_TRUE(save->BinarySave("Player_2", MakeSlot(3)));
    // Makes the write fail just before the finished file would take the old one's place. The save
    // must report false and log an error, and level 3 rather than 4 must still load.
    engine::File::SetFailBeforeRenameForTests(true);
    engine::LogCapture log;
    EXPECT_FALSE(save->BinarySave("Player_2", MakeSlot(4)));
    engine::File::SetFailBeforeRenameForTests(false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "存档失败"));
    auto back = save->BinaryLoad<Slot>("Player_2");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->level, 3);
}

// One row of the load table. The file function receives the fixture so it can use its graph and
// header helpers. updateSubVersion is compared only when updateCalls is not zero.
struct HeaderCase {
    const char* name;
    std::function<std::vector<uint8_t>(SaveComponentTest&)> file;  // empty result: no file at all
    bool loads;
    int updateCalls;
    int updateSubVersion;
    const char* logLine;  // expected error or warning fragment; "" for no log at all
};

class SaveHeaderCases : public SaveComponentTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(SaveHeaderCases, Loads) {
    const HeaderCase& c = GetParam();
    auto bytes = c.file(*this);
    if (!bytes.empty()) WriteRaw("GeneralInfo", bytes);
    // Capture starts after the file is planted, so the log holds just the lines of the load
    // itself.
    engine::LogCapture log;
    int calls = 0, seenSub = -1;
    auto back = save->BinaryLoad<Slot>("GeneralInfo", [&](std::shared_ptr<Slot>& s, int sub) {
        ++calls;
        seenSub = sub;
        // Changes the object in place. The graphs hold level 5, so 105 on the returned object
        // proves that the callback worked on the same object the caller gets.
        s->level += 100;
    });
    EXPECT_EQ(back != nullptr, c.loads) << log.Dump();
    EXPECT_EQ(calls, c.updateCalls);
    if (c.updateCalls) {
        EXPECT_EQ(seenSub, c.updateSubVersion);
        EXPECT_EQ(back->level, 105);
    }
    if (std::string(c.logLine).empty())
        EXPECT_TRUE(log.Lines().empty()) << log.Dump();
    else
        EXPECT_TRUE(log.Contains(c.logLine)) << log.Dump();
    if (!bytes.empty()) {
        std::vector<uint8_t> after;
        ASSERT_TRUE(engine::File::ReadAll(save->DirPath() + "GeneralInfo", after));
        EXPECT_EQ(after, bytes) << "a load never changes the file";
    }
}

std::vector<uint8_t> Gz(const std::vector<uint8_t>& g) {
    return engine::Gzip::Compress(g);
}

// Joins a header and a payload, with a length field that is right unless lengthDelta shifts it.
// The payloads here are tiny, so adding 0x7FFF0000 still fits in 32 bits, and subtracting 100000
// gives a negative length.
std::vector<uint8_t> FileOf(SaveComponentTest& t, int32_t sig, int32_t main, int32_t sub,
                            const std::vector<uint8_t>& payload, int32_t lengthDelta = 0) {
    auto h = t.Header(sig, main, sub, static_cast<int32_t>(payload.size()) + lengthDelta);
    h.insert(h.end(), payload.begin(), payload.end());
    return h;
}

// The rows take main version 1 and sub version 21 as current. An older main version is refused,
// while an older sub version loads after one update call that receives the file's number, 9. Newer
// numbers of either kind load without an update. A payload without gzip loads too.
INSTANTIATE_TEST_SUITE_P(
    Layout, SaveHeaderCases,
    ::testing::Values(
        HeaderCase{"missing_file", [](SaveComponentTest&) { return std::vector<uint8_t>{}; }, false, 0, 0,
                   ""},
        HeaderCase{"current",
                   [](SaveComponentTest& t) { return FileOf(t, 0x2C30560F, 1, 21, Gz(t.Graph(5))); }, true, 0,
                   0, ""},
        HeaderCase{"wrong_signature",
                   [](SaveComponentTest& t) { return FileOf(t, 0x12345678, 1, 21, Gz(t.Graph(5))); }, false,
                   0, 0, "存档签名不正确"},
        HeaderCase{"older_main_version",
                   [](SaveComponentTest& t) { return FileOf(t, 0x2C30560F, 0, 21, Gz(t.Graph(5))); }, false,
                   0, 0, "本地存档太老，需要重新构建"},
        HeaderCase{"newer_main_version",
                   [](SaveComponentTest& t) { return FileOf(t, 0x2C30560F, 2, 21, Gz(t.Graph(5))); }, true, 0,
                   0, ""},
        HeaderCase{"older_sub_version",
                   [](SaveComponentTest& t) { return FileOf(t, 0x2C30560F, 1, 9, Gz(t.Graph(5))); }, true, 1,
                   9, "本地存档需要更新"},
        HeaderCase{"newer_sub_version",
                   [](SaveComponentTest& t) { return FileOf(t, 0x2C30560F, 1, 30, Gz(t.Graph(5))); }, true, 0,
                   0, ""},
        HeaderCase{"raw_payload",
                   [](SaveComponentTest& t) { return FileOf(t, 0x2C30560F, 1, 21, t.Graph(5)); }, true, 0, 0,
                   ""},
        HeaderCase{"truncated_payload",
                   [](SaveComponentTest& t) {
                       auto f = FileOf(t, 0x2C30560F, 1, 21, Gz(t.Graph(5)));
                       // Cut after the header was built, so the header promises five bytes more
                       // than the file holds and the length check has to catch it.
                       f.resize(f.size() - 5);
                       return f;
                   },
                   false, 0, 0, "runs past the end of the file"},
        HeaderCase{"damaged_gzip",
                   [](SaveComponentTest& t) {
                       auto payload = Gz(t.Graph(5));
                       // Cut before the header is built, so the length is right and the damage
                       // shows only on unpacking. A gzip stream ends in an 8-byte trailer of
                       // checksum and size, and two of those bytes remain.
                       payload.resize(payload.size() - 6);
                       return FileOf(t, 0x2C30560F, 1, 21, payload);
                   },
                   false, 0, 0, "读档失败"},
        HeaderCase{
            "oversized_length",
            [](SaveComponentTest& t) { return FileOf(t, 0x2C30560F, 1, 21, Gz(t.Graph(5)), 0x7FFF0000); },
            false, 0, 0, "out of range"},
        HeaderCase{"negative_length",
                   [](SaveComponentTest& t) { return FileOf(t, 0x2C30560F, 1, 21, Gz(t.Graph(5)), -100000); },
                   false, 0, 0, "out of range"},
        HeaderCase{"short_header",
                   [](SaveComponentTest&) {
                       // The start of a correct signature but only 3 of 16 header bytes, so the
                       // size has to be checked before any field is read.
                       return std::vector<uint8_t>{0x0F, 0x56, 0x30};
                   },
                   false, 0, 0, "shorter than its header"},
        HeaderCase{"garbage_graph",
                   [](SaveComponentTest& t) {
                       // The length and gzip layers are valid; only the graph inside is not, so
                       // the failure comes from the last stage of loading.
                       return FileOf(t, 0x2C30560F, 1, 21, Gz(std::vector<uint8_t>{1, 2, 3, 4, 5}));
                   },
                   false, 0, 0, "读档失败"}),
    [](const auto& info) { return std::string(info.param.name); });

// An interval of 9.9 is refused and leaves auto save off, while 10 is the smallest accepted value.
TEST_F(SaveComponentTest, AutoSaveNeedsAtLeastTenSeconds) {
    int saves = 0;
    save->EnableAutoSave([&] { ++saves; }, 9.9f);
    EXPECT_FALSE(save->m_AutoSaveEnable);
    engine::LogCapture log;
    save->EnableAutoSave([&] { ++saves; }, 10);
    EXPECT_TRUE(log.HasExact(LogLevel::Debug, "开启自动保存"));
    // A frame of zero length goes first, then ten of one second add up to exactly 10. The save
    // needs more than the interval, so it comes with the next half second, at 10.5.
    Frames(1, 0);
    Frames(10, 1.0);
    EXPECT_EQ(saves, 0) << "exactly ten seconds is not more than the interval";
    Frames(1, 0.5);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(log.HasExact(LogLevel::Debug, "开始自动保存"));
    // The save callback merely raises a counter, so the logged duration rounds to 0.0 seconds.
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "自动保存结束，耗时0.0秒"));
}

}  // namespace test_save

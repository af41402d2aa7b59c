/*
 * Checks the static helpers for comparing by operator, creating instances, random numbers and
 * shuffling, gzip packing and the data folder path. Random results have no fixed expected value,
 * so they are held to bounds and to wide counts over many draws. Packing is checked by round trip
 * and with damaged input. The asynchronous form needs a running world, because its result arrives
 * while frames pass, and the path test changes a shared folder setting that its fixture takes
 * back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "framework/utilities/ObserveList.h"
#include "framework/utilities/RuntimeUtilities/Compare.h"
#include "framework/utilities/RuntimeUtilities/Create.h"
#include "framework/utilities/RuntimeUtilities/Path.h"
#include "framework/utilities/RuntimeUtilities/Random.h"
#include "framework/utilities/RuntimeUtilities/Zip.h"
#include "tests/support/TestSupport.h"

namespace {

using CorvaneUtility::Runtime::RuntimeUtilities;
using Op = RuntimeUtilities::CompareOperator;
using Compare = RuntimeUtilities::Compare;

TEST(CompareCalcTest, EveryOperatorOverLessEqualAndGreater) {
    struct Case {
        Op op;
        bool less, equal, greater;  // results for 2 op 3, 3 op 3, 4 op 3
    };
    const Case cases[] = {
        {Op::Equals, false, true, false},          {Op::NotEquals, true, false, true},
        {Op::LessThan, true, false, false},        {Op::GreaterThan, false, false, true},
        {Op::LessThanOrEquals, true, true, false}, {Op::GreaterThanOrEquals, false, true, true},
    };
    for (const Case& c : cases) {
        // All operators share these assertions, so the trace adds the operator's number to a
        // failure message.
        SCOPED_TRACE(static_cast<int>(c.op));
        EXPECT_EQ(Compare::Calc(2, c.op, 3), c.less);
        EXPECT_EQ(Compare::Calc(3, c.op, 3), c.equal);
        EXPECT_EQ(Compare::Calc(4, c.op, 3), c.greater);
        EXPECT_EQ(Compare::Calc(2.5, c.op, 3.0), c.less);
        EXPECT_EQ(Compare::Calc(3.0f, c.op, 3.0f), c.equal);
        EXPECT_EQ(Compare::Calc(std::string("b"), c.op, std::string("a")), c.greater);
    }
}

// The built-in <, > and == are all false when a NaN takes part. Calc orders values totally
// instead, and replacing it with the plain operators would break all three lines.
TEST(CompareCalcTest, NaNSortsBelowEveryNumberAndEqualsItself) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(Compare::Calc(nan, Op::LessThan, -1e300));
    EXPECT_TRUE(Compare::Calc(0.0, Op::GreaterThan, nan));
    EXPECT_TRUE(Compare::Calc(nan, Op::Equals, nan));
}

TEST(CompareCalcTest, AnOperatorOutsideTheEnumerationThrowsNamingTheArgument) {
    for (int raw : {-1, 6, 42}) {
        try {
            Compare::Calc(1, static_cast<Op>(raw), 1);
            // FAIL leaves the test function, so the first value that does not throw ends the test.
            FAIL() << raw;
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find("compareOperator"), std::string::npos);
        }
    }
}

struct Plain {
    int value = 5;
};

TEST(CreateInstanceTest, TextIsEmptyValuesAreZeroAndSharedObjectsAreNew) {
    EXPECT_EQ(RuntimeUtilities::Create::CreateInstance<std::string>(), "");
    EXPECT_EQ(RuntimeUtilities::Create::CreateInstance<int>(), 0);
    EXPECT_EQ(RuntimeUtilities::Create::CreateInstance<Plain>().value, 5);
    // Value-initialising a shared_ptr would give null. CreateInstance makes a new object behind
    // the pointer, and a different one on each call.
    auto a = RuntimeUtilities::Create::CreateInstance<std::shared_ptr<Plain>>();
    auto b = RuntimeUtilities::Create::CreateInstance<std::shared_ptr<Plain>>();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->value, 5);
}

TEST(UtilityRandomTest, RangesHold) {
    using R = RuntimeUtilities::Random;
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(R::GetRandom(1), 0);
        // The upper bound is exclusive, so 1 leaves just 0. A bound of 0 is accepted and also
        // gives 0, while a negative one throws.
        EXPECT_EQ(R::GetRandom(0), 0);
        int v = R::GetRandom(3);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 3);
        double d = R::GetRandomDouble();
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
        EXPECT_FALSE(R::Probability(0));
        EXPECT_TRUE(R::Probability(1));
    }
    EXPECT_THROW(R::GetRandom(-1), std::out_of_range);
}

TEST(UtilityRandomTest, EveryValueOfARangeComesUp) {
    std::vector<int> seen(5);
    for (int i = 0; i < 2000; ++i) ++seen[static_cast<std::size_t>(RuntimeUtilities::Random::GetRandom(5))];
    // With 2000 draws the count of one value has a standard deviation of about 18, so 250 lies
    // more than eight deviations below 400 and a fair generator practically never fails here.
    for (int count : seen) EXPECT_GT(count, 250);  // about 400 each
}

TEST(UtilityRandomTest, ShuffleOfTwoSwapsAboutHalfTheTimeAndKeepsTheItems) {
    int swapped = 0;
    for (int i = 0; i < 4000; ++i) {
        std::vector<int> two{1, 2};
        RuntimeUtilities::Random::RealRandomList(two);
        if (two[0] == 2) ++swapped;
    }
    // The expected count is 2000 with a deviation of about 32, so the bounds are over nine
    // deviations away; a shuffle that never swaps, or swaps each time, fails.
    EXPECT_GT(swapped, 1700);
    EXPECT_LT(swapped, 2300);

    Halvoran::ObserveList<int> many;
    for (int i = 0; i < 50; ++i) many.push_back(i);
    RuntimeUtilities::Random::RealRandomList(many);
    // Sorting a copy must give back exactly 0 to 49, which shows that no item was lost or doubled.
    std::vector<int> sorted = many;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 50; ++i) EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i);

    // Lists with nothing to swap: the empty one must not lead the shuffle to an index before its
    // start.
    std::vector<int> none, one{7};
    RuntimeUtilities::Random::RealRandomList(none);
    RuntimeUtilities::Random::RealRandomList(one);
    EXPECT_EQ(one, (std::vector<int>{7}));
}

using Bytes = std::vector<uint8_t>;

TEST(UtilityZipTest, RoundTripIncludingEmpty) {
    using Z = RuntimeUtilities::Zip;
    Bytes text(20000);
    // The word has 11 letters, so the index never reaches the terminating zero. The repetition is
    // what lets 20000 bytes shrink below 2000.
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<uint8_t>("cultivation"[i % 11]);
    for (const Bytes& x : {Bytes{}, Bytes{0}, Bytes{1, 2, 3}, text}) {
        Bytes packed = Z::Compress(x);
        // Holds for empty input as well: it packs to a real stream with a header, not to zero
        // bytes.
        EXPECT_TRUE(Z::IsGZipHeader(packed));
        EXPECT_EQ(Z::Decompress(packed), x);
    }
    EXPECT_LT(Z::Compress(text).size(), text.size() / 10);
}

TEST(UtilityZipTest, HeaderNeedsTwoMagicBytes) {
    using Z = RuntimeUtilities::Zip;
    struct Case {
        Bytes bytes;
        bool header;
    };
    // The two bytes count only in this order and at the start. Fewer than two bytes is an answer
    // of false, not an error.
    const Case cases[] = {{{}, false},           {{0x1F}, false},
                          {{0x1F, 0x8B}, true},  {{0x1F, 0x8B, 8}, true},
                          {{0x8B, 0x1F}, false}, {{0x1F, 0x8C}, false}};
    for (const Case& c : cases) EXPECT_EQ(Z::IsGZipHeader(c.bytes), c.header) << c.bytes.size();
}

TEST(UtilityZipTest, CorruptStreamsThrow) {
    using Z = RuntimeUtilities::Zip;
    Bytes packed = Z::Compress(Bytes{1, 2, 3, 4, 5, 6, 7, 8});
    Bytes truncated(packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2));
    Bytes flipped = packed;
    // A gzip stream ends with four checksum bytes and four length bytes, so the sixth byte from
    // the end lies in the checksum. The data still unpacks and only the final comparison can
    // notice.
    flipped[packed.size() - 6] ^= 0xFF;  // the checksum
    engine::LogCapture quiet;
    // Zero bytes are no stream and must throw, unlike the packed form of empty data.
    for (const Bytes& bad : {truncated, flipped, Bytes{1, 2, 3}, Bytes{}})
        EXPECT_THROW(Z::Decompress(bad), std::runtime_error);
}

class UtilityZipAsyncTest : public testing_support::WorldTest {};

TEST_F(UtilityZipAsyncTest, CompressAsyncGivesTheSameStreamOnTheMainThread) {
    using Z = RuntimeUtilities::Zip;
    Bytes data(100000);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7 % 251);
    auto task = Z::CompressAsync(data);
    // The worker runs in real time; frames pass until its result has been handed over.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(task.IsCompleted());
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(Z::Decompress(task.Result()), data);
    // Equal bytes mean that the stream depends on the data alone; the time of packing, for
    // instance, must not go into the header.
    EXPECT_EQ(task.Result(), Z::Compress(data));
}

class ProtectPathTest : public ::testing::Test {
protected:
    // The data folder is static state, so it is set back before another test can pick up this
    // one's path.
    void TearDown() override { engine::Paths::SetDataDir(""); }
    testing_support::TempDir dir;
};

TEST_F(ProtectPathTest, ProtectPathIsTheCanonicalDataFolderAndIsLoggedOnEveryRead) {
    std::filesystem::create_directories(dir.path() + "/real");
    // The detour and the trailing slash make the configured text differ from the canonical path.
    // The folder has to exist first, because canonical fails on a missing one.
    engine::Paths::SetDataDir(dir.path() + "/real/../real/");
    engine::LogCapture log;
    const std::string expected = std::filesystem::canonical(dir.path() + "/real").string();
    EXPECT_EQ(RuntimeUtilities::Path::GetProtectPath(), expected);
    EXPECT_EQ(RuntimeUtilities::Path::GetProtectPath(), expected);
    // Two reads give two log lines, so a cached result would still have to log each time.
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, "path : " + expected), 2);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Debug, "path : " + expected));
}

}  // namespace

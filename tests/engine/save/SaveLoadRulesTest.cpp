// What a load accepts: older and newer class versions, and refusals of bad or oversized data.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/Log.h"
#include "engine/save/SaveGraph.h"
#include "tests/engine/save/SaveTestTypes.h"
#include "tests/support/TestSupport.h"

namespace savetest {

// Two versions of one saved class, stored under the same name.
namespace v1 {
// The older layout. Its defaults differ from those of the newer one, hp 5 against 1, so a test can
// tell a stored value from a default.
struct Hero {
    void Serialize(engine::save::Archive& ar) {
        ar.Field("hp", hp);
        ar.Field("oldName", oldName);
        ar.Field("scores", scores);
        ar.Field("mentor", mentor);
    }
    int hp = 5;
    std::string oldName = "x";
    std::vector<int> scores;
    std::shared_ptr<Hero> mentor;
};
}  // namespace v1

namespace v2 {
// The newer layout drops oldName, adds mana and title, and changes the container type of scores.
// The vector and the WatchedList must therefore share one stored form, or old scores could not be
// loaded.
struct Hero {
    void Serialize(engine::save::Archive& ar) {
        ar.Field("hp", hp);
        ar.Field("mana", mana);
        ar.Field("scores", scores);
        ar.Field("mentor", mentor);
        ar.Field("title", title);
    }
    int hp = 1;
    int mana = 33;
    WatchedList<int> scores;
    std::shared_ptr<Hero> mentor;
    std::string title = "novice";
};
}  // namespace v2

namespace {

using engine::LogCapture;
using engine::LogLevel;
using json = nlohmann::json;
namespace save = engine::save;

// Stands in front of the reason in the log line of a refused load. The error string handed back to
// the caller holds the reason alone.
const std::string kRefused = "Save graph load refused: ";

TEST(SaveVersionTest, MissingFieldsKeepDefaultsAndUnknownFieldsAreIgnored) {
    std::vector<std::uint8_t> bytes;
    {
        // The registration lasts only for this block. The name "Hero" must be free again before
        // the newer class takes it below, since a name already held by another class is refused.
        save::Registration<v1::Hero> registered("Hero");
        auto hero = std::make_shared<v1::Hero>();
        hero->hp = 50;
        hero->oldName = "gone";
        hero->scores = {4, 5};
        hero->mentor = std::make_shared<v1::Hero>();
        hero->mentor->hp = 70;
        bytes = save::Write(hero);
    }
    // Registered before the log capture starts, so the empty log checked at the end speaks for the
    // load alone: a dropped field such as oldName is skipped without a message.
    save::Registration<v2::Hero> registered("Hero");
    LogCapture log;
    auto hero = save::Read<v2::Hero>(bytes);
    ASSERT_NE(hero, nullptr) << log.Dump();
    EXPECT_EQ(hero->hp, 50);
    EXPECT_EQ(hero->mana, 33);
    EXPECT_EQ(hero->title, "novice");
    EXPECT_EQ(hero->scores.items, (std::vector<int>{4, 5}));
    ASSERT_NE(hero->mentor, nullptr);
    EXPECT_EQ(hero->mentor->hp, 70);
    // The defaults for missing fields apply to objects reached through a reference as well, not
    // just to the root.
    EXPECT_EQ(hero->mentor->mana, 33);
    EXPECT_TRUE(log.Lines().empty()) << log.Dump();
}

// Neither class is registered here: a struct saved by value is the root itself, and mentor stays
// null, so no type name has to be looked up.
TEST(SaveVersionTest, ValueRootFollowsTheSameRules) {
    v1::Hero old;
    old.hp = 8;
    old.scores = {1};
    v2::Hero loaded;
    loaded.mana = 0;  // replaced by the default, since the stored data has no mana
    ASSERT_TRUE(save::ReadValue(save::WriteValue(old), loaded));
    EXPECT_EQ(loaded.hp, 8);
    EXPECT_EQ(loaded.mana, 33);
    EXPECT_EQ(loaded.scores.items, std::vector<int>{1});
}

// Decodes the payload, lets the caller change the document and encodes it again. The result is
// still well-formed CBOR, so a refusal comes from the checks on the graph and not from the parser.
// The input must be valid, because from_cbor throws otherwise.
std::vector<std::uint8_t> Edit(const std::vector<std::uint8_t>& bytes,
                               const std::function<void(json&)>& change) {
    json doc = json::from_cbor(bytes);
    change(doc);
    return json::to_cbor(doc);
}

// Has the signature of RefusalCase::bytes, so the cases that only tighten a limit pass it in
// directly.
std::vector<std::uint8_t> SectBytes() {
    return save::Write(MakeSect());
}

// Some refusal cases edit the second entry of byName and of bools, so each needs at least two
// entries. The keys must differ here so that the duplicate arises only from the edit.
std::vector<std::uint8_t> AllKindsBytes() {
    AllKinds a;
    a.byName = {{"a", 1}, {"b", 2}};
    a.bools = {true, false};
    return save::WriteValue(a);
}

// MakeSect's object table: [0] Azure (root), [1] disciple0, [2] disciple1, [3] disciple2, [4] the sword,
// [5] the potion; ids are index + 1.
enum class Root { Sect, AllKinds };

// One payload and the refusal it must cause. The payload is a function, so it is built when the
// case runs and not when the list of cases is made.
struct RefusalCase {
    // Becomes part of the GoogleTest name, so it must be unique in the list and made of letters,
    // digits or underscores.
    const char* name;
    // Picks the call under test: Sect goes through Read, AllKinds through ReadValue.
    Root root;
    std::function<std::vector<std::uint8_t>()> bytes;
    std::string reason;  // "{size}" stands for the payload size
    // Set where the message goes on with details from the parser, so that only its beginning is
    // compared.
    bool reasonIsPrefix = false;
    // Left out by most cases, which then run with the default limits.
    save::Limits limits = {};
};

// Starts from the defaults and changes only what the case is about, so no other limit can cause
// the refusal first.
save::Limits With(std::function<void(save::Limits&)> change) {
    save::Limits limits;
    change(limits);
    return limits;
}

// Builds the deep nesting case, where every repeated byte opens one more list inside the last. A
// reader that recursed once per level without a bound would go a million calls deep, so the
// refusal must come at the depth limit.
std::vector<std::uint8_t> Repeat(std::uint8_t byte, std::size_t count) {
    return std::vector<std::uint8_t>(count, byte);
}

// Edits address objects by table index, while references use ids, which are one higher. Setting
// leader to 5 thus points at the sword at index 4, and setting root to 6 points at the potion at
// index 5. Errors in the table name the index, as in objects[2], but errors in fields name the
// path from the root: a bad name in objects[2], which is disciple1, is reported as
// root.members[1].name. The level of 1ull << 40 is 1099511627776, which the message repeats in
// full.
const std::vector<RefusalCase>& RefusalCases() {
    static const std::vector<RefusalCase> cases = {
        {"Truncated", Root::Sect,
         [] {
             auto b = SectBytes();
             // The last item in the payload is now incomplete, so this is caught while parsing,
             // before any check of the graph.
             b.pop_back();
             return b;
         },
         "save data is not valid: parse error at byte", true},
        {"Empty", Root::Sect, [] { return std::vector<std::uint8_t>{}; }, "save data is not valid: ", true},
        {"Garbage", Root::Sect, [] { return std::vector<std::uint8_t>{0x5A, 0xFF, 0x13, 0x00, 0x99, 0x01}; },
         "save data is not valid: ", true},
        {"TrailingBytes", Root::Sect,
         [] {
             auto b = SectBytes();
             // Everything up to the added byte is a complete document. The load must also insist
             // that nothing follows it.
             b.push_back(0);
             return b;
         },
         "save data is not valid: ", true},
        {"NotAGraph", Root::Sect,
         [] {
             // Parses without trouble but has a list at the top, where a graph needs named
             // entries.
             return json::to_cbor(json::array({1, 2}));
         },
         "save data is not a save graph"},
        {"NoVersion", Root::Sect, [] { return Edit(SectBytes(), [](json& d) { d.erase("v"); }); },
         "save data has no graph version"},
        {"FutureVersion", Root::Sect, [] { return Edit(SectBytes(), [](json& d) { d["v"] = 2; }); },
         "save data has graph version 2, expected 1"},
        {"NoObjectTable", Root::Sect, [] { return Edit(SectBytes(), [](json& d) { d["objects"] = 3; }); },
         "save data has no root or no object table"},
        {"UnknownType", Root::Sect,
         [] { return Edit(SectBytes(), [](json& d) { d["objects"][4]["type"] = "Dragon"; }); },
         "objects[4]: unknown type \"Dragon\""},
        {"UnknownTypeNobodyRefersTo", Root::Sect,
         [] {
             return Edit(SectBytes(), [](json& d) {
                 // Nothing refers to id 99, so walking the references from the root would not meet
                 // this object. The type check has to cover the whole table. With six objects
                 // stored before, the new one gets index 6.
                 d["objects"].push_back({{"id", 99}, {"type", "Dragon"}, {"fields", json::object()}});
             });
         },
         "objects[6]: unknown type \"Dragon\""},
        {"MalformedObjectEntry", Root::Sect,
         [] { return Edit(SectBytes(), [](json& d) { d["objects"][1] = 5; }); },
         "objects[1]: expected an object with an id, a type and fields"},
        {"DuplicateId", Root::Sect,
         [] { return Edit(SectBytes(), [](json& d) { d["objects"][2]["id"] = 2; }); },
         "objects[2]: object id 2 is used twice"},
        {"TextFieldHoldsNumber", Root::Sect,
         [] { return Edit(SectBytes(), [](json& d) { d["objects"][2]["fields"]["name"] = 12; }); },
         "root.members[1].name: expected a string"},
        {"IntegerFieldHoldsText", Root::Sect,
         [] { return Edit(SectBytes(), [](json& d) { d["objects"][1]["fields"]["level"] = "ten"; }); },
         "root.members[0].level: expected an integer"},
        {"IntegerOutOfRange", Root::Sect,
         [] { return Edit(SectBytes(), [](json& d) { d["objects"][1]["fields"]["level"] = 1ull << 40; }); },
         "root.members[0].level: value 1099511627776 is out of range"},
        {"ListFieldHoldsText", Root::Sect,
         [] { return Edit(SectBytes(), [](json& d) { d["objects"][0]["fields"]["members"] = "all"; }); },
         "root.members: expected a list"},
        {"ReferenceHoldsText", Root::Sect,
         [] { return Edit(SectBytes(), [](json& d) { d["objects"][1]["fields"]["bag"][1] = "potion"; }); },
         "root.members[0].bag[1]: expected an object reference"},
        {"ReferenceToMissingObject", Root::Sect,
         [] { return Edit(SectBytes(), [](json& d) { d["objects"][0]["fields"]["leader"] = 77; }); },
         "root.leader: refers to object 77, which is not stored"},
        {"ReferenceToWrongClass", Root::Sect,
         [] { return Edit(SectBytes(), [](json& d) { d["objects"][0]["fields"]["leader"] = 5; }); },
         "root.leader: a stored Sword is not a savetest::Character"},
        {"RootIsNull", Root::Sect, [] { return Edit(SectBytes(), [](json& d) { d["root"] = nullptr; }); },
         "root: nothing stored"},
        {"RootIsText", Root::Sect, [] { return Edit(SectBytes(), [](json& d) { d["root"] = "x"; }); },
         "root: expected an object reference"},
        {"RootOfWrongClass", Root::Sect, [] { return Edit(SectBytes(), [](json& d) { d["root"] = 6; }); },
         "root: a stored Potion is not a savetest::Sect"},
        {"StructRootInPlaceOfObject", Root::Sect, [] { return AllKindsBytes(); },
         "root: expected an object reference"},
        {"UnsignedOutOfRange", Root::AllKinds,
         [] { return Edit(AllKindsBytes(), [](json& d) { d["root"]["u8"] = 256; }); },
         "root.u8: value 256 is out of range"},
        {"NegativeUnsigned", Root::AllKinds,
         [] { return Edit(AllKindsBytes(), [](json& d) { d["root"]["u8"] = -1; }); },
         "root.u8: value -1 is out of range"},
        {"EnumOutOfRange", Root::AllKinds,
         [] { return Edit(AllKindsBytes(), [](json& d) { d["root"]["mood"] = 100000; }); },
         "root.mood: value 100000 is out of range"},
        {"NumberFieldHoldsText", Root::AllKinds,
         [] { return Edit(AllKindsBytes(), [](json& d) { d["root"]["f"] = "x"; }); },
         "root.f: expected a number"},
        {"BoolListHoldsNumber", Root::AllKinds,
         [] { return Edit(AllKindsBytes(), [](json& d) { d["root"]["bools"][1] = 1; }); },
         "root.bools[1]: expected true or false"},
        {"StructFieldHoldsNumber", Root::AllKinds,
         [] { return Edit(AllKindsBytes(), [](json& d) { d["root"]["stats"] = 5; }); },
         "root.stats: expected an object"},
        {"PairOfThree", Root::AllKinds,
         [] { return Edit(AllKindsBytes(), [](json& d) {
                  // The first two values have the right types for the pair, so only the count of
                  // three can be the reason.
                  d["root"]["pair"] = json::array({1, "a", 2});
              }); },
         "root.pair: expected a list of 2 values"},
        {"DuplicateMapKey", Root::AllKinds,
         [] { return Edit(AllKindsBytes(), [](json& d) { d["root"]["byName"][1][0] = "a"; }); },
         "root.byName[1]: duplicate key"},
        {"OverPayloadBytes", Root::Sect, SectBytes,
         "save data has a payload of {size} bytes, over the limit of 16", false,
         With([](save::Limits& l) { l.maxBytes = 16; })},
        {"OverObjectCount", Root::Sect, SectBytes,
         "save data has an object table of 6 objects, over the limit of 5", false,
         With([](save::Limits& l) { l.maxObjects = 5; })},
        {"OverListLength", Root::Sect, SectBytes, "save data has a list of 6 entries, over the limit of 5",
         false, With([](save::Limits& l) { l.maxContainerLength = 5; })},
        {"OverListLengthOfUnstatedSize", Root::Sect,
         [] {
             // This list does not state its length, so the limit cannot be checked up front. The
             // entries are counted as they arrive and the third one breaks the limit of 2, which
             // is why the message gives no total. In the case after it, a length of 4294967296 is
             // stated with no entries behind it, and must be refused from the stated number alone.
             return std::vector<std::uint8_t>{0x9F, 0x01, 0x02, 0x03, 0xFF};
         },
         "save data has a list or map of more than 2 entries", false,
         With([](save::Limits& l) { l.maxContainerLength = 2; })},
        {"HugeStatedListLength", Root::Sect,
         [] { return std::vector<std::uint8_t>{0x9B, 0, 0, 0, 1, 0, 0, 0, 0}; },
         "save data has a list of 4294967296 entries, over the limit of 10000000"},
        {"HugeStatedTextLength", Root::Sect,
         [] { return std::vector<std::uint8_t>{0x7B, 0, 0, 0, 1, 0, 0, 0, 0, 'a'}; },
         "save data is not valid: parse error at byte", true},
        {"OverTextLength", Root::Sect, SectBytes, "save data has a text of 9 bytes, over the limit of 8",
         false, With([](save::Limits& l) { l.maxStringLength = 8; })},
        {"OverDepth", Root::Sect, SectBytes, "save data is nested deeper than 3 levels", false,
         With([](save::Limits& l) { l.maxDepth = 3; })},
        {"DeepNestingDoesNotExhaustTheStack", Root::Sect, [] { return Repeat(0x81, 1'000'000); },
         "save data is nested deeper than 128 levels"},
    };
    // The object table is a list too, so its six entries break either limit of 5: maxObjects gives
    // the message about objects, maxContainerLength the one about a list.
    return cases;
}

class SaveRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(SaveRefusalTest, RefusedWithTheReasonLogged) {
    const RefusalCase& c = GetParam();
    // Built once and kept, because the size put into the expected reason must be that of the bytes
    // actually loaded.
    const std::vector<std::uint8_t> bytes = c.bytes();
    std::string reason = c.reason;
    if (auto at = reason.find("{size}"); at != std::string::npos)
        reason.replace(at, 6, std::to_string(bytes.size()));

    LogCapture log;
    std::string error;
    if (c.root == Root::Sect) {
        EXPECT_EQ(save::Read<Sect>(bytes, &error, c.limits), nullptr);
    } else {
        AllKinds kept;
        // A marker to show that a refused load leaves the caller's struct as it was, even when the
        // fault lies in a field deep inside.
        kept.text = "kept";
        EXPECT_FALSE(save::ReadValue(bytes, kept, &error, c.limits));
        EXPECT_EQ(kept.text, "kept");
    }
    if (c.reasonIsPrefix) {
        // Searching backwards from position 0 can match only at the start, so the result is 0
        // exactly when the error begins with the reason.
        EXPECT_EQ(error.rfind(reason, 0), 0u) << error;
    } else {
        EXPECT_EQ(error, reason);
    }
    // One refusal gives one log line. A second line would mean that the same fault is reported at
    // several levels.
    EXPECT_EQ(log.Lines().size(), 1u) << log.Dump();
    EXPECT_TRUE(log.HasExact(LogLevel::Error, kRefused + error)) << log.Dump();
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveRefusalTest, ::testing::ValuesIn(RefusalCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Cuts at every length from 0 to one byte short of the whole. Each cut is refused and logged once,
// so the number of log lines must equal the payload size.
TEST(SaveFuzzTest, EveryTruncationIsRefused) {
    const auto bytes = SectBytes();
    LogCapture log;
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
        ASSERT_EQ(save::Read<Sect>(cut), nullptr) << "cut at " << size;
    }
    EXPECT_EQ(log.Count(LogLevel::Error, kRefused), static_cast<int>(bytes.size()));
}

// A changed byte may still give a loadable graph, for instance when it only alters a letter in a
// name, so success is allowed. What must hold is that each refusal gives a reason and exactly one
// log line.
TEST(SaveFuzzTest, FlippedBytesNeverCrash) {
    const auto bytes = SectBytes();
    LogCapture log;
    int refused = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        for (std::uint8_t mask : {0x01, 0x10, 0x80, 0xFF}) {
            // Starts from the intact payload each time, so exactly one byte differs and changes do
            // not pile up.
            auto changed = bytes;
            changed[at] ^= mask;
            std::string error;
            if (!save::Read<Sect>(changed, &error)) {
                ++refused;
                EXPECT_FALSE(error.empty());
            }
        }
    }
    EXPECT_EQ(log.Count(LogLevel::Error, kRefused), refused);
    // Guards the test itself: if no change were refused, the checks inside the loop would never
    // have run.
    EXPECT_GT(refused, 0);
}

TEST(SaveFuzzTest, RandomBytesNeverCrash) {
    std::mt19937 random(testing_support::RunSeed());
    LogCapture log;
    for (int round = 0; round < 2000; ++round) {
        // Lengths run from 0 to 63, so the empty payload occurs too and the first byte may be set
        // only after a check.
        std::vector<std::uint8_t> bytes(random() % 64);
        for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
        // Half the rounds start like a graph document so the reader gets past the first byte.
        if (round % 2 && !bytes.empty()) bytes[0] = 0xA3;
        EXPECT_EQ(save::Read<Sect>(bytes), nullptr);
        AllKinds value;
        EXPECT_FALSE(save::ReadValue(bytes, value));
    }
}

}  // namespace
}  // namespace savetest

// The save writer encodes straight to CBOR; it must give the very bytes the tree encoder gave, so
// every save written before still reads back the same.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/save/Archive.h"
#include "engine/save/SaveGraph.h"
#include "engine/save/SaveGraphTree.h"
#include "engine/save/TypeRegistry.h"
#include "tests/engine/save/SaveTestTypes.h"

namespace savetest {
namespace {

using namespace std::string_literals;
namespace save = engine::save;

// Fields listed out of key order, names that sort by byte (upper case first, a prefix before its
// extension, UTF-8 last), and more than 23 of them so the map head takes two bytes.
struct ManyFields {
    void Serialize(save::Archive& ar) {
        ar.Field("zeta", zeta);
        ar.Field("b", b);
        ar.Field("B", upperB);
        ar.Field("ab", ab);
        ar.Field("a", a);
        // The first byte, 0xE5, is above every ASCII byte. It sorts last only if bytes are
        // compared as unsigned; as signed chars it would come first.
        ar.Field("\xE5\x90\x8D", utf8Name);
        // The names run from f19 down to f00, so these keys arrive in exactly the reverse of their
        // sorted order. extra may not grow past the 20 names.
        for (std::size_t i = 0; i < extra.size(); ++i) ar.Field(kNames[i], extra[i]);
    }
    static constexpr const char* kNames[20] = {"f19", "f18", "f17", "f16", "f15", "f14", "f13",
                                               "f12", "f11", "f10", "f09", "f08", "f07", "f06",
                                               "f05", "f04", "f03", "f02", "f01", "f00"};
    int zeta = 1, b = 2, upperB = 3, ab = 4, a = 5, utf8Name = 6;
    std::vector<int> extra = std::vector<int>(20, 7);
};

// Fields without Serialize: the value turns into a map at its first field.
struct Loose {
    int x = 1;
    std::string y = "y";
};
// y is listed before x, so listing order and key order differ here as well.
void SerializeValue(save::Archive& ar, Loose& v) {
    ar.Field("y", v.y);
    ar.Field("x", v.x);
}

// Stores nothing: the slot holds null.
struct Nothing {};
void SerializeValue(save::Archive&, Nothing&) {}

// Two values for one slot: the later one stands.
struct Twice {
    int first = 1;
    std::string second = "second";
};
// By the time the text arrives, the integer has already been given to the archive. None of its
// bytes may be left in front of "second".
void SerializeValue(save::Archive& ar, Twice& v) {
    ar.Value(v.first);
    ar.Value(v.second);
}

// A saved class with no fields at all.
struct Marker {
    void Serialize(save::Archive&) {}
};
// The prefix keeps this name apart from the plain ones, such as "Sword", that the shared types
// register.
ENGINE_SAVE_REGISTER(Marker, "SaveWriterTest.Marker")

template <typename T>
save::detail::RootFn ValueRoot(T value) {
    // The value lives behind a shared pointer because the lambda's captures are const while the
    // Serialize functions need a mutable object. Copies of the returned function share this one
    // value.
    auto held = std::make_shared<T>(std::move(value));
    return [held](save::Archive& ar) { ar.Value(*held); };
}

// Puts a value under the key "value" of a struct, so that it is written as a field and not as the
// root itself. This is also why error paths for boxed values begin with root.value.
template <typename T>
struct Box {
    void Serialize(save::Archive& ar) { ar.Field("value", value); }
    T value;
};
template <typename T>
save::detail::RootFn Boxed(T value) {
    return ValueRoot(Box<T>{std::move(value)});
}

save::detail::RootFn SharedRoot(std::shared_ptr<Sect> sect) {
    return [sect](save::Archive& ar) {
        // The capture is const inside the lambda, so the archive gets a mutable copy of the
        // pointer. It still refers to the same Sect.
        auto p = sect;
        ar.Value(p);
    };
}

// Fills the fields with values at the ends of their ranges, and leaves noText, stats and none at
// their defaults so that an empty optional and a null pointer are covered too. item and sameItem
// share one Sword, which the writer must treat as a single object.
AllKinds FilledKinds() {
    AllKinds a;
    a.flag = true;
    a.i8 = -128;
    a.u8 = 255;
    a.i16 = -12345;
    a.u16 = 65535;
    a.i32 = std::numeric_limits<std::int32_t>::min();
    a.u32 = std::numeric_limits<std::uint32_t>::max();
    a.i64 = std::numeric_limits<std::int64_t>::min();
    a.u64 = std::numeric_limits<std::uint64_t>::max();
    a.f = 0.1f;
    a.d = -1e300;
    a.text = "\xE4\xBF\xAE\xE4\xBB\x99";
    a.mood = Mood::Sad;
    a.ints = {3, -1, 4};
    a.bools = {true, false};
    a.nested = {{"a"}, {}, {"b", "c"}};
    a.byName = {{"y", 2}, {"x", 1}};
    a.byId = {{-5, Stats{1, "low"}}, {7, Stats{99, "high"}}};
    a.hashed = {{1, "one"}, {std::numeric_limits<std::uint64_t>::max(), "max"}};
    // zeta goes in before alpha, so insertion order and key order differ.
    a.ordered["zeta"] = 1;
    a.ordered["alpha"] = 2;
    a.orderedById[9] = {1};
    // A zero that is present must not be mistaken for an optional that is unset, as noText is.
    a.someInt = 0;
    a.pair = {5, "five"};
    a.statsList = {{1, "a"}, {2, "b"}};
    a.watched.items = {8, 9};
    a.derived.push_back("d1");
    a.coord = {3, -4};
    auto sword = std::make_shared<Sword>();
    sword->damage = 3;
    a.item = sword;
    a.sameItem = sword;
    return a;
}

// root is a factory and not a finished root: the test calls it twice, so each encoder works on a
// freshly built graph and cannot be affected by the other's run.
struct WriterCase {
    const char* name;
    std::function<save::detail::RootFn()> root;
};

class SaveWriterTest : public ::testing::TestWithParam<WriterCase> {};

TEST_P(SaveWriterTest, WritesTheBytesOfTheTreeEncoder) {
    const auto& c = GetParam();
    std::string treeError, directError;
    std::vector<std::uint8_t> tree = save::detail::WriteRootThroughTree(c.root(), &treeError);
    std::vector<std::uint8_t> direct = save::detail::WriteRoot(c.root(), &directError);
    // An empty result means failure. Without this check, two encoders that both fail would compare
    // equal and the case would pass.
    ASSERT_FALSE(tree.empty()) << c.name << ": " << treeError;
    EXPECT_EQ(direct, tree) << c.name << ": " << directError;
}

// Gives n bytes in a fixed pattern, wrapping at 256: 0, 37, 74 and so on, with index 7 giving 259
// - 256 = 3. As 37 is odd, the first 256 bytes are all different, so a shifted or lost byte shows.
std::vector<std::uint8_t> Bytes(std::size_t n) {
    std::vector<std::uint8_t> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<std::uint8_t>(i * 37);
    return v;
}

// Each integer at the edges of the CBOR size classes, both signs.
std::vector<std::int64_t> SignedEdges() {
    std::vector<std::int64_t> v;
    // CBOR stores a negative n as -1 - n, so its size classes change one step later than for
    // positive numbers. Edge 24 gives 24, -24 and -25: -24 is stored as 23 and still fits in the
    // head byte, while -25 is stored as 24 and needs one more.
    for (std::int64_t edge : {0LL, 23LL, 24LL, 255LL, 256LL, 65535LL, 65536LL, 4294967295LL, 4294967296LL})
        v.insert(v.end(), {edge, -edge, -edge - 1});
    v.insert(v.end(), {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()});
    return v;
}

// The case names hold spaces, which GoogleTest does not allow in test names, so no name generator
// is passed and the cases are numbered. The name appears in the failure messages instead.
INSTANTIATE_TEST_SUITE_P(
    Table, SaveWriterTest,
    ::testing::Values(
        WriterCase{"signed integers of every size class", [] { return Boxed(SignedEdges()); }},
        WriterCase{"unsigned integers of every size class",
                   [] {
                       // The last value does not fit in a signed 64-bit integer, so it fails if
                       // the writer ever passes it through one.
                       return Boxed(std::vector<std::uint64_t>{0, 23, 24, 255, 256, 65535, 65536, 4294967295u,
                                                               4294967296u,
                                                               std::numeric_limits<std::uint64_t>::max()});
                   }},
        WriterCase{"small integer kinds",
                   [] {
                       return Boxed(std::vector<std::int8_t>{-128, -25, -24, 0, 127});
                   }},
        WriterCase{"a bare integer root", [] { return ValueRoot(-70000); }},
        WriterCase{"floats and doubles",
                   [] {
                       // Mixes doubles that a float holds exactly, such as 1.5 and the widened
                       // 0.1f, with ones it cannot hold, such as 0.1, and 3.5e38, which lies just
                       // above the largest float. Comparing bytes also works for NaN, which is
                       // unequal to itself, and tells -0.0 from 0.0.
                       return Boxed(std::vector<double>{0.0, -0.0, 0.1, 1.5, static_cast<double>(0.1f), 1e300,
                                                        -4.9e-324, std::numeric_limits<float>::max(), 3.5e38,
                                                        std::numeric_limits<float>::denorm_min(),
                                                        std::numeric_limits<double>::infinity(),
                                                        -std::numeric_limits<double>::infinity(),
                                                        std::numeric_limits<double>::quiet_NaN()});
                   }},
        WriterCase{"float fields",
                   [] {
                       // 1e-40f is below the smallest normal float, so it covers a denormal.
                       return Boxed(std::vector<float>{0.1f, -2.75f, 1e-40f, 3e38f});
                   }},
        WriterCase{"texts of every length class",
                   [] {
                       // Lengths 23 and 24, then 255 and 256, stand on both sides of a change in
                       // the length's size, and 70000 needs a four-byte length. The s suffix keeps
                       // the text after the zero byte; as a plain C string it would end at "nul".
                       return Boxed(std::vector<std::string>{
                           "", std::string(23, 'a'), std::string(24, 'b'), std::string(255, 'c'),
                           std::string(256, 'd'), std::string(70000, 'e'), "nul\0inside"s,
                           "\xE4\xBF\xAE\xE4\xBB\x99\xE4\xB9\x8B\xE8\xB7\xAF"});
                   }},
        WriterCase{"byte arrays",
                   [] {
                       // Lengths 0, 30 and 300 take a CBOR length of no, one and two extra bytes.
                       return Boxed(std::vector<std::vector<std::uint8_t>>{{}, Bytes(30), Bytes(300)});
                   }},
        WriterCase{"lists of every length class",
                   [] {
                       // The counts need no, one, two and four extra bytes after the head.
                       return Boxed(std::vector<std::vector<int>>{
                           std::vector<int>(23, 1), std::vector<int>(24, 2), std::vector<int>(256, 3),
                           std::vector<int>(65536, 4)});
                   }},
        WriterCase{"every field kind of a struct", [] { return ValueRoot(FilledKinds()); }},
        WriterCase{"empty containers", [] { return ValueRoot(AllKinds{}); }},
        WriterCase{
            "maps of strings and integers",
            [] {
                std::map<std::string, std::map<int, std::string>> m{{"b", {{3, "x"}, {-1, "y"}}}, {"a", {}}};
                return Boxed(m);
            }},
        WriterCase{"fields out of order, more than 23", [] { return ValueRoot(ManyFields{}); }},
        WriterCase{"nested structs",
                   [] {
                       // Three boxes with one, no and two Stats in them, so an empty list stands
                       // between filled ones.
                       return Boxed(
                           std::vector<Box<std::vector<Stats>>>{{{{1, "a"}}}, {{}}, {{{2, "b"}, {3, "c"}}}});
                   }},
        WriterCase{"fields without a struct",
                   [] {
                       return Boxed(std::vector<Loose>{{}, {2, "z"}});
                   }},
        WriterCase{"a value that stores nothing", [] { return Boxed(Nothing{}); }},
        WriterCase{"a slot written twice", [] { return Boxed(Twice{}); }},
        WriterCase{"shared and weak references with a polymorphic bag",
                   [] { return SharedRoot(MakeSect()); }},
        WriterCase{"objects with no fields",
                   [] {
                       auto marker = std::make_shared<Marker>();
                       // The same marker stands at places 0 and 2 with a null between, followed by
                       // a separate one. With no fields to tell them apart, only identity
                       // separates the shared object from the other.
                       return Boxed(std::vector<std::shared_ptr<Marker>>{marker, nullptr, marker,
                                                                         std::make_shared<Marker>()});
                   }},
        WriterCase{"many objects", [] {
                       // The finished graph has 306 objects: the sect, 3 + 300 characters, Frost
                       // and Dew. All the added characters hold the same sword, so one object is
                       // referred to several hundred times.
                       auto sect = MakeSect();
                       for (int i = 0; i < 300; ++i) {
                           auto c = std::make_shared<Character>();
                           c->name = "m" + std::to_string(i);
                           c->sect = sect;
                           c->weapon = sect->members[0]->weapon;
                           sect->members.push_back(c);
                       }
                       return SharedRoot(sect);
                   }}));

TEST(SaveWriterOldFiles, AGraphWrittenTheOldWayReadsBackEqualAndWritesTheSameAgain) {
    auto root = SharedRoot(MakeSect());
    std::vector<std::uint8_t> old = save::detail::WriteRootThroughTree(root, nullptr);
    auto sect = save::Read<Sect>(old);
    ASSERT_NE(sect, nullptr);
    ASSERT_EQ(sect->members.size(), 3u);
    // These compare pointers and not contents: the loaded graph must share objects where the
    // written one did. The cast below checks that the bag entry came back as its derived class.
    EXPECT_EQ(sect->leader, sect->members[1]);
    EXPECT_EQ(sect->members[0]->weapon, sect->members[2]->weapon);
    ASSERT_NE(std::dynamic_pointer_cast<Potion>(sect->members[0]->bag[1]), nullptr);
    EXPECT_EQ(save::Write(sect), old);

    // One entry in the hashed map: a map read back may iterate in another order.
    AllKinds filled = FilledKinds(), kinds;
    filled.hashed = {{1, "one"}};
    ASSERT_TRUE(save::ReadValue(save::detail::WriteRootThroughTree(ValueRoot(filled), nullptr), kinds));
    // AllKinds has no equality operator, so the two are compared through the bytes they write.
    EXPECT_EQ(save::WriteValue(kinds), save::WriteValue(filled));
}

// Another field stands between the two listings of b, so comparing each name with the one just
// before it would not find the repeat.
struct ListedTwice {
    void Serialize(save::Archive& ar) {
        ar.Field("b", b);
        ar.Field("a", a);
        ar.Field("b", b);
    }
    int a = 1, b = 2;
};

TEST(SaveWriterErrors, AFieldListedTwiceDeepInsideIsToldAtItsPlaceAsBefore) {
    // The first inner list is empty and the second has two faulty elements. The message must name
    // [1][0], the first fault met, which shows that the index of the empty list was counted.
    auto root = Boxed(std::vector<std::vector<ListedTwice>>{{}, {{}, {}}});
    std::string tree, direct;
    EXPECT_TRUE(save::detail::WriteRootThroughTree(root, &tree).empty());
    EXPECT_TRUE(save::detail::WriteRoot(root, &direct).empty());
    EXPECT_EQ(tree, "root.value[1][0].b: field is listed twice");
    EXPECT_EQ(direct, tree);
}

}  // namespace
}  // namespace savetest

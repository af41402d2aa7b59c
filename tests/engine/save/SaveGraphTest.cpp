/*
 * Sends object graphs and plain structs through a save and a load, or through a deep copy, and
 * checks that values, real types, shared references and order survive. Write and Read take a graph
 * reached from a shared pointer, while WriteValue and ReadValue take a struct held by value. The
 * later tests cover writes that must fail: they return no bytes and log the reason with the path
 * of the field at fault. Loads and deep copies also append to the AfterLoadOrder list, which the
 * fixture empties before each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/save/SaveGraph.h"
#include "tests/engine/save/SaveTestTypes.h"

namespace savetest {
namespace {

using namespace std::string_literals;
using engine::LogCapture;
using engine::LogLevel;
namespace save = engine::save;

// AfterLoadOrder outlives a single test, so without the clearing here the names from an earlier
// load would still stand in front of the ones a test compares.
class SaveGraphTest : public ::testing::Test {
protected:
    void SetUp() override { AfterLoadOrder().clear(); }
};

// One sword is reached three ways: as the weapon of members 0 and 2 and as the first bag entry of
// member 0. The pointers must be equal after the load, not just the contents. The null in bag[2]
// must keep its slot in the list, and a null weapon must stay null.
TEST_F(SaveGraphTest, SharedReferencesLoadAsOneObject) {
    auto bytes = save::Write(MakeSect());
    ASSERT_FALSE(bytes.empty());
    auto sect = save::Read<Sect>(bytes);
    ASSERT_NE(sect, nullptr);
    ASSERT_EQ(sect->members.size(), 3u);
    EXPECT_EQ(sect->name, "Azure");
    EXPECT_EQ(sect->leader, sect->members[1]);
    EXPECT_EQ(sect->members[0]->weapon, sect->members[2]->weapon);
    EXPECT_EQ(sect->members[0]->bag[0], sect->members[0]->weapon);
    EXPECT_EQ(sect->members[0]->bag[2], nullptr);
    EXPECT_EQ(sect->members[1]->weapon, nullptr);
}

TEST_F(SaveGraphTest, WeakBackReferencesCloseTheCycle) {
    auto sect = save::Read<Sect>(save::Write(MakeSect()));
    ASSERT_NE(sect, nullptr);
    for (const auto& member : sect->members) EXPECT_EQ(member->sect.lock(), sect);
    // Only weak references point back, so the graph is freed once the root goes.
    std::weak_ptr<Character> member = sect->members[0];
    sect.reset();
    EXPECT_TRUE(member.expired());
}

// While writing, the sect is alive only through the local variable, so the saved graph holds
// nothing but a weak reference to it. After the load nobody owns the loaded sect, and the weak
// pointer has expired by the time Read returns.
TEST_F(SaveGraphTest, WeakOnlyTargetExpiresAfterLoadLikeTheOriginal) {
    auto owner = std::make_shared<Character>();
    auto other = std::make_shared<Sect>();  // owned outside the saved graph
    owner->sect = other;
    auto loaded = save::Read<Character>(save::Write(owner));
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->sect.expired());
}

TEST_F(SaveGraphTest, PolymorphicListKeepsRealTypes) {
    auto sect = save::Read<Sect>(save::Write(MakeSect()));
    ASSERT_NE(sect, nullptr);
    const auto& bag = sect->members[0]->bag;
    ASSERT_EQ(bag.size(), 3u);
    auto sword = std::dynamic_pointer_cast<Sword>(bag[0]);
    auto potion = std::dynamic_pointer_cast<Potion>(bag[1]);
    ASSERT_NE(sword, nullptr);
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(sword->name, "Frost");
    EXPECT_EQ(sword->damage, 42);
    EXPECT_EQ(potion->name, "Dew");
    EXPECT_DOUBLE_EQ(potion->heal, 2.5);
    EXPECT_EQ(save::RegisteredName(*bag[1]), "Potion");
    EXPECT_EQ(save::RegisteredName(Axe{}), "");
}

TEST_F(SaveGraphTest, AfterLoadRunsChildrenFirstAndRootLast) {
    auto sect = save::Read<Sect>(save::Write(MakeSect()));
    ASSERT_NE(sect, nullptr);
    // Reached breadth-first: Azure, disciple0, disciple1, disciple2; called in reverse.
    EXPECT_EQ(AfterLoadOrder(), (std::vector<std::string>{"disciple2", "disciple1", "disciple0", "Azure"}));
    // The sect's number is the sum of its members' levels, 10 + 11 + 12 = 33. Running the root
    // last lets its step read members whose own steps are done.
    EXPECT_EQ(sect->memberLevelsAfterLoad, 10 + 11 + 12);
}

TEST_F(SaveGraphTest, EveryFieldKindRoundTrips) {
    AllKinds a;
    a.flag = true;
    a.i8 = std::numeric_limits<std::int8_t>::min();
    a.u8 = 255;
    a.i16 = -12345;
    a.u16 = 65535;
    a.i32 = std::numeric_limits<std::int32_t>::min();
    a.u32 = std::numeric_limits<std::uint32_t>::max();
    a.i64 = std::numeric_limits<std::int64_t>::min();
    a.u64 = std::numeric_limits<std::uint64_t>::max();
    a.f = 0.1f;
    a.d = -1e300;
    // The s suffix makes this a std::string of the full literal length. Without it the text would
    // end at the zero byte and the test would no longer cover embedded zeros.
    a.text = "multi\0byte \xE4\xBF\xAE\xE4\xBB\x99"s;
    a.mood = Mood::Sad;
    a.ints = {3, -1, 4};
    a.bools = {true, false, true, true};
    a.nested = {{"a"}, {}, {"b", "c"}};
    a.byName = {{"x", 1}, {"y", 2}};
    a.byId = {{-5, Stats{1, "low"}}, {7, Stats{99, "high"}}};
    a.hashed = {{1, "one"}, {std::numeric_limits<std::uint64_t>::max(), "max"}};
    a.ordered["zeta"] = 1;
    a.ordered["alpha"] = 2;
    a.ordered["mid"] = 3;
    // Key 9 goes in before key 2, so insertion order and sorted order differ here, as they do for
    // the names above.
    a.orderedById[9] = {1};
    a.orderedById[2] = {2, 2};
    // An optional that holds 0 must come back as a set value, not as an empty optional; noText
    // below covers the empty case.
    a.someInt = 0;
    a.pair = {5, "five"};
    a.stats = {77, "elder"};
    a.statsList = {{1, "a"}, {2, "b"}};
    a.watched.items = {8, 9};
    a.derived.push_back("d1");
    a.coord = {3, -4};
    auto sword = std::make_shared<Sword>();
    sword->damage = 3;
    a.item = sword;
    a.sameItem = sword;

    AllKinds b;
    // The target starts with a text and an item where the source has none. The load must reset
    // both, so an empty source field may not be skipped as if it had nothing to say.
    b.noText = "should be cleared";
    b.none = std::make_shared<Potion>();
    ASSERT_TRUE(save::ReadValue(save::WriteValue(a), b));
    EXPECT_EQ(b.flag, a.flag);
    EXPECT_EQ(b.i8, a.i8);
    EXPECT_EQ(b.u8, a.u8);
    EXPECT_EQ(b.i16, a.i16);
    EXPECT_EQ(b.u16, a.u16);
    EXPECT_EQ(b.i32, a.i32);
    EXPECT_EQ(b.u32, a.u32);
    EXPECT_EQ(b.i64, a.i64);
    EXPECT_EQ(b.u64, a.u64);
    // Compared exactly, without a tolerance: 0.1f has no exact binary form, so rounding on the way
    // through the saved bytes would show up here.
    EXPECT_EQ(b.f, a.f);
    EXPECT_EQ(b.d, a.d);
    EXPECT_EQ(b.text, a.text);
    EXPECT_EQ(b.mood, Mood::Sad);
    EXPECT_EQ(b.ints, a.ints);
    EXPECT_EQ(b.bools, a.bools);
    EXPECT_EQ(b.nested, a.nested);
    EXPECT_EQ(b.byName, a.byName);
    EXPECT_EQ(b.byId, a.byId);
    EXPECT_EQ(b.hashed, a.hashed);
    EXPECT_EQ(b.ordered, a.ordered);
    EXPECT_EQ(b.orderedById, a.orderedById);
    EXPECT_EQ(b.someInt, std::optional<int>(0));
    EXPECT_EQ(b.noText, std::nullopt);
    EXPECT_EQ(b.pair, a.pair);
    EXPECT_EQ(b.stats, a.stats);
    EXPECT_EQ(b.statsList, a.statsList);
    EXPECT_EQ(b.watched.items, a.watched.items);
    EXPECT_EQ(b.derived, a.derived);
    EXPECT_EQ(b.coord, a.coord);
    ASSERT_NE(std::dynamic_pointer_cast<Sword>(b.item), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<Sword>(b.item)->damage, 3);
    // Both fields pointed to one sword, so a struct saved by value must keep shared references
    // too, not only a graph saved from a shared pointer.
    EXPECT_EQ(b.item, b.sameItem);
    EXPECT_EQ(b.none, nullptr);
}

TEST_F(SaveGraphTest, NonFiniteNumbersRoundTrip) {
    AllKinds a;
    a.d = std::numeric_limits<double>::infinity();
    a.f = std::numeric_limits<float>::quiet_NaN();
    AllKinds b;
    ASSERT_TRUE(save::ReadValue(save::WriteValue(a), b));
    EXPECT_EQ(b.d, a.d);
    // NaN is not equal to itself, so EXPECT_EQ would fail here even after a correct load.
    EXPECT_TRUE(std::isnan(b.f));
}

TEST_F(SaveGraphTest, OrderedMapKeepsInsertionOrderAfterErase) {
    AllKinds a;
    for (const char* key : {"wood", "fire", "earth", "metal", "water"}) a.ordered[key] = 1;
    a.ordered.erase("earth");
    // Adding the key again after the erase puts it last, so the expected order ends with "earth"
    // although it first stood third.
    a.ordered["earth"] = 2;
    AllKinds b;
    ASSERT_TRUE(save::ReadValue(save::WriteValue(a), b));
    std::vector<std::string> keys;
    for (const auto& [key, value] : b.ordered) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"wood", "fire", "metal", "water", "earth"}));
    EXPECT_EQ(b.ordered.at("earth"), 2);
}

TEST_F(SaveGraphTest, DeepCopySharesNothingWithTheOriginal) {
    auto original = MakeSect();
    auto copy = save::DeepCopy(original);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->leader, copy->members[1]);
    EXPECT_NE(copy->members[0], original->members[0]);
    EXPECT_EQ(copy->members[0]->sect.lock(), copy);
    EXPECT_NE(copy->members[0]->weapon, original->members[0]->weapon);

    // Changes the copy at three depths: a field of a member, a field of the weapon behind it, and
    // the member list itself. The original must show none of them.
    copy->members[0]->name = "changed";
    copy->members[0]->weapon->name = "Blunt";
    copy->members.pop_back();
    EXPECT_EQ(original->members.size(), 3u);
    EXPECT_EQ(original->members[0]->name, "disciple0");
    EXPECT_EQ(original->members[0]->weapon->name, "Frost");
    // The copy runs the same post-load steps as a load.
    EXPECT_EQ(AfterLoadOrder().back(), "Azure");
}

TEST_F(SaveGraphTest, DeepCopyValueCopiesSharedObjectsToo) {
    AllKinds a;
    a.item = std::make_shared<Sword>();
    a.sameItem = a.item;
    a.ordered["k"] = 1;
    auto b = save::DeepCopyValue(a);
    ASSERT_TRUE(b.has_value());
    EXPECT_NE(b->item, a.item);
    EXPECT_EQ(b->item, b->sameItem);
    EXPECT_EQ(b->ordered.at("k"), 1);
}

TEST_F(SaveGraphTest, UnregisteredClassFailsTheWrite) {
    auto c = std::make_shared<Character>();
    c->weapon = std::make_shared<Axe>();
    LogCapture log;
    std::string error;
    EXPECT_TRUE(save::Write(c, &error).empty());
    EXPECT_EQ(error, "root.weapon: class savetest::Axe is not registered for saving");
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "Save graph write failed: " + error)) << log.Dump();
    // A deep copy refuses the unregistered class as well and gives null instead of a copy that
    // lacks the weapon.
    EXPECT_EQ(save::DeepCopy(c), nullptr);
}

TEST_F(SaveGraphTest, NullRootIsNotSaved) {
    LogCapture log;
    EXPECT_TRUE(save::Write(std::shared_ptr<Sect>()).empty());
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "Save graph write failed: root: nothing to save"))
        << log.Dump();
}

// Lists two members under one name. A stored object could not tell the two values apart when
// loading, so the write has to fail even though both values are equal.
struct TwiceNamed {
    void Serialize(save::Archive& ar) {
        ar.Field("hp", a);
        ar.Field("hp", b);
    }
    int a = 0;
    int b = 0;
};

TEST_F(SaveGraphTest, FieldListedTwiceFailsTheWrite) {
    LogCapture log;
    EXPECT_TRUE(save::WriteValue(TwiceNamed{}).empty());
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "Save graph write failed: root.hp: field is listed twice"))
        << log.Dump();
}

TEST_F(SaveGraphTest, NameRegisteredTwiceIsRefused) {
    LogCapture log;
    { save::Registration<Axe> again("Sword"); }
    EXPECT_TRUE(
        log.HasExact(LogLevel::Error, "Save type name \"Sword\" is already registered to savetest::Sword"))
        << log.Dump();
    // The refused Registration has already been destroyed at this point. Neither its creation nor
    // its end may disturb the entry of the class that holds the name, and Axe must not be left
    // half registered under its type.
    EXPECT_EQ(save::TypeRegistry::FindByName("Sword")->type, &typeid(Sword));
    EXPECT_EQ(save::TypeRegistry::FindByType(typeid(Axe)), nullptr);
}

}  // namespace
}  // namespace savetest

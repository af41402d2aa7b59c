// The generic member-name operations of ItemEnum: full lists, random draws, parsing and labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/model/EnumNames.h"
#include "config/tables/HomeEnums.h"
#include "config/tables/RelationshipType.h"
#include "engine/core/Log.h"
#include "framework/localization/Language.h"
#include "game/events/EventType.h"
#include "game/items/ItemEnum.h"

namespace item_enum_test {

// Enumerations of the tests' own: one with the None and End members the draws leave out, one whose
// only member besides None is drawable, and one whose members carry labels.
HALVORAN_CONFIG_ENUM(Stage, None, First, Second, End)
HALVORAN_CONFIG_ENUM(Lone, None, Only)
enum class Marked { Plain = 0, Titled = 1 };

}  // namespace item_enum_test

namespace Halvoran {

// Marked is a plain enum class with no generated member list, so this specialization supplies one
// by hand, which is also how the tests get a member with a label. It must be declared before the
// first use of ItemEnum with Marked, so it stands ahead of the tests.
template <>
struct ItemEnumMembers<item_enum_test::Marked> {
    // The list is a function-local static: it is built on the first call, and the returned
    // reference stays valid for later callers.
    static const std::vector<ItemEnumMember>& All() {
        // An entry is number, name and an optional label. Plain leaves the label out, so
        // GetLabelName(Marked::Plain) must give empty text, while Titled gives "Titled label".
        static const std::vector<ItemEnumMember> members = {{0, "Plain"}, {1, "Titled", "Titled label"}};
        return members;
    }
    // This name goes into log lines, as in "Marked.Plain has no label", so changing it breaks the
    // label test.
    static std::string_view TypeName() { return "Marked"; }
};

}  // namespace Halvoran

namespace {

using namespace Halvoran;
using namespace Halvoran::Config;
using Corvane::Framework::Runtime::Localization::Language;
using item_enum_test::Lone;
using item_enum_test::Marked;
using item_enum_test::Stage;

// Converting to int lets cases over different enumerations share one std::function signature and
// one expected type, and makes failures print as plain numbers.
template <typename T>
std::vector<int> Ints(const std::vector<T>& values) {
    std::vector<int> out;
    for (T v : values) out.push_back(static_cast<int>(v));
    return out;
}

// Both ends are included, so Range(1, 3) gives {1, 2, 3}. A start above the end gives an empty
// list.
std::vector<int> Range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i <= to; ++i) out.push_back(i);
    return out;
}

// The enumeration type is hidden inside the lambda, so one table can hold a case for each of
// several enumerations. The call under test runs only when the loop invokes full.
struct FullCase {
    const char* what;
    std::function<std::vector<int>()> full;
    std::vector<int> expected;
};

// None is left out wherever it stands: at 0 in ItemType, at -1 in RelationshipType, at the end of
// CardType. Rand and End stay in the full list, although single draws skip them. The expected
// values are vectors, so a wrong order fails as well as a wrong member.
TEST(ItemEnumFullTest, EveryMemberInOrderExceptNone) {
    const FullCase cases[] = {
        {"ItemType leaves out None 0", [] { return Ints(ItemEnum::GetFullEnum<ItemType>()); }, Range(1, 14)},
        {"StandPoint has no None: all, Rand too", [] { return Ints(ItemEnum::GetFullEnum<StandPoint>()); },
         Range(0, 3)},
        {"RelationshipType leaves out None -1",
         [] { return Ints(ItemEnum::GetFullEnum<RelationshipType>()); }, Range(0, 9)},
        {"CardType leaves out its last member None", [] { return Ints(ItemEnum::GetFullEnum<CardType>()); },
         Range(0, 2)},
        {"End is listed", [] { return Ints(ItemEnum::GetFullEnum<Stage>()); }, Range(1, 3)},
        {"ElementType", [] { return Ints(ItemEnum::GetFullEnum<ElementType>()); }, Range(0, 4)},
        {"event graph EventType", [] { return Ints(ItemEnum::GetFullEnum<NodeEditor::EventType>()); },
         Range(0, 26)},
        {"Language", [] { return Ints(ItemEnum::GetFullEnum<Language>()); }, Range(0, 52)},
    };
    // EXPECT rather than ASSERT lets the remaining cases run after a mismatch, and the streamed
    // label tells which one failed.
    for (const FullCase& c : cases) EXPECT_EQ(c.full(), c.expected) << c.what;
}

// The allowed set works both ways: a draw outside it fails, and so does a member of it that never
// turns up.
struct DrawCase {
    const char* what;
    std::function<int()> draw;
    std::set<int> allowed;
};

// Every draw stays among the allowed members, and every allowed member turns up.
void ExpectDraws(const DrawCase& c) {
    std::set<int> seen;
    // The repeat count must be high enough that no allowed member is missed by chance. With
    // fourteen item types drawn evenly, a given one stays unseen with probability (13/14)^600, far
    // below one in a billion.
    for (int i = 0; i < 600; ++i) {
        int v = c.draw();
        // ASSERT returns from this helper only, so the caller's loop still goes on to the next
        // case. It also requires the helper to return void.
        ASSERT_TRUE(c.allowed.count(v)) << c.what << ": drew " << v;
        seen.insert(v);
    }
    // Stray values were already refused above, so a difference here means that an allowed member
    // was never drawn.
    EXPECT_EQ(seen, c.allowed) << c.what;
}

// A single draw has a smaller pool than the full list. Stage lists 1, 2 and 3 in full, but End is
// 3, so only 1 and 2 may be drawn.
TEST(ItemEnumRandomTest, SingleDrawsNeverGiveNoneEndOrRand) {
    const DrawCase cases[] = {
        {"StandPoint skips Rand",
         [] { return static_cast<int>(ItemEnum::GetRandomEnum<StandPoint>()); },
         {0, 1, 2}},
        {"SexType skips Rand", [] { return static_cast<int>(ItemEnum::GetRandomEnum<SexType>()); }, {0, 1}},
        {"Stage skips None and End",
         [] { return static_cast<int>(ItemEnum::GetRandomEnum<Stage>()); },
         {1, 2}},
        {"ItemType skips None",
         [] { return static_cast<int>(ItemEnum::GetRandomEnum<ItemType>()); },
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {"RelationshipType skips None -1",
         [] { return static_cast<int>(ItemEnum::GetRandomEnum<RelationshipType>()); },
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"CardType skips its last member None",
         [] { return static_cast<int>(ItemEnum::GetRandomEnum<CardType>()); },
         {0, 1, 2}},
    };
    for (const DrawCase& c : cases) ExpectDraws(c);
}

// The given member is left out on top of the usual exclusions. For Stage, None 0 and End 3 are
// gone already, so leaving out First 1 makes Second 2 the only possible result.
TEST(ItemEnumRandomTest, DrawWithAnExceptionAlsoLeavesThatMemberOut) {
    const DrawCase cases[] = {
        {"StandPoint but Normal",
         [] { return static_cast<int>(ItemEnum::GetRandomEnum(StandPoint::Normal)); },
         {0, 2}},
        {"StandPoint but Rand, which is left out anyway",
         [] { return static_cast<int>(ItemEnum::GetRandomEnum(StandPoint::Rand)); },
         {0, 1, 2}},
        {"Stage but First", [] { return static_cast<int>(ItemEnum::GetRandomEnum(Stage::First)); }, {2}},
        {"a value that is no member leaves nothing more out",
         [] { return static_cast<int>(ItemEnum::GetRandomEnum(static_cast<SexType>(7))); },
         {0, 1}},
        // Nothing is left to draw: the type's default rather than a fault.
        {"Lone but Only", [] { return static_cast<int>(ItemEnum::GetRandomEnum(Lone::Only)); }, {0}},
    };
    for (const DrawCase& c : cases) ExpectDraws(c);
}

// The size is the exact length of the result, not the count asked for, because a draw cannot give
// more members than the pool holds.
struct CountCase {
    const char* what;
    std::function<std::vector<int>()> draw;
    std::size_t size;
    std::set<int> pool;
};

// Counted draws leave out only None, so Rand and End are in their pool, unlike in single draws.
// The count is capped at the pool: 20 relationships asked for give 10. Zero and negative counts
// give an empty list rather than an error.
TEST(ItemEnumRandomTest, CountedDrawsAreDistinctMembersOtherThanNone) {
    const CountCase cases[] = {
        {"seven elements give the five",
         [] { return Ints(ItemEnum::GetRandomEnum<ElementType>(7)); },
         5,
         {0, 1, 2, 3, 4}},
        {"one element", [] { return Ints(ItemEnum::GetRandomEnum<ElementType>(1)); }, 1, {0, 1, 2, 3, 4}},
        {"Rand may be drawn by count",
         [] { return Ints(ItemEnum::GetRandomEnum<StandPoint>(4)); },
         4,
         {0, 1, 2, 3}},
        {"End may be drawn by count, None never",
         [] { return Ints(ItemEnum::GetRandomEnum<Stage>(9)); },
         3,
         {1, 2, 3}},
        {"RelationshipType without None",
         [] { return Ints(ItemEnum::GetRandomEnum<RelationshipType>(20)); },
         10,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"a count of 0", [] { return Ints(ItemEnum::GetRandomEnum<ElementType>(0)); }, 0, {}},
        {"a negative count", [] { return Ints(ItemEnum::GetRandomEnum<ElementType>(-3)); }, 0, {}},
    };
    for (const CountCase& c : cases) {
        // A repeated or stray member may show up in only some draws, so each case is drawn many
        // times.
        for (int round = 0; round < 50; ++round) {
            std::vector<int> drawn = c.draw();
            std::set<int> distinct(drawn.begin(), drawn.end());
            ASSERT_EQ(drawn.size(), c.size) << c.what;
            // The set drops repeats, so a draw of 2, 2, 4 would leave two distinct values against
            // three drawn.
            ASSERT_EQ(distinct.size(), drawn.size()) << c.what << ": a member drawn twice";
            // Membership is checked value by value because a draw smaller than the pool may hold
            // different members each round. A failure here ends the whole test, as the assertion
            // stands in the test body itself.
            for (int v : drawn) ASSERT_TRUE(c.pool.count(v)) << c.what << ": drew " << v;
        }
    }
}

// All five elements are asked for, so two results can differ only in order. With a smaller count,
// different members would also make the vectors differ and prove nothing about order.
TEST(ItemEnumRandomTest, CountedDrawOrderIsRandom) {
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 200; ++i) orders.insert(Ints(ItemEnum::GetRandomEnum<ElementType>(5)));
    // Five elements have 120 orders, so an even shuffle giving the same one 200 times running is
    // practically impossible.
    EXPECT_GT(orders.size(), 1u);
}

// Parsing accepts members that draws leave out, such as None and Rand. The text must match the
// member as the enumeration spells it, SectDeatils included.
TEST(ItemEnumToEnumTest, ConfiguredNamesGiveTheirMember) {
    EXPECT_EQ(ItemEnum::ToEnum<StandPoint>("Evil"), StandPoint::Evil);
    EXPECT_EQ(ItemEnum::ToEnum<StandPoint>("Rand"), StandPoint::Rand);
    EXPECT_EQ(ItemEnum::ToEnum<RewardType>("CardTicket"), RewardType::CardTicket);
    EXPECT_EQ(ItemEnum::ToEnum<RewardType>("SectDeatils"), RewardType::SectDeatils);
    EXPECT_EQ(ItemEnum::ToEnum<ItemQuality>("White"), ItemQuality::White);
    EXPECT_EQ(ItemEnum::ToEnum<ItemType>("None"), ItemType::None);
    EXPECT_EQ(ItemEnum::ToEnum<RelationshipType>("None"), RelationshipType::None);
    EXPECT_EQ(ItemEnum::ToEnum<RelationshipType>("SectMate"), RelationshipType::SectMate);
    EXPECT_EQ(ItemEnum::ToEnum<Language>("ChineseTraditional"), Language::ChineseTraditional);
}

// Matching is exact: a lower-case first letter, a trailing space, empty text and a member's number
// as text are all refused. Log line and exception carry the same message, with the rejected text
// in quotes so that stray spaces can be seen.
TEST(ItemEnumToEnumTest, AWrongNameIsLoggedAndThrown) {
    struct Case {
        std::function<void()> parse;
        const char* line;
    } cases[] = {
        {[] { ItemEnum::ToEnum<StandPoint>("evil"); },
         "ItemEnum.ToEnum: \"evil\" names no member of StandPoint"},
        {[] { ItemEnum::ToEnum<StandPoint>(""); }, "ItemEnum.ToEnum: \"\" names no member of StandPoint"},
        {[] { ItemEnum::ToEnum<ItemQuality>("Red "); },
         "ItemEnum.ToEnum: \"Red \" names no member of ItemQuality"},
        {[] { ItemEnum::ToEnum<RewardType>("3"); }, "ItemEnum.ToEnum: \"3\" names no member of RewardType"},
        {[] { ItemEnum::ToEnum<RelationshipType>("Lover"); },
         "ItemEnum.ToEnum: \"Lover\" names no member of RelationshipType"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps a line logged by an earlier one from satisfying this
        // check.
        engine::LogCapture log;
        try {
            c.parse();
            // This is reached only when the parse returns normally; without it, a name wrongly
            // accepted would go unnoticed until the log check.
            ADD_FAILURE() << "no error for: " << c.line;
        } catch (const std::invalid_argument& e) {
            // Wrapping what() in a string compares the text; two char pointers would be compared
            // by address.
            EXPECT_EQ(std::string(e.what()), c.line);
        }
        EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, c.line)) << log.Dump();
    }
}

// Unlike a failed parse, a missing label does not throw. A value that is no member, such as 9,
// appears in the warning by its number because it has no name.
TEST(ItemEnumLabelTest, AMemberWithoutLabelGivesEmptyTextAndAWarningNamingIt) {
    struct Case {
        std::function<std::string()> label;
        const char* line;
    } cases[] = {
        {[] { return ItemEnum::GetLabelName(StandPoint::Rand); },
         "ItemEnum.GetLabelName: StandPoint.Rand has no label"},
        {[] { return ItemEnum::GetLabelName(RelationshipType::None); },
         "ItemEnum.GetLabelName: RelationshipType.None has no label"},
        {[] { return ItemEnum::GetLabelName(static_cast<StandPoint>(9)); },
         "ItemEnum.GetLabelName: StandPoint.9 has no label"},
        {[] { return ItemEnum::GetLabelName(Marked::Plain); },
         "ItemEnum.GetLabelName: Marked.Plain has no label"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        // The label has to be asked for before the log is checked, since the warning comes from
        // this call.
        EXPECT_EQ(c.label(), "");
        EXPECT_TRUE(log.HasExact(engine::LogLevel::Warning, c.line)) << log.Dump();
    }
}

// The capture must hold no line of whatever level, so even an informational message on the normal
// path would fail.
TEST(ItemEnumLabelTest, AnAttachedLabelIsGivenWithoutALogLine) {
    engine::LogCapture log;
    EXPECT_EQ(ItemEnum::GetLabelName(Marked::Titled), "Titled label");
    EXPECT_TRUE(log.Lines().empty()) << log.Dump();
}

}  // namespace

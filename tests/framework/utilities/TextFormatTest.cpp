/*
 * Checks Text::Format, which fills numbered items in a format text, with optional alignment and
 * number format. Most expectations are rows of Case, and the parameterised suite makes a test of
 * each, so one bad row does not hide the others. The remaining tests cover the overloads, the
 * exception texts for null or malformed input, and whether one call leaves anything behind for the
 * next.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/utilities/RuntimeUtilities/Text.h"

namespace {

using CorvaneUtility::Runtime::RuntimeUtilities;
using Text = RuntimeUtilities::Text;
using Arg = Text::Arg;

struct Case {
    const char* format;
    std::vector<Arg> args;
    const char* expected;
};

// The test framework finds this by argument-dependent lookup, so it must stay in the namespace of
// Case. Without it a failing row would be shown as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << c.format << "\" -> \"" << c.expected << '"';
}

class TextFormatCases : public ::testing::TestWithParam<Case> {};

TEST_P(TextFormatCases, Formats) {
    const Case& c = GetParam();
    EXPECT_EQ(Text::Format(c.format, c.args), c.expected) << c.format;
}

INSTANTIATE_TEST_SUITE_P(
    Items, TextFormatCases,
    ::testing::Values(
        // Placement, escapes, reuse and order of items.
        Case{"<NoKey>{0}", {std::string("[A.b]")}, "<NoKey>[A.b]"}, Case{"plain", {}, "plain"},
        Case{"{1}-{0}-{1}", {1, 2}, "2-1-2"}, Case{"{{{0}}}", {5}, "{5}"}, Case{"}}{{", {}, "}{"},
        Case{"{0}", {std::string("")}, ""}, Case{"{0:D5}", {std::string("text")}, "text"},
        // Alignment.
        Case{"[{0,5}]", {42}, "[   42]"}, Case{"[{0,-5}]", {42}, "[42   ]"},
        Case{"[{0,2}]", {12345}, "[12345]"}, Case{"[{0,6:F1}]", {2.25}, "[   2.3]"},
        Case{"[{0 , -4 :D2}]", {7}, "[07  ]"},
        // Whole numbers.
        Case{"{0}", {-17}, "-17"}, Case{"{0:D2}", {5}, "05"}, Case{"{0:D2}", {123}, "123"},
        Case{"{0:D3}", {-5}, "-005"}, Case{"{0:d}", {0}, "0"}, Case{"{0:X}", {255}, "FF"},
        Case{"{0:x4}", {255}, "00ff"}, Case{"{0:X}", {-1}, "FFFFFFFF"},
        Case{"{0:N0}", {1234567}, "1,234,567"}, Case{"{0:N}", {-1234}, "-1,234.00"},
        Case{"{0:F1}", {3}, "3.0"}, Case{"{0:G}", {99}, "99"}, Case{"{0:P0}", {1}, "100 %"},
        Case{"{0:E2}", {12345}, "1.23E+004"},
        // Fixed and grouped, rounding half away from zero on the exact value.
        Case{"{0:F2}", {3.14159}, "3.14"}, Case{"{0:F2}", {0.125}, "0.13"}, Case{"{0:F0}", {2.5}, "3"},
        Case{"{0:F0}", {-2.5}, "-3"}, Case{"{0:F2}", {1.005}, "1.00"}, Case{"{0:F}", {1.0}, "1.00"},
        Case{"{0:F3}", {0.5f}, "0.500"}, Case{"{0:F1}", {0.95}, "0.9"}, Case{"{0:F1}", {9.96}, "10.0"},
        Case{"{0:F2}", {-0.001}, "0.00"}, Case{"{0:N2}", {1234567.891}, "1,234,567.89"},
        Case{"{0:N0}", {999.5}, "1,000"}, Case{"{0:P1}", {0.1234}, "12.3 %"},
        Case{"{0:P}", {-0.5}, "-50.00 %"}, Case{"{0:E}", {1234.5678}, "1.234568E+003"},
        Case{"{0:e1}", {0.00012}, "1.2e-004"}, Case{"{0:E0}", {0.0}, "0E+000"},
        // Plain and general text of floating values: shortest that reads back.
        Case{"{0}", {0.1}, "0.1"}, Case{"{0}", {0.1f}, "0.1"}, Case{"{0}", {2.0}, "2"},
        Case{"{0}", {-1.5f}, "-1.5"}, Case{"{0}", {1e15}, "1E+15"},
        Case{"{0}", {123456789012345.0}, "123456789012345"}, Case{"{0}", {0.0001}, "0.0001"},
        Case{"{0}", {0.00001}, "1E-05"}, Case{"{0}", {1234567.0f}, "1234567"}, Case{"{0}", {0.0}, "0"},
        Case{"{0:G3}", {3.14159}, "3.14"}, Case{"{0:G2}", {12345.0}, "1.2E+04"}, Case{"{0:R}", {0.3}, "0.3"},
        // Custom patterns.
        Case{"{0:0}", {2.5}, "3"}, Case{"{0:0}", {2.4f}, "2"}, Case{"{0:0}", {-0.4}, "0"},
        Case{"{1:0}", {0, 7.6}, "8"}, Case{"{0:00}", {5}, "05"}, Case{"{0:00}", {123.0}, "123"},
        Case{"{0:0.0}", {3.14159}, "3.1"}, Case{"{0:0.00}", {2}, "2.00"}, Case{"{0:#.##}", {0.5}, ".5"},
        Case{"{0:0.##}", {5.0}, "5"}, Case{"{0:0.##}", {5.125}, "5.13"},
        Case{"{0:#,##0}", {1234567}, "1,234,567"}, Case{"{0:#,##0.0}", {-1234.56}, "-1,234.6"},
        Case{"{0:0,}", {12345}, "12"}, Case{"{0:0%}", {0.256}, "26%"}, Case{"{0:0.0'x'}", {1.5}, "1.5x"},
        Case{"{0:\\#0}", {3}, "#3"}, Case{"{0:0;(0);zero}", {-5}, "(5)"}, Case{"{0:0;(0);zero}", {0}, "zero"},
        Case{"{0:0;(0)}", {5}, "5"}, Case{"{0:00-00}", {1234}, "12-34"}, Case{"{0:#}", {0}, ""},
        Case{"{0:0#}", {5}, "05"}));

TEST(TextFormatTest, OneAndTwoValueForms) {
    EXPECT_EQ(Text::Format("{0} years", 12), "12 years");
    EXPECT_EQ(Text::Format("{0}/{1}", 3, 4.5f), "3/4.5");
    EXPECT_EQ(Text::Format(std::string("{1}{0}"), std::string("a"), std::string("b")), "ba");
    // The items come out backwards, "x", "2.5" and "1", and join to "x2.51".
    const std::vector<Arg> args{1, 2.5, std::string("x")};
    EXPECT_EQ(Text::Format(std::string("{2}{1}{0}"), args), "x2.51");
}

TEST(TextFormatTest, NullFormatAndNullArrayFailWithTheirTexts) {
    struct Fail {
        std::function<void()> call;
        const char* message;
    };
    const std::vector<Arg> args{1};
    // The nulls are typed variables so that overload resolution picks the same forms as real
    // arguments would.
    const char* noFormat = nullptr;
    const std::vector<Arg>* noArgs = nullptr;
    const Fail fails[] = {
        {[&] { Text::Format(noFormat, 1); }, "Format is invalid."},
        {[&] { Text::Format(noFormat, 1, 2); }, "Format is invalid."},
        {[&] { Text::Format(noFormat, &args); }, "Format is invalid."},
        {[&] { Text::Format("{0}", noArgs); }, "Args is invalid."},
        {[&] { Text::Format(std::string("{0}"), noArgs); }, "Args is invalid."},
    };
    for (const Fail& f : fails) {
        try {
            f.call();
            // ADD_FAILURE lets the loop go on, so every form is tried even if one does not throw.
            ADD_FAILURE() << "expected " << f.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), f.message);
        }
    }
}

TEST(TextFormatTest, MalformedFormatsFail) {
    // With the single value 5, "{1}" points past the arguments. "{ 0}" fails because a space may
    // not precede the index, although the table above accepts spaces around the alignment.
    for (const char* bad :
         {"{", "}", "{0", "{a}", "{-1}", "{1}", "{0,}", "{0,x}", "{0:D2", "{0:{}", "x}y", "{ 0}"}) {
        try {
            Text::Format(bad, 5);
            ADD_FAILURE() << bad;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Format is invalid.") << bad;
        }
    }
    // Formats a value cannot take.
    EXPECT_THROW(Text::Format("{0:D2}", 1.5), std::invalid_argument);
    // D and X take whole numbers only, and a letter without a meaning is an error rather than
    // literal text.
    EXPECT_THROW(Text::Format("{0:X}", 1.5f), std::invalid_argument);
    EXPECT_THROW(Text::Format("{0:Q}", 1), std::invalid_argument);
}

TEST(TextFormatTest, AFailedCallDoesNotSpoilTheNextOne) {
    // "abc" comes before the bad item, so text kept from the failed call would turn the next
    // result into "abc1".
    EXPECT_THROW(Text::Format("abc{9}", 1), std::invalid_argument);
    EXPECT_EQ(Text::Format("{0}", 1), "1");
    // A long result between two short ones shows that the output can grow and that nothing of it
    // remains afterwards.
    std::string longText(5000, 'a');
    EXPECT_EQ(Text::Format("{0}!", longText), longText + "!");
    EXPECT_EQ(Text::Format("{0}", 2), "2");
}

}  // namespace

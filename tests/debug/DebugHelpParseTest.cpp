/*
 * Checks the two number parsers behind the debug panel's input fields by tables of texts, each
 * with whether it parses and the number it gives; a refused text must leave the caller's variable
 * as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debug/DebugHelp.h"

namespace {

using Halvoran::DebugHelp;

// The panel's fields change nothing on a text that is not a number, so a typo never sets a value.
TEST(DebugHelpParseTest, DecimalFieldsTakeOnlyAFiniteNumberAlone) {
    struct Case {
        std::string text;
        bool parses;
        double value;
    };
    const std::vector<Case> cases = {
        {"0", true, 0},   {"-1", true, -1},  {"2.5", true, 2.5},  {"100", true, 100},
        {"", false, 0},   {"abc", false, 0}, {"1e3", true, 1000}, {"3年", false, 0},
        {" 5", false, 0}, {"nan", false, 0}, {"inf", false, 0},
    };
    for (const Case& c : cases) {
        // No case expects 42, so a refused text that still wrote its result would show.
        double v = 42;
        EXPECT_EQ(DebugHelp::ParseDecimal(c.text, v), c.parses) << c.text;
        EXPECT_EQ(v, c.parses ? c.value : 42) << c.text;
    }
}

TEST(DebugHelpParseTest, WholeNumberFieldsRefuseDecimalsAndOverflow) {
    struct Case {
        std::string text;
        bool parses;
        int value;
    };
    // "2.0" is refused although its value is whole, and 99999999999 is refused because it does not
    // fit a 32-bit int, rather than being cut down to one.
    const std::vector<Case> cases = {
        {"7", true, 7},    {"+3", true, 3}, {"-2", true, -2},  {"11", true, 11},
        {"2.0", false, 0}, {"", false, 0},  {"abc", false, 0}, {"99999999999", false, 0},
    };
    for (const Case& c : cases) {
        int v = 42;
        EXPECT_EQ(DebugHelp::ParseWhole(c.text, v), c.parses) << c.text;
        EXPECT_EQ(v, c.parses ? c.value : 42) << c.text;
    }
}

}  // namespace

// The arrows a cast adds: the cap of the opening and what is still missing of 15 both hold.
#include <gtest/gtest.h>

#include "game/archery/Altitude.h"

namespace {

TEST(AltitudeCastTest, ACastNeverPassesFifteen) {
    struct Case {
        const char* name;
        float cast;
        float chosen;
        int cap;
        float gain;
    };
    // The gain is the smallest of the items' worth, the cap and what is missing to 15. In the
    // third case that is min(10, 15, 15 - 10) = 5, so an earlier cast counts against a later one.
    const Case cases[] = {
        {"from 12, items worth 5: only 3", 12, 5, 3, 3},
        {"from 0, items worth 20", 0, 20, 15, 15},
        {"a second cast of one opening, worth 10 after 10", 10, 10, 15, 5},
        {"the goal reached", 15, 4, 15, 0},
        {"one arrow", 0, 1, 15, 1},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Halvoran::Altitude::CastGain(c.cast, c.chosen, c.cap), c.gain) << c.name;
}

TEST(AltitudeCastTest, EachFragmentHasItsPlaceOnTheTablet) {
    float x = 0, y = 0;
    ASSERT_TRUE(Halvoran::Altitude::FragmentPlace(0, x, y));
    EXPECT_EQ(x, -160);
    EXPECT_EQ(y, 255);
    ASSERT_TRUE(Halvoran::Altitude::FragmentPlace(6, x, y));
    EXPECT_EQ(x, 33);
    EXPECT_EQ(y, -251);
    // Valid fragment indexes run from 0 to 6; the result tells whether x and y were filled, so
    // callers must check it before using them.
    EXPECT_FALSE(Halvoran::Altitude::FragmentPlace(7, x, y));
}

}  // namespace

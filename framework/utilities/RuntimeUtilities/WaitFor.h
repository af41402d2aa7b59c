/*
 * Keeps a set of constant wait objects for routines to yield, together with an enumeration that
 * lets a wait be chosen by value. Code that knows its delay can yield a constant directly; code
 * that holds a selector goes through Selected, which maps it to one of the same constants. The
 * objects are constexpr, so they carry no state from one wait to the next.
 */
#pragma once
// Shared waits that routines yield again and again instead of making new ones.
#include <cstdint>

#include "engine/tasks/Routine.h"
#include "engine/tasks/WaitForEndOfFrame.h"
#include "engine/tasks/WaitForSeconds.h"
#include "engine/tasks/WaitForSecondsRealtime.h"
#include "framework/utilities/RuntimeUtilities.h"

namespace CorvaneUtility::Runtime {

class RuntimeUtilities::WaitFor {
public:
    // The first number in a name is whole seconds and the rest are decimals: Second_2_5 is 2.5,
    // and Second_0_1_5 is 0.15.
    static constexpr engine::WaitForSeconds Second_60{60.0f};
    static constexpr engine::WaitForSeconds Second_10{10.0f};
    static constexpr engine::WaitForSeconds Second_5{5.0f};
    static constexpr engine::WaitForSeconds Second_3{3.0f};
    static constexpr engine::WaitForSeconds Second_2_5{2.5f};
    static constexpr engine::WaitForSeconds Second_2{2.0f};
    static constexpr engine::WaitForSeconds Second_1_5{1.5f};
    static constexpr engine::WaitForSeconds Second_1{1.0f};
    static constexpr engine::WaitForSeconds Second_0_8{0.8f};
    static constexpr engine::WaitForSeconds Second_0_5{0.5f};
    static constexpr engine::WaitForSeconds Second_0_4{0.4f};
    static constexpr engine::WaitForSeconds Second_0_3{0.3f};
    static constexpr engine::WaitForSeconds Second_0_2{0.2f};
    static constexpr engine::WaitForSeconds Second_0_1_5{0.15f};
    static constexpr engine::WaitForSeconds Second_0_1{0.1f};
    static constexpr engine::WaitForSeconds Second_0_0_5{0.05f};

    // The same naming with the realtime wait type; 0.03 exists only in this group.
    static constexpr engine::WaitForSecondsRealtime RealtimeSecond_3{3.0f};
    static constexpr engine::WaitForSecondsRealtime RealtimeSecond_2{2.0f};
    static constexpr engine::WaitForSecondsRealtime RealtimeSecond_1{1.0f};
    static constexpr engine::WaitForSecondsRealtime RealtimeSecond_0_5{0.5f};
    static constexpr engine::WaitForSecondsRealtime RealtimeSecond_0_1{0.1f};
    static constexpr engine::WaitForSecondsRealtime RealtimeSecond_0_0_5{0.05f};
    static constexpr engine::WaitForSecondsRealtime RealtimeSecond_0_0_3{0.03f};

    static constexpr engine::WaitForEndOfFrame EndOfFrame{};

    // Covers part of the constants: the 60, 0.8 and realtime 0.03 second waits and EndOfFrame have
    // no entry. A new entry also needs a case in Selected, or choosing it waits not at all. The
    // explicit numbers keep each value fixed if the lines are reordered.
    enum class WaitForSelector : int32_t {
        Second_0_0_5 = 0,
        Second_0_1 = 1,
        Second_0_1_5 = 2,
        Second_0_2 = 3,
        Second_0_3 = 4,
        Second_0_4 = 5,
        Second_0_5 = 6,
        Second_1 = 7,
        Sceond_1_5 = 8,
        Second_2 = 9,
        Second_2_5 = 10,
        Second_3 = 11,
        Second_5 = 12,
        Second_10 = 13,
        // The _r suffix marks realtime waits: this one selects RealtimeSecond_0_0_5, while entry 0
        // selects Second_0_0_5.
        Second_0_0_5_r = 14,
        Second_0_1_r = 15,
        Second_0_5_r = 16,
        Second_1_r = 17,
        Second_2_r = 18,
        Second_3_r = 19,
    };

    // Yield it to wait for the entry a selector names; a value outside the enumeration waits not at all.
    static engine::Routine Selected(WaitForSelector selector);
};

}  // namespace CorvaneUtility::Runtime

/*
 * Turns a selector value into a routine that yields the matching shared wait once and then ends.
 */
#include "framework/utilities/RuntimeUtilities/WaitFor.h"

namespace CorvaneUtility::Runtime {

// As a coroutine it keeps its own copy of the by-value selector, so the caller's variable need not
// outlive the wait.
engine::Routine RuntimeUtilities::WaitFor::Selected(WaitForSelector selector) {
    using S = WaitForSelector;
    // Names after S:: are enumerators, and the bare names yielded are the class's wait objects.
    // There is no default case, so a value without a case reaches the end without yielding, and
    // compilers that check enum switches can report a forgotten entry.
    switch (selector) {
        case S::Second_0_0_5:
            co_yield Second_0_0_5;
            break;
        case S::Second_0_1:
            co_yield Second_0_1;
            break;
        case S::Second_0_1_5:
            co_yield Second_0_1_5;
            break;
        case S::Second_0_2:
            co_yield Second_0_2;
            break;
        case S::Second_0_3:
            co_yield Second_0_3;
            break;
        case S::Second_0_4:
            co_yield Second_0_4;
            break;
        case S::Second_0_5:
            co_yield Second_0_5;
            break;
        case S::Second_1:
            co_yield Second_1;
            break;
        // The enumerator is spelled differently from the Second_1_5 object it selects.
        case S::Sceond_1_5:
            co_yield Second_1_5;
            break;
        case S::Second_2:
            co_yield Second_2;
            break;
        case S::Second_2_5:
            co_yield Second_2_5;
            break;
        case S::Second_3:
            co_yield Second_3;
            break;
        case S::Second_5:
            co_yield Second_5;
            break;
        case S::Second_10:
            co_yield Second_10;
            break;
        // From here on the _r enumerators pair with the RealtimeSecond_ objects.
        case S::Second_0_0_5_r:
            co_yield RealtimeSecond_0_0_5;
            break;
        case S::Second_0_1_r:
            co_yield RealtimeSecond_0_1;
            break;
        case S::Second_0_5_r:
            co_yield RealtimeSecond_0_5;
            break;
        case S::Second_1_r:
            co_yield RealtimeSecond_1;
            break;
        case S::Second_2_r:
            co_yield RealtimeSecond_2;
            break;
        case S::Second_3_r:
            co_yield RealtimeSecond_3;
            break;
    }
}

}  // namespace CorvaneUtility::Runtime

// The utilities' random source follows the run's printed seed too, so a failure can be replayed.
#include "framework/utilities/RuntimeUtilities/Random.h"
#include "tests/support/TestSupport.h"

namespace {
const bool kSeeded = [] {
    CorvaneUtility::Runtime::RuntimeUtilities::Random::InitState(testing_support::RunSeed());
    return true;
}();
}  // namespace

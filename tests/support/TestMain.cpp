// Test entry of the test binaries without listeners of their own.
#include "tests/support/TestSupport.h"

int main(int argc, char** argv) {
    return testing_support::RunAllTests(argc, argv);
}

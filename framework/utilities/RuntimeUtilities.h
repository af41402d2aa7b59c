#pragma once
// The maker's small shared services, one nested class each (comparison by operator, object creation,
// JSON, the protected data folder, the shared random source, formatting, gzip, routine hosts and shared
// waits). Each nested class has its own header under RuntimeUtilities/.

namespace CorvaneUtility::Runtime {

class RuntimeUtilities {
public:
    enum class CompareOperator {
        Equals = 0,
        NotEquals = 1,
        LessThan = 2,
        GreaterThan = 3,
        LessThanOrEquals = 4,
        GreaterThanOrEquals = 5,
    };

    class Compare;
    class Create;
    class Json;
    class Path;
    class Random;
    class Text;
    class Zip;
    class Coroutine;
    class WaitFor;
};

}  // namespace CorvaneUtility::Runtime

#pragma once
// The app's protected data folder.
#include <string>

#include "framework/utilities/RuntimeUtilities.h"

namespace CorvaneUtility::Runtime {

class RuntimeUtilities::Path {
public:
    // The engine's data folder as a canonical absolute path, without a trailing separator; looked up
    // and logged on every call.
    static std::string GetProtectPath();
};

}  // namespace CorvaneUtility::Runtime

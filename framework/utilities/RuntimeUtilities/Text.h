#pragma once
// Composite formatting in the style the game's texts are written in: "{0}", "{1:D2}", "{0,5}",
// "{0,-5:F1}", "{{" and "}}". Numbers take standard formats (D, X, F, N, P, E, G, R) and custom
// patterns of 0, #, '.', ',' and '%'; texts ignore the format. One shared buffer serves every call, so
// main thread only.
#include <string>
#include <variant>
#include <vector>

#include "framework/utilities/RuntimeUtilities.h"

namespace CorvaneUtility::Runtime {

class RuntimeUtilities::Text {
public:
    using Arg = std::variant<int, float, double, std::string>;

    // A null format throws std::invalid_argument "Format is invalid.", and so does a malformed one
    // (an unmatched brace, a bad item, an index beyond the values, a format a value cannot take).
    static std::string Format(const char* format, const Arg& arg0);
    static std::string Format(const char* format, const Arg& arg0, const Arg& arg1);
    static std::string Format(const char* format, const std::vector<Arg>& args);
    // A null array throws std::invalid_argument "Args is invalid.".
    static std::string Format(const char* format, const std::vector<Arg>* args);

    static std::string Format(const std::string& format, const Arg& arg0) {
        return Format(format.c_str(), arg0);
    }
    static std::string Format(const std::string& format, const Arg& arg0, const Arg& arg1) {
        return Format(format.c_str(), arg0, arg1);
    }
    static std::string Format(const std::string& format, const std::vector<Arg>& args) {
        return Format(format.c_str(), &args);
    }
    static std::string Format(const std::string& format, const std::vector<Arg>* args) {
        return Format(format.c_str(), args);
    }

private:
    static std::string FormatItems(const char* format, const Arg* args, std::size_t count);

    static std::string s_CachedStringBuilder;
};

}  // namespace CorvaneUtility::Runtime

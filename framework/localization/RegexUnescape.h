#pragma once
// Resolves the backslash escapes dictionary values may hold, the way a regular
// expression's unescaping does: \n, \t, \\, \u and four hex digits and the like.
#include <string>
#include <string_view>

namespace Corvane::Framework::Runtime::Localization {

class RegexUnescape {
public:
    // Throws std::invalid_argument naming the sequence when an escape cannot be resolved
    // (a backslash before a letter that is no escape, too few hex digits, a backslash at the end).
    static std::string Unescape(std::string_view text);
};

}  // namespace Corvane::Framework::Runtime::Localization

/*
 * Splits the member list text of an enumeration into names_, so that a name's index equals the
 * member's value, and converts both ways through that index.
 */
#include "config/model/EnumNames.h"

namespace Halvoran::Config {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\n' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

EnumNames::EnumNames(std::string_view typeName, std::string_view list) : typeName_(typeName) {
    while (!list.empty()) {
        std::size_t comma = list.find(',');
        std::string_view item = Trim(list.substr(0, comma));
        // A trailing comma leaves a blank last item, which must not take up an index.
        if (!item.empty()) names_.emplace_back(item);
        if (comma == std::string_view::npos) break;
        // From "Exp, Money" the first round takes "Exp" and leaves " Money", which Trim cleans in
        // the next.
        list.remove_prefix(comma + 1);
    }
}

std::optional<int> EnumNames::Parse(std::string_view name) const {
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return static_cast<int>(i);
    return std::nullopt;
}

std::string_view EnumNames::NameOf(int value) const {
    if (value < 0 || static_cast<std::size_t>(value) >= names_.size()) return {};
    return names_[static_cast<std::size_t>(value)];
}

}  // namespace Halvoran::Config

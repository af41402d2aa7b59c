#pragma once
// The member names of a table enumeration, so that tables name values ("Current") instead of
// numbers and a wrong name is caught at load. Enumerations declared with HALVORAN_CONFIG_ENUM count
// from 0 in the order written (members carry no explicit values); EnumNamesOf(E{}) finds their names
// by argument-dependent lookup.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Halvoran::Config {

class EnumNames {
public:
    // `list` is the enumeration's member list as written: "Exp, Money, Xinfa".
    EnumNames(std::string_view typeName, std::string_view list);

    std::string_view TypeName() const { return typeName_; }
    const std::vector<std::string>& Names() const { return names_; }
    std::optional<int> Parse(std::string_view name) const;
    // Empty for a value that is no member.
    std::string_view NameOf(int value) const;

private:
    std::string typeName_;
    std::vector<std::string> names_;
};

}  // namespace Halvoran::Config

#define HALVORAN_CONFIG_ENUM(Name, ...)                                        \
    enum class Name : int { __VA_ARGS__ };                                     \
    inline const ::Halvoran::Config::EnumNames& EnumNamesOf(Name) {            \
        static const ::Halvoran::Config::EnumNames names(#Name, #__VA_ARGS__); \
        return names;                                                          \
    }

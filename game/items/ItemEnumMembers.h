#pragma once
// The members of an enumeration in declaration order, as the generic operations of ItemEnum walk them
// by name. Table enumerations give their names through EnumNamesOf; the few enumerations declared
// without it (explicit values, or owned by a lower layer) have their own table.
#include <cstdint>
#include <string_view>
#include <vector>

namespace Corvane::Framework::Runtime::Localization {
enum class Language : int32_t;
}
namespace Halvoran::Config {
enum class RelationshipType : int;
}
namespace Halvoran::NodeEditor {
enum class EventType;
}

namespace Halvoran {

struct ItemEnumMember {
    int value;
    std::string_view name;
    // The display label attached to the member; empty when it carries none.
    std::string_view label = {};
};

template <typename T>
struct ItemEnumMembers {
    static const std::vector<ItemEnumMember>& All() {
        static const std::vector<ItemEnumMember> members = [] {
            std::vector<ItemEnumMember> list;
            const auto& names = EnumNamesOf(T{}).Names();
            for (std::size_t i = 0; i < names.size(); ++i) list.push_back({static_cast<int>(i), names[i]});
            return list;
        }();
        return members;
    }
    static std::string_view TypeName() { return EnumNamesOf(T{}).TypeName(); }
};

template <>
struct ItemEnumMembers<Config::RelationshipType> {
    static const std::vector<ItemEnumMember>& All();
    static std::string_view TypeName() { return "RelationshipType"; }
};

template <>
struct ItemEnumMembers<NodeEditor::EventType> {
    static const std::vector<ItemEnumMember>& All();
    static std::string_view TypeName() { return "EventType"; }
};

template <>
struct ItemEnumMembers<Corvane::Framework::Runtime::Localization::Language> {
    static const std::vector<ItemEnumMember>& All();
    static std::string_view TypeName() { return "Language"; }
};

}  // namespace Halvoran

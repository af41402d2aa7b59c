/*
 * Builds the member lists for three enumerations whose names come from their own sources. Each
 * list is made on the first call of its All() and kept in a function-local static, so callers
 * share one list by reference. Values are computed from the position of the name, so a change in
 * name order changes the values.
 */
#include "game/items/ItemEnumMembers.h"

#include <string>

#include "config/tables/RelationshipType.h"
#include "framework/localization/Language.h"
#include "game/events/EventType.h"

namespace Halvoran {

const std::vector<ItemEnumMember>& ItemEnumMembers<Config::RelationshipType>::All() {
    static const std::vector<ItemEnumMember> members = [] {
        std::vector<ItemEnumMember> list;
        const auto& names = Config::RelationshipTypeNames().Names();
        // The names start at None, whose value is -1.
        for (std::size_t i = 0; i < names.size(); ++i) list.push_back({static_cast<int>(i) - 1, names[i]});
        return list;
    }();
    return members;
}

const std::vector<ItemEnumMember>& ItemEnumMembers<NodeEditor::EventType>::All() {
    // The members hold string_views, so these strings need an owner that lives as long as the
    // list. The names are filled completely before any view is taken, since growing the vector
    // could move them.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (int i = 0; i < NodeEditor::kEventTypeCount; ++i)
            list.push_back(NodeEditor::EventTypeName(static_cast<NodeEditor::EventType>(i)));
        return list;
    }();
    static const std::vector<ItemEnumMember> members = [] {
        std::vector<ItemEnumMember> list;
        for (std::size_t i = 0; i < names.size(); ++i) list.push_back({static_cast<int>(i), names[i]});
        return list;
    }();
    return members;
}

const std::vector<ItemEnumMember>&
ItemEnumMembers<Corvane::Framework::Runtime::Localization::Language>::All() {
    namespace L = Corvane::Framework::Runtime::Localization;
    static const std::vector<ItemEnumMember> members = [] {
        std::vector<ItemEnumMember> list;
        for (int32_t i = 0; i < L::kLanguageCount; ++i)
            list.push_back({static_cast<int>(i), L::LanguageName(static_cast<L::Language>(i))});
        return list;
    }();
    return members;
}

}  // namespace Halvoran

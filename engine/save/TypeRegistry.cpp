/*
 * Holds the saved classes in one map keyed by name and a second index keyed by C++ type that
 * points into the first. Add fills both or neither, and Remove clears both, so the two lookups
 * agree on which classes exist.
 */
#include "engine/save/TypeRegistry.h"

#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace engine::save {

namespace {

struct Registry {
    std::map<std::string, TypeEntry, std::less<>> byName;
    std::unordered_map<std::type_index, const TypeEntry*> byType;
};

// Built on first use, since registrations run during static initialisation.
Registry& TheRegistry() {
    // The first Registration calls Add from its constructor, so this object is finished before
    // that one and is destroyed after it; Remove can still use it at exit.
    static Registry registry;
    return registry;
}

}  // namespace

bool TypeRegistry::Add(const TypeEntry& entry) {
    Registry& r = TheRegistry();
    if (auto it = r.byName.find(entry.name); it != r.byName.end()) {
        Log::Error("Save type name \"" + entry.name + "\" is already registered to " +
                   Demangle(*it->second.type));
        return false;
    }
    if (auto it = r.byType.find(std::type_index(*entry.type)); it != r.byType.end()) {
        Log::Error("Save type " + Demangle(*entry.type) + " is already registered as \"" + it->second->name +
                   "\"");
        return false;
    }
    auto [it, added] = r.byName.emplace(entry.name, entry);
    // The pointer goes to the map's own copy, since the caller's entry may be a local; map nodes
    // stay put as others are added or erased.
    r.byType.emplace(std::type_index(*entry.type), &it->second);
    return true;
}

void TypeRegistry::Remove(const std::type_info& type) {
    Registry& r = TheRegistry();
    auto found = r.byType.find(std::type_index(type));
    if (found == r.byType.end()) return;
    // Copied because erasing by name destroys the entry that owns the string.
    std::string name = found->second->name;
    r.byType.erase(found);
    r.byName.erase(name);
}

const TypeEntry* TypeRegistry::FindByName(std::string_view name) {
    Registry& r = TheRegistry();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : &it->second;
}

const TypeEntry* TypeRegistry::FindByType(const std::type_info& type) {
    Registry& r = TheRegistry();
    auto it = r.byType.find(std::type_index(type));
    return it == r.byType.end() ? nullptr : it->second;
}

}  // namespace engine::save

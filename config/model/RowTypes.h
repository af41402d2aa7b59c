#pragma once
// The subclasses that a list of shared rows of base T may hold, each under its type tag ("$type" in
// the data). A base with no registered subclass is stored untagged. Registration happens once, at
// start, from the table list (ConfigSchema), before anything loads.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Halvoran::Config {

template <typename T>
class RowTypes {
public:
    template <typename D>
    static void Register(const std::string& tag) {
        for (const Entry& e : Entries())
            if (e.tag == tag || e.type == std::type_index(typeid(D))) return;
        Entries().push_back({tag, std::type_index(typeid(D)), [] { return std::make_shared<D>(); }});
    }
    static bool HasSubtypes() { return !Entries().empty(); }
    static std::shared_ptr<T> Create(const std::string& tag) {
        for (const Entry& e : Entries())
            if (e.tag == tag) return e.make();
        return nullptr;
    }
    // The tag of the row's own class; empty when that class is not registered.
    static std::string TagOf(const T& row) {
        for (const Entry& e : Entries())
            if (e.type == std::type_index(typeid(row))) return e.tag;
        return {};
    }
    static std::string KnownTags() {
        std::string all;
        for (const Entry& e : Entries()) all += (all.empty() ? "" : ", ") + e.tag;
        return all;
    }
    // Tests that register their own subclasses take them out again.
    static void Clear() { Entries().clear(); }

private:
    struct Entry {
        std::string tag;
        std::type_index type;
        std::function<std::shared_ptr<T>()> make;
    };
    static std::vector<Entry>& Entries() {
        static std::vector<Entry> entries;
        return entries;
    }
};

}  // namespace Halvoran::Config

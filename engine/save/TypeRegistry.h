#pragma once
// The names saved classes are stored under. Loading accepts only these names and builds objects with
// their default constructors, so no game side effect runs while a save is read. Register a class once,
// in its .cpp:
//
//     ENGINE_SAVE_REGISTER(Halvoran::Timer, "Timer")
//
// A registered class needs a default constructor and a public `void Serialize(engine::save::Archive&)`;
// a public `OnAfterLoad()`, if it has one, runs once the whole graph is read. Each subclass of a
// polymorphic base is registered under its own name; the base's Serialize is virtual.
// The registration must sit in a .cpp the program links (one that also defines the class's members).
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine::save {

class Archive;

struct TypeEntry {
    std::string name;
    const std::type_info* type = nullptr;
    std::shared_ptr<void> (*create)(void** object) = nullptr;  // object: the new object's address
    void (*serialize)(void* object, Archive& ar) = nullptr;
    void (*afterLoad)(void* object) = nullptr;  // null when the class has no OnAfterLoad
    void (*throwPointer)(void* object) = nullptr;
};

class TypeRegistry {
public:
    // False (and an error line) when the name or the class is registered already.
    static bool Add(const TypeEntry& entry);
    static void Remove(const std::type_info& type);
    static const TypeEntry* FindByName(std::string_view name);
    static const TypeEntry* FindByType(const std::type_info& type);
};

namespace detail {

template <typename T>
std::shared_ptr<void> Create(void** object) {
    auto made = std::make_shared<T>();
    *object = made.get();
    return made;
}
template <typename T>
void SerializeObject(void* object, Archive& ar) {
    static_cast<T*>(object)->Serialize(ar);
}
template <typename T>
void AfterLoad(void* object) {
    static_cast<T*>(object)->OnAfterLoad();
}
template <typename T>
void ThrowPointer(void* object) {
    throw static_cast<T*>(object);
}

}  // namespace detail

// Registers T under a name for as long as it lives; ENGINE_SAVE_REGISTER makes a static one.
template <typename T>
class Registration {
public:
    explicit Registration(std::string name) {
        TypeEntry entry;
        entry.name = std::move(name);
        entry.type = &typeid(T);
        entry.create = &detail::Create<T>;
        entry.serialize = &detail::SerializeObject<T>;
        if constexpr (requires(T & t) { t.OnAfterLoad(); }) entry.afterLoad = &detail::AfterLoad<T>;
        entry.throwPointer = &detail::ThrowPointer<T>;
        added_ = TypeRegistry::Add(entry);
    }
    ~Registration() {
        if (added_) TypeRegistry::Remove(typeid(T));
    }
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

private:
    bool added_ = false;
};

// The registered name of the object's dynamic type (polymorphic classes) or of T; empty if none.
template <typename T>
std::string RegisteredName(const T& object) {
    const TypeEntry* entry = TypeRegistry::FindByType(typeid(object));
    return entry ? entry->name : std::string();
}

}  // namespace engine::save

#define ENGINE_SAVE_CONCAT_INNER(a, b) a##b
#define ENGINE_SAVE_CONCAT(a, b) ENGINE_SAVE_CONCAT_INNER(a, b)
#define ENGINE_SAVE_REGISTER(Type, Name) \
    static const ::engine::save::Registration<Type> ENGINE_SAVE_CONCAT(saveRegistration, __COUNTER__){Name};

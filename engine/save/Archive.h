#pragma once
// The one visitor a saved class lists its fields to. The same Serialize(Archive&) writes, reads and
// deep-copies the object:
//
//     void Timer::Serialize(engine::save::Archive& ar) {
//         Base::Serialize(ar);              // subclasses list the base fields first
//         ar.Field("maxTime", maxTime);
//         ar.Field("owner", owner);         // std::shared_ptr / std::weak_ptr to a registered class
//     }
//
// When reading, a field missing from the stored data keeps the value the default constructor gave and
// stored fields nobody lists are ignored. Fields not listed (callbacks, engine objects) are never saved.
//
// A type that is not one of the built-in kinds becomes a field in one of two ways:
//   - a member `void Serialize(Archive&)`: stored as an object of named fields;
//   - a member `void SerializeValue(Archive&)` or a free `SerializeValue(engine::save::Archive&, T&)`
//     found by argument lookup: the type stores whatever it passes on, e.g. `ar.Value(items_)`, so a
//     list class that wraps a std::vector is stored as a plain list.
// Classes derived from std::vector are stored as lists without either.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/save/OrderedMap.h"

namespace engine::save {

class Archive;

namespace detail {

template <typename T, template <typename...> class Tmpl>
struct IsSpecialization : std::false_type {};
template <template <typename...> class Tmpl, typename... A>
struct IsSpecialization<Tmpl<A...>, Tmpl> : std::true_type {};
template <typename T, template <typename...> class Tmpl>
inline constexpr bool kIs = IsSpecialization<T, Tmpl>::value;

template <typename T>
concept HasMemberSerializeValue = requires(Archive& ar, T& v) {
    v.SerializeValue(ar);
};
template <typename T>
concept HasFreeSerializeValue = requires(Archive& ar, T& v) {
    SerializeValue(ar, v);
};
template <typename T>
concept HasSerialize = requires(Archive& ar, T& v) {
    v.Serialize(ar);
};
template <typename T>
concept DerivedFromVector =
    std::is_base_of_v<std::vector<typename T::value_type, typename T::allocator_type>, T>;
template <typename T>
concept MapLike = kIs<T, std::map> || kIs<T, std::unordered_map> || kIs<T, engine::OrderedMap>;

template <typename T>
inline constexpr bool kAlwaysFalse = false;

}  // namespace detail

// A shared object found while reading: the owner of the whole object and its most-derived address.
struct ObjectRef {
    std::shared_ptr<void> holder;
    void* object = nullptr;
    const std::type_info* type = nullptr;
    void (*throwPointer)(void*) = nullptr;  // throws the object as a pointer to its registered type
};

class Archive {
public:
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    bool IsReading() const { return reading_; }
    bool IsWriting() const { return !reading_; }
    // Once failed, every further call does nothing and the load or write is refused.
    bool Failed() const { return failed_; }
    // Refuses the load (or write) with a reason; the current field path is put in front of it.
    void Fail(std::string_view reason);

    template <typename T>
    void Field(std::string_view name, T& value) {
        if (failed_ || !EnterField(name)) return;
        Value(value);
        LeaveField();
    }

    template <typename T>
    void Value(T& value);

protected:
    explicit Archive(bool reading) : reading_(reading) {}
    virtual ~Archive() = default;

    // Current field path, e.g. "root.characters[3].name".
    std::string Path() const;
    // Where the fields of a shared object start: the path of its first reference.
    void SetBasePath(std::string path) {
        base_ = std::move(path);
        segments_.clear();
    }

    // The stored form, node by node; the json side lives in the .cpp.
    virtual bool DoEnterField(std::string_view name) = 0;  // false: missing when reading
    virtual void DoLeave() = 0;
    virtual void DoEnterIndex(std::size_t index) = 0;
    virtual bool BeginStruct() = 0;
    virtual bool BeginList(std::size_t& size) = 0;  // writing: size in; reading: size out
    virtual bool IsNull() = 0;
    virtual void Null() = 0;
    virtual void Bool(bool& v) = 0;
    virtual void Signed(std::int64_t& v, std::int64_t min, std::int64_t max) = 0;
    virtual void Unsigned(std::uint64_t& v, std::uint64_t max) = 0;
    virtual void Number(double& v) = 0;
    virtual void String(std::string& v) = 0;
    virtual void WriteRef(const void* object, const std::type_info& type,
                          std::shared_ptr<const void> keep) = 0;
    virtual ObjectRef ReadRef() = 0;  // empty for a stored null

    bool failed_ = false;
    std::string error_;  // the first failure, with its path

private:
    struct Segment {
        std::string_view name;
        std::size_t index;
    };

    bool EnterField(std::string_view name);
    void LeaveField();
    void EnterIndex(std::size_t index);
    void LeaveIndex();

    template <typename V>
    void ListValue(V& v);
    template <typename M>
    void MapValue(M& m);
    template <typename A, typename B>
    void PairValue(A& first, B& second);
    template <typename T>
    void SharedValue(std::shared_ptr<T>& p);
    template <typename T>
    static T* CastObject(const ObjectRef& ref);
    void FailNotA(const ObjectRef& ref, const std::type_info& wanted);

    bool reading_;
    std::string base_ = "root";
    std::vector<Segment> segments_;
};

template <typename T>
void Archive::Value(T& value) {
    using U = std::remove_cv_t<T>;
    if (failed_) return;
    if constexpr (detail::HasMemberSerializeValue<U>) {
        value.SerializeValue(*this);
    } else if constexpr (detail::HasFreeSerializeValue<U>) {
        SerializeValue(*this, value);
    } else if constexpr (detail::HasSerialize<U>) {
        if (BeginStruct()) value.Serialize(*this);
    } else if constexpr (std::is_same_v<U, bool>) {
        Bool(value);
    } else if constexpr (std::is_enum_v<U>) {
        auto raw = static_cast<std::underlying_type_t<U>>(value);
        Value(raw);
        if (reading_ && !failed_) value = static_cast<U>(raw);
    } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) {
        std::int64_t raw = value;
        Signed(raw, std::numeric_limits<U>::min(), std::numeric_limits<U>::max());
        if (reading_ && !failed_) value = static_cast<U>(raw);
    } else if constexpr (std::is_integral_v<U>) {
        std::uint64_t raw = value;
        Unsigned(raw, std::numeric_limits<U>::max());
        if (reading_ && !failed_) value = static_cast<U>(raw);
    } else if constexpr (std::is_floating_point_v<U>) {
        double raw = static_cast<double>(value);
        Number(raw);
        if (reading_ && !failed_) value = static_cast<U>(raw);
    } else if constexpr (std::is_same_v<U, std::string>) {
        String(value);
    } else if constexpr (detail::kIs<U, std::vector> || detail::DerivedFromVector<U>) {
        ListValue(value);
    } else if constexpr (detail::MapLike<U>) {
        MapValue(value);
    } else if constexpr (detail::kIs<U, std::optional>) {
        if (!reading_) {
            if (value) {
                Value(*value);
            } else {
                Null();
            }
        } else if (IsNull()) {
            value.reset();
        } else {
            value.emplace();
            Value(*value);
        }
    } else if constexpr (detail::kIs<U, std::pair>) {
        PairValue(value.first, value.second);
    } else if constexpr (detail::kIs<U, std::shared_ptr>) {
        SharedValue(value);
    } else if constexpr (detail::kIs<U, std::weak_ptr>) {
        using E = typename U::element_type;
        std::shared_ptr<E> strong = reading_ ? nullptr : value.lock();
        SharedValue(strong);
        if (reading_ && !failed_) value = strong;
    } else {
        static_assert(detail::kAlwaysFalse<U>, "type cannot be saved: give it Serialize or SerializeValue");
    }
}

template <typename V>
void Archive::ListValue(V& v) {
    using E = typename V::value_type;
    std::size_t size = v.size();
    if (!BeginList(size)) return;
    if (!reading_) {
        for (std::size_t i = 0; i < size && !failed_; ++i) {
            EnterIndex(i);
            if constexpr (std::is_same_v<E, bool>) {
                bool b = v[i];
                Value(b);
            } else {
                Value(v[i]);
            }
            LeaveIndex();
        }
        return;
    }
    v.clear();
    // The stored list already holds `size` values, but an element may be much larger than its stored form.
    v.reserve(std::min<std::size_t>(size, 4096));
    for (std::size_t i = 0; i < size && !failed_; ++i) {
        EnterIndex(i);
        if constexpr (std::is_same_v<E, bool>) {
            bool b = false;
            Value(b);
            v.push_back(b);
        } else {
            v.emplace_back();
            Value(v.back());
        }
        LeaveIndex();
    }
}

// Maps are lists of [key, value] pairs so that insertion order and integer keys survive.
template <typename M>
void Archive::MapValue(M& m) {
    using K = typename M::key_type;
    using V = typename M::mapped_type;
    static_assert(std::is_same_v<K, std::string> || std::is_integral_v<K> || std::is_enum_v<K>,
                  "saved maps need string or integer keys");
    std::size_t size = m.size();
    if (!BeginList(size)) return;
    if (!reading_) {
        std::size_t i = 0;
        for (auto& entry : m) {
            if (failed_) break;
            K key = entry.first;
            EnterIndex(i++);
            PairValue(key, entry.second);
            LeaveIndex();
        }
        return;
    }
    m.clear();
    for (std::size_t i = 0; i < size && !failed_; ++i) {
        EnterIndex(i);
        K key{};
        V mapped{};
        PairValue(key, mapped);
        if (!failed_ && !m.emplace(std::move(key), std::move(mapped)).second) Fail("duplicate key");
        LeaveIndex();
    }
}

template <typename A, typename B>
void Archive::PairValue(A& first, B& second) {
    std::size_t size = 2;
    if (!BeginList(size)) return;
    if (size != 2) {
        Fail("expected a list of 2 values");
        return;
    }
    EnterIndex(0);
    Value(first);
    LeaveIndex();
    EnterIndex(1);
    Value(second);
    LeaveIndex();
}

template <typename T>
void Archive::SharedValue(std::shared_ptr<T>& p) {
    using B = std::remove_cv_t<T>;
    if (!reading_) {
        if (!p) {
            Null();
            return;
        }
        const B* raw = p.get();
        if constexpr (std::is_polymorphic_v<B>) {
            WriteRef(dynamic_cast<const void*>(raw), typeid(*raw), std::shared_ptr<const void>(p));
        } else {
            WriteRef(raw, typeid(B), std::shared_ptr<const void>(p));
        }
        return;
    }
    ObjectRef ref = ReadRef();
    if (failed_) return;
    if (!ref.object) {
        p.reset();
        return;
    }
    B* cast = CastObject<B>(ref);
    if (!cast) {
        FailNotA(ref, typeid(B));
        return;
    }
    p = std::shared_ptr<T>(ref.holder, cast);
}

// A stored object may be a subclass of the field's type; the registered type's pointer is thrown and
// caught as the field's type, which checks the relation without a common base class.
template <typename T>
T* Archive::CastObject(const ObjectRef& ref) {
    if (*ref.type == typeid(T)) return static_cast<T*>(ref.object);
    try {
        ref.throwPointer(ref.object);
    } catch (T* cast) {
        return cast;
    } catch (...) {
    }
    return nullptr;
}

}  // namespace engine::save

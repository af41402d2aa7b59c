#pragma once
// How a row lists its fields once for every pass over tables (reading JSON, collecting ids for
// cross-reference checks): a row type has `void Visit(FieldVisitor& v)` that calls
//     Field(v, "Rate", Rate);  Field(v, "Id", Id, Need::Required);
// for each field in order; a subclass visits its base first. Values, enumerations (by member name),
// nested rows, lists, shared rows and rows tagged with their subclass go through VisitValue below.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "config/model/EnumNames.h"
#include "config/model/RowTypes.h"
#include "engine/core/Math.h"

namespace Halvoran::Config {

class AssetReferenceSpriteAsset;

// Optional fields keep their construction default when a table leaves them out.
enum class Need { Optional, Required };

// What a list holds, so that a reader can name the expected shape ("a list of numbers").
enum class ValueKind { Int, Long, Float, Double, Bool, Text, Pair, Enum, Object };

class FieldVisitor;

class ObjectAccess {
public:
    virtual void Body(FieldVisitor& v) = 0;

protected:
    ~ObjectAccess() = default;
};

class ListAccess {
public:
    virtual std::size_t Size() const = 0;
    virtual void Resize(std::size_t n) = 0;
    virtual void Element(std::size_t i, FieldVisitor& v) = 0;
    virtual ValueKind ElementKind() const = 0;
    virtual const EnumNames* ElementEnum() const = 0;

protected:
    ~ListAccess() = default;
};

// A shared row of a base whose subclasses are registered (RowTypes): stored with its type tag.
class TaggedAccess {
public:
    // Empty when the slot holds nothing.
    virtual std::string CurrentTag() const = 0;
    // Makes a row of the named subclass; false when the base has no subclass of that name.
    virtual bool Create(const std::string& tag) = 0;
    virtual void Body(FieldVisitor& v) = 0;
    virtual std::string KnownTags() const = 0;

protected:
    ~TaggedAccess() = default;
};

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    // True while filling rows from data, false while only reading them.
    virtual bool Reading() const = 0;
    // Steps into field `name` of the current object; false when there is nothing to visit.
    virtual bool Enter(const char* name, Need need) = 0;
    virtual void Leave() = 0;
    // For an optional shared row: true when the data holds nothing there.
    virtual bool IsNull() const = 0;

    virtual void Value(int32_t& v) = 0;
    virtual void Value(int64_t& v) = 0;
    virtual void Value(float& v) = 0;
    virtual void Value(double& v) = 0;
    virtual void Value(bool& v) = 0;
    virtual void Value(std::string& v) = 0;
    // A pair of floats (x, y), stored as [x, y].
    virtual void Value(engine::Vector2& v) = 0;
    virtual void Enum(int& value, const EnumNames& names) = 0;
    virtual void Object(ObjectAccess& object) = 0;
    virtual void List(ListAccess& list) = 0;
    virtual void Tagged(TaggedAccess& row) = 0;
};

template <typename T>
concept VisitableRow = requires(T& row, FieldVisitor& v) {
    row.Visit(v);
};

template <typename T>
concept ConfigEnum = std::is_enum_v<T> && requires(T e) {
    { EnumNamesOf(e) } -> std::same_as<const EnumNames&>;
};

inline void VisitValue(FieldVisitor& v, int32_t& x) {
    v.Value(x);
}
inline void VisitValue(FieldVisitor& v, int64_t& x) {
    v.Value(x);
}
inline void VisitValue(FieldVisitor& v, float& x) {
    v.Value(x);
}
inline void VisitValue(FieldVisitor& v, double& x) {
    v.Value(x);
}
inline void VisitValue(FieldVisitor& v, bool& x) {
    v.Value(x);
}
inline void VisitValue(FieldVisitor& v, std::string& x) {
    v.Value(x);
}
inline void VisitValue(FieldVisitor& v, engine::Vector2& x) {
    v.Value(x);
}
// A sprite reference is stored as its GUID text.
void VisitValue(FieldVisitor& v, AssetReferenceSpriteAsset& x);

template <ConfigEnum E>
void VisitValue(FieldVisitor& v, E& x) {
    int raw = static_cast<int>(x);
    v.Enum(raw, EnumNamesOf(x));
    x = static_cast<E>(raw);
}

template <VisitableRow T>
void VisitValue(FieldVisitor& v, T& row) {
    struct Access final : ObjectAccess {
        T& row;
        explicit Access(T& r) : row(r) {}
        void Body(FieldVisitor& inner) override { row.Visit(inner); }
    } access(row);
    v.Object(access);
}

template <VisitableRow T>
void VisitValue(FieldVisitor& v, std::shared_ptr<T>& row) {
    if (v.Reading() && v.IsNull()) {
        row.reset();
        return;
    }
    if (RowTypes<T>::HasSubtypes()) {
        struct Access final : TaggedAccess {
            std::shared_ptr<T>& row;
            explicit Access(std::shared_ptr<T>& r) : row(r) {}
            std::string CurrentTag() const override { return row ? RowTypes<T>::TagOf(*row) : std::string(); }
            bool Create(const std::string& tag) override {
                row = RowTypes<T>::Create(tag);
                return row != nullptr;
            }
            void Body(FieldVisitor& inner) override {
                if (row) row->Visit(inner);
            }
            std::string KnownTags() const override { return RowTypes<T>::KnownTags(); }
        } access(row);
        v.Tagged(access);
        return;
    }
    if (!row) {
        if (!v.Reading()) return;
        row = std::make_shared<T>();
    }
    VisitValue(v, *row);
}

template <typename T>
constexpr ValueKind KindOf() {
    if constexpr (std::is_same_v<T, int32_t>)
        return ValueKind::Int;
    else if constexpr (std::is_same_v<T, int64_t>)
        return ValueKind::Long;
    else if constexpr (std::is_same_v<T, float>)
        return ValueKind::Float;
    else if constexpr (std::is_same_v<T, double>)
        return ValueKind::Double;
    else if constexpr (std::is_same_v<T, bool>)
        return ValueKind::Bool;
    else if constexpr (std::is_same_v<T, std::string>)
        return ValueKind::Text;
    else if constexpr (std::is_same_v<T, engine::Vector2>)
        return ValueKind::Pair;
    else if constexpr (std::is_enum_v<T>)
        return ValueKind::Enum;
    else
        return ValueKind::Object;
}

template <typename T>
void VisitValue(FieldVisitor& v, std::vector<T>& list) {
    struct Access final : ListAccess {
        std::vector<T>& list;
        explicit Access(std::vector<T>& l) : list(l) {}
        std::size_t Size() const override { return list.size(); }
        void Resize(std::size_t n) override {
            list.clear();
            list.resize(n);
        }
        void Element(std::size_t i, FieldVisitor& inner) override {
            if constexpr (std::is_same_v<T, bool>) {
                // vector<bool> hands out proxies, not references.
                bool b = list[i];
                VisitValue(inner, b);
                list[i] = b;
            } else {
                VisitValue(inner, list[i]);
            }
        }
        ValueKind ElementKind() const override { return KindOf<T>(); }
        const EnumNames* ElementEnum() const override {
            if constexpr (std::is_enum_v<T>)
                return &EnumNamesOf(T{});
            else
                return nullptr;
        }
    } access(list);
    v.List(access);
}

template <typename T>
void Field(FieldVisitor& v, const char* name, T& value, Need need = Need::Optional) {
    if (!v.Enter(name, need)) return;
    VisitValue(v, value);
    v.Leave();
}

}  // namespace Halvoran::Config

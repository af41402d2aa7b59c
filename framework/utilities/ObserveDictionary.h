#pragma once
// A map in insertion order that tells listeners about the keys added and removed through Add and
// Remove; every other operation is the plain map's and tells nobody. Saves store the entries only, and a
// copy takes the entries but not the listeners.
#include <stdexcept>
#include <utility>

#include "engine/core/Signal.h"
#include "engine/save/OrderedMap.h"

namespace Halvoran {

template <typename TKey, typename TValue>
class ObserveDictionary : public engine::OrderedMap<TKey, TValue> {
public:
    using Base = engine::OrderedMap<TKey, TValue>;

    ObserveDictionary() = default;
    ObserveDictionary(const ObserveDictionary& other) : Base(other) {}
    ObserveDictionary(ObserveDictionary&& other) noexcept : Base(std::move(other)) {}
    ObserveDictionary& operator=(const ObserveDictionary& other) {
        Base::operator=(other);
        return *this;
    }
    ObserveDictionary& operator=(ObserveDictionary&& other) noexcept {
        Base::operator=(std::move(other));
        return *this;
    }

    // A key already present throws and tells nobody.
    void Add(const TKey& key, const TValue& value) {
        if (this->contains(key))
            throw std::invalid_argument("ObserveDictionary.Add: the key is already present");
        TKey k = key;
        TValue v = value;
        this->try_emplace(k, v);
        AddAction.Invoke(k, v);
        ChangeKeyAction.Invoke(k);
    }

    // Listeners hear of the removal before it happens, even when the key is absent.
    bool Remove(const TKey& key) {
        TKey k = key;
        RemoveKeyAction.Invoke(k);
        ChangeKeyAction.Invoke(k);
        return this->erase(k) > 0;
    }

    void Clear() { this->clear(); }
    void Change() {}

    engine::Signal<const TKey&, const TValue&> AddAction;
    engine::Signal<const TKey&> RemoveKeyAction;
    engine::Signal<const TKey&> ChangeKeyAction;
};

// Saved as the plain map it is; the archive type is a parameter so this header needs no save headers.
template <typename Archive, typename TKey, typename TValue>
void SerializeValue(Archive& ar, ObserveDictionary<TKey, TValue>& dictionary) {
    ar.Value(static_cast<engine::OrderedMap<TKey, TValue>&>(dictionary));
}

}  // namespace Halvoran

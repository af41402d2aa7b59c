#pragma once
// A list that tells listeners about the items added and removed through Add, Remove, AddRange and
// RemoveRange. Every other operation is the plain vector's and tells nobody. Saves store the items only,
// and a copy takes the items but not the listeners: listeners belong to the list they subscribed to.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"

namespace Halvoran {

template <typename T>
class ObserveList : public std::vector<T> {
public:
    using Base = std::vector<T>;

    ObserveList() = default;
    ObserveList(std::initializer_list<T> items) : Base(items) {}
    ObserveList(const ObserveList& other) : Base(other) {}
    ObserveList(ObserveList&& other) noexcept : Base(std::move(other)) {}
    ObserveList& operator=(const ObserveList& other) {
        Base::operator=(other);
        return *this;
    }
    ObserveList& operator=(ObserveList&& other) noexcept {
        Base::operator=(std::move(other));
        return *this;
    }

    void Add(const T& item) {
        // A copy, since `item` may live in this list and the push may move it.
        T added = item;
        this->push_back(added);
        AddAction.Invoke(added);
        ChangeAction.Invoke(added);
    }

    // Listeners hear of the removal before it happens, even when the item is not in the list.
    bool Remove(const T& item) {
        T removed = item;
        RemoveAction.Invoke(removed);
        ChangeAction.Invoke(removed);
        auto it = std::find(this->begin(), this->end(), removed);
        if (it == this->end()) return false;
        this->erase(it);
        return true;
    }

    template <typename Range>
    void AddRange(const Range& items) {
        // Appended first, so every listener sees the whole range in the list.
        std::vector<T> added(std::begin(items), std::end(items));
        this->insert(this->end(), added.begin(), added.end());
        for (const T& item : added) {
            AddAction.Invoke(item);
            ChangeAction.Invoke(item);
        }
    }

    void RemoveRange(int index, int count) {
        if (index < 0 || count < 0)
            throw std::out_of_range("RemoveRange: index and count must not be negative");
        if (static_cast<std::size_t>(index) + static_cast<std::size_t>(count) > this->size())
            throw std::out_of_range("RemoveRange: index and count do not denote a valid range of items");
        if (count == 0) return;
        // Listeners get copies, so one that changes the list cannot pull items from under the loop.
        std::vector<T> removed(this->begin() + index, this->begin() + index + count);
        for (const T& item : removed) {
            RemoveAction.Invoke(item);
            ChangeAction.Invoke(item);
        }
        if (static_cast<std::size_t>(index) + static_cast<std::size_t>(count) > this->size())
            throw std::out_of_range("RemoveRange: index and count do not denote a valid range of items");
        this->erase(this->begin() + index, this->begin() + index + count);
    }

    void Clear() { this->clear(); }

    engine::Signal<const T&> AddAction;
    engine::Signal<const T&> RemoveAction;
    engine::Signal<const T&> ChangeAction;
};

}  // namespace Halvoran

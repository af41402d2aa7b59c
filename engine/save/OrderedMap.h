/*
 * Entries live in a linked list, and a hash index maps each key to its list node, so the two must
 * change together. Insertions go through try_emplace, which appends to the list and then indexes
 * the new node. Lookups ask the index, while iteration and equality use the list alone. Each key
 * is held twice, once on either side.
 */
#pragma once
// A dictionary that iterates in insertion order, as the game's dictionaries do;
// lookups are hashed, erasing keeps the order of the rest.
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace engine {

template <typename K, typename V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using size_type = std::size_t;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> items) {
        // The first of two equal keys wins: {1, a}, {2, b}, {1, c} gives 1: a, 2: b.
        for (const auto& item : items) insert(item);
    }
    // A memberwise copy would leave the new index pointing into the other map's list, so copies
    // are rebuilt entry by entry.
    OrderedMap(const OrderedMap& other) { CopyFrom(other); }
    // Moving a list hands over its nodes, so the moved index still points at the right entries.
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) {
        // Without this check, self-assignment would clear the entries before copying them.
        if (this != &other) {
            clear();
            CopyFrom(other);
        }
        return *this;
    }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    const_iterator cbegin() const { return items_.cbegin(); }
    const_iterator cend() const { return items_.cend(); }

    size_type size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void clear() {
        index_.clear();
        items_.clear();
    }

    iterator find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? items_.end() : it->second;
    }
    const_iterator find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? items_.end() : const_iterator(it->second);
    }
    bool contains(const K& key) const { return index_.count(key) != 0; }
    size_type count(const K& key) const { return index_.count(key); }

    V& at(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) throw std::out_of_range("OrderedMap::at");
        return it->second->second;
    }
    const V& at(const K& key) const {
        auto it = index_.find(key);
        if (it == index_.end()) throw std::out_of_range("OrderedMap::at");
        return it->second->second;
    }
    // A missing key is appended with a default value.
    V& operator[](const K& key) { return try_emplace(key).first->second; }

    // An existing key keeps its value and its place.
    std::pair<iterator, bool> insert(const value_type& item) { return try_emplace(item.first, item.second); }
    std::pair<iterator, bool> insert(value_type&& item) {
        return try_emplace(item.first, std::move(item.second));
    }
    template <typename... Args>
    std::pair<iterator, bool> emplace(K key, Args&&... args) {
        return try_emplace(std::move(key), std::forward<Args>(args)...);
    }
    template <typename... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        // On a hit the arguments are not touched, so a caller that passed an rvalue still has its
        // value.
        auto found = index_.find(key);
        if (found != index_.end()) return {found->second, false};
        items_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                            std::forward_as_tuple(std::forward<Args>(args)...));
        auto it = std::prev(items_.end());
        index_.emplace(key, it);
        return {it, true};
    }
    template <typename M>
    std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
        // Forwarding value twice is sound: try_emplace consumes it only when it inserts, and the
        // assignment runs only when it did not.
        auto result = try_emplace(key, std::forward<M>(value));
        if (!result.second) result.first->second = std::forward<M>(value);
        return result;
    }

    size_type erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return 0;
        items_.erase(it->second);
        // Erased by iterator, so key is not read after its node is gone, even when it refers to
        // that entry's own key.
        index_.erase(it);
        return 1;
    }
    iterator erase(const_iterator pos) {
        // The index goes first, because pos->first lives in the node that the next line frees.
        index_.erase(pos->first);
        return items_.erase(pos);
    }

    // Equal when both hold the same entries in the same order.
    bool operator==(const OrderedMap& other) const { return items_ == other.items_; }

private:
    // Expects an empty map, since keys already present would keep their old values and places.
    void CopyFrom(const OrderedMap& other) {
        for (const auto& item : other.items_) try_emplace(item.first, item.second);
    }

    std::list<value_type> items_;
    // List iterators stay valid while other entries come and go, which lets the index store them.
    std::unordered_map<K, iterator> index_;
};

}  // namespace engine

#pragma once
// A typed multicast callback: widgets expose their events as signals. Listeners
// run in the order added; listeners added during Invoke wait for the next one,
// listeners removed during Invoke no longer run.
#include <cstddef>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    // A copy carries the listeners but not the spies' lifetime token.
    Signal(const Signal& o) : entries_(o.LiveEntries()), nextId_(o.nextId_) {}
    Signal& operator=(const Signal& o) {
        if (this != &o) {
            entries_ = o.LiveEntries();
            nextId_ = o.nextId_;
        }
        return *this;
    }

    // Returns an id for RemoveListener; an empty function is ignored and returns 0.
    int AddListener(Listener fn) {
        if (!fn) return 0;
        int id = nextId_++;
        entries_.push_back({id, std::make_shared<Listener>(std::move(fn))});
        return id;
    }
    // Returns whether a listener with this id was present.
    bool RemoveListener(int id) {
        for (auto& e : entries_)
            if (e.id == id && e.fn) {
                e.fn.reset();
                Compact();
                return true;
            }
        return false;
    }
    void RemoveAllListeners() {
        for (auto& e : entries_) e.fn.reset();
        Compact();
    }
    int listenerCount() const {
        int n = 0;
        for (auto& e : entries_)
            if (e.fn) ++n;
        return n;
    }

    void Invoke(Args... args) {
        struct Depth {
            int& d;
            Signal* s;
            ~Depth() {
                if (--d == 0) s->Compact();
            }
        } guard{++depth_, this};
        // Only listeners present when the call began; the vector may grow while we walk it.
        std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
            std::shared_ptr<Listener> fn = entries_[i].fn;  // keeps it alive if it removes itself
            if (fn) (*fn)(args...);
        }
    }

    // Reads empty once the signal is gone; spies use it to know whether to unsubscribe.
    std::weak_ptr<void> lifetime() const {
        if (!life_) life_ = std::make_shared<char>(0);
        return life_;
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Listener> fn;  // null once removed
    };
    std::vector<Entry> LiveEntries() const {
        std::vector<Entry> out;
        for (auto& e : entries_)
            if (e.fn) out.push_back(e);
        return out;
    }
    void Compact() {
        if (depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.fn; });
    }

    std::vector<Entry> entries_;
    int nextId_ = 1;
    int depth_ = 0;
    mutable std::shared_ptr<void> life_;
};

// Test helper: records every Invoke of a signal with its arguments (decayed copies).
template <typename... Args>
class SignalSpy {
public:
    using Call = std::tuple<std::decay_t<Args>...>;

    explicit SignalSpy(Signal<Args...>& signal) : signal_(&signal), life_(signal.lifetime()) {
        id_ = signal.AddListener([this](Args... args) { calls_.emplace_back(args...); });
    }
    ~SignalSpy() {
        if (!life_.expired()) signal_->RemoveListener(id_);
    }
    SignalSpy(const SignalSpy&) = delete;
    SignalSpy& operator=(const SignalSpy&) = delete;

    int count() const { return static_cast<int>(calls_.size()); }
    bool empty() const { return calls_.empty(); }
    const std::vector<Call>& calls() const { return calls_; }
    const Call& at(int i) const { return calls_.at(static_cast<std::size_t>(i)); }
    const Call& last() const { return calls_.back(); }
    void Clear() { calls_.clear(); }

private:
    Signal<Args...>* signal_;
    std::weak_ptr<void> life_;
    int id_ = 0;
    std::vector<Call> calls_;
};

}  // namespace engine

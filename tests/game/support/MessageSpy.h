#pragma once
// What the rules post as UI messages, recorded in order. A spy listens under its keys on the UI component
// (CoreHotFix::UI unless given) and reads like a list of what was posted:
//   MessageSpy spy{"TipPanelShowTip", "AirBagHideBag"};   // (key, parameter) posts
//   EXPECT_EQ(spy.Count("AirBagHideBag"), 1);
//   EXPECT_EQ(spy.Last<TipPara>().info, "...");
//   MessageSpy<TipPara> toasts{"TipPanelShowTip"};        // the parameters of type T only
//   EXPECT_EQ(toasts.Last().info, "...");
// The record is shared with the receivers, so a post that reaches them after the spy is gone is harmless.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"

namespace game_test_support {

template <typename T = std::any>
class MessageSpy {
    static constexpr bool kAnyParameter = std::is_same_v<T, std::any>;

public:
    using UIComponent = Corvane::Framework::Runtime::HotFix::UI::UIComponent;
    // A post: its key and parameter; a typed spy keeps the parameter alone.
    using Element = std::conditional_t<kAnyParameter, std::pair<std::string, std::any>, T>;

    // Listening nowhere until Listen (a fixture's spy, made before its UI component).
    MessageSpy() = default;
    MessageSpy(std::initializer_list<std::string> keys, UIComponent* ui = nullptr) { Listen(keys, ui); }
    MessageSpy(const MessageSpy&) = delete;
    MessageSpy& operator=(const MessageSpy&) = delete;

    // Listens under more keys, after the receivers already registered under them.
    void Listen(std::initializer_list<std::string> keys, UIComponent* ui = nullptr) {
        if (!ui) ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI;
        if (!ui) {
            ADD_FAILURE() << "MessageSpy: no UI component to listen on";
            return;
        }
        for (const std::string& key : keys)
            ui->RegisterUIMessageReceiver(
                key, Corvane::Framework::Runtime::HotFix::UI::MessageReceiver(
                         [record = record_, key](const std::any& p) { record->Add(key, p); }));
    }

    int Count() const { return static_cast<int>(record_->elements.size()); }
    int Count(const std::string& key) const {
        return static_cast<int>(std::count(record_->keys.begin(), record_->keys.end(), key));
    }
    // The keys posted, in order.
    const std::vector<std::string>& Keys() const { return record_->keys; }

    // The parameters of type U posted (under the key, when given), in order; others are skipped.
    template <typename U>
    std::vector<U> All(const std::string& key = {}) const {
        static_assert(kAnyParameter, "a typed spy is the list of its parameters");
        std::vector<U> values;
        for (const Element& post : record_->elements)
            if (key.empty() || post.first == key)
                if (const U* value = std::any_cast<U>(&post.second)) values.push_back(*value);
        return values;
    }
    // The parameter of the latest post of type U (under the key, when given); fails the test when none was.
    template <typename U>
    U Last(const std::string& key = {}) const {
        static_assert(kAnyParameter, "a typed spy's latest parameter is Last()");
        const auto& posts = record_->elements;
        for (auto it = posts.rbegin(); it != posts.rend(); ++it)
            if (key.empty() || it->first == key)
                if (const U* value = std::any_cast<U>(&it->second)) return *value;
        ADD_FAILURE() << "MessageSpy: nothing of the type asked for was posted"
                      << (key.empty() ? "" : " under " + key);
        return U{};
    }
    // A typed spy's latest parameter; fails the test when none was posted.
    template <typename U = T, typename = std::enable_if_t<!std::is_same_v<U, std::any>>>
    T Last() const {
        if (!record_->elements.empty()) return record_->elements.back();
        ADD_FAILURE() << "MessageSpy: nothing was posted";
        return T{};
    }

    // The list of what was posted.
    std::size_t size() const { return record_->elements.size(); }
    bool empty() const { return record_->elements.empty(); }
    const Element& operator[](std::size_t i) const { return record_->elements.at(i); }
    const Element& front() const { return record_->elements.front(); }
    const Element& back() const { return record_->elements.back(); }
    typename std::vector<Element>::const_iterator begin() const { return record_->elements.begin(); }
    typename std::vector<Element>::const_iterator end() const { return record_->elements.end(); }
    const std::vector<Element>& Elements() const { return record_->elements; }
    void clear() { Clear(); }
    void Clear() {
        record_->keys.clear();
        record_->elements.clear();
    }

private:
    struct Record {
        void Add(const std::string& key, const std::any& p) {
            if constexpr (kAnyParameter) {
                keys.push_back(key);
                elements.emplace_back(key, p);
            } else if (const T* value = std::any_cast<T>(&p)) {
                keys.push_back(key);
                elements.push_back(*value);
            }
        }
        std::vector<std::string> keys;
        std::vector<Element> elements;
    };
    std::shared_ptr<Record> record_ = std::make_shared<Record>();
};

}  // namespace game_test_support

#pragma once
// One receiver of a UI message: a handler of the message's one parameter.
// Receivers compare equal when they call the same method on the same object
// (Of), or when they are copies of one free handler, so a registration can be
// removed with an equal receiver. A typed handler receives only parameters of
// its type; the sender logs any other it is given (UIComponent::SendUIMessage).
#include <any>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Corvane::Framework::Runtime::HotFix::UI {

class MessageReceiver {
public:
    using Handler = std::function<void(const std::any&)>;

    MessageReceiver() = default;
    // A free handler with an identity of its own.
    explicit MessageReceiver(Handler handler);

    // target->method(parameter); a method taking `const P&` is skipped for a parameter of another type.
    template <typename T, typename C, typename P>
    static MessageReceiver Of(T* target, void (C::*method)(const P&)) {
        static_assert(std::is_base_of_v<C, T>);
        MessageReceiver r;
        r.target_ = static_cast<const void*>(target);
        r.SetMethodKey(method);
        C* object = target;
        if constexpr (std::is_same_v<std::decay_t<P>, std::any>) {
            r.handler_ = [object, method](const std::any& p) { (object->*method)(p); };
        } else {
            r.parameterType_ = &typeid(P);
            r.handler_ = [object, method](const std::any& p) {
                if (const P* value = std::any_cast<P>(&p)) (object->*method)(*value);
            };
        }
        return r;
    }
    // A method without parameter: called whatever the message carries.
    template <typename T, typename C>
    static MessageReceiver Of(T* target, void (C::*method)()) {
        static_assert(std::is_base_of_v<C, T>);
        MessageReceiver r;
        r.target_ = static_cast<const void*>(target);
        r.SetMethodKey(method);
        C* object = target;
        r.handler_ = [object, method](const std::any&) { (object->*method)(); };
        return r;
    }

    void operator()(const std::any& parameter) const {
        if (handler_) handler_(parameter);
    }
    explicit operator bool() const { return static_cast<bool>(handler_); }
    // The one parameter type a typed handler takes; null when it takes anything.
    const std::type_info* ParameterType() const { return parameterType_; }
    bool operator==(const MessageReceiver& other) const;

private:
    template <typename M>
    void SetMethodKey(M method) {
        methodType_ = std::type_index(typeid(M));
        methodKey_.assign(sizeof(M), '\0');
        std::memcpy(methodKey_.data(), &method, sizeof(M));
    }

    Handler handler_;
    const void* target_ = nullptr;
    std::type_index methodType_ = std::type_index(typeid(void));
    std::string methodKey_;                 // the bytes of the member pointer
    std::shared_ptr<const char> identity_;  // free handlers only
    const std::type_info* parameterType_ = nullptr;
};

}  // namespace Corvane::Framework::Runtime::HotFix::UI

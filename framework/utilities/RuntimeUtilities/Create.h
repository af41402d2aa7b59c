#pragma once
// Makes a fresh value of a type named by a template argument: the empty text for strings, a new object
// for shared objects, the value-initialised value otherwise.
#include <memory>
#include <type_traits>

#include "framework/utilities/RuntimeUtilities.h"

namespace CorvaneUtility::Runtime {

class RuntimeUtilities::Create {
public:
    template <typename T>
    static T CreateInstance() {
        if constexpr (IsShared<T>::value) {
            return std::make_shared<typename T::element_type>();
        } else {
            return T{};
        }
    }

private:
    template <typename T>
    struct IsShared : std::false_type {};
    template <typename U>
    struct IsShared<std::shared_ptr<U>> : std::true_type {};
};

}  // namespace CorvaneUtility::Runtime

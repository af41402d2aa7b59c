#pragma once
// Makes plain singletons through their non-public parameterless constructor, so nobody else can make a
// second one. T grants access with `friend class CorvaneUtility::Runtime::SingletonCreator;`.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/TypeName.h"

namespace CorvaneUtility::Runtime {

class SingletonCreator {
public:
    template <typename T>
    static std::unique_ptr<T> CreateSingleton() {
        // A public constructor does not count: the class would not be a singleton.
        if constexpr (!std::is_default_constructible_v<T> && requires { new T(); }) {
            std::unique_ptr<T> created(new T());
            created->OnSingletonInit();
            return created;
        } else {
            throw std::runtime_error("Non-Public Constructor() not found! in " + engine::TypeNameOf<T>());
        }
    }
};

}  // namespace CorvaneUtility::Runtime

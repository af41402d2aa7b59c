#pragma once
// A plain-object singleton made on first use and kept for the whole run.
#include <memory>

#include "framework/core/corvane/ISingleton.h"
#include "framework/core/corvane/SingletonCreator.h"

namespace CorvaneUtility::Runtime {

template <typename T>
class Singleton : public ISingleton {
public:
    static T* Instance() {
        if (!mInstance) mInstance = SingletonCreator::CreateSingleton<T>();
        return mInstance.get();
    }
    void OnSingletonInit() override {}

protected:
    Singleton() = default;

    static inline std::unique_ptr<T> mInstance;
};

}  // namespace CorvaneUtility::Runtime

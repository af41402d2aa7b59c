#pragma once
// A plain-object singleton, told once right after it has been made.

namespace CorvaneUtility::Runtime {

class ISingleton {
public:
    virtual ~ISingleton() = default;
    virtual void OnSingletonInit() = 0;
};

}  // namespace CorvaneUtility::Runtime

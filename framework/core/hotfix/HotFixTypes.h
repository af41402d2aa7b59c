#pragma once
// The game layer's type list. Game-layer classes register themselves here at
// static-initialisation time, in place of the reflection over loaded code that
// the start-up road would otherwise do.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Framework::Runtime {
class ComponentConfig;
}

namespace Corvane::Framework::Runtime::HotFix {

class CorvaneFrameworkHotFixComponent;

struct HotFixTypeInfo {
    std::string fullName;      // "Halvoran.CenterHotFixComponent"
    std::string baseFullName;  // full name of the direct base class
    // Full name of the configuration class the constructor takes; empty when there is none.
    std::string configTypeName;
    std::function<std::shared_ptr<CorvaneFrameworkHotFixComponent>()> createWithoutArgs;
    std::function<std::shared_ptr<CorvaneFrameworkHotFixComponent>(ComponentConfig&)> createWithConfig;
    // Core classes (CoreHotFix) are made with this instead.
    std::function<void()> createCoreAndInit;
};

class HotFixTypes {
public:
    static void Register(HotFixTypeInfo info);
    static const std::vector<HotFixTypeInfo>& All();
    static const HotFixTypeInfo* Find(const std::string& fullName);
    static void Unregister(const std::string& fullName);
};

}  // namespace Corvane::Framework::Runtime::HotFix

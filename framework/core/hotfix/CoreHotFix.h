#pragma once
// The game layer's entry: creates the game-layer components from the type
// list and makes the UI component reachable as CoreHotFix::UI.
#include <string>
#include <vector>

namespace Corvane::Framework::Runtime {
class CorvaneFramework;
}
namespace Corvane::Framework::Runtime::HotFix::UI {
class UIComponent;
}

namespace Corvane::Framework::Runtime::HotFix {

class CoreHotFix {
public:
    static inline UI::UIComponent* UI = nullptr;

    virtual ~CoreHotFix() = default;
    static void StartGame(CorvaneFramework* framework, const std::string& coreType,
                          const std::vector<std::string>& mainProjectTypes,
                          const std::vector<std::string>& hotfixTypes);
    virtual void InitComponents();
};

}  // namespace Corvane::Framework::Runtime::HotFix

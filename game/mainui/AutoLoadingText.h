#pragma once
// A loading caption that cycles its trailing dots ("加載中.", "..", "...") every 0.4 s for as long as its
// text is shown; the cycle ends for good once the widget is deactivated or destroyed.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tasks/Routine.h"

namespace engine {
class Text;
}

namespace Halvoran {

class AutoLoadingText : public engine::Component {
public:
    static constexpr const char* kCaption = "加載中";
    static constexpr float kStepSeconds = 0.4f;

    static void RegisterTemplate();

    engine::Text* txtInfo = nullptr;
    std::vector<std::string> infos;

protected:
    void Start() override;

private:
    engine::Routine Cycle();
};

}  // namespace Halvoran

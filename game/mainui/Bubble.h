#pragma once
// A speech bubble over a speaker: it types its line out, stays a moment, fades out and destroys itself,
// then runs its finish action. A bubble destroyed before its fade ends never runs it.
#include <functional>
#include <string>

#include "engine/tasks/Task.h"
#include "framework/ui/game/UIRoot.h"
#include "game/mainui/TalkRoleType.h"

namespace engine {
class Text;
}

namespace Halvoran {

class Bubble : public UIRoot {
public:
    static constexpr float kShowSeconds = 1.5f;
    static constexpr float kFadeSeconds = 0.3f;
    // The line is typed out within the time it is shown.
    static constexpr float kTypeSeconds = 0.6f;

    engine::Text* txtInfo = nullptr;
    // Kept for the caller; the bubble itself does not read it.
    bool isLast = false;
    std::function<void()> finishAction;

    // The whole line, as it reads once typed out.
    const std::string& Line() const { return line; }

    // Starts the bubble and returns at once.
    void Init(TalkRoleType type, const std::string& info, bool last, std::function<void()> ac);
    engine::Task<> Show(std::string info);

private:
    void FadeOut();

    std::string line;
};

}  // namespace Halvoran

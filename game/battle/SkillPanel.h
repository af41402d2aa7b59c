#pragma once
// The row of skill buttons in the battle window: one per loaded skill of the player when a battle
// begins; the debug tools add random ones (five at most) and clear them. It owns its buttons.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class GameObject;
}

namespace Halvoran {

class SkillUI;

class SkillPanel : public UIRoot {
public:
    static constexpr const char* kButtonTemplate = "SkillUI";
    static constexpr std::size_t kMostDebugButtons = 5;

    const std::vector<engine::Ref<SkillUI>>& SkillUis() const { return skillUis; }

    void Init();
    engine::Task<> SpawnPlayerSkillUI();
    void RemoveAllSkill();
    engine::Task<> SpawnSkillUIRand();
    // Every button ready for the next battle.
    void ResetSkill();

private:
    void DestroyButtons();
    engine::Task<SkillUI*> MakeButton();

    engine::GameObject* container = nullptr;
    std::vector<engine::Ref<SkillUI>> skillUis;
    // Each rebuild supersedes the buttons an earlier one is still making.
    int rebuild_ = 0;
};

}  // namespace Halvoran

#pragma once
// A skill button; outside the battle panel a tap asks the overlay for the skill's tooltip.
#include <memory>

#include "framework/ui/game/UIRoot.h"

namespace Halvoran {

class SkillLogic;

enum class SkillUIState { InBag = 0, InSkillPanel = 1 };

class SkillUI : public UIRoot {
public:
    const std::shared_ptr<Halvoran::SkillLogic>& SkillLogic() const { return skillLogic; }
    void SetSkillLogic(std::shared_ptr<Halvoran::SkillLogic> value) { skillLogic = std::move(value); }
    SkillUIState CurUiState() const { return curUIState; }
    void SetCurUiState(SkillUIState value) { curUIState = value; }

private:
    std::shared_ptr<Halvoran::SkillLogic> skillLogic;
    SkillUIState curUIState = SkillUIState::InBag;
};

}  // namespace Halvoran

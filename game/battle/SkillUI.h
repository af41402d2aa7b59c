#pragma once
// A skill button: icon, quality frame, name and a cool-down mask. Outside the battle panel a tap asks
// the overlay for the skill's tooltip; in the panel a tap fires an initiative skill once per battle.
// The button listens to its skill's cool-down timer and stops listening when it is destroyed.
#include <memory>

#include "config/model/ConfigEnums.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Halvoran {

class CharacterLogic;
class SkillLogic;

enum class SkillUIState { InBag = 0, InSkillPanel = 1 };

class SkillUI : public UIRoot {
public:
    const std::shared_ptr<Halvoran::SkillLogic>& SkillLogic() const { return skillLogic; }
    void SetSkillLogic(std::shared_ptr<Halvoran::SkillLogic> value) {
        StopListening();
        skillLogic = std::move(value);
    }
    SkillUIState CurUiState() const { return curUIState; }
    void SetCurUiState(SkillUIState value) { curUIState = value; }

    // A new skill of quality q, shown on this button.
    void Init(Config::ItemQuality q);
    // Binds the button to skill and fills it.
    void Init(std::shared_ptr<Halvoran::SkillLogic> skill);
    void OnClick();
    // The cool-down mask's fill, 0 to 1; nothing without a mask.
    void OnMask(float fill);
    // Stops the button's routines; with isRepeat runs the skill's cool-down timer over and over.
    void StartUpdateTimer(bool isRepeat, std::function<void()> finishAc);
    // Ready for the next battle: unfired, cool-down from 0, empty mask.
    void ResetSkill();
    // Forgets the skill for character; a passive one leaves its passive skills.
    void RemoveSkill(CharacterLogic* character);
    // Asks whether to load or unload the skill.
    void ConfirmUpLoad();

    engine::Text* txtName = nullptr;
    engine::Image* cdMask = nullptr;
    engine::Image* rim = nullptr;
    engine::Image* iconBkg = nullptr;
    engine::Image* mainIcon = nullptr;

protected:
    void OnDestroy() override;

private:
    void StopListening();

    std::shared_ptr<Halvoran::SkillLogic> skillLogic;
    SkillUIState curUIState = SkillUIState::InBag;
    int maskListener = 0;
    bool clickBound = false;
};

}  // namespace Halvoran

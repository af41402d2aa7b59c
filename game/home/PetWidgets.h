#pragma once
// The pet views outside the pet window's own form: one entry line (PetEntryInfo), one mood row card
// (MoodInfo), the pet list (PetDropDown), the home window's pet tip (HomePetTip), the battle's pet icon
// (PetUI) and the list cells PetSlot and PetRim.
#include <functional>
#include <memory>
#include <string>

#include "config/tables/PetEnums.h"
#include "engine/core/Math.h"
#include "engine/ui/widgets/Dropdown.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine
namespace Halvoran::Config {
struct PetItemData;
struct PetMoodData;
}  // namespace Halvoran::Config

namespace Halvoran {

class ArrowTipAni;
class EntryLogic;
class PetLogic;

class PetEntryInfo : public UIRoot {
public:
    engine::Text* txtInfo = nullptr;
    engine::Image* imgIcon = nullptr;

    void Init();
    // An entry of the pet; isFixed picks the icon. Null empties the line.
    void Show(const EntryLogic* entry, bool isFixed);
};

class MoodInfo : public UIRoot {
public:
    static constexpr float kCurWidth = 270;
    static constexpr float kOtherWidth = 300;
    // Tall enough for a mood's heading and its description.
    static constexpr float kHeight = 130;

    engine::Text* txtInfo = nullptr;
    engine::RectTransform* arrow = nullptr;
    Config::MoodLevel curLv = Config::MoodLevel::Lowest;

    void Init(Config::MoodLevel lv);
    void Show(const Config::PetMoodData* row, bool isCurrent);
    static std::string UpperBound(Config::MoodLevel lv);
};

// The engine's list, kept as it is; the window fills it.
using PetDropDown = engine::Dropdown;

class HomePetTip : public UIRoot {
public:
    static constexpr float kArrowDistance = 20;

    engine::Text* txtEffect = nullptr;
    engine::Button* btnWalk = nullptr;
    engine::Text* txtMood = nullptr;
    engine::Text* txtName = nullptr;
    ArrowTipAni* arrow = nullptr;
    engine::RectTransform* rim = nullptr;
    std::shared_ptr<PetLogic> curLogic;

    void Init();
    void Show(std::shared_ptr<PetLogic> pet);
    void Hide();
    void Update() override;

private:
    void OnWalk();
    int64_t shownFrame_ = -1;
};

class PetUI : public UIRoot {
public:
    engine::Image* imgIcon = nullptr;
    engine::RectTransform* atkEffect = nullptr;
    std::shared_ptr<PetLogic> logic;
    engine::Vector3 orignPos{0, 0, 0};

    void Init(std::shared_ptr<PetLogic> pet);
    // The battle's call at each exchange of its fighter: after dura seconds of real time, while the battle
    // runs, the pet attacks the right side's view, which shows its hurt when the attack lands.
    void StartAttack(float dura);
    // Attacks the role view at target: a physical pet leaps at it, a magical one sends its missile; hit runs
    // when the attack lands.
    void AttackTarget(engine::Transform* target, float dura, std::function<void()> hit = {});
};

class PetSlot : public UIRoot {
public:
    engine::Text* txtName = nullptr;
    engine::Image* imgIcon = nullptr;
    std::shared_ptr<PetLogic> logic;

    void SetPet(std::shared_ptr<PetLogic> pet);
};

class PetRim : public UIRoot {
public:
    engine::Image* imgIcon = nullptr;
    engine::Image* imgQuality = nullptr;

    void Init(const Config::PetItemData& row);
};

}  // namespace Halvoran

#pragma once
// The battle window's smaller parts: the hp display of each side, the wall that keeps the marks of
// fallen fighters, one side of the begin animation and the click-help area.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/ICollisionReceiver2D.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Halvoran {

class CharacterLogic;

// The hp display of one side: head, name, sect and a fill. Hooked to a character for one battle.
class RoleInfo : public UIRoot {
public:
    engine::Image* headIcon = nullptr;
    engine::Image* hpFill = nullptr;
    engine::Text* txtHp = nullptr;
    engine::Text* txtName = nullptr;
    engine::Text* txtSectName = nullptr;

    // A number raised to the next whole one, as the display writes it.
    static std::string WholeUp(double value);

    const std::shared_ptr<CharacterLogic>& Role() const { return role; }
    void Init();
    // Ordinary mode follows the character's hp; duel mode (isApo) its duel hp.
    void SetListener(std::shared_ptr<CharacterLogic> c, bool isApo);
    // Written only while a battle runs.
    void SetHpInfo(double hp, double lim);
    void SetApoHpInfo(double hp, double lim);
    void ResetListener(bool isApo);
    void SetState(bool isShow);

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<CharacterLogic> role;
    int hpLink_ = 0;
    int apoLink_ = 0;
};

// One wall of the window; a fallen fighter's body striking it leaves a blood mark there.
class WallItemUI : public UIRoot, public engine::ICollisionReceiver2D {
public:
    static constexpr float kGrowSeconds = 0.2f;
    // The inactive mark under the wall that every mark is copied from.
    engine::GameObject* BloodPref = nullptr;
    const std::vector<engine::Ref<engine::GameObject>>& Bloods() const { return bloods; }
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void CleanBlood();

private:
    std::vector<engine::Ref<engine::GameObject>> bloods;
};

class WallPanel : public UIRoot {
public:
    WallItemUI* downWall = nullptr;
    void Init();
    void CleanAllBlood();
};

// One fighter of the begin animation: it slides in, shows its title, and ends at once on a touch.
class BattleBeginRole : public UIRoot {
public:
    static constexpr float kSlide = 575;
    static constexpr float kSlideSeconds = 1.3f;
    static constexpr float kTitleFadeSeconds = 0.5f;
    static constexpr float kTitleHoldSeconds = 1.0f;

    engine::Image* imgIcon = nullptr;
    engine::Text* txtName = nullptr;
    bool isLeft = true;
    engine::Vector2 prePos{};
    engine::Text* txtTitle = nullptr;
    engine::Text* txtLv = nullptr;
    engine::Sequence startTween;
    std::function<void()> finishAc;

    void Init(bool left);
    void RefreshInfo(const CharacterLogic& character);
    void StartAni(const CharacterLogic& character, std::function<void()> ac);
    void StopAni();

protected:
    void Update() override;

private:
    void RunFinish();
};

// The area tapped in a click battle.
class ClickPanel : public UIRoot {
public:
    static constexpr double kDamage = 20;
    void Init() {}
    void Click();
};

}  // namespace Halvoran

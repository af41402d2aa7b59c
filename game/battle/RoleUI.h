#pragma once
// One fighter in the battle window. Each exchange it makes its character attack, then shows the attack
// in the style of the profession: 0 a beam, 1 a charge of the fighter itself, 2 a flying weapon. It shows
// hurt feedback and the fall, after which the view's body flies and may strike the wall.
// Every tween and routine reaches the view through a weak handle: the window destroys its views when a
// battle is over, whatever is still running.
#include <memory>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tweener.h"
#include "framework/ui/game/UIRoot.h"
#include "game/character/CharacterEnums.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace Halvoran {

class AiderUI;
class BattlePerformancePara;
class BattleWeapon;
class CharacterLogic;
class EquipItemUI;

class RoleUI : public UIRoot {
public:
    static constexpr const char* kTemplate = "RoleUI";
    static constexpr const char* kBeamEffect = "AirWave03";
    static constexpr const char* kBodyEffect = "BodyRepair2";
    static constexpr const char* kBeamColumn = "Column_TiaoZheGe";
    // Where the beam column rests: a length L moves it to L + kBeamRest.
    static constexpr float kBeamRest = -505;
    static constexpr float kShootSeconds = 0.5f;
    static constexpr float kPartnerDrop = 300;

    // Profession ids and the style they fight in.
    static constexpr int kBeamId = 0, kBodyId = 1, kWeaponId = 2;

    // The picture of a fighter: "JueSe" + sex + "_" + head symbol.
    static std::string RolePicture(const CharacterLogic& c);

    const std::shared_ptr<CharacterLogic>& Character() const { return character; }
    FightRole Side() const { return fightRole; }
    int RoleIndex() const { return role; }
    bool IsOver() const { return isOver; }
    engine::GameObject* Effect() const { return effect.Get(); }
    const std::vector<engine::Ref<RoleUI>>& PartnerUIs() const { return partnerUIs; }
    // The player's first pet fights beside it (InitPet).
    const std::vector<engine::Ref<engine::GameObject>>& PetUIs() const { return petUIs; }
    EquipItemUI* EquipUi() const { return equipUI; }
    BattleWeapon* Weapon() const { return battleWeapon; }
    engine::Image* RoleImage() const { return imgRole; }
    // How many times the fall has been shown.
    int DeathsShown() const { return deathsShown_; }
    // The profession id of the fighter, -1 without one.
    int ProfessionId() const;

    void Init(std::shared_ptr<CharacterLogic> c, FightRole r);
    // Loads the profession's effect under the view.
    engine::Task<> SetEffect();
    // The player's first pet, from the template "PetUI" under "PetPos"; nothing for other fighters.
    engine::Task<> InitPet();
    // The end of the fight: the effect goes; a fall its beam was still showing is shown now.
    void ClearEffect();
    void RefreshBattlePerformance(const BattlePerformancePara& para);
    void SetBlaster(float length, float dura, float angle);
    void BeginShoot();
    void ShootBlaster();
    void StopShoot() {}
    void Hurt(double d);
    void ExtraHurtEffect();
    void NormalDeadAni();
    void InitPartner();
    void PartnerShoot(engine::Vector3 aim, float dura);
    void ResetPartner();
    void ResetPet();
    void InitEquipUI();

protected:
    void OnDestroy() override;

private:
    void FindParts();
    engine::RectTransform* BeamColumn() const;
    engine::Task<> DeadAni();
    engine::Task<> FlashRole();

    engine::Ref<engine::GameObject> effect;
    engine::Image* imgRole = nullptr;
    std::shared_ptr<CharacterLogic> character;
    FightRole fightRole = FightRole::LeftLeader;
    AiderUI* aider = nullptr;
    bool isOver = false;
    engine::Tweener moveTween;
    int role = 0;
    std::vector<engine::Ref<RoleUI>> partnerUIs;
    std::vector<engine::Ref<engine::GameObject>> petUIs;
    engine::Transform* petPos = nullptr;
    EquipItemUI* equipUI = nullptr;
    engine::GameObject* boom0 = nullptr;
    engine::GameObject* boom1 = nullptr;
    BattleWeapon* battleWeapon = nullptr;

    // What the running beam tween owes when it ends: the fall of its fighter.
    enum class BeamEnd { None, DeathIfFallen, Withdrawn };
    BeamEnd beamEnd_ = BeamEnd::None;
    void FinishBeam(BeamEnd end, bool effectGone);
    // Fallen in this fight, even when the end has restored the hp since.
    bool HasFallen() const;
    void StopWatchingHp();
    int deathsShown_ = 0;
    bool fallen_ = false;
    int hpLink_ = 0;
    engine::Tweener bodyTween_;
    engine::Tweener shakeTween_;
};

// The aider of a fighter: shows its extra attack over the target through the effect overlay.
class AiderUI : public UIRoot {
public:
    engine::Image* atk = nullptr;
    void Init();
    void ExtraAtk(RoleUI* r);
};

// The aider's attack effect: plays its "Boom" state once, then runs its finish action and goes.
class AtkEffect : public engine::Component {
public:
    static constexpr int kLooks = 4;
    // "Justice_" or "Evil_" and a look; a neutral fighter shows as Justice.
    static std::string SpriteFor(Config::StandPoint standPoint, int look);
    void Init(Config::StandPoint standPoint);
    void Atk(std::function<void()> ac);

protected:
    void Update() override;

private:
    engine::Animator* atkAnimator = nullptr;
    std::function<void()> finishAction;
    bool armed_ = false;
};

// The flying weapon of a weapon fighter.
class BattleWeapon : public UIRoot {
public:
    static constexpr float kRestX = 175;
    void Init(const std::string& sprite, bool isLeft);
    void Init(bool isLeft);
    void ResetPos(bool isLeft);
    void Move(engine::Vector3 aim, float dura);
    void ShakeAni(float dura);

private:
    engine::Tweener shakeTween;
    engine::Tweener moveTween;
};

}  // namespace Halvoran

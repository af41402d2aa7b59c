#pragma once
// A battle skill: an item composed at random from one or two rows of the skill table, each row giving
// buffs of the buff quality its slot drew. It carries a trigger kind with its period, a cool-down, a
// kind (initiative or passive) and a loaded state. A skill manual (gongfa) makes one and hands it to
// the player who learns the manual; loading a passive skill lists it on the character, whose battle
// checks fire it on its trigger. Everything composed is saved; sprites come back from their keys.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/tables/SkillEnums.h"
#include "framework/utilities/Timer.h"
#include "game/items/ItemLogic.h"

namespace engine {
class Sprite;
}

namespace Halvoran {

class CharacterLogic;
class SkillBuffLogic;

enum class SkillState : int { UnLoaded = 0, Loaded = 1 };

class SkillLogic : public ItemLogic {
public:
    SkillLogic() = default;

    Config::BuffType SkillType() const { return skillType; }
    void SetSkillType(Config::BuffType value) { skillType = value; }
    std::map<Config::BuffQuality, std::vector<std::shared_ptr<SkillBuffLogic>>>& SkillBuffs() {
        return skillBuffs;
    }
    Config::TriggerTime SkillTrigger() const { return skillTrigger; }
    bool IsTake() const { return isTake; }
    void SetIsTake(bool value) { isTake = value; }
    float SkillTriTime() const { return skillTriTime; }
    Timer& TriggerTimer() { return triggerTimer; }
    float CdTime() const { return cdTime; }
    Timer& CdTimer() { return cdTimer; }
    int SkillRoleType() const { return skillRoleType; }
    SkillState CurState() const { return curState; }
    void SetCurState(SkillState value) { curState = value; }
    std::vector<std::shared_ptr<SkillBuffLogic>>& CurSkillBuffs() { return curSkillBuffs; }
    const std::shared_ptr<engine::Sprite>& BookIcon() const { return bookIcon; }
    void SetBookIcon(std::shared_ptr<engine::Sprite> value) { bookIcon = std::move(value); }
    double SPLearn() const { return sPLearn; }
    double SPRemove() const { return sPRemove; }
    const std::shared_ptr<engine::Sprite>& MainIcon() const { return mainIcon; }
    void SetMainIcon(std::shared_ptr<engine::Sprite> value) { mainIcon = std::move(value); }
    const std::shared_ptr<engine::Sprite>& BkgIcon() const { return bkgIcon; }
    void SetBkgIcon(std::shared_ptr<engine::Sprite> value) { bkgIcon = std::move(value); }
    std::vector<std::string>& Tags() { return tags; }
    const std::vector<std::string>& Tags() const { return tags; }
    const std::vector<std::shared_ptr<SkillBuffLogic>>& CurBuffs() const { return curBuffs; }

    // Composes a new skill of item quality qua from the skill table.
    void Init(Config::ItemQuality qua);
    using ItemLogic::Init;
    // The distinct tags in first-seen order, joined with "、".
    std::string GetTags() const;
    bool IsTrigger() const;
    // Fires: the active buffs take effect, then the skill counts as fired until its reset.
    void SkillTakeEffect();
    // Counts the trigger period of a timed skill and fires it at each end.
    void UpdatePassiveSkill(float deltaTime);
    // Ready to fire again.
    void ResetSkill();
    // Loaded or unloaded; a passive skill is listed on (or taken off) the character's passive skills.
    void LoadSkill(bool isOn, CharacterLogic* character);
    // Sprites and timer bindings come back after a load.
    void Load() override;

    void Serialize(engine::save::Archive& ar) override;

    // The trigger kinds fired by the character's battle checks; a skill of such a kind is passive.
    static bool IsPassiveTrigger(Config::TriggerTime trigger);

private:
    // Starts loading a sprite by GUID into slot; an invalid key leaves the slot as it is.
    void LoadSprite(const std::string& guid, std::shared_ptr<engine::Sprite> SkillLogic::*slot);
    void LoadSprites();

    Config::BuffType skillType = Config::BuffType::Initiative;
    std::map<Config::BuffQuality, std::vector<std::shared_ptr<SkillBuffLogic>>> skillBuffs;
    Config::TriggerTime skillTrigger = Config::TriggerTime::AtOnce;
    bool isTake = false;
    float skillTriTime = 0;
    Timer triggerTimer;
    float cdTime = 0;
    Timer cdTimer;
    // The side whose fighter view a firing effect aims at (LeftLeader); no effect is authored yet.
    int skillRoleType = 0;
    SkillState curState = SkillState::UnLoaded;
    std::vector<std::shared_ptr<SkillBuffLogic>> curSkillBuffs;
    std::shared_ptr<engine::Sprite> bookIcon;
    double sPLearn = 0;
    double sPRemove = 0;
    std::shared_ptr<engine::Sprite> mainIcon;
    std::shared_ptr<engine::Sprite> bkgIcon;
    std::vector<std::string> tags;
    std::vector<std::shared_ptr<SkillBuffLogic>> curBuffs;
    // Content keys of the sprites, saved so the pictures come back.
    std::string iconGuid;
    std::string bookIconGuid;
    std::string mainIconGuid;
    std::string bkgIconGuid;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace Halvoran

#pragma once
// One effect of a battle skill: a change to one attribute of the characters on one side, with the
// moment it may act by itself, how long it lasts, and the texts the skill's own texts are built from.
// It joins the skill-buff list of the characters of its role while it is in effect. What it added is
// kept per character, so taking it back removes exactly that even when its value is read from
// attributes that moved meanwhile.
#include <memory>
#include <string>
#include <vector>

#include "config/tables/SkillEnums.h"
#include "game/character/BuffLogic.h"

namespace engine {
class Sprite;
}
namespace Halvoran::Config {
struct SkillBuffData;
}

namespace Halvoran {

class SkillBuffLogic : public BuffLogic {
public:
    SkillBuffLogic() = default;

    Config::TriggerTime TriggerTime() const { return triggerTime; }
    const std::shared_ptr<engine::Sprite>& Icon() const { return icon; }
    Config::RoleType Role() const { return role; }
    bool IsTake() const { return isTake; }
    void SetIsTake(bool v) { isTake = v; }
    bool IsRealInf() const { return isRealInf; }
    float TriRate() const { return triRate; }
    Config::RoleType InfRole() const { return infRole; }
    const std::string& Desc() const { return desc; }
    Config::BuffType BuffType() const { return buffType; }
    const std::vector<std::string>& Tags() const { return tags; }
    const std::string& Name() const { return name; }

    // Set up from a buff row; untaken.
    void Init(const Config::SkillBuffData& data);
    // Appends the tags not held yet, in order.
    void SetTags(const std::vector<std::string>& baseTags);
    // One of names, drawn uniformly; an empty list leaves the name unset.
    void SetName(const std::vector<std::string>& names);
    // d with every "#s" replaced by the real value now, as a whole number.
    void SetDescription(const std::string& d);
    bool WillTriggerBuff() const;
    // Applies the change to the influenced characters and joins the role's lists; logs and stays
    // untaken when both sides are empty.
    void SkillBuffTakeEffect();
    // Takes back what was applied (never for a permanent change) and leaves the role's lists.
    void SkillBuffInvalid();
    // Counts a FixedTime buff's time; at its end the buff is done.
    void UpdateBuffTime(float deltaTime);
    // Restarts as made: untaken, not done, timer at 0.
    void ResetBuff();
    // Binds the timer again and reloads the icon after a load.
    void LoadSkillBuff();

    void Serialize(engine::save::Archive& ar) override;

private:
    struct Applied {
        std::weak_ptr<CharacterLogic> character;
        double amount = 0;
        void Serialize(engine::save::Archive& ar);
    };
    void LoadIcon();

    Config::TriggerTime triggerTime = Config::TriggerTime::AtOnce;
    std::shared_ptr<engine::Sprite> icon;
    std::string iconGuid;
    Config::RoleType role = Config::RoleType::Player;
    bool isTake = false;
    bool isRealInf = false;
    float triRate = 1;
    Config::RoleType infRole = Config::RoleType::Player;
    std::string desc;
    Config::BuffType buffType = Config::BuffType::Initiative;
    std::vector<std::string> tags;
    std::string name;
    std::vector<Applied> applied;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace Halvoran

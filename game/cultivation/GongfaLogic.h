#pragma once
// A skill manual: an item that wraps one skill rolled at the manual's quality. Learning it hands the
// skill to the player's learnt skills and switches it on.
#include <memory>
#include <string>

#include "game/items/ItemLogic.h"

namespace Halvoran {

class SkillLogic;

class GongfaLogic : public ItemLogic {
public:
    GongfaLogic() = default;

    int32_t NeedHighLv() const { return needHighLv; }
    void SetNeedHighLv(int32_t value) { needHighLv = value; }
    const std::shared_ptr<SkillLogic>& CurSkillLogic() const { return curSkillLogic; }
    void SetCurSkillLogic(std::shared_ptr<SkillLogic> value) { curSkillLogic = std::move(value); }

    // A new skill of quality qua; the manual takes its name, description and book picture.
    void Init(Config::ItemQuality qua);
    // Hands the skill to the current player and switches it on; no room or level check.
    void LearnGongfa();
    bool CanLearn() const;
    // The practice-level name of needHighLv.
    std::string GetLearnNeedLv() const;

    using ItemLogic::Use;
    // Learns, then spends one of the stack.
    void Use() override;

    // The book picture comes back from the skill.
    void Load() override;
    void Serialize(engine::save::Archive& ar) override;

private:
    int32_t needHighLv = 0;
    std::shared_ptr<SkillLogic> curSkillLogic;
};

}  // namespace Halvoran

// The character's battle checks of its passive skills and skill buffs.
#include <algorithm>
#include <vector>

#include "engine/core/Time.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/SkillLogic.h"
#include "game/character/CharacterLogic.h"
#include "game/character/SkillBuffLogic.h"

namespace Halvoran {

// Timed skills are advanced before the trigger test, so one that comes due in this step can fire
// in the same call. A skill is not fired while IsTake holds.
void CharacterLogic::CheckSkill(float deltaTime) {
    // A skill that fires may change the lists; walk a copy.
    const auto skills = passiveSkills;
    for (const auto& skill : skills) {
        if (!skill) continue;
        if (skill->SkillTrigger() == Config::TriggerTime::InTime) skill->UpdatePassiveSkill(deltaTime);
        if (!skill->IsTake() && skill->IsTrigger()) skill->SkillTakeEffect();
    }
}

// Outside a battle only InBattle buffs are ended and the rest are left untouched. In battle a buff
// is either done, waiting for its trigger, or running on the fixed time step.
void CharacterLogic::CheckBuff() {
    const bool inBattle = BattleMgr::InBattleNow();
    if (!inBattle) {
        for (std::size_t i = skillBuffs.size(); i-- > 0;) {
            if (i >= skillBuffs.size()) continue;
            auto buff = skillBuffs[i];
            if (!buff || buff->BuffDuraType() != Config::DurationType::InBattle) continue;
            buff->SkillBuffInvalid();
            // SkillBuffInvalid may already have removed the buff, so the slot is erased only if it
            // still holds it.
            if (i < skillBuffs.size() && skillBuffs[i] == buff) skillBuffs.erase(skillBuffs.begin() + i);
        }
        return;
    }
    std::vector<std::shared_ptr<SkillBuffLogic>> done;
    const auto walk = skillBuffs;
    for (const auto& buff : walk) {
        if (!buff) continue;
        if (buff->IsDone()) {
            done.push_back(buff);
        } else if (!buff->IsTake()) {
            if (buff->WillTriggerBuff()) buff->SkillBuffTakeEffect();
        } else {
            buff->UpdateBuffTime(engine::Time::fixedDeltaTime());
        }
    }
    // Done buffs are ended after the walk, last one first, and looked up again because ending one
    // may already have taken it out of the list.
    for (auto it = done.rbegin(); it != done.rend(); ++it) {
        (*it)->SkillBuffInvalid();
        auto pos = std::find(skillBuffs.begin(), skillBuffs.end(), *it);
        if (pos != skillBuffs.end()) skillBuffs.erase(pos);
    }
}

void CharacterLogic::ResetPassiveSkill() {
    for (const auto& skill : passiveSkills)
        if (skill && skill->SkillType() == Config::BuffType::Passive) skill->ResetSkill();
}

}  // namespace Halvoran

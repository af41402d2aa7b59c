#pragma once
// One option of a table item: what choosing it does (grants by its outcomes, a battle at the player's
// level, a step of the running battle, a new relationship) and the outcomes that may reward it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/tables/BattleEndType.h"
#include "config/tables/ConditionType.h"
#include "config/tables/EventEnums.h"
#include "config/tables/EventOptionData.h"
#include "game/social/FavorDegree.h"

namespace Halvoran {

class TriggerConditionLogic;

class OptionLogic {
public:
    void Init(const Config::OptionData& row);
    void TriggerEvent();

    const std::string& Info() const { return info; }
    Config::ConditionType Type() const { return type; }
    Config::BattleEventType BatEventType() const { return batEventType; }
    const std::vector<std::shared_ptr<TriggerConditionLogic>>& TriggerConditions() const {
        return triggerConditions;
    }
    const std::vector<int>& CharacterTemplateIds() const { return characterTemplateIds; }
    // None unless the row's friend data tests the favour.
    const std::optional<FavorDegree>& GetFavorDegree() const { return favorDegree; }

private:
    using Conditions = std::vector<std::shared_ptr<TriggerConditionLogic>>;
    // Grants every outcome that holds for endType; their texts joined.
    static std::string GrantHolding(const Conditions& conditions, Config::BattleEndType endType);
    void SpawnFriend() const;

    std::string info;
    Config::ConditionType type = Config::ConditionType::None;
    Config::BattleEventType batEventType = Config::BattleEventType::Next;
    std::vector<std::shared_ptr<TriggerConditionLogic>> triggerConditions;
    std::vector<int> characterTemplateIds;
    std::optional<FavorDegree> favorDegree;
};

}  // namespace Halvoran

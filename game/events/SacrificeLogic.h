#pragma once
// One drawn outcome of an offering, made from its table row: the rewards, the timed buffs and the
// weather changes it grants, and the text that tells the player what happened.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/OfferingEnums.h"

namespace Halvoran::Config {
struct SacrificeData;
struct SacrificeSpeData;
}  // namespace Halvoran::Config

namespace Halvoran {

class CharacterLogic;
class RewardLogic;
class SacrificeBuffLogic;

class SacrificeSpeLogic {
public:
    Config::SacrificeSpeType SpeType() const { return speType; }
    int32_t EnvId() const { return envId; }

    void Init(const Config::SacrificeSpeData& data);
    // Changes the weather of the main window: to the row's weather, or to a random one.
    void TakeEffect(CharacterLogic* character);

private:
    Config::SacrificeSpeType speType = Config::SacrificeSpeType::ChangeRandEnv;
    int32_t envId = 0;
};

class SacrificeLogic {
public:
    int32_t Id() const { return id; }
    const std::string& Name() const { return name; }
    const std::string& Desc() const { return desc; }
    Config::SacrificeRewardType SacrificeRewardType() const { return sacrificeRewardType; }
    const std::vector<std::shared_ptr<RewardLogic>>& Rewards() const { return rewards; }
    const std::vector<std::shared_ptr<SacrificeBuffLogic>>& Buffs() const { return buffs; }
    const std::vector<std::shared_ptr<SacrificeSpeLogic>>& SpeLogics() const { return speLogics; }

    void Init(const Config::SacrificeData& data);
    // Grants everything to the current player and returns the outcome's text.
    std::string GetReward();

private:
    int32_t id = 0;
    std::string name;
    std::string desc;
    Config::SacrificeRewardType sacrificeRewardType = Config::SacrificeRewardType::Good;
    std::vector<std::shared_ptr<RewardLogic>> rewards;
    std::vector<std::shared_ptr<SacrificeBuffLogic>> buffs;
    std::vector<std::shared_ptr<SacrificeSpeLogic>> speLogics;
};

}  // namespace Halvoran

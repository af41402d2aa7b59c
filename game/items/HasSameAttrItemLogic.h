#pragma once
// An item that carries a list of rewards (equipment, herbs, elixirs, talents): it can tell how many bag
// slots granting them needs and describe them.
#include <memory>
#include <string>
#include <vector>

#include "game/items/ItemLogic.h"

namespace Halvoran::Config {
struct BuffData;
struct RewardData;
}  // namespace Halvoran::Config

namespace Halvoran {

class BuffLogic;
class RewardLogic;

class HasSameAttrItemLogic : public ItemLogic {
public:
    HasSameAttrItemLogic() = default;

    std::vector<std::shared_ptr<RewardLogic>>& Rewards() { return rewards; }
    const std::vector<std::shared_ptr<RewardLogic>>& Rewards() const { return rewards; }
    void SetRewards(std::vector<std::shared_ptr<RewardLogic>> value) { rewards = std::move(value); }

    // Whether the current player's bag has GetNeedCount() free slots.
    virtual bool JudgeHasEnoughSlot();
    // Bag slots the real-item rewards will take: a material or box reward one, others their value.
    virtual int GetNeedCount();
    std::string GetRewardDesc();

    void Serialize(engine::save::Archive& ar) override;

protected:
    using BuffList = std::vector<std::shared_ptr<BuffLogic>>;
    using RewardList = std::vector<std::shared_ptr<RewardLogic>>;

    // The buffs and rewards of a row's effect lists, made anew (rewards at stand point Normal).
    static void BuildEffects(const std::vector<Config::BuffData>& buffRows,
                             const std::vector<Config::RewardData>& rewardRows, BuffList& buffs,
                             RewardList& rewards);
    // Every buff's and reward's description, joined by "，".
    static std::string JoinEffectDescs(const BuffList& buffs, const RewardList& rewards);

    std::vector<std::shared_ptr<RewardLogic>> rewards;
};

}  // namespace Halvoran

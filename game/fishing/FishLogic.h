#pragma once
// A caught fish, an item of type Fish: its quality, a size drawn around its kind's average, the rewards
// and buffs it grants when eaten, and what a catch of its kind grants at once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "game/items/ItemLogic.h"

namespace engine {
class Sprite;
}

namespace Halvoran::Config {
struct FishData;
}

namespace Halvoran {

class BuffLogic;
class CharacterLogic;
class RewardLogic;

class FishLogic : public ItemLogic {
public:
    static constexpr const char* kNoEffectKey = "[FishLogic.6c0045155bcae122dadb1a23f46347ba]";

    FishLogic() = default;

    Config::FishQuality FishQuality() const { return fishQuality; }
    float Size() const { return size; }
    const std::vector<std::shared_ptr<RewardLogic>>& Rewards() const { return rewards; }
    const std::vector<std::shared_ptr<BuffLogic>>& Buffs() const { return buffs; }
    const std::shared_ptr<engine::Sprite>& HeadIcon() const { return headIcon; }

    using ItemLogic::Init;
    // The fish of a row; loadCallBack runs once the icon has loaded (never when it fails).
    void Init(const Config::FishData& row, std::function<void()> loadCallBack = {});
    // What the size draw gives for a draw d in [-DifValue, DifValue]: one decimal, rounded up, at least 0.1.
    static float SizeOf(float averageSize, float d);

    // Grants the rewards (each against its rate) and the buffs to c.
    void TakeEffect(CharacterLogic* c);
    // Eats the fish: effect on the current player, then it leaves the fish list. A fish the player no
    // longer holds grants nothing.
    void Use() override;
    engine::Task<> Use(bool isBatchUse) override;
    void Load() override;
    // Worth in fish coin; 1 when isCon.
    float GetEvalutionValue(bool isCon) override;
    // Leaves the player's fish list, paying its value rounded up when getValue, and saves once after.
    // False, paying nothing, when the player no longer holds it (a stale or repeated confirm).
    bool Sell(bool getValue);
    // The buffs' and rewards' texts, or the no-effect text.
    std::string GetEffectInfo();
    // Whether the current player still keeps this very fish.
    bool IsHeld() const;

    static std::string GetFishQuaName(Config::FishQuality q);
    static std::string GetFishQuaColor(Config::FishQuality q);
    // The catch-time grants of a row, with a toast when anything was granted.
    static void TriggerEffectOnFished(const Config::FishData* data);

    void Serialize(engine::save::Archive& ar) override;

private:
    Config::FishQuality fishQuality{};
    float size = 0;
    std::vector<std::shared_ptr<RewardLogic>> rewards;
    std::vector<std::shared_ptr<BuffLogic>> buffs;
    std::shared_ptr<engine::Sprite> headIcon;
    // Expires with the fish, so a sprite arriving after it is gone is dropped.
    std::shared_ptr<const bool> spritesAlive_ = std::make_shared<const bool>(true);

    void LoadHeadIcon(const Config::FishData& row, std::function<void()> loadCallBack);
};

}  // namespace Halvoran

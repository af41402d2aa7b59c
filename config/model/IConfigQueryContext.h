#pragma once
// What table queries read and write of the current player (the game manager's player) and of the
// account-wide record, which live above the config layer. The game core implements it and installs
// it; tests install a fake. Queries that need it and find none installed fail (Require).
#include <cstdint>
#include <vector>

namespace Halvoran::Config {

struct WeatherPowerPart;

class IConfigQueryContext {
public:
    virtual ~IConfigQueryContext() = default;

    // The current player.
    // The Id of the current weather (an EnvironmentConfig row).
    virtual int32_t EnvironmentId() const = 0;
    // The player's weather weights (the table's starting weights when the player has none).
    virtual const std::vector<WeatherPowerPart>& EnvPowerList() = 0;
    // Ids of the normal and sect missions on offer, and of those in progress.
    virtual const std::vector<int32_t>& CurNormalMissionIds() = 0;
    virtual const std::vector<int32_t>& CurSectMissionIds() = 0;
    virtual std::vector<int32_t> DoingMissionIds() = 0;
    virtual std::vector<int32_t> DoingSectMissionIds() = 0;
    // True when the player's learning compensation is due.
    virtual bool IsTrigerCompensation() = 0;
    // Set when an art is learned after a rewarded advertisement; the learning draw clears it.
    virtual bool IsAdLearnXinfa() = 0;
    virtual void SetIsAdLearnXinfa(bool value) = 0;
    // Ids of the bow fragments found in this life.
    virtual const std::vector<int32_t>& GotBowFragIDList() = 0;

    // The account-wide record.
    // Ids of the trophy levels already reached.
    virtual const std::vector<int32_t>& FinishAchieve() = 0;
    // The number of character portraits.
    virtual int32_t RoleCount() = 0;
    // Ids of the festival reward tiers already granted.
    virtual const std::vector<int32_t>& HasGotDBRewardId() = 0;
    // Ids of the limited special equipment, talents and equipment the account has unlocked.
    virtual const std::vector<int32_t>& UnlockSuperEquip() = 0;
    virtual const std::vector<int32_t>& UnlockTalent() = 0;
    virtual const std::vector<int32_t>& UnlockEquip() = 0;

    // The installed context; null before the game core installs one.
    static IConfigQueryContext* Current();
    // The installed context, or a ConfigQueryError when there is none.
    static IConfigQueryContext& Require();
    // Null uninstalls. The context must outlive its installation.
    static void Install(IConfigQueryContext* context);
};

}  // namespace Halvoran::Config

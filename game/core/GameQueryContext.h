#pragma once
// Answers the table queries' questions about the current player and the account-wide record from the
// running game. Start-up installs it once (Install) before any query that reads them runs.
#include "config/model/IConfigQueryContext.h"
#include "config/tables/IGrowthQueryContext.h"
#include "config/tables/IMissionQueryContext.h"
#include "config/tables/IRoamQueryContext.h"
#include "config/tables/ISamsaraQueryContext.h"

namespace Halvoran {

class GameQueryContext : public Config::IConfigQueryContext,
                         public Config::IMissionQueryContext,
                         public Config::ISamsaraQueryContext,
                         public Config::IRoamQueryContext,
                         public Config::IGrowthQueryContext {
public:
    // The current player's cloud-level factor; 1 without a player.
    double CloudAddition() const override;
    // Installs the one context for every table query that reads the player or the account.
    static void Install();
    // Back to no context (tests).
    static void Uninstall();

    int32_t EnvironmentId() const override;
    const std::vector<Config::WeatherPowerPart>& EnvPowerList() override;
    const std::vector<int32_t>& CurNormalMissionIds() override;
    const std::vector<int32_t>& CurSectMissionIds() override;
    std::vector<int32_t> DoingMissionIds() override;
    std::vector<int32_t> DoingSectMissionIds() override;
    bool IsTrigerCompensation() override;
    bool IsAdLearnXinfa() override;
    void SetIsAdLearnXinfa(bool value) override;
    const std::vector<int32_t>& GotBowFragIDList() override;

    const std::vector<int32_t>& FinishAchieve() override;
    int32_t RoleCount() override;
    const std::vector<int32_t>& HasGotDBRewardId() override;
    const std::vector<int32_t>& UnlockSuperEquip() override;
    const std::vector<int32_t>& UnlockTalent() override;
    const std::vector<int32_t>& UnlockEquip() override;

    // Of the current player; a game without one answers 0, no sect and no profession.
    int HighLv() const override;
    bool HasSect() const override;
    Config::SectLv SectRank() const override;
    int32_t CloudLv() const override;
    int32_t ProfessionId() const override;
};

}  // namespace Halvoran

/*
 * Stands in for the game state that config queries read, with each getter answering straight from
 * a public field that a test sets. Constructing one makes it the current context, and destroying
 * it clears that again, so a test only needs to keep it in scope around the queries. The fields
 * start at zero, false or empty, except roleCount.
 */
#pragma once
// A query context with plain fields, for tests of queries that read the player and the account
// record. Installs itself while it lives.
#include <cstdint>
#include <vector>

#include "config/model/IConfigQueryContext.h"
#include "config/model/WeatherPowerPart.h"

namespace config_tests {

class FakeConfigQueryContext : public Halvoran::Config::IConfigQueryContext {
public:
    FakeConfigQueryContext() { Install(this); }
    // Clears the current context only if it is still this one. If a second fake was installed
    // later, destroying the first leaves the second in place; destroying the second leaves none,
    // as the earlier one is not restored.
    ~FakeConfigQueryContext() override {
        if (Current() == this) Install(nullptr);
    }
    // A copy would not pass through the constructor that installs it, and the installed context is
    // identified by its address, so copying is ruled out.
    FakeConfigQueryContext(const FakeConfigQueryContext&) = delete;
    FakeConfigQueryContext& operator=(const FakeConfigQueryContext&) = delete;

    int32_t environmentId = 0;
    std::vector<Halvoran::Config::WeatherPowerPart> envPowerList;
    std::vector<int32_t> curNormalMissionIds, curSectMissionIds, doingMission, doingSectMission;
    bool isTrigerCompensation = false;
    bool isAdLearnXinfa = false;
    std::vector<int32_t> gotBowFragIDList;
    std::vector<int32_t> finishAchieve;
    // Starts at 33, not 0, so a test that depends on the count should set it.
    int32_t roleCount = 33;
    std::vector<int32_t> hasGotDBRewardId, unlockSuperEquip, unlockTalent, unlockEquip;

    int32_t EnvironmentId() const override { return environmentId; }
    const std::vector<Halvoran::Config::WeatherPowerPart>& EnvPowerList() override { return envPowerList; }
    const std::vector<int32_t>& CurNormalMissionIds() override { return curNormalMissionIds; }
    const std::vector<int32_t>& CurSectMissionIds() override { return curSectMissionIds; }
    // This and the next getter return copies, while the other list getters return references to
    // the fields and so show later changes.
    std::vector<int32_t> DoingMissionIds() override { return doingMission; }
    std::vector<int32_t> DoingSectMissionIds() override { return doingSectMission; }
    bool IsTrigerCompensation() override { return isTrigerCompensation; }
    bool IsAdLearnXinfa() override { return isAdLearnXinfa; }
    void SetIsAdLearnXinfa(bool value) override { isAdLearnXinfa = value; }
    const std::vector<int32_t>& GotBowFragIDList() override { return gotBowFragIDList; }
    const std::vector<int32_t>& FinishAchieve() override { return finishAchieve; }
    int32_t RoleCount() override { return roleCount; }
    const std::vector<int32_t>& HasGotDBRewardId() override { return hasGotDBRewardId; }
    const std::vector<int32_t>& UnlockSuperEquip() override { return unlockSuperEquip; }
    const std::vector<int32_t>& UnlockTalent() override { return unlockTalent; }
    const std::vector<int32_t>& UnlockEquip() override { return unlockEquip; }
};

}  // namespace config_tests

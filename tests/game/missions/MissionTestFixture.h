#pragma once
// Fixture of the mission tests: the shipped tables with a few rows of the tests' own added (ids from
// 9001), the shipped card, token and rush-job templates, a player with a bag, and a stand-in for the
// board's part in a mission's life: it spawns the token a card asks for and counts the mission, sends a
// token's claim to its card, drops the card and the token of a claimed mission and puts a finished token
// in the middle of the screen. Every message the widgets post is recorded.
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/tables/MissionData.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/support/MessageSpy.h"

namespace Halvoran {
class GeneralInfoLogic;
class HarmonicsUI;
class MissionLogic;
class MissionUINew;
class PlayerLogic;
class RushJobUI;
}  // namespace Halvoran

namespace mission_tests {

using Halvoran::Config::MissionData;
using Halvoran::Config::RewardData;
using Halvoran::Config::RewardType;

class MissionTest : public dialog_tests::FormTest {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A reward row paying value of its kind with the rate given (above 1: always).
    static RewardData Reward(RewardType type, float value, float rate = 2);
    // A normal (or sect) row of the tests' own, listed in its table until the test ends.
    std::shared_ptr<MissionData> Row(int id, float duration, std::vector<RewardData> main,
                                     std::vector<RewardData> other = {}, int cost = 1, bool sect = false);
    std::shared_ptr<Halvoran::MissionLogic> Mission(const std::shared_ptr<MissionData>& row,
                                                    bool sect = false);

    // Widgets from the shipped templates on the UI canvas, as the board makes them.
    Halvoran::MissionUINew* Card(const std::shared_ptr<Halvoran::MissionLogic>& mission);
    Halvoran::RushJobUI* RushJob(Halvoran::Config::RushJobType type);
    engine::GameObject* Instantiate(const std::string& name);

    int Posted(const std::string& key) const;

    std::shared_ptr<Halvoran::GeneralInfoLogic> account;
    std::shared_ptr<Halvoran::PlayerLogic> player;
    game_test_support::MessageSpy<> posts;
    std::vector<Halvoran::MissionUINew*> cards;
    std::vector<Halvoran::HarmonicsUI*> tokens;

private:
    void ActAsBoard();
    std::vector<std::shared_ptr<MissionData>> added_;
};

}  // namespace mission_tests

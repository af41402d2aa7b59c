#pragma once
// The item fixture (shipped tables, a current player, recorded UI messages) with what reward tests add:
// every bag row of the loaded tables carries an icon (records of bag items need one), the reward texts
// have short Chinese wordings of the test's own, and saves are counted.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "tests/game/items/ItemTestFixture.h"
#include "tests/game/support/SaveCount.h"

namespace Halvoran {
class RewardInfoPara;
class RewardLogic;
}  // namespace Halvoran

class RewardTest : public ItemTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;

    // A fixed amount of the type, rate 1.
    static std::shared_ptr<Halvoran::RewardLogic> Reward(Halvoran::Config::RewardType type, double value);
    // Grants to the current player with the usual arguments; the grant must be done at once.
    static void Grant(Halvoran::RewardLogic& reward, Halvoran::CharacterLogic* target = nullptr,
                      bool hasCreatedReward = false);
    // Fills the bag with distinct equipment pieces until `free` slots are left.
    void FillBag(int free);
    static std::vector<std::string> Names(
        const std::vector<std::shared_ptr<Halvoran::RewardInfoPara>>& records);
    static std::vector<std::string> Descs(
        const std::vector<std::shared_ptr<Halvoran::RewardInfoPara>>& records);

    static const std::map<std::string, std::string>& Texts();

    game_test_support::SaveCount saves;
};

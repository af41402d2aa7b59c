/*
 * Prepares the state the reward tests share and wraps the two steps they repeat, building a reward
 * and granting it. Icons are written once per suite straight into the loaded tables, and the texts
 * are installed again before each test. Both depend on the base fixture having run first. A test
 * then usually calls Reward, adjusts the result, passes it to Grant and compares the records
 * through Names or Descs.
 */
#include "tests/game/rewards/RewardTestFixture.h"

#include "config/model/ConfigDataMgr.h"
#include "config/tables/ElixirConfig.h"
#include "config/tables/EquipConfig.h"
#include "config/tables/EquipItemData.h"
#include "config/tables/HerbConfig.h"
#include "config/tables/MaterialConfig.h"
#include "config/tables/RewardBoxConfig.h"
#include "engine/tasks/Task.h"
#include "framework/resources/AssetReferenceSpriteAsset.h"
#include "game/home/HerbLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardInfoPara.h"
#include "game/rewards/RewardLogic.h"

using namespace Halvoran;

namespace {

// One GUID serves every row, since the tests ask whether an icon is present and not which one.
constexpr const char* kIconGuid = "0123456789abcdef0123456789abcdef";

// A template because each table has its own row type; a row only needs to act like a pointer and
// have an IconAsset. Null entries are skipped, and an icon already there is overwritten.
template <typename Rows>
void GiveIcons(Rows& rows) {
    for (auto& row : rows)
        if (row) row->IconAsset = Config::AssetReferenceSpriteAsset(kIconGuid);
}

}  // namespace

void RewardTest::SetUpTestSuite() {
    // GoogleTest calls the most derived static function, which hides the base one, so the base has
    // to be called by hand. It comes first because the loops below need loaded tables.
    ItemTest::SetUpTestSuite();
    // The shipped rows have no icons yet; a bag item leaves a record only when its row has one.
    GiveIcons(ConfigDataMgr::GetHerbConfig()->BaseItemList);
    GiveIcons(ConfigDataMgr::GetElixirConfig()->BaseItemList);
    GiveIcons(ConfigDataMgr::GetMaterialConfig()->BaseItemList);
    GiveIcons(ConfigDataMgr::GetEquipConfig()->EquipItamDatas);
    GiveIcons(ConfigDataMgr::GetRewardBoxConfig()->BaseItemList);
}

void RewardTest::SetUp() {
    ItemTest::SetUp();
    UseTexts(Texts());
}

const std::map<std::string, std::string>& RewardTest::Texts() {
    // Built on first use and shared by later tests. The test files spell out the resulting
    // strings, for example \"金币+3\", so changing a wording here means changing those too.
    static const std::map<std::string, std::string> texts = {
        {"[ItemEnum.GetName.cb493f3d162e4fac52e57e550cc0fe49]", "修为"},
        {"[ItemEnum.GetName.7402599bc6350c095fb3ca545d950480]", "金币"},
        {"[ItemEnum.GetName.2eb2c9fcb972b512b3bc2feabe4b74b7]", "心法"},
        {"[ItemEnum.GetName.8eeefbfd52af6995f7287ec202937935]", "贡献"},
        {"[ItemEnum.GetName.581d9ee2e06971a9f3c73345647fa968]", "声望"},
        {"[ItemEnum.GetName.e242870f3671b87eeabbc714361f22a6]", "寿元"},
        {"[ItemEnum.GetName.f9c5c0e153d141fcb9ed16a33bb0f391]", "灵草"},
        {"[ItemEnum.GetName.90f71f5e30242726ebd932ac55752a5a]", "发展"},
        {"[ItemEnum.GetName.cc26f90bf714ddd5e627b206e4663e05]", "信誉"},
        {"[ItemEnum.GetName.0f9be4e7a5b07625d95abfee8faea1f4]", "修速"},
        {"[ItemEnum.GetName.067f528338f93bd54a97fd77de8d39b9]", "攻击"},
        {"[ItemEnum.GetName.375e03456c8dd285d44bff26f47773bd]", "正"},
        {"[ItemEnum.GetName.772046627fbb8f766b68b259d6737ca1]", "邪"},
        {"[ItemEnum.GetName.9c9aabab3f7627ff4bb224b2738b26ea]", "蓝品"},
        {"[ItemEnum.GetName.e1e14bd3b8fa4e5f5f4d84ac34e9976f]", "紫品"},
        {"[ItemEnum.GetName.8c63eba0703bc3ef06fccfe5e2404088]", "红尘"},
        {"[RewardLogic.3bb92b9905dd5ab279ac0dbd5b1b9481]", "机缘"},
        {"[RewardLogic.feb3f252bbc08affdcb4cf7ff49ded4d]", "倾向"},
        {"[RewardLogic.cb9b9b591dac1bed113ce2ce066fbe71]", "灵材"},
        {"[RewardLogic.1b467083c31ee80696dd477f7bd7530c]", "悟材"},
        {"[RewardLogic.b0f785d2d5aa614655bd8c403fc24acf]", "{0}券"},
        {"[RewardLogic.412f165f9082f3d7cc66277b52e758e0]", "年修为"},
        {"[RewardLogic.c6d7fcbee6a26c563d5d399c716aece2]", "%修速"},
        {"[RewardLogic.465260fe80b0c3338d06194bb7a94446]", "年"},
        {"[RewardBoxLogic.7083744c8a26c102f1ec43255a4a99f8]", "开启{0}："},
    };
    return texts;
}

std::shared_ptr<RewardLogic> RewardTest::Reward(Config::RewardType type, double value) {
    auto reward = std::make_shared<RewardLogic>();
    reward->SetRewardType(type);
    reward->SetValue(value);
    // Keeps chance out of whether the reward is given.
    reward->SetRate(1);
    return reward;
}

void RewardTest::Grant(RewardLogic& reward, CharacterLogic* target, bool hasCreatedReward) {
    engine::Task<> grant = reward.GetReward(target, hasCreatedReward, false, true, nullptr);
    // A failed ASSERT leaves this helper but not the calling test, which carries on to its own
    // checks. Nothing here waits for a grant that is still pending.
    ASSERT_TRUE(grant.IsCompleted());
    grant.Result();
}

void RewardTest::FillBag(int free) {
    // Herbs never stack, so each takes a slot of its own.
    auto row = ConfigDataMgr::GetHerbConfig()->BaseItemList.front();
    // This can fill slots but not free them, so a bag with less room than asked for fails the last
    // check. The assertion on AddItem also ends the loop when an item is refused; otherwise it
    // would run forever.
    while (player->GetFreeAirBagCount() > free) {
        auto herb = std::make_shared<HerbLogic>();
        herb->Init(*row);
        ASSERT_TRUE(player->AddItem(herb, false, false, true));
    }
    ASSERT_EQ(player->GetFreeAirBagCount(), free);
}

std::vector<std::string> RewardTest::Names(const std::vector<std::shared_ptr<RewardInfoPara>>& records) {
    std::vector<std::string> names;
    // A null record becomes a visible word, so a comparison fails with a readable list instead of
    // crashing.
    for (const auto& r : records) names.push_back(r ? r->RewardName() : "<null>");
    return names;
}

std::vector<std::string> RewardTest::Descs(const std::vector<std::shared_ptr<RewardInfoPara>>& records) {
    std::vector<std::string> descs;
    // Order is kept, so expected lists have to follow the order of the grants.
    for (const auto& r : records) descs.push_back(r ? r->RewardDesc() : "<null>");
    return descs;
}

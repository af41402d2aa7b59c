/*
 * Puts a few small rows into the shared herb and reiki tables for the length of one test, then
 * gives the shipped contents back. SetUp copies the table contents before overwriting them, and
 * TearDown writes those copies back, so anything that changes the tables has to come after the
 * copies are taken. Herb reads the swapped table, so it needs SetUp to have finished.
 */
#include "tests/game/home/HomeTestFixture.h"

#include <algorithm>

#include "config/model/BuffData.h"
#include "config/model/ConfigDataMgr.h"
#include "config/model/RewardData.h"
#include "engine/io/Random.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/home/HerbLogic.h"
#include "game/home/HomeLogic.h"
#include "game/player/PlayerLogic.h"

using namespace Halvoran;
namespace HotFix = Corvane::Framework::Runtime::HotFix;
using Config::ItemQuality;

namespace {

Config::HerbQualityData Step(ItemQuality quality, float limit) {
    Config::HerbQualityData step;
    step.Quality = quality;
    step.LvLimit = limit;
    return step;
}

Config::BuffData Atk(float value) {
    Config::BuffData buff;
    buff.Type = Config::AttributeType::Atk;
    buff.Value = value;
    buff.DuraType = Config::DurationType::Forever;
    return buff;
}

Config::ReikiLvData Level(int id, double need, float gather, double cost) {
    Config::ReikiLvData row;
    row.Id = id;
    row.UpgradeNeed = need;
    row.GatherQiPerYear = gather;
    row.CostQiPerYear = cost;
    return row;
}

}  // namespace

void HomeTest::SetUp() {
    BagTest::SetUp();
    // Seeded after the base set-up, so the test's draws start from the run's seed however many the
    // base made.
    engine::Random::InitState(testing_support::RunSeed());
    herbTable = ConfigDataMgr::GetHerbConfig();
    reikiTable = ConfigDataMgr::GetQiLvConfig();
    // A fatal assertion returns from SetUp here, before a null table is dereferenced, and the test
    // body is then skipped.
    ASSERT_TRUE(herbTable);
    ASSERT_TRUE(reikiTable);
    // This copies the list of pointers, not the rows: a test may replace the list freely, but an
    // edit to a shipped row itself would outlast it.
    shippedHerbs_ = herbTable->BaseItemList;
    shippedLadder_ = herbTable->QualityDatas;
    shippedLevels_ = reikiTable->Datas;

    auto row = std::make_shared<Config::HerbData>();
    row->Id = kHerbId;
    row->Name = "试验草";
    row->Description = "试验用的灵草";
    Config::HerbBuffData white;
    white.Quality = ItemQuality::White;
    white.Buffs = {Atk(kWhiteAtk)};
    Config::RewardData money;
    money.RewardType = Config::RewardType::Money;
    money.Value = kWhiteMoney;
    white.Rewards = {money};
    Config::HerbBuffData purple;
    purple.Quality = ItemQuality::Purple;
    purple.Buffs = {Atk(kPurpleAtk)};
    row->Buffs = {white, purple};
    herbTable->BaseItemList = {row};
    herbTable->QualityDatas = {Step(ItemQuality::White, 100), Step(ItemQuality::Blue, 500),
                               Step(ItemQuality::Purple, 1000), Step(ItemQuality::Orange, 5000),
                               Step(ItemQuality::Red, 10000)};
    reikiTable->Datas = {Level(0, 100, 3, 10), Level(1, 200, 5, 20)};

    homeMessages.Listen({"HomeWndSetQualityRim", "HomeWndRefreshInfo", "HomeWndRandHarvest"});
}

void HomeTest::TearDown() {
    // TearDown runs even when SetUp stopped at a fatal assertion, so either table may be null.
    if (herbTable) {
        herbTable->BaseItemList = shippedHerbs_;
        herbTable->QualityDatas = shippedLadder_;
    }
    if (reikiTable) reikiTable->Datas = shippedLevels_;
    BagTest::TearDown();
}

std::shared_ptr<HerbLogic> HomeTest::Herb(float years) {
    auto herb = std::make_shared<HerbLogic>();
    // Takes whichever row is first, so the list must not be empty.
    herb->Init(*herbTable->BaseItemList.front());
    herb->SetHerbByYear(years);
    return herb;
}

std::shared_ptr<HomeLogic> HomeTest::GiveHome(double reiki) {
    auto home = std::make_shared<HomeLogic>();
    home->Init("试验洞府");
    home->SetCurReiki(reiki);
    player->SetHomeLogic(home);
    return home;
}

int HomeTest::Sent(const std::string& key) const {
    return homeMessages.Count(key);
}

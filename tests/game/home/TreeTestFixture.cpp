/*
 * Runs each tree test against a tiny replacement table. SetUp brings up the bag fixture, keeps the
 * loaded kinds and ladder, writes its own rows into the table object held by ConfigDataMgr, starts
 * recording and plants a tree. TearDown writes the kept rows back before the bag fixture goes
 * down, because that object is shared and would otherwise carry the small table into later tests.
 */
#include "tests/game/home/TreeTestFixture.h"

#include <algorithm>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/TreeConfig.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/common/TipPara.h"
#include "game/home/TreeLogic.h"
#include "game/player/PlayerLogic.h"

using namespace Halvoran;
namespace HotFix = Corvane::Framework::Runtime::HotFix;
using Config::TreeStateType;

namespace {

// A state counts as timed just when its duration is above zero: Loose with 10 gets IsDuration
// true, while Health with the default 0 gets false.
Config::TreeStateData State(TreeStateType type, float value, float duration = 0) {
    Config::TreeStateData s;
    s.Type = type;
    s.Value = value;
    s.IsDuration = duration > 0;
    s.Duration = duration;
    return s;
}

Config::TreeRewardData Money(float value, float weight) {
    Config::TreeRewardData r;
    r.RewardType = Config::RewardType::Money;
    r.Value = value;
    r.Weight = weight;
    return r;
}

Config::TreeLvData Level(int lv, double repair, float upgrade, Config::ItemQuality quality, int slots) {
    Config::TreeLvData row;
    row.Lv = lv;
    row.RepairNeed = repair;
    row.UpgradeNeed = upgrade;
    row.SlotQuality = quality;
    row.SlotCount = slots;
    return row;
}

}  // namespace

void TreeTest::SetUp() {
    BagTest::SetUp();
    table_ = ConfigDataMgr::GetTreeConfig();
    ASSERT_TRUE(table_);
    // Both lists must be copied before they are replaced below, since TearDown has no other source
    // for the loaded rows.
    shippedKinds_ = table_->BaseItemList;
    shippedLadder_ = table_->TreeLvDatas;

    auto lively = std::make_shared<Config::TreeData>();
    lively->Id = kLivelyKind;
    lively->Name = "试验木";
    lively->HealthValue = 100;
    lively->WeaknessValue = 30;
    lively->Duration = 100;
    lively->StateDatas = {State(TreeStateType::Health, 2.2f),     State(TreeStateType::Weak, -0.4f),
                          State(TreeStateType::Loose, -1.5f, 10), State(TreeStateType::PestOrDry, -3, 20),
                          State(TreeStateType::Benefit, 1, 30),   State(TreeStateType::OverQua, -2),
                          State(TreeStateType::OverCount, -4)};
    lively->Rewards = {Money(10, 1), Money(1000, 3), Money(5, 0)};
    auto still = std::make_shared<Config::TreeData>();
    still->Id = kStillKind;
    still->Name = "静木";
    still->HealthValue = 100;
    still->WeaknessValue = 30;
    still->Duration = 50;
    table_->BaseItemList = {lively, still};
    table_->TreeLvDatas = {Level(1, 200, 1000, Config::ItemQuality::White, 1),
                           Level(2, 800, 2000, Config::ItemQuality::Blue, 1),
                           Level(3, 1800, 3000, Config::ItemQuality::Purple, 2)};

    // Listening starts before Plant, and Forget then drops what planting recorded, so a test
    // begins with empty records.
    treeMessages.Listen({"TreePanelRefreshState", "ChangePanelSetTreeIcon", "TreePanelSetCurTreeIcon",
                         "TreePanelRefreshSlotInfo"});
    tree = Plant(kLivelyKind);
    Forget();
}

void TreeTest::TearDown() {
    // A null table makes the assertion in SetUp return early, yet TearDown still runs, so there
    // may be nothing to put back.
    if (table_) {
        table_->BaseItemList = shippedKinds_;
        table_->TreeLvDatas = shippedLadder_;
    }
    BagTest::TearDown();
}

std::shared_ptr<TreeLogic> TreeTest::Plant(int kind) {
    auto planted = std::make_shared<TreeLogic>();
    // The player gets the tree before Init, so code that Init reaches through the player finds
    // this tree and not the previous one.
    player->SetTreeLogic(planted);
    planted->Init(kind);
    return planted;
}

int TreeTest::Sent(const std::string& key) const {
    // Matches the whole key and ignores what the message carried.
    return static_cast<int>(std::count_if(treeMessages.begin(), treeMessages.end(),
                                          [&key](const auto& m) { return m.first == key; }));
}

void TreeTest::Forget() {
    treeMessages.clear();
    toasts.clear();
    messages.Clear();
}

// The fish shop's own rules on its form: game time when opened without a close action, and the sale of
// the choice.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/FishData.h"
#include "engine/io/Paths.h"
#include "game/core/ProfileMgr.h"
#include "game/fishing/FishLogic.h"
#include "game/fishing/FishShop.h"
#include "game/player/PlayerLogic.h"
#include "game/shop/ShopUICloseFinishAcPara.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/mainui/FormTestSupport.h"

namespace dialog_tests {
namespace {

using namespace Halvoran;

// Runs the shop on a real form with the shipped tables and a fresh player for each test.
class FishShopFormTest : public FormTest {
protected:
    void StageMore(form_test_support::ContentStage& stage) override {
        for (const char* file :
             {"ui/FishShop.json", "ui/FishSlot.json", "ui/FishToolRim.json", "ui/ShopItemUI.json"})
            stage.Copy(file);
    }
    // The order matters: the base prepares the stage and the UI, the tables must be loaded before
    // Keep reads a row, and the form type must be registered before a test opens it.
    void SetUp() override {
        FormTest::SetUp();
        std::vector<std::string> errors;
        ASSERT_TRUE(
            ConfigDataMgr::LoadFromFolder(engine::Paths::Join(ShippedContentDir(), "config"), errors));
        FishShop::RegisterType();
        player = std::make_shared<PlayerLogic>();
        PlayerLogic::SetCurrent(player);
    }
    // The global current player is cleared before the fixture drops its own pointer, and both
    // happen before the base takes the UI down.
    void TearDown() override {
        PlayerLogic::SetCurrent(nullptr);
        player.reset();
        FormTest::TearDown();
    }
    // Needs a row for the id. The returned pointer is the same object the player keeps, which lets
    // tests compare by identity.
    std::shared_ptr<FishLogic> Keep(int id) {
        auto fish = std::make_shared<FishLogic>();
        fish->Init(*ConfigDataMgr::GetFishDataById(id));
        player->GetFish(fish, false, false);
        return fish;
    }
    std::shared_ptr<PlayerLogic> player;
};

TEST_F(FishShopFormTest, OpenedWithoutACloseActionItResumesGameTimeWhenItCloses) {
    FishShop* shop = OpenForm<FishShop>();
    ASSERT_TRUE(shop);
    EXPECT_TRUE(TimePaused());
    ui->Close<FishShop>();
    // The close gets two frames to finish before its effect on time is read.
    Frames(2);
    EXPECT_FALSE(TimePaused());

    // With a close action, what follows is the opener's to decide: time stays paused.
    bool ran = false;
    ShopUICloseFinishAcPara para;
    para.SetShopType(Config::ShopType::Fish);
    para.SetCloseAc([&ran] { ran = true; });
    ASSERT_TRUE(OpenForm<FishShop>(std::any(para)));
    ui->Close<FishShop>();
    Frames(2);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(TimePaused());
}

TEST_F(FishShopFormTest, TheSalePaysOnlyForFishStillKeptAndSavesOnceAfterTheCoins) {
    auto kept = Keep(1);
    auto gone = Keep(4);
    FishShop* shop = OpenForm<FishShop>();
    ASSERT_TRUE(shop);
    Frames(4);
    shop->SetTodayPriceForTest(kept->FishQuality(), 17);
    // The two kinds must differ in quality, since prices are held by quality; otherwise 40 would
    // overwrite 17.
    shop->SetTodayPriceForTest(gone->FishQuality(), 40);
    shop->AddChosenFish(kept);
    shop->AddChosenFish(gone);
    // Choosing the same fish twice is accepted and counted twice in the total: 17 + 40 + 17 = 74.
    // The sale below pays 17 for it once.
    shop->AddChosenFish(kept);
    EXPECT_FLOAT_EQ(shop->GetTotalPrice(), 17 + 40 + 17) << "the total counts what was chosen";
    // The other fish left meanwhile (eaten from the lake pearl, say).
    player->Fishes().erase(player->Fishes().begin());
    // Kept fish stand best first, so the erased front should have been the fish of kind 4. This
    // confirms it before the sale is judged.
    ASSERT_EQ(player->Fishes().front(), kept);
    const int saves = ProfileMgr::SaveRequests();
    shop->SellChosenFishes();
    EXPECT_FLOAT_EQ(player->FishCoin(), 17) << "only the fish still kept is paid, once";
    EXPECT_TRUE(player->Fishes().empty());
    EXPECT_EQ(ProfileMgr::SaveRequests() - saves, 1);
    // The sale empties the choice, including the fish that was no longer kept, so the next call
    // starts with nothing chosen.
    EXPECT_TRUE(shop->ChosenFishes().empty());
    // Nothing chosen: a toast, nothing sold.
    shop->SellChosenFishes();
    EXPECT_FLOAT_EQ(player->FishCoin(), 17);
    ui->Close<FishShop>();
    Frames(2);
}

}  // namespace
}  // namespace dialog_tests

/*
 * Posts auction results to the toast form and checks the card they open: one numbered line for
 * each sold item, the fee and the total after it. The lines are made over several frames, so the
 * tests run frames between posting a result and reading the list. Closing the card or posting a
 * newer result has to clear the old lines, both from the form's list and from the objects under
 * the content rect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/AuctionOverPara.h"
#include "game/common/SoldPara.h"
#include "game/common/TipPara.h"
#include "game/mainui/TipPanel.h"
#include "game/roam/AuctionOverItemTip.h"
#include "tests/game/mainui/TipFormTest.h"

namespace tip_tests {
namespace {

using Halvoran::AuctionOverPara;
using Halvoran::SoldPara;
using Halvoran::TimeState;
using Halvoran::TipPara;
using Halvoran::TipType;

class TipAuctionTest : public TipFormTest {
protected:
    // The rate is a percentage: 10 takes 10% of the summed values as the fee.
    void ShowAuction(double rate, const std::vector<std::pair<std::string, double>>& items) {
        std::vector<std::shared_ptr<SoldPara>> sold;
        for (const auto& [name, value] : items) {
            auto item = std::make_shared<SoldPara>();
            item->SetName(name).SetValue(value);
            sold.push_back(item);
        }
        auto result = std::make_shared<AuctionOverPara>();
        result->SetRate(rate).SetSoldParas(sold);
        Post(TipPara().SetTipType(TipType::AuctionOver).SetAuctionOverPara(result));
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        // An entry that no longer points to a line becomes "<gone>", so a failed comparison shows
        // where it was.
        for (const auto& tip : form->auctionTips)
            lines.push_back(tip ? tip->txtInfo->text() + " " + tip->txtFeesInfo->text() : "<gone>");
        return lines;
    }
    float ContentHeight() const { return form->m_AuctionTipContentRectTransform->sizeDelta().y; }
    // Destroyed children can still be listed under their parent, so they are left out of the
    // count.
    int LiveLines() const {
        int count = 0;
        for (engine::GameObject* child : form->m_AuctionTipContentRectTransform->gameObject()->Children())
            count += child->IsDestroyed() ? 0 : 1;
        return count;
    }
};

TEST_F(TipAuctionTest, ListsTheSoldItemsFromOneAndSettlesTheFee) {
    ShowAuction(10, {{"玄铁剑", 100}, {"回春丹", 50}});
    EXPECT_TRUE(ActiveAt("AuctionOverTip"));
    Frames(6);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"拍品1：玄铁剑 100", "拍品2：回春丹 50"}));
    // The items sum to 100 + 50 = 150; 10% of that is 15, shown as a deduction, and 135 remains.
    EXPECT_EQ(TextAt("AuctionOverTip/Rim/Fees"), "手续费（10%）");
    EXPECT_EQ(TextAt("AuctionOverTip/Rim/Fees/FeesInfo"), "-15");
    EXPECT_EQ(TextAt("AuctionOverTip/Rim/Total/TotalInfo"), "135");
    // Stacked from the top with 20 units of margin and of space.
    ASSERT_EQ(form->auctionTips.size(), 2u);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(form->auctionTips[0]->gameObject())->anchoredPosition().y, -80);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(form->auctionTips[1]->gameObject())->anchoredPosition().y,
                    -180);
    // The lines are 100 units apart, so two of them plus one more gap of 20 give 2 * 100 + 20 =
    // 220.
    EXPECT_FLOAT_EQ(ContentHeight(), 220);
    // Unlike a choice or a new pet, this card leaves the clock running and writes no note.
    EXPECT_EQ(gameMgr.GetTimeState(), TimeState::Normal);
    EXPECT_FALSE(gameMgr.IsTimePaused());
    EXPECT_TRUE(notes.empty());

    // The close button, through the input queue.
    Tap({540, 960 - 580});
    Frames(1);
    EXPECT_FALSE(ActiveAt("AuctionOverTip"));
    EXPECT_TRUE(form->auctionTips.empty());
    EXPECT_EQ(LiveLines(), 0);
    EXPECT_FLOAT_EQ(ContentHeight(), 0);
}

TEST_F(TipAuctionTest, ANewResultReplacesTheLinesEvenWhileTheOldOnesAreStillBeingMade) {
    ShowAuction(10, {{"甲", 10}, {"乙", 20}, {"丙", 30}});
    Frames(1);
    ShowAuction(20, {{"丁", 200}});
    // Enough frames for leftover work of the first result to show itself as an extra line. The
    // numbering starts from one again, and the fee is 20% of 200, with 160 left.
    Frames(8);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"拍品1：丁 200"}));
    EXPECT_EQ(LiveLines(), 1);
    EXPECT_EQ(TextAt("AuctionOverTip/Rim/Fees/FeesInfo"), "-40");
    EXPECT_EQ(TextAt("AuctionOverTip/Rim/Total/TotalInfo"), "160");
}

TEST_F(TipAuctionTest, NothingSoldShowsZeroes) {
    Post(TipPara().SetTipType(TipType::AuctionOver));  // a fresh result: rate 0.1, no items
    Frames(2);
    EXPECT_TRUE(ActiveAt("AuctionOverTip"));
    EXPECT_TRUE(form->auctionTips.empty());
    // The rate is printed as it stands, 0.1 as 0.1%, and a fee of nothing has no minus sign.
    EXPECT_EQ(TextAt("AuctionOverTip/Rim/Fees"), "手续费（0.1%）");
    EXPECT_EQ(TextAt("AuctionOverTip/Rim/Fees/FeesInfo"), "0");
    EXPECT_EQ(TextAt("AuctionOverTip/Rim/Total/TotalInfo"), "0");
}

}  // namespace
}  // namespace tip_tests

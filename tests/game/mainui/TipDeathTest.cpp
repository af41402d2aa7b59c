/*
 * Checks the death tip of the tip form: a message carrying a dead partner opens a gravestone with
 * title, favour-dependent option, name and account of the death. Each test loads event rows from
 * inline JSON, builds a partner, posts the tip and reads the texts back from the form's object
 * tree. The account is drawn by the form, so tests read the index it left on the partner before
 * they build the expected sentence. Rows must be loaded before the tip is posted, because the
 * title, option and account come from them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/model/ConfigEnums.h"
#include "config/tables/RelationshipType.h"
#include "engine/core/Log.h"
#include "game/character/PartnerLogic.h"
#include "game/common/TipPara.h"
#include "game/items/ItemEnum.h"
#include "game/mainui/TipPanel.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/TipFormTest.h"

namespace tip_tests {
namespace {

using Halvoran::PartnerLogic;
using Halvoran::PlayerLogic;
using Halvoran::TipPara;
using Halvoran::TipType;
using Kind = Halvoran::Config::RelationshipType;

// The two favour ranges share the end 5, which the boundary test relies on. The first row has two
// accounts, so a drawn index is 0 or 1. The second row keys its accounts by relationship instead
// of listing them for a draw.
const char* const kDeathRows = R"({"BaseItemList": [
  {"Id": 1, "Name": "道侣陨落", "Type": "Death",
   "DeathDes": [{"textDes": "天雷落下，化作飞灰。"}, {"textDes": "寿元耗尽，安然离去。"}],
   "DeathOptions": [{"MinFavorability": 0, "MaxFavorability": 5, "textDes": "立一块木牌"},
                    {"MinFavorability": 5, "MaxFavorability": 9, "textDes": "温一壶酒"}]},
  {"Id": 2, "Name": "仇杀", "Type": "RevengeDeath",
   "RevengeDeathDes": [{"RelationShip": "Relative", "DeathDes": "被仇家寻上门来。"},
                       {"RelationShip": "Enemy", "DeathDes": "死在你的剑下。"}]}]})";

class TipDeathTest : public TipFormTest {
protected:
    // The base SetUp comes first because it clears the globals and opens the form. The player
    // becomes current afterwards, with 123.5 years so that the tests see the half year survive in
    // the description.
    void SetUp() override {
        TipFormTest::SetUp();
        player = std::make_shared<PlayerLogic>();
        player->SetTotalLifeTime(123.5);
        PlayerLogic::SetCurrent(player);
    }
    // A partner with that favour, listed under `kind` in the player's circle unless kind is None.
    std::shared_ptr<PartnerLogic> Partner(float favorability, Kind kind = Kind::Friend,
                                          Halvoran::Config::SexType sex = Halvoran::Config::SexType::Male) {
        auto partner = std::make_shared<PartnerLogic>();
        partner->SetLastName("林");
        partner->SetFirstName("清寒");
        partner->SetCharacterSex(sex);
        partner->SetHeadSymbol(4);
        partner->SetFavorability(favorability);
        // The None check matters because operator[] on the relationships would otherwise list the
        // partner under None, and the partner would no longer be outside the circle.
        if (kind != Kind::None) player->Relationships()[kind].push_back(partner);
        return partner;
    }
    void ShowDeath(const std::shared_ptr<Halvoran::CharacterLogic>& character) {
        Post(TipPara().SetTipType(TipType::Death).SetCharacter(character));
    }
    // These readers go through TextAt, which returns a marker naming the path when no text is
    // found, so an expected empty string still proves that the text component exists.
    std::string Title() const { return TextAt("DeathTip/Rim/DeathTitle"); }
    std::string Option() const { return TextAt("DeathTip/Rim/EventOption/Info"); }
    std::string Grave() const { return TextAt("DeathTip/Rim/DeathIconRim/DeadName"); }
    std::string Description() const { return TextAt("DeathTip/Rim/Description"); }
    bool Shown() const { return ActiveAt("DeathTip"); }
    static std::string Friend() { return Halvoran::ItemEnum::GetRelationshipName(Kind::Friend); }

    std::shared_ptr<PlayerLogic> player;
};

TEST_F(TipDeathTest, TheGravestoneTellsWhoDiedWhenAndHowAndPausesTimeFully) {
    LoadEvents(kDeathRows);
    auto partner = Partner(3);
    ShowDeath(partner);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(gameMgr.IsTimePaused());
    EXPECT_FALSE(gameMgr.CanGetPracticeInc());
    EXPECT_EQ(Title(), "道侣陨落");
    EXPECT_EQ(Option(), "立一块木牌");
    EXPECT_EQ(Grave(), "林清寒之墓");
    // Either account is a valid draw. This stops the test on any other index, since the expected
    // text below is chosen from 0 or else.
    ASSERT_TRUE(partner->DeathDesIndex() == 0 || partner->DeathDesIndex() == 1);
    const std::string account =
        partner->DeathDesIndex() == 0 ? "天雷落下，化作飞灰。" : "寿元耗尽，安然离去。";
    EXPECT_EQ(Description(), "你123.5岁那年，林清寒离开了人世。他是你的" + Friend() + "。" + account);
    EXPECT_TRUE(notes.empty());

    // The option button, through the input queue.
    Tap({540, 960 - 480});
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(gameMgr.IsTimePaused());
    EXPECT_TRUE(gameMgr.CanGetPracticeInc());
}

TEST_F(TipDeathTest, AnOptionHoldsFavourAboveItsLowerEndUpToItsUpperEnd) {
    LoadEvents(kDeathRows);
    struct Case {
        float favorability;
        const char* option;
    };
    // Favour 5 lies in both ranges and must take the first option, so the lower end is exclusive
    // and the upper inclusive: 5 belongs to 0..5, while 5.5 and 9 belong to 5..9.
    for (const Case& c :
         {Case{0.5f, "立一块木牌"}, Case{5, "立一块木牌"}, Case{5.5f, "温一壶酒"}, Case{9, "温一壶酒"}}) {
        SCOPED_TRACE(c.favorability);
        ShowDeath(Partner(c.favorability));
        EXPECT_EQ(Option(), c.option);
    }
}

TEST_F(TipDeathTest, APartnerOutsideThePlayersCircleHasNoRelationshipName) {
    LoadEvents(kDeathRows);
    // Female turns the pronoun into 她, and Kind::None leaves nothing between 你的 and the full stop.
    auto partner = Partner(3, Kind::None, Halvoran::Config::SexType::Female);
    ShowDeath(partner);
    const std::string account =
        partner->DeathDesIndex() == 0 ? "天雷落下，化作飞灰。" : "寿元耗尽，安然离去。";
    EXPECT_EQ(Description(), "你123.5岁那年，林清寒离开了人世。她是你的。" + account);
}

TEST_F(TipDeathTest, ARevengeDeathTakesItsAccountByTheKillersSideAndStillDrawsAnIndex) {
    LoadEvents(kDeathRows);
    struct Case {
        Kind kind;
        const char* account;
    };
    // A partner in no relationship takes the same account as a friend; only Enemy selects the
    // other one.
    for (const Case& c : {Case{Kind::Enemy, "死在你的剑下。"}, Case{Kind::Friend, "被仇家寻上门来。"},
                          Case{Kind::None, "被仇家寻上门来。"}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        auto partner = Partner(3, c.kind);
        partner->SetIsDeadByRevenge(true);
        // -5 can't come from a draw, so finding 0 or 1 afterwards proves that the tip wrote a new
        // index.
        partner->SetDeathDesIndex(-5);
        ShowDeath(partner);
        const std::string description = Description();
        // Only the tail is compared, because the sentence before the account varies with the
        // relationship.
        EXPECT_EQ(description.substr(description.size() - std::string(c.account).size()), c.account);
        EXPECT_TRUE(partner->DeathDesIndex() == 0 || partner->DeathDesIndex() == 1);
    }
}

TEST_F(TipDeathTest, ADeathRowWithoutAccountsShowsTheTipWithoutOneAndNoIndexIsKept) {
    LoadEvents(R"({"BaseItemList": [{"Id": 1, "Name": "道侣陨落", "Type": "Death", "DeathDes": [],
        "DeathOptions": [{"MinFavorability": 0, "MaxFavorability": 9, "textDes": "立一块木牌"}]}]})");
    auto partner = Partner(3);
    // Starts from a plausible index so that the -1 checked below must have been written by the
    // tip.
    partner->SetDeathDesIndex(1);
    ShowDeath(partner);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Option(), "立一块木牌");
    EXPECT_EQ(Grave(), "林清寒之墓");
    EXPECT_EQ(Description(), "你123.5岁那年，林清寒离开了人世。他是你的" + Friend() + "。");
    EXPECT_EQ(partner->DeathDesIndex(), -1);
}

TEST_F(TipDeathTest, FavourNoOptionHoldsChangesOnlyTheTitle) {
    LoadEvents(R"({"BaseItemList": [{"Id": 1, "Name": "道侣陨落", "Type": "Death",
        "DeathDes": [{"textDes": "寿元耗尽。"}],
        "DeathOptions": [{"MinFavorability": 0, "MaxFavorability": 5, "textDes": "立一块木牌"}]}]})");
    // Favour 3 fits the only range, 0 to 5, so this tip fills in every text that the second one is
    // then expected to leave alone.
    ShowDeath(Partner(3));
    const std::string before = Description();
    Tap({540, 960 - 480});

    auto other = Partner(7);
    other->SetFirstName("远");
    // The row has one account, so a draw could only give 0. The 1 still being there at the end
    // shows that no draw took place.
    other->SetDeathDesIndex(1);
    ShowDeath(other);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Title(), "道侣陨落");
    EXPECT_EQ(Grave(), "林清寒之墓");
    EXPECT_EQ(Description(), before);
    EXPECT_EQ(other->DeathDesIndex(), 1);
}

TEST_F(TipDeathTest, WithoutADeathRowTheTipStillShowsAndItsButtonStillResumesTime) {
    // The partner did not die by revenge, so the one row loaded here does not serve and the title
    // stays empty.
    LoadEvents(R"({"BaseItemList": [{"Id": 2, "Name": "仇杀", "Type": "RevengeDeath"}]})");
    ShowDeath(Partner(3));
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(gameMgr.IsTimePaused());
    EXPECT_EQ(Title(), "");
    Tap({540, 960 - 480});
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(gameMgr.IsTimePaused());
}

TEST_F(TipDeathTest, ADeathTipWithoutADeadPartnerIsLoggedAndChangesNothing) {
    LoadEvents(kDeathRows);
    // The first character is null; the second is a real character, but a player and not a partner.
    // Both must be turned down before the tip shows or time is paused.
    for (const auto& character :
         {std::shared_ptr<Halvoran::CharacterLogic>(),
          std::shared_ptr<Halvoran::CharacterLogic>(std::make_shared<PlayerLogic>())}) {
        // A new capture for each pass keeps the first pass's message from satisfying the second.
        engine::LogCapture log;
        ShowDeath(character);
        EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "TipPanel: a death tip without the dead partner"));
        EXPECT_FALSE(Shown());
        EXPECT_FALSE(gameMgr.IsTimePaused());
    }
}

}  // namespace
}  // namespace tip_tests

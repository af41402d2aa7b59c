// The duel model: a character's duel levels and numbers, items got, used, stolen and abandoned between
// fights, buffs running down by hits, rewards granted, with save round trips in between.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/ApoEquipData.h"
#include "config/tables/ApoRewardData.h"
#include "engine/io/Random.h"
#include "engine/save/SaveGraph.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/battle/ApoEquipLogic.h"
#include "game/battle/ApoRewardLogic.h"
#include "game/battle/ApoRewardTip.h"
#include "game/battle/ApoStealPara.h"
#include "game/character/ApoBuffLogic.h"
#include "game/character/ApoSpecialBuffLogic.h"
#include "game/character/CharacterLogic.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/events/EventResult.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/character/CharacterTestFixture.h"
#include "tests/game/support/MessageSpy.h"

using namespace Halvoran;
using Config::ApoAttrType;
using Config::ApoBuffDurationType;
using Config::ApoSpecialBuffType;
using Config::ApoSpeEffectType;
namespace HotFix = Corvane::Framework::Runtime::HotFix;
using Text = CorvaneUtility::Runtime::RuntimeUtilities::Text;

namespace {

// Shipped duel items the cases lean on.
constexpr int kPill = 1;            // usable: HP +50
constexpr int kJade = 3;            // held: HP limit +10 %
constexpr int kArmourTalisman = 4;  // usable: attack +20 % for 3 rounds, gone after the fight
constexpr int kTassel = 5;          // held: attack +8
constexpr int kThunderBead = 6;     // held; in a fight: 5 % of the victim's HP limit per hit
constexpr int kGoldTalisman = 7;    // usable: no damage for 2 hits
constexpr int kTurtleShell = 8;     // held: defence +6
constexpr int kSealOfCalm = 9;      // usable: defence +30 % until the fight ends
constexpr int kSpiritBanner = 10;   // held: experience speed +10 %
constexpr int kThiefCharm = 11;     // held; in a fight: may steal 1 item
constexpr int kTreasureBag = 12;    // usable: a random item of kind Add
constexpr int kChain = 13;          // held; in a fight: 0.5 per item the victim holds

class ApoDuelTest : public CharacterTest {
protected:
    // The fixed seed makes the random draws repeat from run to run. The spy starts listening
    // before any test body acts, since a message posted earlier would not be counted.
    void SetUp() override {
        CharacterTest::SetUp();
        engine::Random::InitState(4242);
        posted.Listen({"ApoBattleWndCreateNote", "ApoBattleWndStealItem", "ApoItemPanelRefreshItem",
                       "RoamPanelRefreshAttrInfo"});
    }
    int Posted(const std::string& key) const { return posted.Count(key); }
    template <typename T>
    std::shared_ptr<T> RoundTrip(const std::shared_ptr<T>& c) {
        // Writes the character to bytes and reads them back as a separate object, so later checks
        // on the result see just what was saved. A test that goes on with a loaded player must
        // make it current itself. EXPECT is used because ASSERT cannot stand in a function that
        // returns a value.
        std::string error;
        auto bytes = engine::save::Write(c, &error);
        EXPECT_FALSE(bytes.empty()) << error;
        auto loaded = engine::save::Read<T>(bytes, &error);
        EXPECT_TRUE(loaded) << error;
        return loaded;
    }
    // Slot 0 holds the flat sum and slot 1 the percent sum of an attribute. The lookup uses find,
    // because operator[] would insert an empty entry and change the very map under test.
    static float Addition(CharacterLogic& c, ApoAttrType type, int slot) {
        auto it = c.ApoAttrAddition().find(type);
        return it == c.ApoAttrAddition().end() ? 0 : it->second[static_cast<std::size_t>(slot)];
    }
    // One hit advances both fighters' buffs.
    static void Hits(CharacterLogic& c, int n) {
        // Advances the buffs one hit at a time, as a fight does, so that a buff runs out at its
        // own hit and not somewhere inside a larger step.
        for (int i = 0; i < n; ++i) c.RefreshApoBuffRound(1);
    }

    game_test_support::MessageSpy<> posted;
};

// Leaves IsAttr at its default, which makes the row an attribute reward; ItemRow has to switch it
// off. Rate also keeps its default in both helpers, so a test of the rate sets it on the row.
Config::ApoRewardData AttrRow(ApoAttrType type, float value, bool pct = false) {
    Config::ApoRewardData row;
    row.AttrType = type;
    row.Value = value;
    row.IsPercent = pct;
    return row;
}

Config::ApoRewardData ItemRow(Config::ApoItemType type, float value) {
    Config::ApoRewardData row;
    row.IsAttr = false;
    row.ItemType = type;
    row.Value = value;
    return row;
}

}  // namespace

// ---------------------------------------------------------------- levels, HP, experience, rank

TEST_F(ApoDuelTest, ResetGivesLevelOneFullHpAndNoItemsWithinTheFluctuationOfEachSide) {
    auto player = MakeCurrentPlayer();
    auto rival = std::make_shared<CharacterLogic>();
    for (auto* c : {static_cast<CharacterLogic*>(player.get()), rival.get()}) {
        // The item and the rank are there to give the reset something to clear. The tassel also
        // brings a held buff, which has to leave along with it.
        c->AddApoItem(kTassel, 1, false);
        c->SetApoRank(12);
        c->ResetApoAttr();
        EXPECT_EQ(c->ApoLv(), 1);
        EXPECT_EQ(c->ApoRank(), 999);
        EXPECT_EQ(c->ApoRankLv(), 999);
        EXPECT_EQ(c->FaintCount(), 1);
        EXPECT_EQ(c->WinTimes(), 0);
        EXPECT_TRUE(c->ApoItems().empty());
        EXPECT_TRUE(c->ApoBuffLogics().empty()) << "the held buff went with the reset";
        // The limits used in these tests fit 17 × level² + 150: level 1 gives 167 and level 2
        // gives 218.
        EXPECT_FLOAT_EQ(c->ApoExpLimit(), 167);
        EXPECT_FLOAT_EQ(c->ApoHp(), c->GetApoRealAttr(ApoAttrType::HpLimit));
        EXPECT_FALSE(c->IsApoDead());
    }
    // Base numbers at level 1: attack 50, defence 12, HP limit 310, experience speed 55.
    struct Band {
        ApoAttrType type;
        float base;
    };
    for (Band b : {Band{ApoAttrType::Atk, 50}, Band{ApoAttrType::Def, 12}, Band{ApoAttrType::HpLimit, 310},
                   Band{ApoAttrType::ExpSpeed, 55}}) {
        // The player varies around the base, from 95 to 105 %, while a rival stays below it, from
        // 94 to 98 %. For attack 50 this allows 47..53 for the player and 46..49 for the rival.
        // The real value is rounded up, hence the ceil, and the 1 taken off the lower bounds
        // leaves room for float rounding.
        const float p = player->GetApoRealAttr(b.type), r = rival->GetApoRealAttr(b.type);
        EXPECT_GE(p, std::ceil(b.base * 0.95f) - 1) << static_cast<int>(b.type);
        EXPECT_LE(p, std::ceil(b.base * 1.05f));
        EXPECT_GE(r, std::ceil(b.base * 0.94f) - 1);
        EXPECT_LE(r, std::ceil(b.base * 0.98f));
    }
}

TEST_F(ApoDuelTest, AFreshCharacterGivenALevelStartsAtFullHpAndALevelKeepsTheHpShare) {
    auto rival = std::make_shared<CharacterLogic>();
    // A level change keeps the share of HP to its limit. With a limit of 0 that share would be
    // 0/0, which is NaN and would spread into every later HP sum, so such a character has to start
    // at full HP instead.
    rival->SetApoLv(4);  // never reset: no HP limit before
    EXPECT_GT(rival->ApoHp(), 0);
    EXPECT_FALSE(std::isnan(rival->ApoHp()));
    EXPECT_FLOAT_EQ(rival->ApoHp(), rival->GetApoRealAttr(ApoAttrType::HpLimit));

    rival->SetApoHp(rival->GetApoRealAttr(ApoAttrType::HpLimit) / 2);
    rival->SetApoLv(5);
    // The tolerance is needed because the limit is rounded up at both levels, so half of the old
    // one need not be exactly half of the new one.
    EXPECT_NEAR(rival->ApoHp() / rival->GetApoRealAttr(ApoAttrType::HpLimit), 0.5f, 0.01f);
}

TEST_F(ApoDuelTest, ExperienceRaisesSeveralLevelsAtOnceButNotPastEleven) {
    auto player = MakeCurrentPlayer();
    player->ResetApoAttr();
    // The sum is 395: 167 pays for level 1, 218 for level 2, and the remaining 10 stays as
    // experience at level 3. One call must therefore loop over levels rather than raise a single
    // one.
    player->AddApoExp(167 + 218 + 10);  // the limits of levels 1 and 2, and some
    EXPECT_EQ(player->ApoLv(), 3);
    EXPECT_FLOAT_EQ(player->ApoExp(), 10);
    EXPECT_GE(Posted("RoamPanelRefreshAttrInfo"), 1);
    // A million is far more than the ten steps up to level 11 cost, so the cap is what stops the
    // climb. The surplus is kept, not cut to the limit of the top level.
    player->AddApoExp(1e6f);
    EXPECT_EQ(player->ApoLv(), 11);
    EXPECT_GT(player->ApoExp(), 17 * 121 + 150) << "experience keeps growing at the top";
    const float before = player->ApoExp();
    // AddApoExpByTimes adds the experience speed once for each time, so 2 adds twice ApoExpSpeed.
    // At the top level no level-up takes any of it away, which keeps the sum simple.
    player->AddApoExpByTimes(2);
    EXPECT_FLOAT_EQ(player->ApoExp(), before + 2 * player->ApoExpSpeed());
}

TEST_F(ApoDuelTest, RankDropsByADrawOrBecomesTwo) {
    auto c = std::make_shared<CharacterLogic>();
    struct Case {
        int from, low, high;
    };
    // The expected ranges match a drop of 260 to 279: 350 falls to 71..90 and 999 to 720..739.
    // Ranks 120 and 50 are smaller than the least drop and become 2 instead of going below the
    // top.
    for (Case k : {Case{350, 71, 90}, Case{120, 2, 2}, Case{50, 2, 2}, Case{999, 720, 739}})
        for (int i = 0; i < 30; ++i) {
            // The rank is set again before each draw. Without this the drops would add up and soon
            // end at 2.
            c->SetApoRank(k.from);
            c->ChangeRank();
            EXPECT_GE(c->ApoRank(), k.low) << k.from;
            EXPECT_LE(c->ApoRank(), k.high) << k.from;
        }
}

TEST_F(ApoDuelTest, HpAdditionsAndHurtsStayWithinTheLimit) {
    auto c = std::make_shared<CharacterLogic>();
    c->ResetApoAttr();
    c->SetApoHpLimit(130);
    c->SetApoHp(100);
    // 100 + 50 would be 150, so the gain is cut at the limit of 130.
    c->AddApoAttrAddition(ApoAttrType::Hp, true, 50);
    EXPECT_FLOAT_EQ(c->ApoHp(), 130);
    c->AddApoAttrAddition(ApoAttrType::HpLimit, false, -30);
    EXPECT_FLOAT_EQ(c->ApoHp(), 100) << "a lower limit pulls the HP down";
    c->ApoHurt(60);
    EXPECT_FLOAT_EQ(c->ApoHp(), 40);
    // 40 - 60 would be -20, but the HP stops at 0. That is the value at which IsApoDead turns
    // true, and another hurt on a dead fighter leaves it there.
    c->ApoHurt(60);
    EXPECT_FLOAT_EQ(c->ApoHp(), 0);
    EXPECT_TRUE(c->IsApoDead());
    c->ApoHurt(5);
    EXPECT_FLOAT_EQ(c->ApoHp(), 0);
}

// ---------------------------------------------------------------- items

TEST_F(ApoDuelTest, ThePlayerHoldsEightKindsARivalMoreAndAHeldKindIsNotGotAgain) {
    auto player = MakeCurrentPlayer();
    auto rival = std::make_shared<CharacterLogic>();
    player->ResetApoAttr();
    rival->ResetApoAttr();
    for (int id = 1; id <= 8; ++id) player->AddApoItem(id, 1, true);
    EXPECT_EQ(player->ApoItems().size(), 8u);
    // The eight pickups above may have left toasts of their own. Clearing them makes the refusal
    // the one text that can be in the list.
    toasts.clear();
    player->AddApoItem(9, 1, true);
    // Absence is checked with contains, because ApoItems()[9] would create the entry it is looking
    // for.
    EXPECT_FALSE(player->ApoItems().contains(9));
    EXPECT_EQ(ToastTexts(), std::vector<std::string>{GameText::GS(
                                "[CharacterLogic.Apotheosis.dde06745aeb3c25e9923b21129e25f48]")});
    EXPECT_FALSE(toasts.front().needNote);
    for (int id = 1; id <= 9; ++id) rival->AddApoItem(id, 1, false);
    EXPECT_EQ(rival->ApoItems().size(), 9u);

    // Stealing what the thief holds gives nothing, even a larger count.
    const float atk = rival->GetApoRealAttr(ApoAttrType::Atk);
    // A kind already held is skipped as a whole: the count stays 1 rather than becoming 5 or 6,
    // and the tassel's attack bonus is not applied a second time.
    rival->AddApoItem(kTassel, 5, false);
    EXPECT_EQ(rival->ApoItems()[kTassel], 1);
    EXPECT_FLOAT_EQ(rival->GetApoRealAttr(ApoAttrType::Atk), atk);
    EXPECT_EQ(rival->GetApoItemCount(), 9);
}

TEST_F(ApoDuelTest, GettingAnItemSwitchesItsHeldBuffsOnAndTellsThePlayer) {
    auto player = MakeCurrentPlayer();
    player->ResetApoAttr();
    const float atk = player->ApoAtk(), def = player->ApoDef();
    player->AddApoItem(kTassel, 2, true);
    player->AddApoItem(kTurtleShell, 1, false);
    // Two tassels give 2 × 8 = 16 on top of the base. The real attribute is rounded up after the
    // addition, so the expected value takes the ceil of the whole sum and not of its parts.
    EXPECT_FLOAT_EQ(player->GetApoRealAttr(ApoAttrType::Atk), std::ceil(atk + 16));
    EXPECT_FLOAT_EQ(player->GetApoRealAttr(ApoAttrType::Def), std::ceil(def + 6));
    EXPECT_EQ(player->ApoBuffLogics().size(), 2u);
    // The last argument of AddApoItem decides whether the player is told. The tassel was added
    // with true and the shell with false, so there is one toast, while both pickups ask the bag to
    // refresh.
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].info,
              Text::Format(GameText::GS("[CharacterLogic.Apotheosis.9665d5400dbca308f3eb5c97c3089609]"), 2,
                           ConfigDataMgr::GetApoEquipDataById(kTassel)->Name));
    EXPECT_EQ(Posted("ApoItemPanelRefreshItem"), 2);
    // An id without a row is stored but does nothing.
    player->AddApoItem(9999, 1, true);
    // With no row to name the item there is no toast for it, although the argument asked for one,
    // so the count of toasts stays at 1.
    EXPECT_EQ(player->ApoItems()[9999], 1);
    EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(ApoDuelTest, UsingAnItemTakesEffectWritesANoteAndARivalOffersItToTheOtherFighter) {
    auto player = MakeCurrentPlayer();
    player->SetFirstName("Lan");
    player->ResetApoAttr();
    // A low HP leaves room for the whole gain: 10 + 2 × 50 = 110 is well under a level 1 limit of
    // around 310, so no cap hides a wrong amount.
    player->SetApoHp(10);
    player->AddApoItem(kPill, 3, false);
    player->UseApoItem(kPill, 2);
    EXPECT_FLOAT_EQ(player->ApoHp(), 110);
    EXPECT_EQ(player->ApoItems()[kPill], 1);
    ASSERT_EQ(Posted("ApoBattleWndCreateNote"), 1);
    // Using an item may post other messages too, such as the bag's refresh, so the note is
    // searched by its key instead of being taken from a fixed position.
    auto note = std::find_if(posted.begin(), posted.end(),
                             [](auto& e) { return e.first == "ApoBattleWndCreateNote"; });
    EXPECT_NE(std::any_cast<std::string>(note->second).find("Lan"), std::string::npos);
    EXPECT_EQ(Posted("ApoBattleWndStealItem"), 0) << "the player's own use offers nothing";
    // Asking for more than is held uses up what there is: one pill is left, five are asked for,
    // and the entry disappears instead of going to -4.
    player->UseApoItem(kPill, 5);
    EXPECT_FALSE(player->ApoItems().contains(kPill));

    auto rival = std::make_shared<CharacterLogic>();
    rival->ResetApoAttr();
    rival->AddApoItem(kGoldTalisman, 1, false);
    rival->UseApoItem(kGoldTalisman, 1);
    ASSERT_EQ(Posted("ApoBattleWndStealItem"), 1);
    // The offer has to be the last message posted, as the test reads it from the back. It carries
    // the user and the item's id, and the talisman is already gone from the rival when this is
    // checked.
    auto steal = std::any_cast<ApoStealPara>(posted.back().second);
    EXPECT_EQ(steal.Logic(), rival);
    EXPECT_EQ(steal.Id(), kGoldTalisman);
    EXPECT_TRUE(rival->ApoItems().empty());
}

TEST_F(ApoDuelTest, AHeldItemCannotBeUsedAndARandomUseSpendsOneOfAHeldKind) {
    auto player = MakeCurrentPlayer();
    player->ResetApoAttr();
    player->AddApoItem(kJade, 1, false);
    const float limit = player->GetApoRealAttr(ApoAttrType::HpLimit);
    toasts.clear();
    // A held item works by being in the bag, so using it is refused with a toast. Spending it
    // would lose the item, and applying it again would raise the HP limit twice.
    player->UseApoItem(kJade, 1);
    EXPECT_EQ(player->ApoItems()[kJade], 1);
    EXPECT_FLOAT_EQ(player->GetApoRealAttr(ApoAttrType::HpLimit), limit);
    EXPECT_EQ(ToastTexts(), std::vector<std::string>{GameText::GS(
                                "[CharacterLogic.Apotheosis.2f8b36524251726ce7dd21acb957098d]")});

    auto rival = std::make_shared<CharacterLogic>();
    rival->ResetApoAttr();
    rival->AddApoItem(kPill, 2, false);
    // The pill is the sole kind held, so the random choice cannot vary, and one of the two is
    // spent.
    rival->UseRandApoItem();
    EXPECT_EQ(rival->ApoItems()[kPill], 1);
    rival->RemoveApoItem(kPill, 1);
    EXPECT_TRUE(rival->ApoItems().empty());
    rival->UseRandApoItem();  // nothing held: nothing happens
}

TEST_F(ApoDuelTest, TheTreasureBagGivesAnItemOfItsKindNotHeldYet) {
    auto player = MakeCurrentPlayer();
    player->ResetApoAttr();
    player->AddApoItem(kTreasureBag, 1, false);
    player->UseApoItem(kTreasureBag, 1);
    EXPECT_FALSE(player->ApoItems().contains(kTreasureBag));
    // The bag is spent and exactly one item is there in its place. The draw has three possible
    // results, so the check accepts each of them and does not depend on the seed.
    ASSERT_EQ(player->ApoItems().size(), 1u);
    const int got = player->ApoItems().begin()->first;
    EXPECT_TRUE(got == kSpiritBanner || got == kThiefCharm || got == kChain) << got;
}

// Every fight starts from exactly the special effects of the items then held, whatever was abandoned
// between fights, and none of it is saved negative.
TEST_F(ApoDuelTest, SpecialEffectsFollowTheItemsHeldAtEachFightStartAcrossAbandonsAndSaves) {
    auto player = MakeCurrentPlayer();
    player->ResetApoAttr();
    player->AddApoItem(kThunderBead, 2, false);
    player->AddApoItem(kThiefCharm, 1, false);
    player->AddApoItem(kTassel, 1, false);
    EXPECT_FLOAT_EQ(player->GetApoSpeAttr(ApoSpeEffectType::AtkByHpLimit), 0)
        << "only in force during a fight";

    // The sums are made from the items at this call: two beads at 5 give 10. StealEquip goes by
    // the number of charms held, which is 1 here.
    player->ApoSpeEffectOnBattleBegin();
    EXPECT_FLOAT_EQ(player->GetApoSpeAttr(ApoSpeEffectType::AtkByHpLimit), 10);
    EXPECT_FLOAT_EQ(player->GetApoSpeAttr(ApoSpeEffectType::StealEquip), 1) << "the count, not the value";
    player->ResetApoSpeEffect();  // the fight ends

    const float atk = player->ApoAtk();
    // The fight is over and its effects have been reset, so giving up the beads must not take
    // their 10 off again. That would leave -10 in the sums, which the loop below rules out.
    player->ClearApoItemById(kThunderBead);
    player->ClearApoItemById(kTassel);
    EXPECT_FLOAT_EQ(player->GetApoRealAttr(ApoAttrType::Atk), atk) << "the held buff left with the item";
    EXPECT_TRUE(player->ApoBuffLogics().empty());
    for (const auto& [type, v] : player->ApoSpeEffectAddition()) EXPECT_GT(v, 0) << static_cast<int>(type);

    auto loaded = RoundTrip(player);
    PlayerLogic::SetCurrent(loaded);
    // The loaded player starts a new fight with the charm alone. The beads' effect must not come
    // back from the save, and the charm must count once and not twice.
    loaded->ApoSpeEffectOnBattleBegin();
    EXPECT_FLOAT_EQ(loaded->GetApoSpeAttr(ApoSpeEffectType::AtkByHpLimit), 0);
    EXPECT_FLOAT_EQ(loaded->GetApoSpeAttr(ApoSpeEffectType::StealEquip), 1);

    // Abandoned during a fight, the item's effect leaves at once.
    loaded->AddApoItem(kChain, 1, false);
    loaded->ApoSpeEffectOnBattleBegin();
    EXPECT_FLOAT_EQ(loaded->GetApoSpeAttr(ApoSpeEffectType::ExtraAtk), 0.5f);
    // This time the effects are in force, so giving up the chain has to remove its 0.5 at once.
    // The charm's entry is left alone, which shows that the sums are not simply cleared.
    loaded->ClearApoItemById(kChain);
    EXPECT_FLOAT_EQ(loaded->GetApoSpeAttr(ApoSpeEffectType::ExtraAtk), 0);
    EXPECT_FLOAT_EQ(loaded->GetApoSpeAttr(ApoSpeEffectType::StealEquip), 1);
}

// ---------------------------------------------------------------- buffs

TEST_F(ApoDuelTest, RoundBuffsRunDownByHitsAndEachTakesBackOnlyItsOwnAmountAlsoAfterAReload) {
    auto player = MakeCurrentPlayer();
    player->ResetApoAttr();
    player->AddApoItem(kArmourTalisman, 5, false);
    // The amount grows with the number used, 3 × 20 = 60, but the duration does not. One round is
    // two hits, one from each fighter, so 3 rounds are stored as a Round of 6.
    player->UseApoItem(kArmourTalisman, 3);  // +60 % for 3 rounds = 6 hits
    Hits(*player, 2);
    // The second use makes a buff of its own with its own hit count instead of extending the
    // first. From here the first has had 2 of its 6 hits and the second none, while the attack
    // bonus adds up to 60 + 20 = 80.
    player->UseApoItem(kArmourTalisman, 1);  // +20 %
    EXPECT_FLOAT_EQ(Addition(*player, ApoAttrType::Atk, 1), 80);
    ASSERT_EQ(player->ApoBuffLogics().size(), 2u);
    EXPECT_FLOAT_EQ(player->ApoBuffLogics()[0]->Round(), 6);

    auto loaded = RoundTrip(player);
    PlayerLogic::SetCurrent(loaded);
    ASSERT_EQ(loaded->ApoBuffLogics().size(), 2u);
    // The hits already taken and the amount granted have to survive the save. A lost count would
    // make the buff last 6 more hits, and a lost amount would leave part of the 60 behind when it
    // runs out.
    EXPECT_EQ(loaded->ApoBuffLogics()[0]->CurRound(), 2);
    EXPECT_FLOAT_EQ(loaded->ApoBuffLogics()[0]->RealValue(), 60);
    // Three more hits bring the first buff to 5 of 6, so both still stand. The next hit ends it,
    // and the second, then at 4, needs another two.
    Hits(*loaded, 3);
    EXPECT_EQ(loaded->ApoBuffLogics().size(), 2u);
    Hits(*loaded, 1);
    ASSERT_EQ(loaded->ApoBuffLogics().size(), 1u) << "the first ran out after its sixth hit";
    // Taking off 60 from 80 leaves the 20 of the second buff. Each buff must remember its own
    // amount, since the table row alone says 20 and not how many talismans were used.
    EXPECT_FLOAT_EQ(Addition(*loaded, ApoAttrType::Atk, 1), 20);
    EXPECT_FLOAT_EQ(loaded->ApoBuffLogics()[0]->RealValue(), 20);
    Hits(*loaded, 2);
    EXPECT_TRUE(loaded->ApoBuffLogics().empty());
    EXPECT_FLOAT_EQ(Addition(*loaded, ApoAttrType::Atk, 1), 0);
}

TEST_F(ApoDuelTest, AFightsEndTakesOffItsBuffsAndSpecialBuffsButKeepsHeldOnes) {
    auto player = MakeCurrentPlayer();
    player->ResetApoAttr();
    player->AddApoItem(kSpiritBanner, 1, false);
    player->AddApoItem(kSealOfCalm, 1, false);
    player->AddApoItem(kGoldTalisman, 1, false);
    player->UseApoItem(kSealOfCalm, 1);
    player->UseApoItem(kGoldTalisman, 1);
    EXPECT_FLOAT_EQ(Addition(*player, ApoAttrType::Def, 1), 30);
    EXPECT_FLOAT_EQ(player->ApoSpeBuffAttr()[ApoSpecialBuffType::Defense], 50);
    // Ten hits are well past the 2 that the gold talisman lasts, so a seal wrongly counted by hits
    // would have had time to run out as well.
    Hits(*player, 10);
    EXPECT_FLOAT_EQ(Addition(*player, ApoAttrType::Def, 1), 30) << "a Current buff counts no hits";
    EXPECT_TRUE(player->ApoSpecialBuffLogics().empty()) << "the special buff of 2 ran out";
    EXPECT_FALSE(player->ApoSpeBuffAttr().contains(ApoSpecialBuffType::Defense));

    player->UseApoItem(kGoldTalisman, 0);  // nothing left to use
    player->AddApoItem(kGoldTalisman, 1, false);
    player->UseApoItem(kGoldTalisman, 1);
    Hits(*player, 1);
    EXPECT_EQ(player->ApoSpecialBuffLogics().size(), 1u);
    auto loaded = RoundTrip(player);
    PlayerLogic::SetCurrent(loaded);
    // A special buff's Round counts down, so 1 of 2 is left after one hit. An attribute buff works
    // the other way round: its Round stays fixed and CurRound goes up.
    EXPECT_EQ(loaded->ApoSpecialBuffLogics()[0]->Round(), 1);
    // The clean-up sorts by duration: the seal's buff and the talisman's special buff go although
    // hits are still left, while the banner's buff belongs to an item that is still held and
    // stays.
    loaded->RemoveBuffAfterApoBattle();
    EXPECT_FLOAT_EQ(Addition(*loaded, ApoAttrType::Def, 1), 0);
    EXPECT_TRUE(loaded->ApoSpecialBuffLogics().empty());
    EXPECT_TRUE(loaded->ApoSpeBuffAttr().empty());
    ASSERT_EQ(loaded->ApoBuffLogics().size(), 1u) << "the banner's held buff stays";
    EXPECT_FLOAT_EQ(Addition(*loaded, ApoAttrType::ExpSpeed, 1), 10);
}

TEST_F(ApoDuelTest, SpecialBuffAmountsSumAndAKindBelowOneLeaves) {
    auto c = std::make_shared<CharacterLogic>();
    Config::ApoSpecialBuffData row;
    row.BuffType = ApoSpecialBuffType::Defense;
    row.Value = 1;
    auto a = std::make_shared<ApoSpecialBuffLogic>(), b = std::make_shared<ApoSpecialBuffLogic>();
    a->Init(row);
    b->Init(row);
    // Two separate objects share one sum per kind. Taking off the first leaves 2 - 1 = 1, which
    // still protects; taking off the second gives 0, and the entry is erased instead of staying at
    // zero.
    a->TakeEffect(*c, true);
    b->TakeEffect(*c, true);
    EXPECT_FLOAT_EQ(c->ApoSpeBuffAttr()[ApoSpecialBuffType::Defense], 2);
    a->TakeEffect(*c, false);
    EXPECT_FLOAT_EQ(c->ApoSpeBuffAttr()[ApoSpecialBuffType::Defense], 1);
    EXPECT_EQ(c->ApoSpecialBuffLogics().size(), 1u);
    b->TakeEffect(*c, false);
    EXPECT_FALSE(c->ApoSpeBuffAttr().contains(ApoSpecialBuffType::Defense));
    EXPECT_TRUE(c->ApoSpecialBuffLogics().empty());
}

TEST_F(ApoDuelTest, BuffAndItemTextsNameTheAttributeTheDirectionAndTheAmount) {
    Config::ApoBuffData fall;
    fall.AttrType = ApoAttrType::Def;
    fall.Value = -5;
    ApoBuffLogic buff;
    buff.Init(fall);
    const std::string def = ApoRewardLogic::GetApoItemTypeName(ApoAttrType::Def);
    // A negative value selects the word for a fall, and the number keeps its minus sign.
    EXPECT_EQ(buff.GetDesc(), def + GameText::GS("[ApoBuffLogic.cdf1249b48b4a1cefa30aeb585986fda]") + "-5");

    Config::ApoEquipData row;
    row.Name = "Test";
    row.RewardData = {AttrRow(ApoAttrType::Atk, 5), AttrRow(ApoAttrType::HpLimit, 10, true)};
    Config::ApoBuffData use;
    use.AttrType = ApoAttrType::Def;
    use.Value = 3;
    row.UseBuffData = {use};
    Config::ApoSpecialBuffData shield;
    shield.DurationType = ApoBuffDurationType::Round;
    shield.Round = 2;
    row.ApoSpeBuffData = {shield};
    ApoEquipLogic item;
    item.Init(row);
    EXPECT_EQ(item.Type(), Config::ItemType::ApoEquip);
    auto c = std::make_shared<CharacterLogic>();
    c->ResetApoAttr();
    // TakeEffect has to come before GetRewardDesc, because a reward's text shows the amount it
    // last granted. Three uses make 3 × 5 = 15 flat attack and 3 × 10 = 30 % HP limit.
    item.TakeEffect(*c, 3);
    EXPECT_FLOAT_EQ(Addition(*c, ApoAttrType::Atk, 0), 15) << "each reward three times over";
    EXPECT_FLOAT_EQ(Addition(*c, ApoAttrType::HpLimit, 1), 30);
    EXPECT_EQ(c->ApoSpecialBuffLogics().size(), 1u) << "the special buff once";
    // Rewards tell their last grant, buffs their amount per use.
    const std::string rise = GameText::GS("[ApoRewardLogic.491411e0ae5d09d5eca25a2b2f275e3b]");
    const std::string riseBuff = GameText::GS("[ApoBuffLogic.491411e0ae5d09d5eca25a2b2f275e3b]");
    // The text lists the rewards, then the use buffs, then the special buffs, joined by full-width
    // commas. The defence buff reads 3 and not 9, as its text ignores the number used.
    const std::string expected = ApoRewardLogic::GetApoItemTypeName(ApoAttrType::Atk) + rise + "15，" +
                                 ApoRewardLogic::GetApoItemTypeName(ApoAttrType::HpLimit) + rise + "30%，" +
                                 def + riseBuff + "3，" + item.SpeBuffLogics()[0]->GetDesc();
    EXPECT_EQ(item.GetRewardDesc(), expected);
}

// ---------------------------------------------------------------- rewards

TEST_F(ApoDuelTest, RewardsRollTheirRateAndAmountsBelowOneBecomeOne) {
    auto c = std::make_shared<CharacterLogic>();
    c->ResetApoAttr();
    ApoRewardLogic never;
    auto row = AttrRow(ApoAttrType::Atk, 5);
    row.Rate = 0;
    never.Init(row);
    // Only an exact 0 draw would let a rate of 0 through; the fixed seed draws none.
    engine::Random::InitState(20261228);
    for (int i = 0; i < 20; ++i) never.GetReward(*c, 1);
    EXPECT_EQ(Addition(*c, ApoAttrType::Atk, 0), 0) << "rate 0 grants nothing";
    ApoRewardLogic always;
    row.Rate = 1;
    always.Init(row);
    for (int i = 0; i < 20; ++i) always.GetReward(*c, 1);
    // Twenty grants of 5 make 100. A single missed roll would give 95, so a rate of 1 must pass
    // for every draw.
    EXPECT_EQ(Addition(*c, ApoAttrType::Atk, 0), 100) << "rate 1 grants every time";

    ApoRewardLogic small;
    row = AttrRow(ApoAttrType::Def, 0);
    row.IsRange = true;
    // Each roll lies between -0.4 and 0.4, so each is raised to 1, also those below zero. Ten
    // grants therefore give exactly 10, whatever the draws are.
    row.ValueRange = {-0.4f, 0.4f};
    small.Init(row);
    for (int i = 0; i < 10; ++i) small.GetReward(*c, 1);
    EXPECT_FLOAT_EQ(Addition(*c, ApoAttrType::Def, 0), 10);

    ApoRewardLogic fall;
    fall.Init(AttrRow(ApoAttrType::Def, -4));
    // The raise to 1 must not touch a real fall: -4 is applied as it is and takes the defence
    // bonus from 10 to 6.
    fall.GetReward(*c, 1);
    EXPECT_FLOAT_EQ(Addition(*c, ApoAttrType::Def, 0), 6) << "a fall keeps its sign";
    EXPECT_EQ(fall.GetDesc(), ApoRewardLogic::GetApoItemTypeName(ApoAttrType::Def) +
                                  GameText::GS("[ApoRewardLogic.cdf1249b48b4a1cefa30aeb585986fda]") + "-4");

    ApoRewardLogic exp;
    // With limits of 17 × level² + 150, the ten steps from level 1 to 11 cost 8045 together, so
    // 20000 is enough to reach the top in one grant.
    exp.Init(AttrRow(ApoAttrType::Exp, 20000));
    exp.GetReward(*c, 1);
    EXPECT_EQ(c->ApoLv(), 11);
}

TEST_F(ApoDuelTest, ItemRewardsGiveAWholeCountOfAtLeastOneOfAnItemNotHeld) {
    auto player = MakeCurrentPlayer();
    player->ResetApoAttr();
    auto range = ItemRow(Config::ApoItemType::Def, 0);
    range.IsRange = true;
    range.ValueRange = {1, 3};
    ApoRewardLogic reward;
    reward.Init(range);
    // The second argument multiplies the rolled count: a roll of 1 to 3, granted twice over, gives
    // 2 to 6 items of a single kind.
    reward.GetReward(*player, 2);
    ASSERT_EQ(player->ApoItems().size(), 1u);
    // The pair is copied out of the map, so id and count keep the values of this first grant.
    const auto [id, count] = *player->ApoItems().begin();
    EXPECT_EQ(id, reward.GotItemId());
    EXPECT_GE(count, 2);
    EXPECT_LE(count, 6);
    EXPECT_EQ(reward.GetDesc(), ConfigDataMgr::GetApoEquipDataById(id)->Name + "×" + std::to_string(count));

    struct Case {
        float value;
        int count;
    };
    // The count is cut to a whole number and then raised to at least 1: 2.7 gives 2, 0.3 would
    // give 0 and becomes 1, and -3 becomes 1 as well.
    for (Case k : {Case{0.3f, 1}, Case{-3, 1}, Case{2.7f, 2}}) {
        auto c = std::make_shared<CharacterLogic>();
        c->ResetApoAttr();
        ApoRewardLogic r;
        r.Init(ItemRow(Config::ApoItemType::Hp, k.value));
        r.GetReward(*c, 1);
        ASSERT_EQ(c->ApoItems().size(), 1u) << k.value;
        EXPECT_EQ(c->ApoItems().begin()->second, k.count) << k.value;
    }

    // Every item of the kind held: nothing, and the last grant stays.
    for (int i = 0; i < 8; ++i) reward.GetReward(*player, 1);
    // By now the repeated grants have used up the items of this kind. A further grant finds
    // nothing new, so the bag keeps its size and GotItemId still names the last item really given.
    const int last = reward.GotItemId();
    const auto held = player->ApoItems().size();
    reward.GetReward(*player, 1);
    EXPECT_EQ(player->ApoItems().size(), held);
    EXPECT_EQ(reward.GotItemId(), last);
}

TEST_F(ApoDuelTest, TheEventResultGrantsEveryoneAndShowsOnlyThePlayersAttributeGainsOnce) {
    auto player = MakeCurrentPlayer();
    player->ResetApoAttr();
    auto partner = std::make_shared<CharacterLogic>();
    partner->ResetApoAttr();
    auto group = std::make_shared<std::vector<std::shared_ptr<CharacterLogic>>>();
    group->push_back(player);
    group->push_back(partner);
    NodeEditor::EventResult result;
    // An item row stands between the two attribute rows, so a tip that wrongly showed items, or
    // left an empty line for them, would not match the expected text.
    result.GetApoReward(group, {AttrRow(ApoAttrType::Atk, 7), ItemRow(Config::ApoItemType::Hp, 1),
                                AttrRow(ApoAttrType::Def, 4)});
    EXPECT_FLOAT_EQ(Addition(*player, ApoAttrType::Atk, 0), 7);
    EXPECT_FLOAT_EQ(Addition(*partner, ApoAttrType::Def, 0), 4);
    EXPECT_EQ(player->ApoItems().size(), 1u);
    EXPECT_EQ(partner->ApoItems().size(), 1u);
    // The tip is checked through the parameter it was opened with. The two lines are the player's
    // own gains, joined by a line break with none at the end; the partner's equal gains do not
    // repeat them.
    const std::any* shown = HotFix::CoreHotFix::UI->OpenParameter<ApoRewardTip>();
    ASSERT_TRUE(shown);
    const std::string rise = GameText::GS("[ApoRewardLogic.491411e0ae5d09d5eca25a2b2f275e3b]");
    EXPECT_EQ(std::any_cast<std::string>(*shown),
              ApoRewardLogic::GetApoItemTypeName(ApoAttrType::Atk) + rise + "7\n" +
                  ApoRewardLogic::GetApoItemTypeName(ApoAttrType::Def) + rise + "4");
}

TEST_F(ApoDuelTest, TheEventResultWithoutThePlayerOpensNoTip) {
    // A current player exists but is not in the group, so what decides about the tip is who was
    // rewarded and not whether there is a player.
    MakeCurrentPlayer();
    auto partner = std::make_shared<CharacterLogic>();
    partner->ResetApoAttr();
    auto group = std::make_shared<std::vector<std::shared_ptr<CharacterLogic>>>(1, partner);
    NodeEditor::EventResult result;
    result.GetApoReward(group, {AttrRow(ApoAttrType::Atk, 7)});
    EXPECT_FLOAT_EQ(Addition(*partner, ApoAttrType::Atk, 0), 7);
    EXPECT_EQ(HotFix::CoreHotFix::UI->OpenParameter<ApoRewardTip>(), nullptr);
    // A null group has to be accepted and do nothing. There is no check after the call, so the
    // test passes by getting through it.
    result.GetApoReward(nullptr, {AttrRow(ApoAttrType::Atk, 7)});
}

// The player's side of the pets: one carried pet at a time, the order of the list, the yearly mood
// drift, the pet-entry table and the special reward that feeds the first pet.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/model/SpecialRewardData.h"
#include "config/tables/PetEnums.h"
#include "config/tables/RewardBoxData.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/cultivation/EntryLogic.h"
#include "game/cultivation/SpecialRewardLogic.h"
#include "game/home/PetLogic.h"
#include "game/items/ItemLogic.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/home/PetTestFixture.h"
#include "tests/support/TestSupport.h"

using namespace Halvoran;
using Config::AttributeType;
using Config::HomeBuffType;

namespace {

constexpr const char* kPutDownKey = "[PlayerLogic.Pet.c8d113349a76b7ba61221a3d413663ea]";
constexpr const char* kSwappedOutKey = "[PlayerLogic.Pet.b86c7ac9490e94accee1daeb573bf698]";
constexpr const char* kCarriedKey = "[PlayerLogic.Pet.e6ecbec988763f06ee6259e53f2bf32c]";

}  // namespace

// Carry, swap and put-down run on one player, so the list and effect tables a step leaves behind
// are the next step's starting point.
TEST_F(PetTest, CarryingASecondPetPutsTheFirstDownAndLeadsTheList) {
    auto a = OwnedPet("阿黄");
    auto b = OwnedPet("阿白");
    auto c = OwnedPet("阿花");

    player->ChangePetCarriedState(b);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].info, GameText::GS(kCarriedKey) + "阿白");
    EXPECT_FALSE(toasts[0].needNote);
    EXPECT_EQ(player->Pets(), (std::vector<std::shared_ptr<PetLogic>>{b, a, c}));
    EXPECT_DOUBLE_EQ(EntryCell(AttributeType::Atk, 0), 5);

    player->ChangePetCarriedState(c);
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[1].info, "阿白" + GameText::GS(kSwappedOutKey) + GameText::GS(kCarriedKey) + "阿花");
    EXPECT_FALSE(b->IsCarried());
    EXPECT_TRUE(c->IsCarried());
    // c moves ahead of the stored order {b, a, c}, so b stays before a although a was given first.
    EXPECT_EQ(player->Pets(), (std::vector<std::shared_ptr<PetLogic>>{c, b, a}));
    // Only one pet's entries and mood effects count.
    EXPECT_DOUBLE_EQ(EntryCell(AttributeType::Atk, 0), 5);
    // Had b's mood effect stayed, this cell would hold 8, twice the cost of 4 from the highest
    // mood row.
    EXPECT_FLOAT_EQ(HomeCell(HomeBuffType::CostReikiSpeed, 0), kHighestCost);

    player->ChangePetCarriedState(c);
    ASSERT_EQ(toasts.size(), 3u);
    EXPECT_EQ(toasts[2].info, "阿花" + GameText::GS(kPutDownKey));
    EXPECT_FALSE(c->IsCarried());
    EXPECT_DOUBLE_EQ(EntryCell(AttributeType::Atk, 0), 0);
    EXPECT_FLOAT_EQ(HomeCell(HomeBuffType::CostReikiSpeed, 0), 0);
}

TEST_F(PetTest, CarryingRefusesWithoutPetsOrForAPetNotInTheList) {
    auto stray = NewPet();
    player->ChangePetCarriedState(stray);
    EXPECT_FALSE(stray->IsCarried());
    EXPECT_TRUE(toasts.empty());

    OwnedPet("阿黄");
    // The capture starts after the first refusal, so the error checked below belongs to the call
    // made while the list holds another pet.
    engine::LogCapture log;
    player->ChangePetCarriedState(stray);
    EXPECT_FALSE(stray->IsCarried());
    EXPECT_TRUE(toasts.empty());
    EXPECT_DOUBLE_EQ(EntryCell(AttributeType::Atk, 0), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not the player's")) << log.Dump();
}

TEST_F(PetTest, SortingPutsCarriedThenHeartMarkedPetsFirstAndKeepsTheRestInOrder) {
    auto a = OwnedPet("a");
    auto b = OwnedPet("b");
    auto c = OwnedPet("c");
    auto d = OwnedPet("d");
    auto e = OwnedPet("e");
    b->SetHasHeartSymbol(true);
    e->SetHasHeartSymbol(true);
    // d comes after b in the list and both have a heart, so d can end up first only if being
    // carried outranks the mark.
    d->ChangeCarriedState();
    d->SetHasHeartSymbol(true);
    player->SortPets();
    EXPECT_EQ(player->Pets(), (std::vector<std::shared_ptr<PetLogic>>{d, b, e, a, c}));
}

// Expected moods: a pet at home gains 0.2, capped at 100, so 99.9 does not reach 100.1. A carried
// pet loses 1 when the roll is under 0.05 and also gains the mood speed: at a speed of 0.5, 60
// becomes 59.5 or 60.5. A carried pet at 0 stays there even with a positive speed.
TEST_F(PetTest, YearlyMoodDriftByCarriedState) {
    struct Case {
        const char* what;
        bool carried;
        float mood;
        float moodSpeed;
        float whenLost;
        float whenKept;
    } cases[] = {
        {"at home it rises", false, 50, 0, 50.2f, 50.2f},
        {"at home it stops at 100", false, 99.9f, 0, 100, 100},
        {"at home at 100 it stays", false, 100, 0, 100, 100},
        {"carried it may sink", true, 60, 0, 59, 60},
        {"carried the home's mood speed adds", true, 60, 0.5f, 59.5f, 60.5f},
        {"carried at 0 it stays", true, 0, 0.5f, 0, 0},
    };
    for (const auto& c : cases) {
        // Both tables are cleared because the previous case dropped its pet from the list without
        // putting it down.
        player->HomeAttrs().clear();
        player->HomeBuffs().clear();
        auto pet = OwnedPet("阿白");
        pet->SetMoodValue(c.mood);
        if (c.carried) pet->ChangeCarriedState();
        // The carried pet's own mood row adds nothing to the mood speed here.
        player->HomeAttrs().clear();
        if (c.moodSpeed != 0)
            player->SetHomeBuffAttr(HomeBuffType::ChangeMoodSpeed, c.moodSpeed, false, true);
        const uint32_t seed = testing_support::RunSeed() + static_cast<uint32_t>(c.mood * 10);
        // The seed's first draw foretells the loss, which holds as long as RefreshPetMood takes
        // that same draw for its roll. At home or at mood 0 the test takes no draw, since the
        // conditions before it already fail.
        const bool lost = c.carried && c.mood > 0 && testing_support::Draws(seed, 1)[0] < 0.05f;
        player->RefreshPetMood();
        EXPECT_FLOAT_EQ(pet->MoodValue(), lost ? c.whenLost : c.whenKept) << c.what << " seed " << seed;
        player->Pets().clear();
    }
}

TEST_F(PetTest, ACarriedPetLosesAPointInAboutOneYearOfTwenty) {
    auto pet = OwnedPet("阿白");
    pet->ChangeCarriedState();
    // 1000 years at a chance of 0.05 should cost about 50 points. Starting from 100 keeps the
    // floor at 0 out of reach for results inside the accepted range of 25 to 75.
    pet->SetMoodValue(100);
    engine::Random::InitState(testing_support::RunSeed());
    for (int i = 0; i < 1000; ++i) player->RefreshPetMood();
    const float lost = 100 - pet->MoodValue();
    EXPECT_GT(lost, 25) << "seed " << testing_support::RunSeed();
    EXPECT_LT(lost, 75) << "seed " << testing_support::RunSeed();
}

TEST_F(PetTest, TheYearlyUpdateDriftsTheMoodWithTheHomesMoodSpeed) {
    auto pet = OwnedPet("阿白");
    // The mood is lowered before the pet is carried, so the lowest row's mood speed of 0.5 is what
    // enters the home table.
    pet->SetMoodValue(10);
    pet->ChangeCarriedState();
    ASSERT_FLOAT_EQ(HomeCell(HomeBuffType::ChangeMoodSpeed, 0), kLowestMoodSpeed);
    player->RefreshAttrByYear(1, false);
    const float mood = pet->MoodValue();
    // The loss roll is not predicted here, so both outcomes pass: 10.5 without the loss and 9.5
    // with it. Both are exact in binary, which makes == fit for the comparison.
    EXPECT_TRUE(mood == 10 + kLowestMoodSpeed || mood == 9 + kLowestMoodSpeed) << mood;
}

TEST_F(PetTest, PetEntryTableIsBuiltFromTheCarriedPetsOnlyWhenMissing) {
    auto a = OwnedPet("阿黄");
    auto b = OwnedPet("阿白");
    a->ExtraEntries() = {std::make_shared<EntryLogic>()};
    a->ExtraEntries()[0]->SetAttrType(AttributeType::Def);
    a->ExtraEntries()[0]->SetValue(4);
    a->ExtraEntries()[0]->SetIsPercent(true);
    a->ChangeCarriedState();
    player->SetCanTamePetDirect(true);
    engine::LogCapture log;
    player->UpdateIsOnPetEntries();
    auto& table = player->AttrPetEntries();
    ASSERT_EQ(table.size(), 2u);
    // Entries count one and a half times here: the flat Atk 5 gives 7.5 in the first cell, and the
    // percent Def 4 gives 6 in the second. b is not carried and adds nothing.
    EXPECT_EQ(table[AttributeType::Atk], (std::vector<double>{7.5, 0}));
    EXPECT_EQ(table[AttributeType::Def], (std::vector<double>{0, 6}));
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, "生效"), 2) << log.Dump();
    // A table already there is left as it is.
    b->ChangeCarriedState();
    // b has an Atk of 5 too, so building the table anew with it would change the 7.5.
    player->UpdateIsOnPetEntries();
    EXPECT_EQ(table[AttributeType::Atk], (std::vector<double>{7.5, 0}));

    // Taking out an attribute the table never held changes nothing and says so.
    auto hp = std::make_shared<EntryLogic>();
    hp->SetAttrType(AttributeType::HpLimit);
    hp->SetValue(3);
    log.Clear();
    PetLogic::UpdateAttrPetEntries(*hp, -1);
    EXPECT_EQ(table.size(), 2u);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Debug, "未记录属性HpLimit的影响数值")) << log.Dump();
    // Removal must use the factor that applied when the entry went in: 7.5 less 5 would leave 2.5
    // instead of 0. The attribute keeps its row, now zeroed.
    PetLogic::UpdateAttrPetEntries(*a->PetEntries()[0], -1);
    EXPECT_EQ(table[AttributeType::Atk], (std::vector<double>{0, 0}));
}

TEST_F(PetTest, TheFeedingRewardGivesTheFirstPetThreeHundredExperienceSwitchedOnOrOff) {
    SpecialRewardLogic reward;
    reward.SetSRewardType(Config::SpecialRewardType::AddCurPetExp);
    reward.TakeEffect(player.get(), true);
    reward.TakeEffect(player.get(), false);
    EXPECT_TRUE(player->Pets().empty());

    auto first = OwnedPet("阿黄");
    auto second = OwnedPet("阿白");
    reward.TakeEffect(player.get(), true);
    // 100 for the first level, 200 for the second.
    EXPECT_EQ(first->Lv(), 2);
    EXPECT_DOUBLE_EQ(first->Exp(), 0);
    EXPECT_EQ(second->Lv(), 0);
    reward.TakeEffect(player.get(), false);
    EXPECT_EQ(first->Lv(), 2) << "400 for the third";
    EXPECT_DOUBLE_EQ(first->Exp(), 300) << "switching off feeds as switching on does";
    EXPECT_EQ(second->Lv(), 0);
    EXPECT_DOUBLE_EQ(second->Exp(), 0);
}

TEST_F(PetTest, EverySixthNewPetResetsTheCountAndBringsASuperBox) {
    const auto row = ConfigDataMgr::GetRewardBoxDataByLv(Config::RewardBoxLv::Super, false);
    ASSERT_NE(row, nullptr);
    // A missing Box entry counts as zero boxes. The lookup uses find, as indexing could add an
    // empty entry to the player's items.
    auto boxes = [&] {
        auto it = player->GotItems().find(Config::ItemType::Box);
        return it == player->GotItems().end() ? std::size_t{0} : it->second.size();
    };
    player->SetGetNewPetCounts(5);
    EXPECT_EQ(player->GetNewPetCounts(), 5);
    EXPECT_EQ(boxes(), 0u);
    EXPECT_TRUE(toasts.empty());

    // The setter itself does the reset, so 6 cannot be read back: the count is 0 and the box is
    // already in the bag.
    player->SetGetNewPetCounts(6);
    EXPECT_EQ(player->GetNewPetCounts(), 0);
    ASSERT_EQ(boxes(), 1u);
    const auto& box = player->GotItems().find(Config::ItemType::Box)->second.front();
    EXPECT_EQ(box->Id(), row->Id);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].info, GameText::GS("[PlayerLogic.Special.609dcbfa8fbaaea9848a9dd32f5ca6cc]"));
    EXPECT_FALSE(toasts[0].needNote);
}

// The player's bag: stacking, slots, refusing a full bag, removal, equipment switched by entering and
// leaving, the got-item record, repairing old saves and the save graph.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/model/BuffData.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/EquipItemData.h"
#include "engine/core/Log.h"
#include "engine/save/SaveGraph.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/cultivation/SamsaraLogic.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/fishing/LakePearlLogic.h"
#include "game/home/ElixirLogic.h"
#include "game/home/HerbLogic.h"
#include "game/home/HomeLogic.h"
#include "game/items/AirBag.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/MaterialLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardBoxLogic.h"
#include "game/rewards/RewardInfoPara.h"
#include "game/rewards/RewardLogic.h"
#include "tests/game/player/BagTestFixture.h"

using namespace Halvoran;
using Config::ItemType;

namespace {

// The expected toast is looked up from this key instead of being written out, so a change of
// wording does not break the test.
constexpr const char* kBagFullKey = "[PlayerLogic.Bag.c5cc5e9959673f107bd1d459ded45fac]";
constexpr double kBaseAtk = 100;

// Builds the equipment from a config row made here, not from a shipped one, so the attack it adds
// is exactly the number passed in and can be checked to the point.
std::shared_ptr<EquipItemLogic> AtkEquip(int id, float flat) {
    Config::BuffData buff;
    buff.Type = Config::AttributeType::Atk;
    buff.Value = flat;
    Config::EquipItemData row;
    row.Id = id;
    row.Name = "Test sword";
    row.EquipType = Config::EquipType::Usable;
    row.BuffDatas = {buff};
    auto equip = std::make_shared<EquipItemLogic>();
    equip->Init(row);
    return equip;
}

// Gives an item of a concrete class but leaves its type unset, unlike Item, which makes a plain
// ItemLogic with a type. Callers that go through AddItem set the type themselves; the old-save
// tests rely on the class alone to tell what the item is.
template <typename T>
std::shared_ptr<T> Typed(int id, int count = 1) {
    auto item = std::make_shared<T>();
    item->SetId(id);
    item->SetCount(count);
    return item;
}

// A type without a list and a type with an empty list both give 0. The contains check has to come
// first because at() needs a key that is present.
size_t Entries(PlayerLogic& p, ItemType type) {
    return p.GotItems().contains(type) ? p.GotItems().at(type).size() : 0;
}

// Counts the loads after a save is read.
class CountingItem : public ItemLogic {
public:
    // Replaces the base Load without calling it, so the count rises by one per call and no item
    // data is needed.
    void Load() override { ++loads; }
    int loads = 0;
};

}  // namespace

// A new player per type keeps the used count starting from zero. Adding 2 and 3 of id 7 and then 1
// of id 8 gives a stacking type two entries, 5 and 1, and another type three entries, 2, 3 and 1.
TEST_F(BagTest, OnlyBoxesAndMaterialsStackByTheirId) {
    struct Case {
        ItemType type;
        bool stacks;
    } cases[] = {
        {ItemType::Box, true},     {ItemType::Material, true}, {ItemType::Herb, false},
        {ItemType::Elixir, false}, {ItemType::Xinfa, false},   {ItemType::Equip, false},
        {ItemType::Fish, false},   {ItemType::Samsara, false},
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(static_cast<int>(c.type));
        EXPECT_EQ(AirBag::JudgeItemCanHeap(c.type), c.stacks) << name;
        auto p = std::make_shared<PlayerLogic>();
        ASSERT_TRUE(p->AddItem(Item(c.type, 7, 2), false, false, true)) << name;
        ASSERT_TRUE(p->AddItem(Item(c.type, 7, 3), false, false, true)) << name;
        ASSERT_TRUE(p->AddItem(Item(c.type, 8, 1), false, false, true)) << name;
        const auto& list = p->GotItems().at(c.type);
        ASSERT_EQ(list.size(), c.stacks ? 2u : 3u) << name;
        // The first entry of the id takes the count; the id that differs stays apart.
        EXPECT_EQ(list[0]->Count(), c.stacks ? 5 : 2) << name;
        // For a type that does not stack the result is the count of the first entry with the id,
        // here 2, and not the sum of 2 and 3. Callers can't use it as a total for such types.
        EXPECT_EQ(p->GetItemCountById(c.type, 7), c.stacks ? 5 : 2) << name;
        EXPECT_EQ(p->GetItemCountById(c.type, 8), 1) << name;
        EXPECT_EQ(p->GetUsedCount(), c.stacks ? 2 : 3) << name;
    }
}

TEST_F(BagTest, AFullBagTakesOnlyMoreOfAStackItHolds) {
    // With a single slot the first item already fills the bag, so what follows runs against a full
    // one.
    player->SetBagSlotCount(1);
    // The third argument is true here, unlike in most of these tests. A new entry then gives one
    // save and the two messages checked below, in that order.
    ASSERT_TRUE(player->AddItem(Item(ItemType::Material, 1, 10), false, true, true));
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(messages.Keys(), (std::vector<std::string>{"AirBagSetBagTipState", "AirBagRefreshSlotInfo"}));

    // Full now: a held stack grows without a save or a redraw, and says nothing.
    messages.Clear();
    EXPECT_TRUE(player->AddItem(Item(ItemType::Material, 1, 5), false, true, true));
    EXPECT_EQ(player->GetItemCountById(ItemType::Material, 1), 15);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(messages.Keys().empty());

    // A new id, or a type that never stacks, is refused with its toast.
    for (auto refused : {Item(ItemType::Material, 2), Item(ItemType::Herb, 1), Item(ItemType::Box, 1)}) {
        // Emptied in each round, so the size check proves one toast per refusal and toasts[0]
        // belongs to this item.
        toasts.clear();
        EXPECT_FALSE(player->AddItem(refused, false, true, true));
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts[0].info, GameText::GS(kBagFullKey));
        EXPECT_FALSE(toasts[0].needNote);
    }
    EXPECT_EQ(player->GetUsedCount(), 1);
    EXPECT_EQ(saves, 1);
    // A refused herb must not leave an empty list behind either: contains would already be true
    // for a type whose list had been created before the slot check.
    EXPECT_FALSE(player->GotItems().contains(ItemType::Herb));
}

// Three things take a slot here: a stack, the samsara item and the lake pearl. The pearl counts as
// soon as it is set on the player, without going through AddItem.
TEST_F(BagTest, SlotsCountEntriesAndTheLakePearl) {
    player->AddItem(Item(ItemType::Material, 1, 40), false, false, true);
    EXPECT_EQ(player->GetUsedCount(), 1) << "a stack of 40 is one entry";
    player->SetSamsaraLogic(std::make_shared<SamsaraLogic>());
    player->SamsaraLogic()->SetType(ItemType::Samsara);
    player->AddSamsara();
    EXPECT_EQ(player->GetUsedCount(), 2);
    player->SetLakePearl(std::make_shared<LakePearlLogic>());
    EXPECT_EQ(player->GetUsedCount(), 3);
    // No slot count has been set in this test yet, so 9 free with 3 used means that the bag starts
    // with 12 slots.
    EXPECT_EQ(player->GetFreeAirBagCount(), 9);

    // Three slots stay used throughout. With 12 slots 9 are free, so a need of 9 passes and 10
    // fails; with 3 slots none is free and a need of 0 still passes; with 2 slots the free count
    // is -1 and even 0 fails. The last row's 2 slots stay set for the check after the loop.
    struct Case {
        int slots, need;
        bool enough;
    } cases[] = {{12, 9, true}, {12, 10, false}, {3, 0, true}, {3, 1, false}, {2, 0, false}};
    for (const auto& c : cases) {
        player->SetBagSlotCount(c.slots);
        EXPECT_EQ(player->JudgeHasEnoughSlot(c.need), c.enough) << c.slots << " " << c.need;
    }
    // A lowered capacity leaves more items than slots.
    EXPECT_EQ(player->GetFreeAirBagCount(), -1);
}

// RemoveItem finds its entry by object identity, while RemoveItemByCount goes by type and id. The
// two herbs share an id so that a match by id would take the wrong one and be noticed.
TEST_F(BagTest, RemovalTakesThatVeryObjectAndCountsDownById) {
    auto first = Item(ItemType::Herb, 3);
    auto second = Item(ItemType::Herb, 3);
    player->AddItem(first, false, false, true);
    player->AddItem(second, false, false, true);
    player->RemoveItem(Item(ItemType::Herb, 3));  // equal id, another object
    EXPECT_EQ(Entries(*player, ItemType::Herb), 2u);
    player->RemoveItem(second);
    ASSERT_EQ(Entries(*player, ItemType::Herb), 1u);
    EXPECT_EQ(player->GotItems().at(ItemType::Herb)[0], first);
    // Neither call may change the bag, so the one herb left keeps the used count at 1.
    player->RemoveItem(nullptr);
    player->RemoveItem(Item(ItemType::Elixir, 3));  // a type without a list
    EXPECT_EQ(player->GetUsedCount(), 1);

    auto pile = Item(ItemType::Material, 5, 2);
    player->AddItem(pile, false, false, true);
    // RemoveItem leaves a stack of more than one as it is, even when handed the very object.
    // Taking from a stack is the work of RemoveItemByCount, tested next.
    player->RemoveItem(pile);
    EXPECT_EQ(player->GetItemCountById(ItemType::Material, 5), 2) << "a pile of two is not removed whole";

    // Each case starts with a new player who holds one stack of 5 of material 9. Taking 2 leaves 3
    // and taking 5 removes the entry. Taking 8 also removes it, with no negative count and no
    // refusal. An id or type that doesn't match leaves the 5 alone.
    struct Case {
        const char* name;
        ItemType type;
        int id, take;
        int left;  // 0: the entry is gone
    } cases[] = {
        {"part of the stack", ItemType::Material, 9, 2, 3}, {"exactly all", ItemType::Material, 9, 5, 0},
        {"more than held", ItemType::Material, 9, 8, 0},    {"another id", ItemType::Material, 10, 1, 5},
        {"another type", ItemType::Box, 9, 1, 5},
    };
    for (const auto& c : cases) {
        auto p = std::make_shared<PlayerLogic>();
        p->AddItem(Item(ItemType::Material, 9, 5), false, false, true);
        p->RemoveItemByCount(c.type, c.id, c.take);
        EXPECT_EQ(p->GetItemCountById(ItemType::Material, 9), c.left) << c.name;
        EXPECT_EQ(p->GetUsedCount(), c.left > 0 ? 1 : 0) << c.name;
    }
    // Asking for a type that has no list gives 0.
    EXPECT_EQ(player->GetItemCountById(ItemType::Fish, 1), 0);
}

// There is no separate step for putting equipment on: AddItem switches it on, and each way out of
// the bag has to switch it off. A path that forgets this would leave its attack on the player, and
// it would be added again when the item comes back.
TEST_F(BagTest, EquipmentWorksWhileItLiesInTheBag) {
    player->SetAtk(kBaseAtk);
    auto sword = AtkEquip(900, 50);
    ASSERT_TRUE(player->AddItem(sword, false, false, true));
    EXPECT_DOUBLE_EQ(player->GetCurAtk(), kBaseAtk + 50);
    // The list is compared by pointer, so the equipment at work is the same object that lies in
    // the bag and not a copy.
    EXPECT_EQ(player->EquipLogics(), (std::vector<std::shared_ptr<EquipItemLogic>>{sword}));
    const auto& got = GeneralInfoLogic::Instance()->GotEquips();
    EXPECT_NE(std::find(got.begin(), got.end(), 900), got.end()) << "the handbook learns of it";

    player->RemoveItem(sword);
    EXPECT_DOUBLE_EQ(player->GetCurAtk(), kBaseAtk);
    EXPECT_TRUE(player->EquipLogics().empty());
    EXPECT_EQ(Entries(*player, ItemType::Equip), 0u);

    // Leaving by count or with the whole bag switches it off as well.
    player->AddItem(sword, false, false, true);
    // The same sword goes in and out several times, so an item switched off once must be able to
    // work again.
    player->RemoveItemByCount(ItemType::Equip, 900, 1);
    EXPECT_DOUBLE_EQ(player->GetCurAtk(), kBaseAtk);
    EXPECT_TRUE(player->EquipLogics().empty());
    player->AddItem(sword, false, false, true);
    // Two pieces at once show that the flat values add up, 50 + 7 = 57, and that ClearBag has to
    // undo both and not just one.
    player->AddItem(AtkEquip(901, 7), false, false, true);
    EXPECT_DOUBLE_EQ(player->GetCurAtk(), kBaseAtk + 57);
    player->ClearBag();
    EXPECT_DOUBLE_EQ(player->GetCurAtk(), kBaseAtk);
    EXPECT_TRUE(player->EquipLogics().empty());
}

// Two messages with different conditions. A finished equip guide or a home holds back both;
// equipment from an event holds back the guide message alone. Ids 49 and 69 count as event
// equipment and 70 does not, so the upper end of the range is included.
TEST_F(BagTest, AFirstEquipmentLeadsANewPlayerToTheGuide) {
    struct Case {
        const char* name;
        int id;
        bool guideDone, hasHome;
        bool toMainWnd, equipGuide;
    } cases[] = {
        {"new player", 900, false, false, true, true},
        {"an event's own equipment", 49, false, false, true, false},
        {"last of the event range", 69, false, false, true, false},
        {"just past the range", 70, false, false, true, true},
        {"guide finished", 900, true, false, false, false},
        {"has a home", 900, false, true, false, false},
    };
    for (const auto& c : cases) {
        auto p = std::make_shared<PlayerLogic>();
        if (c.guideDone) p->FinishGuides().push_back(GuideType::Equip);
        if (c.hasHome) p->SetHomeLogic(std::make_shared<HomeLogic>());
        // The recorder belongs to the fixture and outlives the player of one round, so without
        // this the counts would include messages from earlier cases.
        messages.Clear();
        ASSERT_TRUE(p->AddItem(AtkEquip(c.id, 1), false, false, true)) << c.name;
        EXPECT_EQ(messages.Count("ChangePanelShowSpecificWnd"), c.toMainWnd ? 1 : 0) << c.name;
        EXPECT_EQ(messages.Count("AirBagShowEquipGuide"), c.equipGuide ? 1 : 0) << c.name;
    }
}

// The record of things once got is kept apart from the bag's contents. An art is entered by its
// quality, so its id 77 does not appear, while herbs are entered by id in the order first got: 5,
// 5, 6 becomes 5, 6.
TEST_F(BagTest, TheGotRecordKeepsArtsByQualityAndOtherItemsByIdOnce) {
    auto art = Typed<XinfaLogic>(77);
    // Typed leaves the type unset, and AddItem files the item by its type.
    art->SetType(ItemType::Xinfa);
    art->SetQuality(Config::ItemQuality::Purple);
    player->AddItem(art, false, false, true);
    player->AddItem(Item(ItemType::Herb, 5), false, false, true);
    player->AddItem(Item(ItemType::Herb, 5), false, false, true);
    player->AddItem(Item(ItemType::Herb, 6), false, false, true);
    EXPECT_EQ(player->HasGotItems().at(ItemType::Xinfa),
              std::vector<int32_t>{static_cast<int32_t>(Config::ItemQuality::Purple)});
    EXPECT_EQ(player->HasGotItems().at(ItemType::Herb), (std::vector<int32_t>{5, 6}));
}

// The second argument says that a save is being loaded, and then AddItem refuses the item. Both
// calls pass true as the third argument, yet a refusal here must neither save nor post a message.
TEST_F(BagTest, NothingEntersWhileLoadingOrWithoutAnItem) {
    EXPECT_FALSE(player->AddItem(Item(ItemType::Herb, 1), true, true, true));
    EXPECT_TRUE(player->GotItems().empty());
    engine::LogCapture log;
    EXPECT_FALSE(player->AddItem(nullptr, false, true, true));
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "PlayerLogic: AddItem without an item"));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(saves, 0);
}

// The lists are written directly because AddItem refuses a null item. The null entry and the empty
// Box list must not end the walk early: three real items are left, so three loads are expected.
TEST_F(BagTest, LoadingASaveReloadsEveryBagEntry) {
    auto a = std::make_shared<CountingItem>();
    auto b = std::make_shared<CountingItem>();
    auto c = std::make_shared<CountingItem>();
    player->GotItems()[ItemType::Herb] = {a, nullptr, b};
    player->GotItems()[ItemType::Box] = {};
    player->GotItems()[ItemType::Fish] = {c};
    player->LoadItems();
    EXPECT_EQ(a->loads + b->loads + c->loads, 3);
    EXPECT_EQ(c->loads, 1);
}

// In such a save the items lie under None and carry no type, so DealGotItems has to tell the type
// from the class of the object. That is why real classes are used here and not plain items.
TEST_F(BagTest, AnOldSaveRefilesItemsKeptUnderNone) {
    auto matA = Typed<MaterialLogic>(4, 2);
    auto matB = Typed<MaterialLogic>(4, 3);
    auto herb = Typed<HerbLogic>(8);
    auto elixir = Typed<ElixirLogic>(8);
    auto sword = AtkEquip(900, 1);
    auto art = Typed<XinfaLogic>(1);
    // Set to None explicitly, so that no type given while the items were built can help the
    // refiling.
    for (auto& item : std::vector<std::shared_ptr<ItemLogic>>{matA, matB, herb, elixir, sword, art})
        item->SetType(ItemType::None);
    // A herb already filed under its right type must stay, with the refiled one added behind it.
    auto heldHerb = Item(ItemType::Herb, 2);
    player->GotItems()[ItemType::Herb] = {heldHerb};
    // The order matters for the materials: matA comes first and becomes the stack, then matB's 3
    // join its 2. The None list itself has to be gone afterwards.
    player->GotItems()[ItemType::None] = {matA, matB, herb, elixir, sword, art};
    player->DealGotItems();

    EXPECT_FALSE(player->GotItems().contains(ItemType::None));
    ASSERT_EQ(Entries(*player, ItemType::Material), 1u);
    EXPECT_EQ(player->GotItems().at(ItemType::Material)[0], matA);
    EXPECT_EQ(matA->Count(), 5) << "two materials of one id end as one stack";
    EXPECT_EQ(player->GotItems().at(ItemType::Herb), (PlayerLogic::ItemList{heldHerb, herb}));
    EXPECT_EQ(player->GotItems().at(ItemType::Elixir), PlayerLogic::ItemList{elixir});
    EXPECT_EQ(player->GotItems().at(ItemType::Equip), PlayerLogic::ItemList{sword});
    EXPECT_EQ(player->GotItems().at(ItemType::Xinfa), PlayerLogic::ItemList{art});
}

// A plain ItemLogic has no class that tells its type, so it is kept and reported by id. It must
// not hold up the rest: the material behind it in the list is still refiled, and None then holds
// the unknown item alone.
TEST_F(BagTest, AnItemNoClassCanTypeStaysUnderNoneInsteadOfVanishing) {
    auto unknown = Item(ItemType::None, 12);
    auto material = Typed<MaterialLogic>(4);
    player->GotItems()[ItemType::None] = {unknown, material};
    engine::LogCapture log;
    player->DealGotItems();
    EXPECT_EQ(player->GotItems().at(ItemType::None), PlayerLogic::ItemList{unknown});
    EXPECT_EQ(player->GotItems().at(ItemType::Material), PlayerLogic::ItemList{material});
    EXPECT_TRUE(
        log.HasExact(engine::LogLevel::Error, "PlayerLogic: bag item 12 has no item type; kept under None"));

    // A bag without a None list is left as it is.
    auto p = std::make_shared<PlayerLogic>();
    // The size of 1 shows that the call neither adds a None list nor drops the empty Herb list.
    p->GotItems()[ItemType::Herb] = {};
    p->DealGotItems();
    EXPECT_EQ(p->GotItems().size(), 1u);
}

// The item kept is the player's own samsara record, compared by pointer, so a fresh copy put back
// after clearing would fail.
TEST_F(BagTest, ClearingTheBagKeepsOnlyTheSamsaraItem) {
    auto samsara = std::make_shared<SamsaraLogic>();
    samsara->SetType(ItemType::Samsara);
    player->SetSamsaraLogic(samsara);
    player->AddSamsara();
    player->AddSamsara();
    EXPECT_EQ(Entries(*player, ItemType::Samsara), 1u) << "added once";
    player->AddItem(Item(ItemType::Herb, 1), false, false, true);
    player->AddItem(Item(ItemType::Box, 2), false, false, true);
    player->ClearBag();
    // A size of 1 means that the lists of the other types are removed and not merely emptied.
    ASSERT_EQ(player->GotItems().size(), 1u);
    EXPECT_EQ(player->GotItems().at(ItemType::Samsara), PlayerLogic::ItemList{samsara});
}

// The one slot is taken by material 3, so the answer depends on whether the item can join that
// stack. An absent slot entry and an entry holding null both give false.
TEST_F(BagTest, ATreeSlotAsksWhetherTheBagCanTakeItsItemBack) {
    player->SetBagSlotCount(1);
    player->AddItem(Item(ItemType::Material, 3, 2), false, false, true);
    EXPECT_FALSE(player->JudgeCanAddToBag(TreeSlotPos::First)) << "empty slot";
    player->TreeItems()[TreeSlotPos::First] = Item(ItemType::Material, 3);
    player->TreeItems()[TreeSlotPos::Second] = Item(ItemType::Material, 4);
    player->TreeItems()[TreeSlotPos::Third] = nullptr;
    EXPECT_TRUE(player->JudgeCanAddToBag(TreeSlotPos::First)) << "joins the held stack";
    EXPECT_FALSE(player->JudgeCanAddToBag(TreeSlotPos::Second)) << "needs a slot";
    EXPECT_FALSE(player->JudgeCanAddToBag(TreeSlotPos::Third));
    // The second slot is free now, so material 4, refused a moment ago, fits.
    player->SetBagSlotCount(2);
    EXPECT_TRUE(player->JudgeCanAddToBag(TreeSlotPos::Second));
    // The typed null picks the overload that takes an item; a missing item gives false even though
    // a slot is free.
    EXPECT_FALSE(player->JudgeCanAddToBag(std::shared_ptr<ItemLogic>()));
}

// One item is enough for a yes. A new player per type keeps a tradable item of an earlier case
// from answering for the next one.
TEST_F(BagTest, TradableItemsAreHerbsElixirsEquipmentAndFish) {
    EXPECT_FALSE(player->JudgeAirBagHasCanTransactionItem()) << "empty bag";
    struct Case {
        ItemType type;
        bool tradable;
    } cases[] = {{ItemType::Herb, true},   {ItemType::Elixir, true},  {ItemType::Equip, true},
                 {ItemType::Fish, true},   {ItemType::Box, false},    {ItemType::Material, false},
                 {ItemType::Xinfa, false}, {ItemType::Samsara, false}};
    for (const auto& c : cases) {
        auto p = std::make_shared<PlayerLogic>();
        p->AddItem(Item(c.type, 1), false, false, true);
        EXPECT_EQ(p->JudgeAirBagHasCanTransactionItem(), c.tradable) << static_cast<int>(c.type);
    }
}

// The call does two things when the bet box is held: it sets the flag and cuts the stack to one,
// here from 3 to 1. Without the box it must do neither, and the ordinary box of id 1 keeps its 4
// in both rounds.
TEST_F(BagTest, AnOldSavesBetBoxBecomesTheOneBetBoxHeld) {
    player->AddItem(Item(ItemType::Box, 1, 4), false, false, true);
    player->SetOldSaveHasGotDDBoxItem();
    EXPECT_FALSE(player->HasDDBox()) << "no bet box held";
    EXPECT_EQ(player->GetItemCountById(ItemType::Box, 1), 4);

    // The shipped table has one bet-level box, id 9.
    player->AddItem(Item(ItemType::Box, 9, 3), false, false, true);
    player->SetOldSaveHasGotDDBoxItem();
    EXPECT_TRUE(player->HasDDBox());
    EXPECT_EQ(player->GetItemCountById(ItemType::Box, 9), 1);
    EXPECT_EQ(player->GetItemCountById(ItemType::Box, 1), 4);
}

// A box remembers its draws in two places, its own RealRewards and the GotInfoParas of its reward
// logics, and both have to be emptied.
TEST_F(BagTest, ClosingTheRewardTipForgetsWhatEveryBoxDrew) {
    auto box = std::make_shared<RewardBoxLogic>();
    box->SetType(ItemType::Box);
    auto reward = std::make_shared<RewardLogic>();
    box->NormalRewardLogics() = {reward};
    reward->GotInfoParas().push_back(std::make_shared<RewardInfoPara>());
    box->RealRewards().push_back(std::make_shared<RewardInfoPara>());
    auto other = std::make_shared<RewardBoxLogic>();
    other->SetType(ItemType::Box);
    other->SetId(2);
    other->RealRewards().push_back(std::make_shared<RewardInfoPara>());
    // The middle entry is a plain item filed under Box and not a RewardBoxLogic. The reset has to
    // pass over it and still reach the box behind it.
    player->GotItems()[ItemType::Box] = {box, Item(ItemType::Box, 3), other};
    player->ResetBoxRealRewards();
    EXPECT_TRUE(box->RealRewards().empty());
    EXPECT_TRUE(reward->GotInfoParas().empty());
    EXPECT_TRUE(other->RealRewards().empty());

    // An old save's box kept under None is filed as a box.
    auto stray = std::make_shared<RewardBoxLogic>();
    stray->SetId(7);
    player->GotItems()[ItemType::None] = {stray};
    player->DealGotItems();
    EXPECT_EQ(player->GotItems().at(ItemType::Box).back(), stray);
}

// Fills each part of the bag's state that has to be kept, copies the player through the save graph
// and reads the copy, so a field left out of saving shows up here.
TEST_F(BagTest, TheBagSurvivesTheSaveGraph) {
    auto samsara = std::make_shared<SamsaraLogic>();
    samsara->SetType(ItemType::Samsara);
    player->SetSamsaraLogic(samsara);
    player->AddSamsara();
    player->SetBagSlotCount(24);
    player->SetHasDDBox(true);
    auto material = Typed<MaterialLogic>(4, 7);
    material->SetType(ItemType::Material);
    player->AddItem(material, false, false, true);
    player->AddItem(Item(ItemType::Herb, 2), false, false, true);
    player->TreeItems()[TreeSlotPos::Second] = Item(ItemType::Elixir, 3);
    player->FinishGuides().push_back(GuideType::Equip);
    player->SetLakePearl(std::make_shared<LakePearlLogic>());

    std::string error;
    // The error text is filled in for the failure message; the copy has to be checked first
    // because the lines below read from it.
    auto copy = engine::save::DeepCopy(player, &error);
    ASSERT_TRUE(copy) << error;
    EXPECT_EQ(copy->BagSlotCount(), 24);
    EXPECT_TRUE(copy->HasDDBox());
    // The copy has to give the types in the order in which they were first added: samsara,
    // material, herb.
    std::vector<ItemType> order;
    for (const auto& [type, items] : copy->GotItems()) order.push_back(type);
    EXPECT_EQ(order, (std::vector<ItemType>{ItemType::Samsara, ItemType::Material, ItemType::Herb}));
    EXPECT_EQ(copy->GetItemCountById(ItemType::Material, 4), 7);
    // The entry must come back as its own class, because a plain ItemLogic with the same id and
    // count would have passed the count check above.
    EXPECT_TRUE(std::dynamic_pointer_cast<MaterialLogic>(copy->GotItems().at(ItemType::Material)[0]));
    // The samsara item in the bag is the samsara record itself.
    EXPECT_EQ(copy->GotItems().at(ItemType::Samsara)[0],
              std::static_pointer_cast<ItemLogic>(copy->SamsaraLogic()));
    ASSERT_TRUE(copy->TreeItems().contains(TreeSlotPos::Second));
    EXPECT_EQ(copy->TreeItems().at(TreeSlotPos::Second)->Id(), 3);
    EXPECT_EQ(copy->HasGotItems().at(ItemType::Herb), std::vector<int32_t>{2});
    EXPECT_EQ(copy->FinishGuides(), std::vector<GuideType>{GuideType::Equip});
    EXPECT_TRUE(copy->LakePearl());
    // The samsara item, the material and the herb make three, and the lake pearl is the fourth.
    // The elixir lies in the tree slot and takes no room in the bag.
    EXPECT_EQ(copy->GetUsedCount(), 4);
}

// Skill manuals: making one, learning it (from the bag's use and from its widget's confirmation), the
// passive skill going on and off the character, and a life with manuals in the bag and learnt ones
// surviving the save graph with its shared skills still one object.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "engine/core/GameObject.h"
#include "engine/save/SaveGraph.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/battle/SkillLogic.h"
#include "game/common/TipPara.h"
#include "game/cultivation/GongfaLogic.h"
#include "game/cultivation/GongfaUI.h"
#include "game/items/ItemSlot.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/cultivation/CultivationTestFixture.h"
#include "tests/game/support/MessageSpy.h"

using namespace Halvoran;
using Config::BuffType;
using Config::ItemQuality;
using Config::ItemType;
namespace HotFix = Corvane::Framework::Runtime::HotFix;

namespace {

// Adds to the cultivation fixture a second spy, whose messages carry the learnt manual itself, and
// a player with room for three skills.
class GongfaTest : public CultivationTest {
protected:
    void SetUp() override {
        CultivationTest::SetUp();
        tipped.Listen({"DynamicWndShowLearntGongfaTip"});
        player->SetCanLearnSkill(3);
    }

    static std::shared_ptr<GongfaLogic> Make(ItemQuality q, BuffType kind = BuffType::Initiative) {
        auto g = std::make_shared<GongfaLogic>();
        g->Init(q);
        // The kind is set after Init, so a test does not depend on the kind that Init gave the
        // skill.
        g->CurSkillLogic()->SetSkillType(kind);
        return g;
    }
    std::vector<std::string> Toasts() const {
        std::vector<std::string> out;
        // The spy holds messages of several keys. The pointer form of any_cast gives null for a
        // payload of another type, so such a message is skipped instead of throwing.
        for (const auto& [key, p] : messages)
            if (key == "TipPanelShowTip")
                if (const auto* tip = std::any_cast<TipPara>(&p)) out.push_back(tip->info);
        return out;
    }

    game_test_support::MessageSpy<std::shared_ptr<GongfaLogic>> tipped;
};

TEST_F(GongfaTest, AManualTakesItsSkillsQualityNameAndNeedsNoLevel) {
    for (ItemQuality q : {ItemQuality::White, ItemQuality::Purple, ItemQuality::Red}) {
        auto g = Make(q);
        SCOPED_TRACE(g->Name());
        ASSERT_TRUE(g->CurSkillLogic());
        EXPECT_EQ(g->Type(), ItemType::Gongfa);
        EXPECT_EQ(g->Quality(), q);
        EXPECT_EQ(g->CurSkillLogic()->Quality(), q);
        EXPECT_EQ(g->Name(), g->CurSkillLogic()->Name());
        EXPECT_FALSE(g->Name().empty());
        EXPECT_EQ(g->Description(), g->CurSkillLogic()->Description());
        EXPECT_EQ(g->CurSkillLogic()->CurState(), SkillState::UnLoaded);
        // A new manual asks for no level, so it can be learnt at once, and the level name it shows
        // is the one the tables give for level 0.
        EXPECT_EQ(g->NeedHighLv(), 0);
        EXPECT_TRUE(g->CanLearn());
        EXPECT_EQ(g->GetLearnNeedLv(), ConfigDataMgr::GetPracticeLvNameByLv(0, 0));
    }
}

// One skill object is expected in the learnt list, in the passive list and inside the manual. The
// checks compare pointers, so a copy in one of them would fail.
TEST_F(GongfaTest, LearningHandsTheSkillOverSwitchesItOnAndTellsThePlayer) {
    auto g = Make(ItemQuality::Blue, BuffType::Passive);
    g->LearnGongfa();
    ASSERT_EQ(player->LearntSkills().size(), 1u);
    EXPECT_EQ(player->LearntSkills()[0], g->CurSkillLogic());
    EXPECT_EQ(g->CurSkillLogic()->CurState(), SkillState::Loaded);
    ASSERT_EQ(player->PassiveSkills().size(), 1u);
    EXPECT_EQ(player->PassiveSkills()[0], g->CurSkillLogic());
    ASSERT_EQ(player->GotGongfaLogics().size(), 1u);
    EXPECT_EQ(player->GotGongfaLogics()[0], g);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"习得" + g->CurSkillLogic()->Name()}));
    ASSERT_EQ(tipped.size(), 1u);
    EXPECT_EQ(tipped[0], g);

    // Unloading takes back exactly what loading put on; an active skill never lists itself.
    g->CurSkillLogic()->LoadSkill(false, player.get());
    EXPECT_EQ(g->CurSkillLogic()->CurState(), SkillState::UnLoaded);
    EXPECT_TRUE(player->PassiveSkills().empty());
    // Make gives an active skill by default. Learning it loads it but leaves the passive list
    // empty. The learnt list holds 2 because unloading the first skill did not make the player
    // forget it.
    auto active = Make(ItemQuality::White);
    active->LearnGongfa();
    EXPECT_EQ(active->CurSkillLogic()->CurState(), SkillState::Loaded);
    EXPECT_TRUE(player->PassiveSkills().empty());
    EXPECT_EQ(player->LearntSkills().size(), 2u);
}

// Without a skill there is nothing to hand over, so the lists and the toasts stay empty, but the
// message for the learnt tip is still posted once.
TEST_F(GongfaTest, AManualWithoutSkillOnlyShowsItsTip) {
    auto empty = std::make_shared<GongfaLogic>();
    empty->LearnGongfa();
    EXPECT_TRUE(player->LearntSkills().empty());
    EXPECT_TRUE(player->GotGongfaLogics().empty());
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(tipped.size(), 1u);
}

TEST_F(GongfaTest, UseFromTheBagLearnsPastTheRoomAndSpendsOne) {
    // Three manuals fill the room of three. Use does not ask for room, so the fourth skill is
    // still learnt, and one of the two copies is spent.
    for (int i = 0; i < 3; ++i) Make(ItemQuality::White)->LearnGongfa();
    auto g = Make(ItemQuality::Orange);
    g->SetCount(2);
    g->Use();
    EXPECT_EQ(g->Count(), 1);
    EXPECT_EQ(player->LearntSkills().size(), 4u);
    EXPECT_FALSE(player->JudgeCanLearnSkill());
}

TEST_F(GongfaTest, TagsAreDistinctInFirstSeenOrderAndAComposedSkillHasSome) {
    auto g = Make(ItemQuality::Blue);
    EXPECT_FALSE(g->CurSkillLogic()->GetTags().empty()) << "every shipped row has tags";
    // Five entries with two repeats shrink to three, each at the place where it first appeared.
    g->CurSkillLogic()->Tags() = {"火", "剑", "火", "护体", "剑"};
    EXPECT_EQ(g->CurSkillLogic()->GetTags(), "火、剑、护体");
}

// The manual widget's confirmation: refused without room (nothing changes), else the manual is learnt,
// leaves the bag (or it could be learnt again) and its slot empties.
TEST_F(GongfaTest, ConfirmingTheWidgetRefusesWithoutRoomElseLearnsAndEmptiesTheBag) {
    struct Case {
        const char* name;
        int learntBefore;
        bool learns;
    };
    // The room is three skills. With 3 learnt the manual is refused and stays in the bag and its
    // slot; with 2 it becomes the third and both are emptied.
    for (const Case& c : {Case{"no room", 3, false}, Case{"room", 2, true}}) {
        SCOPED_TRACE(c.name);
        // Both passes use the same player, so lists and messages left by the first would spoil the
        // counts of the second.
        player->LearntSkills().clear();
        player->GotGongfaLogics().clear();
        player->GotItems().clear();
        messages.clear();
        // These skills only take up room, so they need no content.
        for (int i = 0; i < c.learntBefore; ++i)
            player->LearntSkills().push_back(std::make_shared<SkillLogic>());
        auto g = Make(ItemQuality::Purple);
        ASSERT_TRUE(player->AddItem(g, false, false, true));

        engine::GameObject* slotGo = engine::GameObject::Create("Slot");
        auto* slot = slotGo->AddComponent<ItemSlot>();
        // The slot record and the widget both refer to the manual that lies in the bag, so one
        // confirmation can be checked in all three places.
        auto record = std::make_shared<ItemSlotLogic>();
        record->SetLogic(g);
        record->ChangeSlotState(SlotState::Full);
        slot->SetSlotLogic(record);
        engine::GameObject* bookGo = engine::GameObject::Create("Book");
        engine::GameObject::Create("Icon")->SetParent(bookGo);
        auto* book = bookGo->AddComponent<GongfaUI>();
        book->Init(g);
        book->SetSlot(slot);
        book->ConfirmLearn();
        // The state is read before the next frame runs. It also decides below whether the test
        // still has to destroy the widget itself.
        const bool gone = bookGo->IsDestroyed();

        const auto& bag = player->GotItems()[ItemType::Gongfa];
        EXPECT_EQ(bag.empty(), c.learns);
        EXPECT_EQ(player->LearntSkills().size(),
                  static_cast<std::size_t>(c.learntBefore + (c.learns ? 1 : 0)));
        EXPECT_EQ(record->State(), c.learns ? SlotState::Empty : SlotState::Full);
        EXPECT_EQ(gone, c.learns);
        EXPECT_EQ(Toasts().size(), 1u);  // the refusal, or the learnt skill
        if (!gone) engine::GameObject::Destroy(bookGo);
        engine::GameObject::Destroy(slotGo);
        Frames(1);
    }
}

// One manual stays in the bag and the other is learnt, so the copy has to rebuild both an item and
// a passive skill that is reached through three lists.
TEST_F(GongfaTest, ALifeWithManualsSurvivesTheSaveWithItsSkillsShared) {
    auto inBag = Make(ItemQuality::Red);
    inBag->SetNeedHighLv(2);
    ASSERT_TRUE(player->AddItem(inBag, false, false, true));
    auto learnt = Make(ItemQuality::Purple, BuffType::Passive);
    learnt->CurSkillLogic()->Tags() = {"剑"};
    learnt->LearnGongfa();

    std::string error;
    auto copy = engine::save::DeepCopy(player, &error);
    ASSERT_TRUE(copy) << error;
    const auto& bag = copy->GotItems()[ItemType::Gongfa];
    ASSERT_EQ(bag.size(), 1u);
    // The bag holds its entries under a more general type, so the cast shows that the concrete
    // type came back from the save.
    auto loadedBook = std::dynamic_pointer_cast<GongfaLogic>(bag[0]);
    ASSERT_TRUE(loadedBook);
    ASSERT_TRUE(loadedBook->CurSkillLogic());
    EXPECT_EQ(loadedBook->Name(), inBag->Name());
    EXPECT_EQ(loadedBook->Quality(), ItemQuality::Red);
    EXPECT_EQ(loadedBook->NeedHighLv(), 2);
    EXPECT_EQ(loadedBook->CurSkillLogic()->CurState(), SkillState::UnLoaded);

    ASSERT_EQ(copy->GotGongfaLogics().size(), 1u);
    ASSERT_EQ(copy->LearntSkills().size(), 1u);
    ASSERT_EQ(copy->PassiveSkills().size(), 1u);
    const auto& skill = copy->GotGongfaLogics()[0]->CurSkillLogic();
    // The skill must be a new object, different from the original, yet the same one in each list
    // of the copy. Three equal but separate skills would pass the value checks and fail here.
    EXPECT_NE(skill, learnt->CurSkillLogic());
    EXPECT_EQ(skill, copy->LearntSkills()[0]);
    EXPECT_EQ(skill, copy->PassiveSkills()[0]);
    EXPECT_EQ(skill->SkillType(), BuffType::Passive);
    EXPECT_EQ(skill->CurState(), SkillState::Loaded);
    EXPECT_EQ(skill->GetTags(), "剑");
    EXPECT_EQ(skill->Name(), learnt->CurSkillLogic()->Name());

    // The loaded skill still takes off exactly itself.
    skill->LoadSkill(false, copy.get());
    EXPECT_TRUE(copy->PassiveSkills().empty());
}

}  // namespace

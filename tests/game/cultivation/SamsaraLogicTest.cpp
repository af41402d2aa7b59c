// The samsara record (made once, refreshed at every start, counted down yearly, described for the
// current player) and the samsara mission model judged against the player.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/SamsaraMissionData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/character/AttributePara.h"
#include "game/cultivation/SamsaraEffectLogic.h"
#include "game/cultivation/SamsaraEleNeedLogic.h"
#include "game/cultivation/SamsaraInfo.h"
#include "game/cultivation/SamsaraLogic.h"
#include "game/cultivation/SamsaraLvNeedLogic.h"
#include "game/cultivation/SamsaraMissionLogic.h"
#include "game/cultivation/SamsaraMissionNeedLogic.h"
#include "game/cultivation/SamsaraXinfaNeedLogic.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/cultivation/CultivationTestFixture.h"

namespace Halvoran {
namespace {

using Config::AttributeType;
using Config::ItemQuality;
using Config::ItemType;
using Config::MissionNeedType;

using SamsaraTest = CultivationTest;

// Init overwrites whatever count the record held and takes name, type and both times from texts,
// code and table, so a new life starts at count 1 with the current time equal to the full
// cool-down.
TEST_F(SamsaraTest, NewRecordStartsTheFirstLifeWithAFullCoolDown) {
    UseTexts({{SamsaraLogic::kNameKey, "轮回之书"}});
    SamsaraLogic record;
    // The 7 makes sure that the 1 expected below comes from Init and not from a field's starting
    // value.
    record.SetCurSamsaraCount(7);
    record.Init();
    const float cd = ConfigDataMgr::GetSamsaraCdTime();
    // A table value of 0 would let the two time checks pass on fields that Init never wrote.
    ASSERT_GT(cd, 0);
    EXPECT_EQ(record.CurSamsaraCount(), 1);
    EXPECT_EQ(record.Name(), "轮回之书");
    EXPECT_EQ(record.Type(), ItemType::Samsara);
    EXPECT_FLOAT_EQ(record.SamsaraCdTime(), cd);
    EXPECT_FLOAT_EQ(record.CurSamsaraTime(), cd);
}

// The description is built on each request from the current player: cloud level 2 fills {0} with
// that level's name and the practice rate fills {1} as 6.5. The stored description is used when no
// player is current.
TEST_F(SamsaraTest, DescriptionNamesTheCloudLevelAndThePracticeBonus) {
    UseTexts({{SamsaraLogic::kDescriptionKey, "{0}|{1}"}});
    SamsaraLogic record;
    // Set before the first request to show that the stored text does not win while a player
    // exists.
    record.SetDescription("stored");
    player->SetCloudLv(2);
    player->SetPracticeRate(6.5f);
    EXPECT_EQ(record.GetDescription(), ConfigDataMgr::GetCloudLvNameByLv(2) + "|6.5");
    PlayerLogic::SetCurrent(nullptr);
    EXPECT_EQ(record.GetDescription(), "stored");
}

// The in-samsara flag is raised beforehand so that its clearing can be seen. The logged value is
// the one after clearing, hence False.
TEST_F(SamsaraTest, FirstStartMakesTheRecordAndPutsItInTheBag) {
    player->SetIsInSamsara(true);
    engine::LogCapture log;
    player->InitSamsara();
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Debug, "IsInSamsara is :False")) << log.Dump();
    EXPECT_FALSE(player->IsInSamsara());
    EXPECT_TRUE(player->IsSamsaraInited());
    auto record = player->SamsaraLogic();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->CurSamsaraCount(), 1);
    // The bag is keyed by item type, and at() throws if the samsara entry is absent, which also
    // fails the test. The size check protects the [0] below.
    ASSERT_EQ(player->GotItems().at(ItemType::Samsara).size(), 1u);
    // Compares pointers: the bag must hold the very object the player hands out, so a later change
    // of count or time shows in both places.
    EXPECT_EQ(player->GotItems().at(ItemType::Samsara)[0], std::static_pointer_cast<ItemLogic>(record));
}

// A later start keeps the record and its count, refreshes it from the table and adds it only once.
TEST_F(SamsaraTest, LaterStartsRefreshTheSameRecord) {
    player->InitSamsara();
    auto record = player->SamsaraLogic();
    // Two values planted with opposite fates: the count of 3 must survive the next start, while
    // "old" must give way to the table's description.
    record->SetCurSamsaraCount(3);
    record->SetDescription("old");
    player->SetIsInSamsara(true);
    player->InitSamsara();
    EXPECT_EQ(player->SamsaraLogic(), record);
    EXPECT_EQ(record->CurSamsaraCount(), 3);
    EXPECT_EQ(record->Description(), ConfigDataMgr::GetSamsaraDescription());
    EXPECT_TRUE(player->IsInSamsara()) << "only the first start clears it";
    EXPECT_EQ(player->GotItems().at(ItemType::Samsara).size(), 1u);
}

// The inited flag without a record sends InitSamsara down the later-start path: it logs an error
// and makes a record at count 1 that goes into the bag, but it leaves the in-samsara flag as it
// was.
TEST_F(SamsaraTest, SaveThatLostItsRecordGetsANewOne) {
    player->SetIsSamsaraInited(true);
    player->SetIsInSamsara(true);
    engine::LogCapture log;
    player->InitSamsara();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no samsara record")) << log.Dump();
    ASSERT_TRUE(player->SamsaraLogic());
    EXPECT_EQ(player->SamsaraLogic()->CurSamsaraCount(), 1);
    EXPECT_TRUE(player->IsInSamsara());
    EXPECT_TRUE(player->GotItems().contains(ItemType::Samsara));
}

// The time is tested before the year is taken off, not clamped after. From 2.5 it goes to 1.5 and
// 0.5; 0.5 is still above zero, so a whole year comes off and it rests at -0.5. Readers of the
// time must therefore accept a negative value as finished.
TEST_F(SamsaraTest, CoolDownFallsOnlyWhileAboveZero) {
    player->InitSamsara();
    player->SamsaraLogic()->SetCurSamsaraTime(2.5f);
    for (float expected : {1.5f, 0.5f, -0.5f, -0.5f}) {
        player->RefreshSamsaraTime(1);
        EXPECT_FLOAT_EQ(player->SamsaraLogic()->CurSamsaraTime(), expected);
    }
    // Four calls give four messages, although the last one changed nothing.
    EXPECT_EQ(Posted("ItemInfoRefreshSamsaraTime"), 4) << "posted every year";
}

// InitSamsara is not called here, so the yearly refresh has no record to count down; it must skip
// that step and still post its message.
TEST_F(SamsaraTest, CoolDownWithoutARecordStillTellsTheItemView) {
    player->RefreshSamsaraTime(1);
    EXPECT_EQ(Posted("ItemInfoRefreshSamsaraTime"), 1);
}

// The info widget takes the place of the button that opens it.
TEST_F(SamsaraTest, InfoWidgetSwapsWithItsButton) {
    auto* info = engine::GameObject::Create("SamsaraInfo")->AddComponent<SamsaraInfo>();
    auto* button = engine::GameObject::Create("ShowInfo")->AddComponent<engine::Button>();
    // Starts hidden so that Show has something to change.
    info->gameObject()->SetActive(false);
    info->Init(button);
    info->Show();
    EXPECT_TRUE(info->gameObject()->activeSelf());
    EXPECT_FALSE(button->gameObject()->activeSelf());
    info->Hide();
    EXPECT_FALSE(info->gameObject()->activeSelf());
    EXPECT_TRUE(button->gameObject()->activeSelf());

    // A second Init replaces the button, and null is allowed. Show then touches the widget alone,
    // so the old button stays visible as Hide left it.
    info->Init(nullptr);
    info->Show();
    EXPECT_TRUE(info->gameObject()->activeSelf());
    EXPECT_TRUE(button->gameObject()->activeSelf());
}

// ---- missions ----

Config::SamsaraEffectData EffectRow(double practice) {
    // The four values differ from one another, so a copy that mixed up two fields would be
    // noticed. Just the practice rate is left to the caller.
    Config::SamsaraEffectData e;
    e.GrowRate = 0.5f;
    e.ElementAffinity = 0.25;
    e.PracticeRate = practice;
    e.RollTalentRate = 0.75f;
    return e;
}

// Steps keep the order given, unsorted. Each carries its level divided by 100 as practice rate, so
// level 10 is recognisable by 0.1.
Config::SamsaraMissionNeed LvNeed(std::vector<int> levels) {
    Config::SamsaraMissionNeed need;
    need.NeedType = MissionNeedType::HighLv;
    for (int lv : levels) need.LvNeeds.push_back({lv, EffectRow(lv / 100.0)});
    return need;
}

// The row is filled with the maximum first, while this helper takes the minimum first. Both are
// doubles, so a swap would compile without complaint.
Config::SamsaraMissionNeed EleNeed(double min, double max) {
    Config::SamsaraMissionNeed need;
    need.NeedType = MissionNeedType::Element;
    need.EleNeeds.push_back({max, min, EffectRow(0)});
    return need;
}

Config::SamsaraMissionNeed XinfaNeed(int totalMin) {
    Config::SamsaraMissionNeed need;
    need.NeedType = MissionNeedType::XinfaMaster;
    need.XinfaNeed.push_back({totalMin, EffectRow(0)});
    return need;
}

class SamsaraMissionTest : public CultivationTest {
protected:
    // Goes through the player's attribute setter as a Buff value, so the element needs read it
    // back from the player like any other attribute.
    void SetElement(AttributeType type, double value) {
        AttributePara para;
        para.SetCharacterAttrType(Config::CharacterAttrType::Buff).SetAttrType(type).SetValue(value);
        player->SetAttrByType(para);
    }
    // Adds the art straight to the learnt list with nothing but its quality set, which is what the
    // xinfa need sums.
    void Learn(ItemQuality quality) {
        auto art = std::make_shared<XinfaLogic>();
        art->SetQuality(quality);
        player->LearntXinfas().Add(art);
    }
    // Judges against the current player, not the fixture's member, so a test that replaces the
    // player must also make the new one current before calling this.
    static bool Met(const Config::SamsaraMissionNeed& row) {
        SamsaraMissionNeedLogic need;
        need.Init(row);
        return need.JudgeMeetCondition();
    }
};

TEST_F(SamsaraMissionTest, MissionCopiesItsRowsInOrder) {
    Config::SamsaraMissionData row;
    row.Name = "初入轮回";
    // A need of one kind that also carries a list of another kind: the copy must bring both lists
    // over, whatever the kind says.
    auto mixed = LvNeed({5, 10});
    mixed.EleNeeds = EleNeed(0, 50).EleNeeds;
    row.Needs = {mixed, XinfaNeed(3)};
    SamsaraMissionLogic mission;
    mission.Init(row);
    EXPECT_EQ(mission.Name(), "初入轮回");
    ASSERT_EQ(mission.NeedLogics().size(), 2u);
    auto& first = *mission.NeedLogics()[0];
    EXPECT_EQ(first.NeedType(), MissionNeedType::HighLv);
    ASSERT_EQ(first.LvNeeds().size(), 2u);
    EXPECT_EQ(first.LvNeeds()[1]->Lv(), 10);
    ASSERT_EQ(first.EleNeeds().size(), 1u);
    EXPECT_DOUBLE_EQ(first.EleNeeds()[0]->MaxValue(), 50);
    const auto& effect = *first.LvNeeds()[1]->EffectLogic();
    EXPECT_FLOAT_EQ(effect.GrowRate(), 0.5f);
    EXPECT_DOUBLE_EQ(effect.ElementAffinity(), 0.25);
    EXPECT_DOUBLE_EQ(effect.PracticeRate(), 0.1);
    EXPECT_FLOAT_EQ(effect.RollTalentRate(), 0.75f);
    EXPECT_EQ(mission.NeedLogics()[1]->XinfaNeeds()[0]->TotalQualityMin(), 3);
}

// One reached step is enough, wherever it stands in the list, and equality counts: level 7 passes
// {5, 10} by the 5 and {10, 7} by the 7. It fails {8, 10}, and an empty list has no step to reach.
TEST_F(SamsaraMissionTest, LevelNeedIsMetByAnyStepReached) {
    player->SetHighLv(7);
    EXPECT_TRUE(Met(LvNeed({5, 10})));
    EXPECT_TRUE(Met(LvNeed({10, 7})));
    EXPECT_FALSE(Met(LvNeed({8, 10})));
    EXPECT_FALSE(Met(LvNeed({})));
}

// Each learnt art adds its quality value plus one, so that even the lowest quality counts. White
// and Red together make 6, which meets a need of 6 but not of 7.
TEST_F(SamsaraMissionTest, XinfaNeedSumsQualitiesCountedOneHigher) {
    EXPECT_FALSE(Met(XinfaNeed(0))) << "no learnt art, even with nothing asked";
    Learn(ItemQuality::White);
    Learn(ItemQuality::Red);
    EXPECT_TRUE(Met(XinfaNeed(6)));
    EXPECT_FALSE(Met(XinfaNeed(7)));
}

// Both marks start at 0: the high mark is the largest element or 0, the low mark the smallest or
// 0. The need is met when the low mark is at or below min and the high mark at or above max. With
// min -5, a smallest element of 5 leaves the low mark at 0 and fails, while -8 passes.
TEST_F(SamsaraMissionTest, ElementNeedMeasuresFromZero) {
    struct Case {
        const char* name;
        std::vector<double> elements;  // gold, wood, water, fire, earth
        double min, max;
        bool met;
    };
    for (const Case& c : std::vector<Case>{
             {"highest reaches the band", {10, 50, 0, 3, 20}, 0, 50, true},
             {"highest just short", {10, 49, 0, 3, 20}, 0, 50, false},
             {"no negative value keeps the low mark at 0", {10, 60, 5, 3, 20}, -5, 50, false},
             {"a negative value lowers the low mark", {10, 60, -8, 3, 20}, -5, 50, true},
             {"all zero meets a zero band", {0, 0, 0, 0, 0}, 0, 0, true},
         }) {
        // A fresh player for each case, since elements set earlier would otherwise carry over into
        // the next one.
        player = std::make_shared<PlayerLogic>();
        PlayerLogic::SetCurrent(player);
        // Must stay in the order of the elements column above, because the loop pairs them by
        // index.
        const AttributeType types[] = {AttributeType::GoldEle, AttributeType::WoodEle,
                                       AttributeType::WaterEle, AttributeType::FireEle,
                                       AttributeType::EarthEle};
        for (std::size_t i = 0; i < 5; ++i)
            if (c.elements[i] != 0) SetElement(types[i], c.elements[i]);
        EXPECT_EQ(Met(EleNeed(c.min, c.max)), c.met) << c.name;
    }
}

// Level 20 would satisfy the step at 5, but the kind asks for elements and 1000 is out of reach,
// so the level list must not rescue it. A kind value without a matching list is unmet as well.
TEST_F(SamsaraMissionTest, OnlyTheListOfTheNeedsKindIsJudged) {
    player->SetHighLv(20);
    auto need = LvNeed({5});
    need.NeedType = MissionNeedType::Element;
    need.EleNeeds = EleNeed(0, 1000).EleNeeds;
    EXPECT_FALSE(Met(need));
    need.NeedType = static_cast<MissionNeedType>(9);
    EXPECT_FALSE(Met(need));
}

// At level 5 the order alone decides: needs {9} then {1} fail although the second is met, and {1}
// then {9} pass although the second is not. A mission without needs is unmet.
TEST_F(SamsaraMissionTest, MissionIsJudgedByItsFirstNeed) {
    player->SetHighLv(5);
    SamsaraMissionLogic none;
    none.Init(Config::SamsaraMissionData{});
    EXPECT_FALSE(none.JudgeMeetLowestCondition());

    Config::SamsaraMissionData row;
    row.Needs = {LvNeed({9}), LvNeed({1})};
    SamsaraMissionLogic unmetFirst;
    unmetFirst.Init(row);
    EXPECT_FALSE(unmetFirst.JudgeMeetLowestCondition());
    row.Needs = {LvNeed({1}), LvNeed({9})};
    SamsaraMissionLogic metFirst;
    metFirst.Init(row);
    EXPECT_TRUE(metFirst.JudgeMeetLowestCondition());
    metFirst.GetHighestReward();
    EXPECT_TRUE(metFirst.JudgeMeetLowestCondition()) << "walking the rewards changes nothing";
}

// The requirements are as low as they go, and an art is learnt first, so the refusals come from
// the missing player and not from the amounts asked.
TEST_F(SamsaraMissionTest, NothingIsMetWithoutAPlayer) {
    Learn(ItemQuality::Red);
    PlayerLogic::SetCurrent(nullptr);
    EXPECT_FALSE(Met(LvNeed({0})));
    EXPECT_FALSE(Met(XinfaNeed(0)));
    EXPECT_FALSE(Met(EleNeed(0, 0)));
}

}  // namespace
}  // namespace Halvoran

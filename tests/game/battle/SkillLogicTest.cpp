// Skills made from the shipped skill rows: composition, loading into the player, firing on each trigger
// kind in a fight, the skill buffs applied and taken back, and a save that keeps a skill whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/GongfaLastAffix.h"
#include "config/tables/SkillBuffData.h"
#include "config/tables/SkillConfig.h"
#include "engine/core/Time.h"
#include "engine/save/SaveGraph.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/SkillLogic.h"
#include "game/character/CharacterLogic.h"
#include "game/character/NpcLogic.h"
#include "game/character/SkillBuffLogic.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/battle/BattleFixtures.h"

using namespace Halvoran;
using Config::AttributeType;
using Config::CharacterAttrType;
using Config::DurationType;
using Config::ItemQuality;
using Config::TriggerTime;

namespace {

// Checks skills from being drawn out of the config table to being read back from a save, with the
// shipped rows as the expected values. The fixture puts an enemy opposite the player and keeps the
// row pointers in `saved`, so a test may narrow or clear the shared table and TearDown can put it
// back. Fights are played by hand: SetInBattle flips the battle flag, while Step or CheckBuff
// moves time on. A buff shows its effect either in the hit points or in the cell BuffCell reads,
// and in the list of the side that carries it.
class SkillTest : public battle_test_support::BattleLogicTest {
protected:
    void SetUp() override {
        BattleLogicTest::SetUp();
        player->SetHpLimit(100000);
        // Half of the limit leaves room both ways, so healing and damage can both show in full.
        player->SetHp(50000);
        player->SetDef(40);
        enemy = std::make_shared<NpcLogic>();
        enemy->SetHpLimit(100000);
        enemy->SetHp(50000);
        battles->SetRightLeader(enemy);
        // This copies the pointers, not the rows, so a write through the table's rows would also
        // change what `saved` gives back later.
        saved = ConfigDataMgr::GetSkillConfig()->Skills;
    }
    void TearDown() override {
        // The fixed step is global. A fatal assertion leaves a test before its own reset, but
        // TearDown still runs, so the step is put back here too.
        engine::Time::SetFixedDeltaTime(0.02f);
        // The table belongs to a singleton that outlives the test. Left narrowed, it would become
        // the `saved` of the next test.
        RestoreRows();
        BattleLogicTest::TearDown();
    }

    // Only the row of `id` may be drawn, as if the table held that row alone.
    void OnlyRow(int id) {
        auto& rows = ConfigDataMgr::GetSkillConfig()->Skills;
        rows.clear();
        for (const auto& row : saved) {
            // The flag is set on a copy because `saved` shares the shipped rows. Setting it on the
            // originals would leave the other rows undrawable, and RestoreRows would not undo
            // that, as it puts back only the pointers.
            auto copy = std::make_shared<Config::SkillData>(*row);
            copy->CanRand = row->Id == id;
            rows.push_back(copy);
        }
    }
    void RestoreRows() { ConfigDataMgr::GetSkillConfig()->Skills = saved; }

    // Flat and percent amounts of one attribute lie in separate cells, 0 and 1. A check has to
    // pass the buff's own IsPercent, or it reads the cell the buff never touched.
    static double BuffCell(CharacterLogic& c, AttributeType type, bool percent) {
        return AttrStoreHelp::Cell(c.BuffEffectAttr(), type, percent ? 1 : 0);
    }

    // One fight step of the checks, as the battle manager runs them.
    void Step(float dt) {
        // Only the skills are given `dt`. CheckBuff takes no step, so a test that times buffs sets
        // the engine's fixed delta time instead.
        player->CheckSkill(dt);
        enemy->CheckSkill(dt);
        player->CheckBuff();
        enemy->CheckBuff();
    }

    std::shared_ptr<NpcLogic> enemy;
    static void SetInBattle(bool on) { BattleMgr::Instance()->SetIsInBattle(on); }
    std::vector<std::shared_ptr<Config::SkillData>> saved;
};

bool Contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

std::string Filled(std::string text, const std::string& value) {
    // Each pass searches from the start again until no mark is left, so `value` must not itself
    // contain the mark or the loop would not end. The callers pass plain numbers.
    for (std::size_t at; (at = text.find("#s")) != std::string::npos;) text.replace(at, 2, value);
    return text;
}

// Every shipped row, alone in the table, gives a one-row skill with the row's trigger, period, cool-down,
// tags, a name from its names and the table's endings, and a description with the buff's value filled in.
TEST_F(SkillTest, EveryShippedRowComposesLoadsAndFiresOnItsTriggerKind) {
    const auto& endings = ConfigDataMgr::GetGongfaLastAffix()->Name;
    // With an empty table the loop below would pass without having checked a single row.
    ASSERT_FALSE(saved.empty());
    for (const auto& row : saved) {
        SCOPED_TRACE(row->Name);
        OnlyRow(row->Id);
        auto skill = std::make_shared<SkillLogic>();
        skill->Init(ItemQuality::White);
        // White draws a single row, where Purple draws two. The check is fatal because element 0
        // is read right after it.
        ASSERT_EQ(skill->CurBuffs().size(), 1u);
        const auto& buff = skill->CurBuffs()[0];
        EXPECT_EQ(skill->SkillTrigger(), row->SkillTrigger);
        EXPECT_FLOAT_EQ(skill->SkillTriTime(), row->TriTime);
        EXPECT_FLOAT_EQ(skill->CdTime(), row->CdTime);
        EXPECT_FLOAT_EQ(skill->CdTimer().MaxTime(), row->CdTime);
        EXPECT_EQ(skill->Tags(), row->Tags);
        EXPECT_EQ(skill->CurState(), SkillState::UnLoaded);
        EXPECT_DOUBLE_EQ(skill->SPLearn(), row->SPLearn);
        EXPECT_TRUE(Contains(row->RandNames, buff->Name()));
        // The skill's name is the buff's name followed directly by an ending, so cutting at the
        // buff name's length leaves the ending. A skill name shorter than that would make substr
        // throw.
        const std::string ending = skill->Name().substr(buff->Name().size());
        EXPECT_EQ(skill->Name().substr(0, buff->Name().size()), buff->Name());
        EXPECT_TRUE(Contains(endings, ending)) << skill->Name();
        EXPECT_EQ(skill->Description(), buff->Desc());
        EXPECT_EQ(buff->Desc().find("#s"), std::string::npos);
        // The skill does not tell which part of the row was drawn, so the parts are searched for
        // one whose numbers match the buff.
        bool fromAPart = false;
        for (const auto& part : row->BuffParts) {
            const Config::SkillBuffData& data = part.BuffDatas.front();
            if (data.IsInfByAttr) {
                // A value read from attributes is not fixed in the row, so such a part is matched
                // by its rate and its text is not compared.
                fromAPart = fromAPart || (data.MultiplyRate == buff->MultiplyRate());
                continue;
            }
            if (data.Value != buff->Value()) continue;
            fromAPart = true;
            // The number in the text is rounded to a whole one, halves going away from zero, so a
            // value of 12.6 is expected as 13.
            EXPECT_EQ(buff->Desc(), Filled(row->Description,
                                           std::to_string(static_cast<long long>(std::round(data.Value)))));
        }
        EXPECT_TRUE(fromAPart);
        // Every shipped skill fires by its trigger, so it is passive and loading lists it on the player.
        EXPECT_EQ(skill->SkillType(), Config::BuffType::Passive);
        skill->LoadSkill(true, player.get());
        EXPECT_EQ(skill->CurState(), SkillState::Loaded);
        ASSERT_EQ(player->PassiveSkills().size(), 1u);

        // The fight: the passive skills restart, then the checks run every step.
        SetInBattle(true);
        player->ResetPassiveSkill();
        const double enemyHp = enemy->Hp(), playerHp = player->Hp();
        const float step = 0.5f;
        if (row->SkillTrigger == TriggerTime::InTime) {
            // Rounds up to the first step that reaches the period. With a period of 1.2 this gives
            // ceil(2.4) = 3: two steps reach 1.0 and must not fire, the third reaches 1.5 and
            // must. The timer then stands at 0, not at 0.3.
            const int steps = static_cast<int>(std::ceil(row->TriTime / step));
            for (int i = 1; i < steps; ++i) {
                Step(step);
                EXPECT_FALSE(skill->IsTake()) << "before its period, step " << i;
            }
            Step(step);
            EXPECT_TRUE(skill->IsTake()) << "at its period";
            EXPECT_FLOAT_EQ(skill->TriggerTimer().CurTime(), 0) << "the excess is dropped";
        } else {
            if (row->SkillTrigger == TriggerTime::InBattle) {
                // This trigger depends on the battle flag, so one step is first run with the flag
                // off. It has to go on again before the step that is expected to fire.
                SetInBattle(false);
                Step(step);
                EXPECT_FALSE(skill->IsTake()) << "no battle runs";
                SetInBattle(true);
            }
            Step(step);
            EXPECT_TRUE(skill->IsTake());
            Step(step);  // fires once per battle
        }
        // The composed buffs are not the active ones: firing changes no attribute.
        EXPECT_DOUBLE_EQ(enemy->Hp(), enemyHp);
        EXPECT_DOUBLE_EQ(player->Hp(), playerHp);
        EXPECT_DOUBLE_EQ(BuffCell(*player, buff->AttrType(), buff->IsPercent()), 0);
        SetInBattle(false);

        // The same player serves every row. Without unloading, the next row would find two passive
        // skills where it expects one.
        skill->LoadSkill(false, player.get());
        EXPECT_TRUE(player->PassiveSkills().empty());
    }
}

// Each shipped row's buff, applied in a fight: a permanent change moves hit points and is never taken
// back; the others add to the influenced side's buff table and leave it as it was when they end.
TEST_F(SkillTest, EveryShippedBuffIsAppliedAndTakenBackAsItsRowSays) {
    for (const auto& row : saved) {
        for (const auto& part : row->BuffParts) {
            SCOPED_TRACE(
                row->Name + " " +
                std::string(
                    Config::EnumNamesOf(Config::BuffQuality{}).NameOf(static_cast<int>(part.BuffQuality))));
            // Only the first data entry of a part is applied and checked.
            const Config::SkillBuffData& data = part.BuffDatas.front();
            auto buff = std::make_shared<SkillBuffLogic>();
            buff->Init(data);
            // The battle has to run before the buff takes effect, since the enemy side is found
            // only during one.
            SetInBattle(true);
            CharacterLogic& target = data.InfRole == Config::RoleType::Enemy
                                         ? static_cast<CharacterLogic&>(*enemy)
                                         : static_cast<CharacterLogic&>(*player);
            // InfRole names the side whose attributes change, Role the side whose list holds the
            // buff, and the two can differ. Effects are therefore checked on `target`, time and
            // removal on `carrier`.
            CharacterLogic& carrier = data.Role == Config::RoleType::Enemy
                                          ? static_cast<CharacterLogic&>(*enemy)
                                          : static_cast<CharacterLogic&>(*player);
            const double hp = target.Hp();
            // Read before the buff takes effect, because a value taken from attributes could
            // change once the buff has altered them.
            const double real = buff->GetRealValue();
            buff->SkillBuffTakeEffect();
            ASSERT_TRUE(buff->IsTake());
            EXPECT_EQ(carrier.SkillBuffs().back(), buff);
            // A real change goes straight into the hit points. Any other lands in the buff cell,
            // which starts at 0 and so equals the value itself.
            if (data.IsRealInf) {
                EXPECT_DOUBLE_EQ(target.Hp(), hp + real);
            } else {
                EXPECT_DOUBLE_EQ(BuffCell(target, data.Type, data.IsPercent), real);
            }
            // Time passes in the fight; a buff of fixed time is done at its duration, gone one step later.
            const float step = 0.5f;
            // CheckBuff counts in the engine's fixed step, so that step is set to the one used in
            // the division below.
            engine::Time::SetFixedDeltaTime(step);
            if (data.DuraType == DurationType::FixedTime) {
                // A duration of 3 takes 3 / 0.5 = 6 checks. After the sixth the buff is done but
                // still listed; the seventh removes it.
                const int steps = static_cast<int>(std::ceil(data.Duration / step));
                for (int i = 0; i < steps; ++i) carrier.CheckBuff();
                EXPECT_TRUE(buff->IsDone());
                EXPECT_EQ(carrier.SkillBuffs().size(), 1u);
                carrier.CheckBuff();
                EXPECT_TRUE(carrier.SkillBuffs().empty());
            } else {
                carrier.CheckBuff();
                EXPECT_EQ(carrier.SkillBuffs().size(), 1u) << "lasts the battle";
                SetInBattle(false);
                carrier.CheckBuff();
                EXPECT_TRUE(carrier.SkillBuffs().empty()) << "leaves after the battle";
            }
            if (data.IsRealInf)
                EXPECT_DOUBLE_EQ(target.Hp(), hp + real) << "never taken back";
            else
                EXPECT_DOUBLE_EQ(BuffCell(target, data.Type, data.IsPercent), 0);
            SetInBattle(false);
            // The list is already empty when the expectations hold. Clearing it keeps one failed
            // part from upsetting the sizes checked for the next.
            carrier.SkillBuffs().clear();
            // Real changes are not taken back, so without this reset they would add up from part
            // to part.
            player->SetHp(50000);
            enemy->SetHp(50000);
        }
    }
    engine::Time::SetFixedDeltaTime(0.02f);
}

// The value of a buff read from attributes can move while it is in effect; taking it back removes what
// it gave, not what it would give now.
TEST_F(SkillTest, ABuffReadFromAttributesTakesBackExactlyWhatItApplied) {
    Config::SkillBuffData data;
    data.Type = AttributeType::Def;
    data.IsInfByAttr = true;
    data.InfAttr = AttributeType::Def;
    data.InfAttrRole = Config::RoleType::Player;
    data.ChaAttrType = CharacterAttrType::Base;
    data.IsMultiply = true;
    data.MultiplyRate = 0.5f;
    data.DuraType = DurationType::InBattle;
    auto buff = std::make_shared<SkillBuffLogic>();
    buff->Init(data);
    buff->SkillBuffTakeEffect();
    // The player's Def is 40 from SetUp and the rate is 0.5, so the flat cell receives 20.
    EXPECT_DOUBLE_EQ(BuffCell(*player, AttributeType::Def, false), 20);
    // The same buff would now be worth 50. Taking back that amount would leave -30 in the cell
    // instead of 0.
    player->SetDef(100);
    buff->SkillBuffInvalid();
    EXPECT_DOUBLE_EQ(BuffCell(*player, AttributeType::Def, false), 0);
    EXPECT_TRUE(player->SkillBuffs().empty());
}

// One setup of the two sides with its expected outcome. Changing the player and joining the
// player's list are separate results, because a missing carrier does not stop the change.
struct BuffCase {
    const char* what;
    Config::RoleType role, infRole;
    bool inBattle;
    bool changesPlayer;
    bool joinsPlayer;
};

class SkillBuffTargetTest : public SkillTest, public ::testing::WithParamInterface<BuffCase> {};

TEST_P(SkillBuffTargetTest, TheSidesAreResolvedWhenItTakesEffect) {
    const BuffCase& c = GetParam();
    SetInBattle(c.inBattle);
    Config::SkillBuffData data;
    data.Type = AttributeType::Atk;
    data.Value = 10;
    data.IsPercent = true;
    data.Role = c.role;
    data.InfRole = c.infRole;
    auto buff = std::make_shared<SkillBuffLogic>();
    buff->Init(data);
    buff->SkillBuffTakeEffect();
    EXPECT_DOUBLE_EQ(BuffCell(*player, AttributeType::Atk, true), c.changesPlayer ? 10 : 0) << c.what;
    EXPECT_EQ(player->SkillBuffs().size(), c.joinsPlayer ? 1u : 0u) << c.what;
    // Finding either side is enough to count as taken: in the first case the buff joins no list of
    // the player's and is still in effect.
    EXPECT_EQ(buff->IsTake(), c.changesPlayer || c.joinsPlayer) << c.what;
}

// The three flags closing each case are inBattle, changesPlayer and joinsPlayer, in that order.
// The first case thus reads: no battle, the player's cell changes to 10, the player's list stays
// empty.
INSTANTIATE_TEST_SUITE_P(
    Sides, SkillBuffTargetTest,
    ::testing::Values(BuffCase{"an enemy carrier outside a battle finds no one, the player still changes",
                               Config::RoleType::Enemy, Config::RoleType::Player, false, true, false},
                      BuffCase{"no one on either side: untaken", Config::RoleType::Enemy,
                               Config::RoleType::Enemy, false, false, false},
                      BuffCase{"the player carries and changes", Config::RoleType::Player,
                               Config::RoleType::Player, true, true, true}));

TEST_F(SkillTest, DescriptionRoundsTheValueAndFillsEveryPlace) {
    Config::SkillBuffData data;
    data.Value = 12.6f;
    SkillBuffLogic buff;
    buff.Init(data);
    buff.SetDescription("加#s，再加#s");
    EXPECT_EQ(buff.Desc(), "加13，再加13");
    // An empty list of names must give an empty name, not a pick from nothing.
    buff.SetName({});
    EXPECT_EQ(buff.Name(), "");
    buff.SetTags({"火", "剑"});
    // A second call adds to the tags already there. The repeated one is dropped and the order of
    // first appearance stays, which gives three tags, not four.
    buff.SetTags({"剑", "雷"});
    EXPECT_EQ(buff.Tags(), (std::vector<std::string>{"火", "剑", "雷"}));
}

TEST_F(SkillTest, ATwoRowSkillTakesTheLongerCoolDownAndTheLastRowsTrigger) {
    // The rows are drawn at random, so several draws are made to meet more than one pairing.
    for (int draw = 0; draw < 8; ++draw) {
        auto skill = std::make_shared<SkillLogic>();
        skill->Init(ItemQuality::Purple);
        ASSERT_EQ(skill->CurBuffs().size(), 2u);
        // Which rows were drawn shows through the names; the name ends with one ending.
        float longest = 0;
        // A buff is traced back to its row by its name. This relies on rows with different
        // cool-downs not sharing a name, as the longest of all matching rows is taken.
        for (const auto& buff : skill->CurBuffs())
            for (const auto& row : saved)
                if (Contains(row->RandNames, buff->Name())) longest = std::max(longest, row->CdTime);
        EXPECT_FLOAT_EQ(skill->CdTime(), longest);
        EXPECT_EQ(skill->Description(), skill->CurBuffs()[0]->Desc() + "\n" + skill->CurBuffs()[1]->Desc());
        std::string tags;
        // Builds the expected text in order, skipping a tag that the text so far already contains:
        // 火, 剑, 火 becomes 火、剑.
        for (const auto& t : skill->Tags())
            if (tags.find(t) == std::string::npos) tags += (tags.empty() ? "" : "、") + t;
        EXPECT_EQ(skill->GetTags(), tags);
    }
}

TEST_F(SkillTest, WithoutRowsASkillHasNoBuffsAndStaysInitiative) {
    // Empties the shared table itself. The rows survive because `saved` also holds them, and
    // TearDown puts them back.
    ConfigDataMgr::GetSkillConfig()->Skills.clear();
    auto skill = std::make_shared<SkillLogic>();
    skill->Init(ItemQuality::Red);
    EXPECT_TRUE(skill->CurBuffs().empty());
    EXPECT_EQ(skill->Name(), "");
    EXPECT_EQ(skill->GetTags(), "");
    EXPECT_EQ(skill->SkillTrigger(), TriggerTime::AtOnce);
    EXPECT_EQ(skill->SkillType(), Config::BuffType::Initiative);
    skill->LoadSkill(true, player.get());
    EXPECT_TRUE(player->PassiveSkills().empty()) << "only passive skills are listed";
}

// A learnt, loaded skill comes back from a save equal, listed once in both lists; a buff in effect comes
// back with what it gave, so taking it back after the load leaves the character as before.
TEST_F(SkillTest, ASaveRoundTripKeepsSkillsEqual) {
    auto skill = std::make_shared<SkillLogic>();
    skill->Init(ItemQuality::Blue);
    ASSERT_FALSE(skill->CurBuffs().empty());
    // The learnt list and, after LoadSkill, the passive list hold the same object, a link the save
    // has to keep.
    player->LearntSkills().push_back(skill);
    skill->LoadSkill(true, player.get());
    // The flag and the timer are moved off their starting values, so that a field lost in the save
    // shows up as a difference.
    skill->SetIsTake(true);
    skill->TriggerTimer().SetCurTime(0.25f);

    Config::SkillBuffData data;
    data.Type = AttributeType::Def;
    data.Value = 12;
    data.DuraType = DurationType::FixedTime;
    data.Duration = 5;
    auto buff = std::make_shared<SkillBuffLogic>();
    buff->Init(data);
    buff->SetName({"铁衣"});
    buff->SetDescription("防御+#s");
    buff->SkillBuffTakeEffect();
    // Two of the five seconds pass before the save. The three added after the load finish the buff
    // only if those two were kept.
    buff->UpdateBuffTime(2);

    std::string error;
    const std::vector<std::uint8_t> bytes = engine::save::Write<PlayerLogic>(player, &error);
    ASSERT_FALSE(bytes.empty()) << error;
    auto loaded = engine::save::Read<PlayerLogic>(bytes, &error);
    ASSERT_TRUE(loaded) << error;
    ASSERT_EQ(loaded->LearntSkills().size(), 1u);
    auto back = loaded->LearntSkills()[0];
    back->Load();
    // Comparing the written bytes also covers state that none of the accessors below read.
    EXPECT_EQ(engine::save::Write<SkillLogic>(back), engine::save::Write<SkillLogic>(skill))
        << "the whole composition";
    EXPECT_EQ(back->Name(), skill->Name());
    EXPECT_EQ(back->Description(), skill->Description());
    EXPECT_EQ(back->SkillTrigger(), skill->SkillTrigger());
    EXPECT_EQ(back->SkillType(), skill->SkillType());
    EXPECT_FLOAT_EQ(back->CdTime(), skill->CdTime());
    EXPECT_FLOAT_EQ(back->TriggerTimer().CurTime(), skill->TriggerTimer().CurTime());
    EXPECT_EQ(back->TriggerTimer().IsFinished(), skill->TriggerTimer().IsFinished());
    EXPECT_TRUE(back->IsTake());
    EXPECT_EQ(back->CurState(), SkillState::Loaded);
    EXPECT_EQ(back->GetTags(), skill->GetTags());
    ASSERT_EQ(back->CurBuffs().size(), skill->CurBuffs().size());
    EXPECT_EQ(back->CurBuffs()[0]->Desc(), skill->CurBuffs()[0]->Desc());
    ASSERT_EQ(loaded->PassiveSkills().size(), 1u);
    // This compares pointers. Two equal copies would fail, and they would drift apart as soon as
    // one of them changed.
    EXPECT_EQ(loaded->PassiveSkills()[0], back) << "one skill, listed twice";

    ASSERT_EQ(loaded->SkillBuffs().size(), 1u);
    auto kept = loaded->SkillBuffs()[0];
    EXPECT_TRUE(kept->IsTake());
    EXPECT_EQ(kept->Name(), "铁衣");
    EXPECT_EQ(kept->Desc(), "防御+12");
    EXPECT_FLOAT_EQ(kept->BuffTimer().CurTime(), 2);
    // The 12 is in the cell before LoadSkillBuff is called, so it comes from the saved attributes.
    // Applying the buff again on loading would make it 24.
    EXPECT_DOUBLE_EQ(BuffCell(*loaded, AttributeType::Def, false), 12);
    // The buff is handed no player when it is taken back, so the loaded one has to be current
    // first, or the change would go to the old player.
    PlayerLogic::SetCurrent(loaded);
    kept->LoadSkillBuff();
    kept->UpdateBuffTime(3);
    EXPECT_TRUE(kept->IsDone()) << "the timer runs on after the load";
    kept->SkillBuffInvalid();
    EXPECT_DOUBLE_EQ(BuffCell(*loaded, AttributeType::Def, false), 0);
    EXPECT_TRUE(loaded->SkillBuffs().empty());
}

}  // namespace

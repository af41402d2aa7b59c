/*
 * Checks how a character combines attribute amounts kept per source, and how buffs add to those
 * amounts and take them back. The tests send their writes through one parameter object to the
 * character, then read either a single source or the combined value. Buffs follow the same stores:
 * applying one registers it on a character, and passing time or an explicit call removes both the
 * buff and its amount. A save round trip then confirms that shared characters and the buff's link
 * to its holder survive loading. The last test covers the plain parameter objects for tips and
 * auction results.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/model/BuffData.h"
#include "engine/core/Log.h"
#include "engine/save/SaveGraph.h"
#include "game/character/AttributePara.h"
#include "game/character/BuffLogic.h"
#include "game/character/CharacterLogic.h"
#include "game/common/AuctionOverPara.h"
#include "game/common/TipPara.h"
#include "game/home/PetLogic.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/character/CharacterTestFixture.h"

using namespace Halvoran;
using Config::AttributeType;
using Config::CharacterAttrType;

namespace {

// Packs one attribute write and hands it to SetAttrByType. By default the write is a flat amount
// added to what is stored; isPer stores it as a percentage instead. With isAdd false the amount is
// not added, and the effect depends on the source: a base write replaces the property, while an
// initial write leaves the store alone.
void Write(CharacterLogic& c, CharacterAttrType source, AttributeType type, double value, bool isPer = false,
           bool isAdd = true) {
    AttributePara para;
    para.SetCharacterAttrType(source).SetAttrType(type).SetValue(value).SetIsPer(isPer).SetIsAdd(isAdd);
    c.SetAttrByType(para);
}

// Fills just the four row fields the tests depend on and leaves the others at their defaults. The
// duration counts for FixedTime buffs; other kinds keep running whatever it says.
std::shared_ptr<BuffLogic> MakeBuff(AttributeType type, float value, Config::DurationType dura,
                                    float duration = 0) {
    Config::BuffData row;
    row.Type = type;
    row.Value = value;
    row.DuraType = dura;
    row.Duration = duration;
    auto buff = std::make_shared<BuffLogic>();
    buff->Init(row);
    return buff;
}

}  // namespace

TEST_F(CharacterTest, EffectiveValueCombinesTheFourSources) {
    auto c = std::make_shared<CharacterLogic>();
    c->SetAtk(100);
    Write(*c, CharacterAttrType::Buff, AttributeType::Atk, 20);
    Write(*c, CharacterAttrType::Equip, AttributeType::Atk, 30);
    Write(*c, CharacterAttrType::Entry, AttributeType::Atk, 50, true);
    Write(*c, CharacterAttrType::Initial, AttributeType::Atk, 1000);  // not a source of the formula
    // The flat amounts are summed first and the percentage is applied to the sum: (100 + 20 + 30)
    // * 1.5 = 225. Applying the 50% to the base alone would give 200.
    EXPECT_DOUBLE_EQ(c->GetCurValue(AttributeType::Atk), 225);
}

TEST_F(CharacterTest, ElementsComeOnlyFromTheFourSourcesRoundedUp) {
    auto c = std::make_shared<CharacterLogic>();
    Write(*c, CharacterAttrType::Base, AttributeType::FireEle, 99);
    Write(*c, CharacterAttrType::Entry, AttributeType::FireEle, 10);
    Write(*c, CharacterAttrType::Entry, AttributeType::FireEle, 20, true);
    Write(*c, CharacterAttrType::Equip, AttributeType::FireEle, 5);
    Write(*c, CharacterAttrType::Equip, AttributeType::FireEle, 10, true);
    // Flat amounts and percentages are summed separately: (10 + 5) * (1 + 0.30) = 19.5, which
    // rounds up to 20. The base 99 stays in the store, as the next check shows, but takes no part
    // in the sum.
    EXPECT_DOUBLE_EQ(c->GetCurEleAttr(AttributeType::FireEle), 20);
    EXPECT_DOUBLE_EQ(c->ElementAttr()[AttributeType::FireEle][0], 99);
}

TEST_F(CharacterTest, InitialWriteWithoutAddOnlyAnnounces) {
    auto c = std::make_shared<CharacterLogic>();
    Write(*c, CharacterAttrType::Initial, AttributeType::LifeTime, 80);
    c->SetBodyLv(0);
    // Starts empty, so the comparison at the end also proves that the listener was called.
    std::vector<double> announced;
    c->OnLifeTime.AddListener([&](double life, double limit) { announced = {life, limit}; });
    // The 500 is not stored, since the initial value and the limit both stay at 80. The event
    // still fires with the current lifetime 0 and the limit 80.
    Write(*c, CharacterAttrType::Initial, AttributeType::LifeTime, 500, false, false);
    EXPECT_DOUBLE_EQ(c->InitialAttr()[AttributeType::LifeTime][0], 80);
    EXPECT_DOUBLE_EQ(c->LifeTimeLimit(), 80);
    EXPECT_EQ(announced, (std::vector<double>{0, 80}));
}

TEST_F(CharacterTest, BaseWriteOfAnAttributeWithoutPropertyIsLogged) {
    auto c = std::make_shared<CharacterLogic>();
    c->SetLifeTimeLimit(100);
    c->SetLifeTime(50);
    // The capture has to exist before the write, because the message is logged during it.
    engine::LogCapture log;
    Write(*c, CharacterAttrType::Base, AttributeType::CurLife, 10);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Debug, "请检查CharacterLogic中的属性 ：CurLife"));
    EXPECT_DOUBLE_EQ(c->LifeTime(), 50);
}

TEST_F(CharacterTest, BaseWritesGoThroughThePropertySetters) {
    auto c = std::make_shared<CharacterLogic>();
    // A new character has an Hp limit of 0, so the setter cuts the 500 down to 0. The limit
    // therefore has to be raised before any Hp can be stored.
    Write(*c, CharacterAttrType::Base, AttributeType::Hp, 500);  // above the limit of 0
    EXPECT_DOUBLE_EQ(c->Hp(), 0);
    // Replaces the limit rather than adding to it. The two Hp writes that follow do add up, 120 +
    // 30 = 150, which is below 300 and so is not cut.
    Write(*c, CharacterAttrType::Base, AttributeType::HpLimit, 300, false, false);
    Write(*c, CharacterAttrType::Base, AttributeType::Hp, 120);
    Write(*c, CharacterAttrType::Base, AttributeType::Hp, 30);
    EXPECT_DOUBLE_EQ(c->Hp(), 150);
}

TEST_F(CharacterTest, OneSourceReadsTheFlatAmount) {
    auto c = std::make_shared<CharacterLogic>();
    c->SetAtk(7);
    Write(*c, CharacterAttrType::Buff, AttributeType::Atk, 3);
    Write(*c, CharacterAttrType::Buff, AttributeType::Atk, 50, true);
    Write(*c, CharacterAttrType::Equip, AttributeType::Atk, 9);
    EXPECT_DOUBLE_EQ(c->GetValueByChaAttrType(CharacterAttrType::Base, AttributeType::Atk), 7);
    // The 50% buff write lives beside the flat 3 and does not change what this call reads.
    EXPECT_DOUBLE_EQ(c->GetValueByChaAttrType(CharacterAttrType::Buff, AttributeType::Atk), 3);
    EXPECT_DOUBLE_EQ(c->GetValueByChaAttrType(CharacterAttrType::Equip, AttributeType::Atk), 0);
    // Current runs the whole formula over the sources: (7 + 3 + 9) * 1.5 = 28.5, returned as the
    // whole number 29.
    EXPECT_DOUBLE_EQ(c->GetValueByChaAttrType(CharacterAttrType::Current, AttributeType::Atk), 29);
}

TEST_F(CharacterTest, BuffOnAndOffTakesBackWhatItApplied) {
    auto player = MakeCurrentPlayer();
    player->SetAtk(40);
    auto c = std::make_shared<CharacterLogic>();
    auto buff = MakeBuff(AttributeType::Def, 0, Config::DurationType::Forever);
    // The buff's own value is 0; its strength is read from the player's Atk of 40 instead and
    // written to Def in the holder's base store.
    buff->SetIsInfBuffAttr(true);
    buff->SetInfAttr(AttributeType::Atk);
    buff->SetInfAttrRole(Config::RoleType::Player);
    buff->SetChaAttrType(CharacterAttrType::Base);
    buff->TakeEffect(c.get(), true);
    EXPECT_DOUBLE_EQ(c->GetCurDef(), 40);
    EXPECT_EQ(c->Buffs().size(), 1u);
    // Removal must subtract the 40 that was applied, not a fresh reading. Recomputing from the new
    // Atk would take off 1000 and leave the wrong Def.
    player->SetAtk(1000);  // the aim character changed meanwhile
    buff->TakeEffect(c.get(), false);
    EXPECT_DOUBLE_EQ(c->GetCurDef(), 0);
    EXPECT_TRUE(c->Buffs().empty());
    // Ending the buff removes it from the character's list but does not clear the buff's own link
    // to that character.
    EXPECT_EQ(buff->CurEffectCharacter(), c);
}

TEST_F(CharacterTest, FixedTimeBuffEndsOnTheCharacterThatHoldsIt) {
    auto player = MakeCurrentPlayer();
    auto npc = std::make_shared<CharacterLogic>();
    auto buff = MakeBuff(AttributeType::Atk, 15, Config::DurationType::FixedTime, 10);
    int finished = 0;
    buff->AddFinishAction([&] { ++finished; });
    buff->TakeEffect(npc.get(), true);
    // Time passes in steps of 4 against a duration of 10: at 4 and 8 the buff still runs, and at
    // 12 it ends. The finish action must run exactly once, on that third step.
    for (int step = 1; step <= 3; ++step) {
        npc->RefreshCharacterBuff(4);
        EXPECT_EQ(finished, step == 3 ? 1 : 0) << step;
    }
    EXPECT_TRUE(buff->IsDone());
    EXPECT_TRUE(npc->Buffs().empty());
    EXPECT_DOUBLE_EQ(npc->GetCurAtk(), 0);
    EXPECT_DOUBLE_EQ(player->GetCurAtk(), player->Atk());  // not taken off the player, who never had it
}

TEST_F(CharacterTest, OnlyFixedTimeBuffsCountDown) {
    auto c = std::make_shared<CharacterLogic>();
    auto clicks = MakeBuff(AttributeType::Atk, 1, Config::DurationType::ClickTimes, 1);
    auto forever = MakeBuff(AttributeType::Atk, 1, Config::DurationType::Forever, 1);
    clicks->SetClickTimes(3);
    clicks->TakeEffect(c.get(), true);
    forever->TakeEffect(c.get(), true);
    // Far longer than the duration of 1, yet neither buff ends, because the duration is ignored
    // for these two kinds.
    c->RefreshCharacterBuff(50);
    // Five clicks against three leave the counter at -2. Counting down does not take the buff off
    // by itself, so both still add 1 to Atk.
    clicks->RefreshClickTime(5);
    EXPECT_EQ(c->Buffs().size(), 2u);
    EXPECT_FLOAT_EQ(clicks->ClickTimes(), -2);
    EXPECT_DOUBLE_EQ(c->GetCurAtk(), 2);
}

TEST_F(CharacterTest, CharacterRoundTripKeepsSharedObjects) {
    auto player = std::make_shared<PlayerLogic>();
    auto partner = std::make_shared<CharacterLogic>();
    partner->SetFirstName("Yun");
    player->AddRelationship(partner, Config::RelationshipType::Partner);
    // The same partner is filed under two kinds on purpose: after loading, both lists must point
    // to one object, not to two equal copies.
    player->AddRelationship(partner, Config::RelationshipType::Friend);
    player->SetMoney(12);
    player->SetCanGetSuperBow(true);
    player->StandPointDic()[Config::StandPoint::Evil] = 4;
    player->GetPet(std::make_shared<PetLogic>());
    auto buff = MakeBuff(AttributeType::Atk, 5, Config::DurationType::FixedTime, 10);
    buff->TakeEffect(player.get(), true);
    std::string error;
    // An empty result means the write failed and error holds the reason, so the test stops before
    // trying to read it.
    auto bytes = engine::save::Write(player, &error);
    ASSERT_FALSE(bytes.empty()) << error;
    auto loaded = engine::save::Read<PlayerLogic>(bytes, &error);
    ASSERT_TRUE(loaded) << error;
    auto* partners = loaded->GetCharactersByRelationshipType(Config::RelationshipType::Partner);
    auto* friends = loaded->GetCharactersByRelationshipType(Config::RelationshipType::Friend);
    ASSERT_TRUE(partners && friends);
    EXPECT_EQ(partners->front(), friends->front());
    EXPECT_EQ(partners->front()->FirstName(), "Yun");
    EXPECT_DOUBLE_EQ(loaded->Money(), 12);
    EXPECT_TRUE(loaded->CanGetSuperBow());
    EXPECT_EQ(loaded->Pets().size(), 1u);
    ASSERT_EQ(loaded->Buffs().size(), 1u);
    EXPECT_EQ(loaded->Buffs()[0]->CurEffectCharacter(), loaded);
    // The buff's 5 Atk is already in the loaded store. Applying the buff again after loading would
    // count it twice.
    EXPECT_DOUBLE_EQ(loaded->GetCurAtk(), loaded->Atk() + 5);
    // After the load the countdown ends the buff again and takes it off.
    loaded->Buffs()[0]->Load();
    loaded->RefreshCharacterBuff(10);
    EXPECT_TRUE(loaded->Buffs().empty());
    EXPECT_DOUBLE_EQ(loaded->GetCurAtk(), loaded->Atk());
    loaded->Relationships().clear();
    player->Relationships().clear();
}

TEST_F(CharacterTest, TipParaDefaultsAndChainedSetters) {
    TipPara para;
    EXPECT_EQ(para.type, TipType::Normal);
    EXPECT_FLOAT_EQ(para.dura, 1.2f);
    EXPECT_TRUE(para.needNote && para.needNoteYears);
    EXPECT_FALSE(para.needClick);
    ASSERT_TRUE(para.auctionOver);
    EXPECT_DOUBLE_EQ(para.auctionOver->rate, 0.1);
    int closed = 0;
    para.SetTipType(TipType::Relationship).SetInfo("x").SetNeedNote(false).SetRoamCallBack([&] { ++closed; });
    // Runs the callback once and leaves closeAction empty, so the stored callback cannot be run a
    // second time.
    para.CloseAction();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(para.closeAction);

    auto sold = std::make_shared<SoldPara>();
    sold->SetName("a").SetValue(100);
    AuctionOverPara over;
    over.SetSoldParas({sold});
    sold->SetValue(5);
    EXPECT_DOUBLE_EQ(over.soldParas[0]->value, 100);  // a copy, not the sender's entry
}

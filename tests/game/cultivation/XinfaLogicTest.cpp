// Cultivation arts on the shipped tables: rolling, effect on and off, saving, texts and advancing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/EntryData.h"
#include "config/tables/EntryLvData.h"
#include "config/tables/EntryLvUpData.h"
#include "config/tables/XinfaAffixConfig.h"
#include "engine/io/Random.h"
#include "engine/save/Archive.h"
#include "engine/save/SaveGraph.h"
#include "game/character/AttrStoreHelp.h"
#include "game/core/GameMgr.h"
#include "game/cultivation/EntryLogic.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/items/ItemEnum.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/cultivation/CultivationTestFixture.h"

namespace {

using namespace Halvoran;
using Config::AttributeType;
using Config::EntryType;
using Config::ItemQuality;
using Config::StandPoint;

// Tests that must hold for any art walk these two lists, so a quality or stand point missing here
// would go untested.
constexpr ItemQuality kQualities[] = {ItemQuality::White, ItemQuality::Blue, ItemQuality::Purple,
                                      ItemQuality::Orange, ItemQuality::Red};
constexpr StandPoint kPoints[] = {StandPoint::Justice, StandPoint::Normal, StandPoint::Evil};

std::shared_ptr<EntryLogic> Entry(AttributeType attr, double value, bool isPercent = false) {
    Config::EntryData data;
    data.AttrType = attr;
    data.Value = static_cast<float>(value);
    data.IsPercent = isPercent;
    return std::make_shared<EntryLogic>(data);
}

// Collects vice, main, extra and stand-point entries in this fixed order, so that two arts can be
// compared index by index. A missing main or stand-point entry is left out, and callers need no
// null check. The vector is new but shares the entries, so a change made through it reaches the
// art.
std::vector<std::shared_ptr<EntryLogic>> AllEntries(XinfaLogic& art) {
    std::vector<std::shared_ptr<EntryLogic>> all = art.ViceEntryLogics();
    if (art.BaseEntryLogic()) all.push_back(art.BaseEntryLogic());
    all.insert(all.end(), art.ExtraEntryLogics().begin(), art.ExtraEntryLogics().end());
    if (art.StandPointEntry()) all.push_back(art.StandPointEntry());
    return all;
}

// Every flat and percent cell of the Entry and Initial sources, the two an art writes to.
std::vector<double> Sums(PlayerLogic& p) {
    std::vector<double> cells;
    // The walk goes by number up to IncTenthsOfExp; an attribute numbered after it would not be
    // compared. Slot 0 is the flat sum and slot 1 the percent sum.
    for (int a = 0; a <= static_cast<int>(AttributeType::IncTenthsOfExp); ++a)
        for (int slot = 0; slot < 2; ++slot) {
            cells.push_back(AttrStoreHelp::Cell(p.EntryEffectAttr(), static_cast<AttributeType>(a), slot));
            cells.push_back(AttrStoreHelp::Cell(p.InitialAttr(), static_cast<AttributeType>(a), slot));
        }
    return cells;
}

// The cell number in a failure can be read back: four cells belong to an attribute, flat Entry,
// flat Initial, percent Entry, percent Initial. Cell 9 is therefore the flat Initial sum of
// attribute 2. The small tolerance is for the rounding left when doubles are added and taken off
// again.
void ExpectSameSums(const std::vector<double>& a, const std::vector<double>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], 1e-9) << "cell " << i;
}

bool HasExpSpeedEntry(XinfaLogic& art) {
    for (const auto& e : AllEntries(art))
        if (e->AttrType() == AttributeType::ExpIncSpeed) return true;
    return false;
}

class XinfaLogicTest : public CultivationTest {
protected:
    void SetUp() override {
        CultivationTest::SetUp();
        // Seeding before each test makes its rolls the same from run to run and independent of
        // which tests ran earlier.
        engine::Random::InitState(20261227);
        player->SetLifeTimeLimit(500);
        player->SetLifeTime(500);
        // A limit this high keeps a cap on exp from hiding a gain, and leaves room for the large
        // amounts that tests set.
        player->SetExpLimit(1e12);
    }

    std::shared_ptr<XinfaLogic> Roll(ItemQuality q, StandPoint sp = StandPoint::Normal) {
        auto art = std::make_shared<XinfaLogic>();
        art->Init(q, sp, "");
        return art;
    }

    // An art of the quality that carries an experience-speed entry, rolled from the shipped tables.
    std::shared_ptr<XinfaLogic> RollWithExpSpeed(ItemQuality q) {
        // Whether an art gets such an entry is left to chance, so it rolls again until one turns
        // up. The bound of 2000 keeps the loop finite when the tables offer none; the result is
        // then null, and the caller must check it.
        for (int i = 0; i < 2000; ++i) {
            auto art = Roll(q);
            if (HasExpSpeedEntry(*art)) return art;
        }
        return nullptr;
    }
};

TEST_F(XinfaLogicTest, ACarriedArtWithAnExperienceSpeedEntryGivesExperienceEveryYear) {
    for (ItemQuality q : kQualities) {
        SCOPED_TRACE(static_cast<int>(q));
        // A new life for each quality, so that the speed given by the previous art does not add to
        // this one. The new player must be made the current one, and it lacks the fixture's
        // limits, which is why they are set again.
        player = std::make_shared<PlayerLogic>();
        PlayerLogic::SetCurrent(player);
        player->SetLifeTimeLimit(500);
        player->SetLifeTime(500);
        player->SetExpLimit(1e12);
        ASSERT_EQ(player->GetTotalExp(1), 0) << "a new life has no experience speed of its own";
        auto art = RollWithExpSpeed(q);
        ASSERT_NE(art, nullptr) << "no art of this quality carries an experience-speed entry";
        double given = 0;
        for (const auto& e : AllEntries(*art))
            if (e->AttrType() == AttributeType::ExpIncSpeed) {
                EXPECT_FALSE(e->IsPercent()) << "a percentage of a speed of 0 gives nothing";
                // The value is taken as the art applies it, after scaling, and not as it was
                // rolled. The main entry is asked for under its own type, because the type has a
                // say in the result.
                given +=
                    art->GetRealValue(*e, e == art->BaseEntryLogic() ? EntryType::Main : EntryType::Extra);
            }
        // Holding an art in the list does not apply it: the effect is switched on here by hand,
        // and the list is filled separately.
        art->TakeEffect(true, player.get());
        player->LearntXinfas().Add(art);
        double before = player->Exp();
        for (int year = 0; year < 3; ++year) {
            player->RefreshAttrByYear(1, false);
            // Checked as a lower bound, since a year may bring more than the entries' share. The
            // starting point moves along with each year, so one rich year cannot cover for a
            // barren one.
            EXPECT_GE(player->Exp() - before, given) << "year " << year;
            before = player->Exp();
        }
    }
}

TEST_F(XinfaLogicTest, ARolledArtCarriesItsEntriesAndTakesBackExactlyItsEffect) {
    auto affixes = ConfigDataMgr::GetXinfaAffixConfig();
    for (ItemQuality q : kQualities)
        for (StandPoint sp : kPoints)
            for (int i = 0; i < 20; ++i) {
                // A failure names the quality and the stand point as numbers, which matters with
                // 300 arts rolled in one test.
                SCOPED_TRACE(std::to_string(static_cast<int>(q)) + "/" +
                             std::to_string(static_cast<int>(sp)));
                auto art = Roll(q, sp);
                EXPECT_EQ(art->Type(), Config::ItemType::Xinfa);
                EXPECT_EQ(art->State(), ItemState::InBag);
                EXPECT_EQ(art->XinfaStandPoint(), sp);
                ASSERT_NE(art->BaseEntryLogic(), nullptr) << "every shipped last affix has its value ranges";
                ASSERT_NE(art->StandPointEntry(), nullptr) << "every shipped stand point offers entries";
                EXPECT_LE(art->ViceEntryLogics().size(), 1u);
                EXPECT_LE(art->ExtraEntryLogics().size(), 1u);
                EXPECT_FALSE(art->Name().empty());
                EXPECT_FALSE(art->Tags().empty());
                EXPECT_GT(art->BaseUpgradeNeed(), 0);
                EXPECT_GT(art->IconId(), 0);
                EXPECT_EQ(art->TemplateLogic().Id(), art->CurTemplateId());
                // ViceAttrs holds the attributes still waiting to become entries. One already in
                // use must not be among them, or advancing could give the same attribute twice.
                for (const auto& e : art->ViceEntryLogics())
                    EXPECT_EQ(std::find(art->ViceAttrs().begin(), art->ViceAttrs().end(), e->AttrType()),
                              art->ViceAttrs().end())
                        << "an attribute in use does not wait for advancing";
                for (AttributeType a : art->ViceAttrs())
                    EXPECT_NE(std::find(affixes->ViceAttrs.begin(), affixes->ViceAttrs.end(), a),
                              affixes->ViceAttrs.end());
                // The roll has a range of its own for each stand point: 10 to 19 for Justice, -20
                // to -11 for Evil and exactly 0 for Normal. The sign therefore tells the side.
                const double spLo = sp == StandPoint::Justice ? 10 : sp == StandPoint::Evil ? -20 : 0;
                const double spHi = sp == StandPoint::Justice ? 19 : sp == StandPoint::Evil ? -11 : 0;
                EXPECT_GE(art->XinfaSpValue(), spLo);
                EXPECT_LE(art->XinfaSpValue(), spHi);

                // Taken anew for each art, because one player goes through all the rounds; what is
                // compared is this art's effect on and off.
                const std::vector<double> before = Sums(*player);
                art->TakeEffect(true, player.get());
                EXPECT_EQ(art->State(), ItemState::Carried);
                EXPECT_EQ(art->CurEffectCharacter(), player);
                const double main = art->GetRealValue(*art->BaseEntryLogic(), EntryType::Main);
                const AttributeType mainAttr = art->BaseEntryLogic()->AttrType();
                const int slot = art->BaseEntryLogic()->IsPercent() ? 1 : 0;
                // Lifetime is the exception: it is written to the Initial source, other attributes
                // to the Entry source. Looking in the wrong store would miss the value.
                AttrStore& source =
                    mainAttr == AttributeType::LifeTime ? player->InitialAttr() : player->EntryEffectAttr();
                // The cell may hold more than the main entry's share, for example from another
                // entry of the same attribute, so it is not compared for equality.
                EXPECT_GE(AttrStoreHelp::Cell(source, mainAttr, slot), main - 1e-9);
                art->TakeEffect(false, player.get());
                EXPECT_EQ(art->CurEffectCharacter(), nullptr);
                EXPECT_EQ(art->State(), ItemState::Carried) << "taking the effect off keeps the state";
                ExpectSameSums(before, Sums(*player));
            }
}

TEST_F(XinfaLogicTest, EntryValuesFollowTemplateStandPointAndTheFloorOfOne) {
    XinfaLogic art;
    art.SetXinfaStandPoint(StandPoint::Justice);  // practice kinds x1.1, battle and earnings x1
    struct Case {
        const char* name;
        AttributeType attr;
        double value;
        EntryType type;
        double want;
    };
    // The cases separate the two steps, scaling and the floor. Under Vice a value of 0.3 becomes
    // 1, while under None the same 0.3 is neither scaled nor raised. The floor does not touch
    // negative values, so -0.3 is not turned into a gain.
    const Case cases[] = {
        {"practice kind scaled by the stand point", AttributeType::ExpIncSpeed, 10, EntryType::Main,
         10 * 1.1f},
        {"a small positive value applies as 1", AttributeType::Atk, 0.3, EntryType::Vice, 1},
        {"a small negative value stays", AttributeType::Atk, -0.3, EntryType::Main, -0.3},
        {"the stand-point entry is never scaled", AttributeType::ExpIncSpeed, 0.3, EntryType::None, 0.3},
    };
    for (const Case& c : cases) {
        auto e = Entry(c.attr, c.value);
        EXPECT_NEAR(art.GetRealValue(*e, c.type), c.want, 1e-6) << c.name;
    }
    auto life = Entry(AttributeType::LifeTime, 7);
    // This art was never rolled, so the main entry set here is the only thing TakeEffect can
    // apply.
    art.SetBaseEntryLogic(life);
    // A new life may have an initial lifetime already, so the difference is measured and not the
    // cell itself. The expected amount comes from GetRealValue, which keeps the check right
    // whatever the stand point makes of the 7.
    const double initialBefore = AttrStoreHelp::Cell(player->InitialAttr(), AttributeType::LifeTime, 0);
    art.TakeEffect(true, player.get());
    EXPECT_NEAR(AttrStoreHelp::Cell(player->InitialAttr(), AttributeType::LifeTime, 0) - initialBefore,
                art.GetRealValue(*life, EntryType::Main), 1e-9)
        << "lifetime goes to the initial source";
    EXPECT_EQ(AttrStoreHelp::Cell(player->EntryEffectAttr(), AttributeType::LifeTime, 0), 0);
}

TEST_F(XinfaLogicTest, EntryTextsShowTheRealValueSignedByItselfWithTwoDecimals) {
    XinfaLogic art;
    art.SetXinfaStandPoint(StandPoint::Normal);
    art.SetBaseEntryLogic(Entry(AttributeType::Atk, -5));
    // The text shows what is applied, not what is stored: 0.3 is raised to 1 and reads "+1". The
    // second entry is large on purpose, so that the decimals switch shows.
    art.ViceEntryLogics().push_back(Entry(AttributeType::Def, 0.3));
    art.ViceEntryLogics().push_back(Entry(AttributeType::HpLimit, 123456));
    art.SetStandPointEntry(Entry(AttributeType::MoneyIncSpeed, 5));
    const std::string atk = ItemEnum::GetAttrName(AttributeType::Atk);
    const std::string def = ItemEnum::GetAttrName(AttributeType::Def);
    const std::string hp = ItemEnum::GetAttrName(AttributeType::HpLimit);
    EXPECT_EQ(art.GetMainEntryDesc(true), atk + "-5") << "a negative value carries its own sign only";
    EXPECT_EQ(art.GetViceEntryDesc(true),
              def + "+1\n" + hp + "+" + GameMgr::GetValueChineseString(123456, true, 2));
    // Guards the two checks around it: if both settings gave the same text, passing the switch the
    // wrong way would go unnoticed.
    EXPECT_NE(GameMgr::GetValueChineseString(123456, true, 2),
              GameMgr::GetValueChineseString(123456, false, 2))
        << "the decimals switch matters for large values";
    EXPECT_EQ(art.GetViceEntryDesc(false),
              def + "+1\n" + hp + "+" + GameMgr::GetValueChineseString(123456, false, 2));
    // A grown entry shows its grown value.
    art.BaseEntryLogic()->SetExtraValue(12);
    EXPECT_EQ(art.GetMainEntryDesc(true), atk + "+7");
    const std::string money = ItemEnum::GetAttrName(AttributeType::MoneyIncSpeed);
    EXPECT_EQ(art.GetStandPoitnEntryDesc(), money + "+5");
    // The line of dashes is followed by the stand point's ratios and its entry. This art has no
    // extra entries, so nothing stands between them.
    EXPECT_EQ(art.GetExtraAndSpEntryDesc(true), "-----------------\n" +
                                                    ConfigDataMgr::GetCampRatioDescBySP(StandPoint::Normal) +
                                                    "\n" + money + "+5");
    EXPECT_EQ(art.GetXinfaEffectDescNew(),
              art.GetMainEntryDesc(true) + "\n" + art.GetViceEntryDesc(true) + "\n" + money + "+5");

    // An entry can describe itself without an art. The percent sign follows the value, and the
    // sign before it is still the value's own.
    auto pct = Entry(AttributeType::PracticeInc, 12, true);
    EXPECT_EQ(pct->GetEntryDesc(), ItemEnum::GetAttrName(AttributeType::PracticeInc) + "+12%");
    auto big = Entry(AttributeType::Atk, 123456);
    EXPECT_EQ(big->GetEntryDesc(), atk + "+" + GameMgr::GetValueChineseString(123456, true, 2));
}

TEST_F(XinfaLogicTest, TagsListEachSharedTagOnce) {
    XinfaLogic art;
    art.SetBaseEntryLogic(Entry(AttributeType::Def, 5));                       // 坚守、护体
    art.ViceEntryLogics().push_back(Entry(AttributeType::HpLimit, 5));         // 气血、护体
    art.ExtraEntryLogics().push_back(Entry(AttributeType::MoneyIncSpeed, 5));  // no vice row: no tags
    // The main entry's tags come first, then those of the vice entries. 护体 belongs to both and
    // stays where it was first met; the experience of the extra entry adds nothing to the list.
    EXPECT_EQ(art.GetTags(), "坚守、护体、气血");
    EXPECT_EQ(XinfaLogic().GetTags(), "");
}

TEST_F(XinfaLogicTest, AnArtSurvivesASaveRoundTripUnchangedAndALoadNeverReRolls) {
    auto art = Roll(ItemQuality::Red, StandPoint::Evil);
    art->TakeEffect(true, player.get());
    // Advancing first moves the level, the highest level and the extra values away from their
    // defaults, so that a field lost in saving would show as a difference.
    for (int i = 0; i < 4; ++i) art->XinfaAdvance();
    std::string error;
    // The copy goes through the save format, so it holds what a save would hold. On failure it is
    // null, and the error text says why.
    auto copy = engine::save::DeepCopy(art, &error);
    ASSERT_NE(copy, nullptr) << error;
    // Values are compared exactly, without a tolerance, since saving must not change a number. The
    // ASSERT on the entry count leaves just this lambda, and it protects the indexing below it.
    auto same = [](XinfaLogic& a, XinfaLogic& b) {
        EXPECT_EQ(a.Name(), b.Name());
        EXPECT_EQ(a.Quality(), b.Quality());
        EXPECT_EQ(a.State(), b.State());
        EXPECT_EQ(a.HighLv(), b.HighLv());
        EXPECT_EQ(a.PreHighestLv(), b.PreHighestLv());
        EXPECT_EQ(a.XinfaStandPoint(), b.XinfaStandPoint());
        EXPECT_EQ(a.Tags(), b.Tags());
        EXPECT_EQ(a.CurTemplateId(), b.CurTemplateId());
        EXPECT_EQ(a.ExtraEntryLimit(), b.ExtraEntryLimit());
        EXPECT_EQ(a.XinfaSpValue(), b.XinfaSpValue());
        EXPECT_EQ(a.ExtraEntriesIds(), b.ExtraEntriesIds());
        EXPECT_EQ(a.SPEntryId(), b.SPEntryId());
        EXPECT_EQ(a.BaseUpgradeNeed(), b.BaseUpgradeNeed());
        EXPECT_EQ(a.UpgradeRate(), b.UpgradeRate());
        EXPECT_EQ(a.ViceAttrs(), b.ViceAttrs());
        EXPECT_EQ(a.ExtraAttrs(), b.ExtraAttrs());
        EXPECT_EQ(a.IconId(), b.IconId());
        EXPECT_EQ(a.EvaHelpValue(), b.EvaHelpValue());
        auto ea = AllEntries(a), eb = AllEntries(b);
        ASSERT_EQ(ea.size(), eb.size());
        for (std::size_t i = 0; i < ea.size(); ++i) {
            EXPECT_EQ(ea[i]->AttrType(), eb[i]->AttrType());
            EXPECT_EQ(ea[i]->Value(), eb[i]->Value());
            EXPECT_EQ(ea[i]->ExtraValue(), eb[i]->ExtraValue());
            EXPECT_EQ(ea[i]->IsPercent(), eb[i]->IsPercent());
        }
        EXPECT_EQ(a.GetXinfaEffectDescNew(), b.GetXinfaEffectDescNew());
    };
    same(*art, *copy);
    EXPECT_EQ(copy->CurEffectCharacter(), nullptr) << "the carrier is not saved";
    // The fields are compared before and after this call. Loading may restore the carrier, which
    // it finds through the saved Carried state, but it must not roll or grow anything.
    copy->Load();
    same(*art, *copy);
    EXPECT_EQ(copy->CurEffectCharacter(), player) << "a carried art points at the current life again";
    EXPECT_EQ(copy->TemplateLogic().Id(), art->TemplateLogic().Id());
}

// The shape of an art in saves made before arts had entries: the item fields and the icon family.
struct OldArtShape {
    std::string name = "旧心法";
    int32_t quality = 2;
    int32_t type = 2;
    int32_t iconId = 7;
    // The archive stores fields under their names, so this small type can write bytes that
    // XinfaLogic reads later.
    void Serialize(engine::save::Archive& ar) {
        ar.Field("name", name);
        ar.Field("quality", quality);
        ar.Field("type", type);
        ar.Field("iconId", iconId);
    }
};

TEST_F(XinfaLogicTest, AnOlderSaveKeepsTheConstructorDefaultsAndLoadsWithoutARoll) {
    std::string error;
    std::vector<std::uint8_t> bytes = engine::save::WriteValue(OldArtShape{}, &error);
    ASSERT_FALSE(bytes.empty()) << error;
    XinfaLogic art;
    // Bytes written from one type are read into another. Fields with the same name are taken over,
    // and those the bytes lack keep what the constructor gave them, such as -1 for the stand-point
    // entry id and 2 for the limit of extra entries.
    ASSERT_TRUE(engine::save::detail::ReadRoot(bytes, [&art](engine::save::Archive& ar) { ar.Value(art); },
                                               &error, {}))
        << error;
    art.Load();
    EXPECT_EQ(art.Name(), "旧心法");
    EXPECT_EQ(art.IconId(), 7);
    EXPECT_EQ(art.SPEntryId(), -1);
    EXPECT_EQ(art.ExtraEntryLimit(), 2);
    EXPECT_EQ(art.HighLv(), 0);
    EXPECT_EQ(art.BaseEntryLogic(), nullptr) << "a load never rolls entries";
    EXPECT_TRUE(art.ViceEntryLogics().empty());
    EXPECT_TRUE(art.ExtraEntryLogics().empty());
    EXPECT_EQ(art.StandPointEntry(), nullptr);
    EXPECT_EQ(art.GetHighAdvanceNeed(), 1) << "a need without a base is the least need";
}

TEST_F(XinfaLogicTest, TheAdvanceNeedFollowsLevelStandPointAndCloudLevel) {
    XinfaLogic art;
    art.SetXinfaStandPoint(StandPoint::Normal);
    // At level 0 the rate has no part yet, and 12.4 is rounded up to 13. The fraction makes the
    // rounding visible.
    art.SetBaseUpgradeNeed(12.4);
    art.SetUpgradeRate(1.5f);
    EXPECT_EQ(art.GetHighAdvanceNeed(), 13);
    // The level of the art is still 0, so the rise from 13 to 19 comes from the cloud level alone.
    // It is put back to 0 before the next step.
    player->SetCloudLv(2);
    EXPECT_EQ(art.GetHighAdvanceNeed(), 19);
    player->SetCloudLv(0);
    art.SetHighLv(2);
    // Two levels multiply the base by 1.5 twice: 12.4 x 2.25 = 27.9, rounded up to 28.
    EXPECT_EQ(art.GetHighAdvanceNeed(), std::ceil(12.4 * std::pow(double{1.5f}, 2)));
    art.SetXinfaStandPoint(StandPoint::Evil);  // advances cost 1.2 times as much
    // The factor is applied to the need already rounded up, and the result is rounded up again: 28
    // x 1.2 = 33.6, which gives 34.
    EXPECT_EQ(art.GetHighAdvanceNeed(), std::ceil(std::ceil(12.4 * 2.25) * double{1.2f}));

    // One exp short is refused and the exact need is enough, so the comparison includes equality.
    player->SetExp(art.GetHighAdvanceNeed() - 1);
    EXPECT_FALSE(art.JudgeCanUpgrade());
    player->SetExp(art.GetHighAdvanceNeed());
    EXPECT_TRUE(art.JudgeCanUpgrade());
    art.SetHighLv(ConfigDataMgr::GetXinfaMaxUpgradeLv());
    player->SetExp(1e9);
    EXPECT_FALSE(art.JudgeCanUpgrade()) << "not past the highest level, whatever the exp";
}

TEST_F(XinfaLogicTest, TheIconBandFollowsTheAdvanceLevel) {
    XinfaLogic art;
    art.SetIconId(3);
    // The pairs stand on both sides of the changes: 3 and 4, 7 and 8, 10 and 11. The icon path is
    // the family, 3 here, followed by the band.
    const std::pair<int, int> bands[] = {{0, 0}, {3, 0}, {4, 1}, {5, 1}, {7, 1}, {8, 2}, {10, 2}, {11, 3}};
    for (auto [lv, band] : bands) {
        art.SetHighLv(lv);
        EXPECT_EQ(art.GetIconLastNum(), band) << lv;
        EXPECT_EQ(art.GetIconPath(), "Xinfa_3_" + std::to_string(band)) << lv;
    }
}

TEST_F(XinfaLogicTest, GrowthStepsMultiplyOrMoveAwayFromZero) {
    XinfaLogic art;
    art.SetQuality(ItemQuality::Blue);
    // Both ends of the range are the same number, so the random step has one possible result. The
    // White element with its 100 is a decoy: taking the wrong quality would be seen at once.
    auto row = [](bool percent, float r) {
        Config::EntryLvUpData data;
        data.EntryLvDatas.push_back({ItemQuality::White, 100, 100, false});
        data.EntryLvDatas.push_back({ItemQuality::Blue, r, r, percent});
        return data;
    };
    struct Case {
        const char* name;
        bool percent;
        float r;
        double from;
        double want;
    };
    // The fraction is dropped towards zero: 25 + 2.5 = 27.5 becomes 27, and -5 - 2.7 = -7.7
    // becomes -7. A small percentage can thus leave a value where it was, as with 3 + 0.3.
    const Case cases[] = {
        {"ten percent of 3 rounds down to 3", true, 10, 3, 3},
        {"ten percent of 25 gives 27", true, 10, 25, 27},
        {"a flat 2.7 moves 5 to 7", false, 2.7f, 5, 7},
        {"a flat 2.7 moves -5 to -7", false, 2.7f, -5, -7},
    };
    for (const Case& c : cases) {
        const auto data = row(c.percent, c.r);
        EXPECT_EQ(art.GetLvUpValue(&data, 1, c.from, 0), c.want) << c.name;
    }
    EXPECT_EQ(art.GetLvUpValue(nullptr, 1, 5, 0), 5) << "no row keeps the value";
    // The row exists but has no element for the art's Blue, which must be handled like a missing
    // row and not fall back on White.
    Config::EntryLvUpData whiteOnly;
    whiteOnly.EntryLvDatas.push_back({ItemQuality::White, 3, 3, false});
    EXPECT_EQ(art.GetLvUpValue(&whiteOnly, 1, 5, 0), 5) << "no element of the quality keeps the value";
}

TEST_F(XinfaLogicTest, AdvancingACarriedArtMovesTheCharactersSumsWithItsValues) {
    auto art = Roll(ItemQuality::Purple, StandPoint::Justice);
    const std::vector<double> bare = Sums(*player);
    art->TakeEffect(true, player.get());
    for (int i = 0; i < 6; ++i) {
        // Read from the entry itself, before any scaling by the art, so growth is measured on the
        // stored value and its extra.
        const double mainBefore = art->BaseEntryLogic()->GetRealValue(false);
        art->XinfaAdvance();
        EXPECT_EQ(art->HighLv(), i + 1);
        EXPECT_GT(art->BaseEntryLogic()->GetRealValue(false), mainBefore) << "a Justice art only grows";
        EXPECT_EQ(art->CurEffectCharacter(), player);
        EXPECT_LE(static_cast<int>(art->ExtraEntryLogics().size()), art->ExtraEntryLimit());
        // Taking the grown values off leaves the character bare: the sums followed every change.
        art->TakeEffect(false, player.get());
        ExpectSameSums(bare, Sums(*player));
        art->TakeEffect(true, player.get());
    }
}

TEST_F(XinfaLogicTest, AnArtNobodyCarriesAdvancesWithoutTouchingACharacter) {
    auto art = Roll(ItemQuality::Orange);
    const std::vector<double> bare = Sums(*player);
    const double before = art->BaseEntryLogic()->GetRealValue(false);
    art->XinfaAdvance();
    EXPECT_EQ(art->HighLv(), 1);
    EXPECT_GT(art->BaseEntryLogic()->GetRealValue(false), before);
    EXPECT_EQ(art->State(), ItemState::InBag);
    EXPECT_EQ(art->CurEffectCharacter(), nullptr);
    ExpectSameSums(bare, Sums(*player));

    // A carrier that is gone counts as nobody.
    auto other = std::make_shared<PlayerLogic>();
    // The second player is held by this test alone, so the reset ends its life while the art still
    // names it as carrier. The advance after that must raise the level without reaching for the
    // character.
    art->TakeEffect(true, other.get());
    other.reset();
    art->XinfaAdvance();
    EXPECT_EQ(art->HighLv(), 2);
}

TEST_F(XinfaLogicTest, QiDeviationThreatensOnlyAnEvilArtFromLevelNine) {
    struct Case {
        const char* name;
        StandPoint sp;
        int fromLv;
        bool forever;
        int protections;
        bool canTurn;
    };
    // The first row is the one that can turn; the others change the level, the stand point or the
    // protection, and any one of these is enough to prevent it.
    const Case cases[] = {
        {"Evil from 8 to 9", StandPoint::Evil, 8, false, 0, true},
        {"Evil from 7 to 8", StandPoint::Evil, 7, false, 0, false},
        {"Justice from 8 to 9", StandPoint::Justice, 8, false, 0, false},
        {"Normal from 9 to 10", StandPoint::Normal, 9, false, 0, false},
        {"Evil, protected for good", StandPoint::Evil, 8, true, 0, false},
        {"Evil, with protections", StandPoint::Evil, 8, false, 1000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->SetBlockMadForever(c.forever);
        player->SetCanBlockMadTime(c.protections);
        int turned = 0;
        // A new art for each try, because an advance raises the level and a turned entry stays
        // turned. The main entry starts at +50, so a negative value afterwards can come only from
        // a deviation.
        for (int i = 0; i < 300; ++i) {
            XinfaLogic art;
            art.SetQuality(ItemQuality::White);
            art.SetXinfaStandPoint(c.sp);
            art.SetHighLv(c.fromLv);
            art.SetBaseEntryLogic(Entry(AttributeType::Atk, 50));
            art.XinfaAdvance();
            if (art.BaseEntryLogic()->GetRealValue(false) < 0) ++turned;
        }
        if (c.canTurn) {
            // One in ten of 300 is about 30. The bounds of 10 and 60 leave wide room for chance
            // and still catch a rate that is far off.
            EXPECT_GT(turned, 10) << "about one advance in ten deviates";
            EXPECT_LT(turned, 60);
        } else {
            EXPECT_EQ(turned, 0);
        }
        if (c.protections > 0) {
            // Protection does not stop the chance from being drawn: about 30 of the 1000 are
            // spent, one for each deviation held off, so more than 940 must remain.
            EXPECT_LT(player->CanBlockMadTime(), c.protections) << "a deviation spends a protection";
            EXPECT_GT(player->CanBlockMadTime(), c.protections - 60);
        }
    }
    // A main entry already turned keeps growing away from zero.
    player->SetBlockMadForever(false);
    player->SetCanBlockMadTime(0);
    XinfaLogic art;
    art.SetQuality(ItemQuality::White);
    art.SetXinfaStandPoint(StandPoint::Evil);
    art.SetHighLv(9);
    // The entry starts out negative, as after a deviation. Growth goes away from zero, so the
    // value must fall below -50 and not climb back towards a gain.
    art.SetBaseEntryLogic(Entry(AttributeType::Atk, -50));
    art.XinfaAdvance();
    EXPECT_LT(art.BaseEntryLogic()->GetRealValue(false), -50);
}

TEST_F(XinfaLogicTest, ExtraEntriesGrowByChanceAndStopAtTheirLimit) {
    XinfaLogic art;
    art.SetQuality(ItemQuality::White);
    // Two entries fill the default limit of 2. The attributes waiting in both lists below could
    // still be given, so their unchanged sizes show that the limit held them back.
    art.ExtraEntryLogics().push_back(Entry(AttributeType::MoneyIncSpeed, 4));
    art.ExtraEntryLogics().push_back(Entry(AttributeType::LifeTime, 4));
    art.ViceAttrs() = {AttributeType::Def};
    art.ExtraAttrs() = {AttributeType::RefineRate};
    int kept = 0, once = 0, twice = 0;
    for (int i = 0; i < 400; ++i) {
        const double before = art.ExtraEntryLogics()[0]->ExtraValue();
        // This call checks neither exp nor the highest level, which lets the test repeat it 400
        // times on one art. The art has no main entry, and advancing must cope with that.
        art.XinfaAdvance();
        const double step = art.ExtraEntryLogics()[0]->ExtraValue() - before;
        (step == 0 ? kept : step == 4 ? once : twice) += 1;
        // The entry's base is 4, and one growth adds 4, so 8 means that it grew twice in a single
        // advance. Any other step would be a mistake in the growth.
        ASSERT_TRUE(step == 0 || step == 4 || step == 8) << step;
    }
    EXPECT_EQ(art.ExtraEntryLogics().size(), 2u) << "no new entry of either kind at the limit";
    EXPECT_EQ(art.ViceAttrs().size(), 1u);
    EXPECT_EQ(art.ExtraAttrs().size(), 1u);
    // Of 400 advances about 180 should give no growth, 160 one and 60 two. The tolerance of 0.08
    // allows 32 either way, that of 0.06 allows 24.
    EXPECT_NEAR(kept / 400.0, 0.45, 0.08);
    EXPECT_NEAR(once / 400.0, 0.40, 0.08);
    EXPECT_NEAR(twice / 400.0, 0.15, 0.06);
}

TEST_F(XinfaLogicTest, ALevelThatOnceGaveAnExtraEntryGivesItAgainAfterAReset) {
    auto art = Roll(ItemQuality::Red, StandPoint::Normal);
    art->ExtraEntryLogics().clear();
    // With both waiting lists empty no new attribute can be drawn, so an extra entry can come only
    // from the record set below.
    art->ViceAttrs().clear();
    art->ExtraAttrs().clear();
    // The record goes from level to attribute: reaching level 3 gives RefineRate. It is written by
    // hand here, as if an earlier climb had drawn it.
    art->ExtraEntriesIds()[3] = AttributeType::RefineRate;
    for (int i = 0; i < 3; ++i) art->XinfaAdvance();
    ASSERT_EQ(art->ExtraEntryLogics().size(), 1u);
    EXPECT_EQ(art->ExtraEntryLogics()[0]->AttrType(), AttributeType::RefineRate);

    // The reset takes back the level, the extra and stand-point entries and the growth of the main
    // entry, but it keeps the highest level reached and the record. That is why the second climb
    // gives the same attribute.
    art->ResetXinfa();
    EXPECT_EQ(art->HighLv(), 0);
    EXPECT_EQ(art->PreHighestLv(), 3);
    EXPECT_TRUE(art->ExtraEntryLogics().empty());
    EXPECT_EQ(art->StandPointEntry(), nullptr);
    EXPECT_EQ(art->BaseEntryLogic()->ExtraValue(), 0);
    for (int i = 0; i < 3; ++i) art->XinfaAdvance();
    ASSERT_EQ(art->ExtraEntryLogics().size(), 1u);
    EXPECT_EQ(art->ExtraEntryLogics()[0]->AttrType(), AttributeType::RefineRate);
}

TEST_F(XinfaLogicTest, ThePaidAdvanceSpendsExpAndSaysWhy) {
    auto art = Roll(ItemQuality::White);
    art->TakeEffect(true, player.get());
    // Read before the advance, because the need changes with the level.
    const double need = art->GetHighAdvanceNeed();
    player->SetExp(need - 1);
    art->AdvanceXinfa(true);
    EXPECT_EQ(art->HighLv(), 0);
    // A refusal says why but sends no refresh, as nothing has changed. The counts run on through
    // the test, so the 2 further down means one more toast, this time for the success.
    EXPECT_EQ(Posted("TipPanelShowTip"), 1);
    EXPECT_EQ(Posted("AirBagRefreshSlotInfo"), 0);

    player->SetExp(need);
    art->AdvanceXinfa(true);
    EXPECT_EQ(art->HighLv(), 1);
    EXPECT_EQ(player->Exp(), 0);
    EXPECT_EQ(Posted("TipPanelShowTip"), 2);
    EXPECT_EQ(Posted("AirBagRefreshSlotInfo"), 1);

    // At the highest level the exp is plentiful, so the level alone refuses. A refused advance
    // must leave the exp untouched.
    art->SetHighLv(ConfigDataMgr::GetXinfaMaxUpgradeLv());
    player->SetExp(1e9);
    art->AdvanceXinfa(false);
    EXPECT_EQ(art->HighLv(), ConfigDataMgr::GetXinfaMaxUpgradeLv());
    EXPECT_EQ(player->Exp(), 1e9);
    EXPECT_EQ(Posted("TipPanelShowTip"), 2) << "no toast without showTip";
}

TEST_F(XinfaLogicTest, TheRecordOfLearntEntriesAddsSubtractsAndIsFilledForAnOlderSave) {
    // This art has no carrier. The calls below name no player either, yet they write to the
    // current player's record.
    XinfaLogic art;
    auto flat = Entry(AttributeType::Atk, 10);
    auto pct = Entry(AttributeType::Atk, 5, true);
    // The last argument is the direction, 1 to add and -1 to take back. Taking back from an
    // attribute without a record must not create one, or it would start at -10.
    art.UpdateAttrsXinfaEntry(*flat, EntryType::None, -1);
    EXPECT_TRUE(player->AttrXinfaEntries().empty()) << "nothing to take back from an unrecorded attribute";
    art.UpdateAttrsXinfaEntry(*flat, EntryType::None, 1);
    art.UpdateAttrsXinfaEntry(*pct, EntryType::None, 1);
    EXPECT_EQ(player->AttrXinfaEntries()[AttributeType::Atk], (std::vector<double>{10, 5}));
    // Only the flat slot goes back, 10 - 10 = 0. The attribute stays in the record, and its
    // percent slot keeps 5.
    art.UpdateAttrsXinfaEntry(*flat, EntryType::None, -1);
    EXPECT_EQ(player->AttrXinfaEntries()[AttributeType::Atk], (std::vector<double>{0, 5}));

    player->AttrXinfaEntries().clear();
    auto learnt = Roll(ItemQuality::Blue);
    // The state is set by hand, without TakeEffect. That is how a loaded art looks: Carried is
    // saved, the carrier is not.
    learnt->SetState(ItemState::Carried);
    player->LearntXinfas().Add(learnt);
    // With the record empty, as in a save made before it existed, this call both points the arts
    // at the player again and fills the record from their entries.
    XinfaLogic::LoadLearnt(*player);
    EXPECT_EQ(learnt->CurEffectCharacter(), player);
    EXPECT_FALSE(player->AttrXinfaEntries().empty());
    const auto filled = player->AttrXinfaEntries();
    // The second call finds a record and leaves it alone, so loading twice does not double the
    // sums.
    XinfaLogic::LoadLearnt(*player);
    EXPECT_EQ(player->AttrXinfaEntries(), filled) << "a record already there is not counted twice";
}

}  // namespace

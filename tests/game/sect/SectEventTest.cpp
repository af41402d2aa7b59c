/*
 * Follows a sect event from the yearly trigger to its last year: a row is drawn, its effects
 * change the sect's details, its dated text joins the notes, and a record keeps the years each
 * effect has left. Happen() stands in for the draw and applies the first year,
 * TakeEffectHistroySectEvent() runs a later year, and DeleteOffSectInRecordDic() trims the record
 * list. The fixture swaps a small table of known rows into the shared config, so the expected
 * points can be worked out by hand, and must put the shipped rows back afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/SectEventConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/save/SaveGraph.h"
#include "engine/ui/Text.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/LocalizationComponent.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectEffectDesc.h"
#include "game/sect/SectEventRecordPara.h"
#include "game/sect/SectLogic.h"
#include "tests/game/sect/SectTestFixture.h"

using namespace Halvoran;
using Config::SectEffect;
using Config::SectEventEffectType;
using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Localization::LocalizationComponent;

namespace {

// Keys under which the event text looks up its formats: the dated prefix, the clause of a lasting
// effect and the clause of an instant one.
constexpr const char* kYearPrefixKey = "[SectLogic.Event.ff0f972ab5278275df68c8ffbfbdaf79]";
constexpr const char* kLastingClauseKey = "[SectLogic.Event.34bcda22199d749b8f6a156fa174e177]";
constexpr const char* kInstantClauseKey = "[SectLogic.Event.9cd6e213eb4a4bd2dfc4c677ed5f924e]";

// Row ids of the test table. The promotion row has its own id from SectLogic, and one test uses 77
// as an id without a row.
enum EventId { kFlat = 1, kGrowth = 2, kMixed = 3, kQuiet = 4, kLoss = 5 };

// An effect that applies once, in the year of the event. Its entry in a record starts at 0 years
// left.
SectEffect Instant(int value, bool percent = false) {
    SectEffect e;
    e.Type = SectEventEffectType::ValueFixChanged;
    e.Value = value;
    e.IsPercent = percent;
    return e;
}

// An effect that applies once a year. The years include the event's own, so a duration of 3 leaves
// 2 in the record once the event has happened.
SectEffect Lasting(int value, bool percent, int years) {
    SectEffect e = Instant(value, percent);
    e.Type = SectEventEffectType::ValueChangedByTime;
    e.DurationYears = years;
    return e;
}

// An empty effect list is valid and makes an event that has a text and nothing else.
std::shared_ptr<Config::SectEventData> Row(int id, const std::string& desc, std::vector<SectEffect> effects) {
    auto row = std::make_shared<Config::SectEventData>();
    row->Id = id;
    row->Desc = desc;
    row->SectEffects = std::move(effects);
    return row;
}

// A record as the yearly trigger leaves it: id and years left; its text does not matter here.
std::shared_ptr<SectEventRecordPara> Record(int id, std::vector<int32_t> years) {
    // One number per effect, in the order of the row: {0, 2} is a finished effect followed by one
    // with two years to run. Unlike Happen(), this neither applies the effects nor adds the record
    // to the sect.
    auto record = std::make_shared<SectEventRecordPara>(id);
    record->SetEventEffect(std::move(years));
    return record;
}

// A small event table of known rows in place of the shipped one, test formats for the three texts, and
// the player's sect with its growth roll kept out of the way.
class SectEventTest : public SectTest {
protected:
    void SetUp() override {
        SectTest::SetUp();
        table = ConfigDataMgr::GetSectEventConfig();
        ASSERT_TRUE(table);
        // The table is shared by the whole process, so its rows are set aside before they are
        // overwritten.
        shipped = table->BaseItemList;
        // Growth adds 10 % a year for three years, mixed takes 10 once and adds 5 in each of two
        // years, and loss takes 5 % once.
        table->BaseItemList = {Row(kFlat, "风起", {Instant(20)}),
                               Row(kGrowth, "灵脉", {Lasting(10, true, 3)}),
                               Row(kMixed, "坊市", {Instant(-10), Lasting(5, false, 2)}),
                               Row(kQuiet, "无事", {}),
                               Row(kLoss, "失火", {Instant(-5, true)}),
                               Row(SectLogic::kPromotionEventId, "晋升在即", {Instant(50)})};

        auto* loc = engine::GameObject::Create("Loc")->AddComponent<LocalizationComponent>();
        // The format rounds to a whole number: the lifetime of 123.6 set below reads as 124 in the
        // texts.
        loc->AddRawString(kYearPrefixKey, "{0:0}岁，");
        // The arguments are years, sign, amount and percent sign; 3, +, 10 and % give
        // "（3年每年+10%）". The instant clause has the last three.
        loc->AddRawString(kLastingClauseKey, "（{0}年每年{1}{2}{3}）");
        loc->AddRawString(kInstantClauseKey, "（{0}{1}{2}）");
        CoreMain::Loc = loc;

        player = PlayerInSect(Config::SectLv::Five);
        player->SetTotalLifeTime(123.6);
        sect = player->SectLogic();
        sect->SetSectDetailsIncCd(1000);
    }
    void TearDown() override {
        // When the assertion in SetUp() fails, TearDown() still runs, with no table to restore.
        if (table) table->BaseItemList = shipped;
        SectTest::TearDown();
    }

    // Stores a record as the trigger would and returns it.
    std::shared_ptr<SectEventRecordPara> Happen(int id) {
        // The sect stores this same object, so a test can watch the years count down through the
        // returned pointer. An id without a row leaves the record out of the list.
        auto record = std::make_shared<SectEventRecordPara>(id);
        sect->TakeEffectNewSectEvent(record, true);
        return record;
    }

    std::shared_ptr<Config::SectEventConfig> table;
    // The shipped rows, held from SetUp() until TearDown() puts them back.
    std::vector<std::shared_ptr<Config::SectEventData>> shipped;
    std::shared_ptr<PlayerLogic> player;
    std::shared_ptr<SectLogic> sect;
};

// ---------------------------------------------------------------- yearly trigger

TEST_F(SectEventTest, AnEventHappensOnlyOnceTheCoolDownHasRunOut) {
    struct Case {
        float cd;
        bool happens;
    };
    for (Case c : {Case{0.5f, false}, Case{0.0f, true}, Case{-3.0f, true}}) {
        // Each case starts with empty lists, so the sizes below count this one trigger.
        sect->SectEventRecordList().clear();
        sect->SectNoteList().clear();
        sect->SetEventCd(c.cd);
        // The trigger judges the value it is passed. The sect's own cool-down is set to the same
        // value, so the last check can tell that a refused trigger leaves it untouched.
        sect->SectEventTrigger(c.cd);
        ASSERT_EQ(sect->SectEventRecordList().size(), c.happens ? 1u : 0u) << c.cd;
        EXPECT_EQ(sect->SectNoteList().size(), c.happens ? 1u : 0u) << c.cd;
        if (c.happens) {
            // An event rolls a new cool-down between 40 and 79.
            EXPECT_GE(sect->EventCd(), 40.0f) << c.cd;
            EXPECT_LE(sect->EventCd(), 79.0f) << c.cd;
            EXPECT_NE(sect->SectEventRecordList().back()->ID(), SectLogic::kPromotionEventId);
        } else {
            EXPECT_FLOAT_EQ(sect->EventCd(), c.cd);
        }
    }
}

TEST_F(SectEventTest, TwoEventsInARowNeverShareAnIdAndThePromotionEventIsNeverDrawn) {
    // With two rows to draw from and no repeats, the records have to alternate. A draw that
    // ignored the previous event would almost surely repeat within forty rounds.
    table->BaseItemList = {Row(kFlat, "风起", {}), Row(kQuiet, "无事", {}),
                           Row(SectLogic::kPromotionEventId, "晋升在即", {})};
    // The argument decides, not the stored cool-down: each event stores at least 40, yet passing 0
    // starts the next one at once.
    for (int i = 0; i < 40; ++i) sect->SectEventTrigger(0);
    const auto& records = sect->SectEventRecordList();
    // These rows have no effects, so their records hold no years, and trimming passes over such
    // records. That is why forty can stand here although the list is otherwise cut above 25.
    ASSERT_EQ(records.size(), 40u);
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_NE(records[i]->ID(), SectLogic::kPromotionEventId) << i;
        if (i > 0) {
            EXPECT_NE(records[i]->ID(), records[i - 1]->ID()) << i;
        }
    }
}

TEST_F(SectEventTest, APendingPromotionRecordsEventFiftyOnceAndHoldsTheRunningEffects) {
    sect->SetSectDetails(1000);
    auto growth = Happen(kGrowth);  // 1100, two years left
    sect->SetCanPromote(true);
    // A one-shot flag: the first trigger of the wait records the promotion event and clears it, so
    // later years add no second one.
    sect->SetIsFirstTriggerSPEvent(true);

    sect->SectEventTrigger(-5);
    ASSERT_EQ(sect->SectEventRecordList().size(), 2u);
    auto promotion = sect->SectEventRecordList().back();
    EXPECT_EQ(promotion->ID(), SectLogic::kPromotionEventId);
    EXPECT_EQ(promotion->EventDesc(), "晋升在即");
    EXPECT_EQ(sect->SectNoteList().back(), "晋升在即");
    EXPECT_FALSE(sect->IsFirstTriggerSPEvent());
    EXPECT_DOUBLE_EQ(sect->SectDetails(), 1150);  // the promotion row's own effect
    // The running growth is held during the wait. It would otherwise have applied again and left
    // one year.
    EXPECT_EQ(growth->EffectLeftTimeList(), std::vector<int32_t>{2});

    // Later years of the wait: nothing new, nothing counts down, and the cool-down is left to fall.
    sect->SetEventCd(-7);
    for (int year = 0; year < 3; ++year) sect->SectEventTrigger(-7);
    EXPECT_EQ(sect->SectEventRecordList().size(), 2u);
    EXPECT_EQ(growth->EffectLeftTimeList(), std::vector<int32_t>{2});
    EXPECT_DOUBLE_EQ(sect->SectDetails(), 1150);
    EXPECT_FLOAT_EQ(sect->EventCd(), -7);

    // Once promoted, the first trigger resumes the running effect and starts an event at once.
    sect->SetCanPromote(false);
    // The cool-down has already run out at -7, so this one trigger both runs the held effect, from
    // 2 years to 1, and adds the third record.
    sect->SectEventTrigger(sect->EventCd());
    EXPECT_EQ(growth->EffectLeftTimeList(), std::vector<int32_t>{1});
    EXPECT_EQ(sect->SectEventRecordList().size(), 3u);
    EXPECT_GE(sect->EventCd(), 40.0f);
}

// ---------------------------------------------------------------- effects

TEST_F(SectEventTest, ALastingEffectAppliesOnceAYearOverItsYearsAndAnInstantOneOnce) {
    sect->SetSectDetails(1000);
    auto growth = Happen(kGrowth);
    // The first value is taken right after the event, because the event's own year already counts
    // as the first of the three.
    std::vector<double> points{sect->SectDetails()};
    std::vector<int32_t> left{growth->EffectLeftTimeList().at(0)};
    for (int year = 0; year < 3; ++year) {
        sect->TakeEffectHistroySectEvent();
        points.push_back(sect->SectDetails());
        left.push_back(growth->EffectLeftTimeList().at(0));
    }
    // The percentage is taken from the current points each year: 1000, 1100, 1210, 1331. The last
    // pass finds no years left and changes nothing.
    EXPECT_EQ(points, (std::vector<double>{1100, 1210, 1331, 1331}));
    EXPECT_EQ(left, (std::vector<int32_t>{2, 1, 0, 0}));

    // An instant and a lasting effect in one row: -10 once, +5 in the event's year and the next.
    sect->SetSectDetails(100);
    auto mixed = Happen(kMixed);
    // An entry is stored for the instant effect too, as 0, which keeps entries and effects at the
    // same index. The points go 100 - 10 + 5 = 95, then to 100 with the second year, and the third
    // pass adds nothing.
    EXPECT_EQ(mixed->EffectLeftTimeList(), (std::vector<int32_t>{0, 1}));
    EXPECT_DOUBLE_EQ(sect->SectDetails(), 95);
    sect->TakeEffectHistroySectEvent();
    sect->TakeEffectHistroySectEvent();
    EXPECT_DOUBLE_EQ(sect->SectDetails(), 100);
    EXPECT_EQ(mixed->EffectLeftTimeList(), (std::vector<int32_t>{0, 0}));
}

TEST_F(SectEventTest, PercentEffectsFloorAndAPendingPromotionKeepsThePointsFromFalling) {
    struct Case {
        const char* name;
        int id;
        bool pending;
        double start, after;
    };
    // -5 % in single precision takes a hair over 50 from 1000, and the floor makes it 949.
    for (Case c : {Case{"loss", kLoss, false, 1000, 949}, Case{"loss while pending", kLoss, true, 1000, 1000},
                   Case{"flat gain while pending", kFlat, true, 1000, 1020},
                   Case{"percent of nothing", kGrowth, false, 0, 0}}) {
        // The wait is lifted before the start value is written and set again after it. A wait left
        // from the case before could otherwise hold the points up, as when the last case goes from
        // 1020 down to 0.
        sect->SetCanPromote(false);
        sect->SetSectDetails(c.start);
        sect->SetCanPromote(c.pending);
        Happen(c.id);
        EXPECT_DOUBLE_EQ(sect->SectDetails(), c.after) << c.name;
    }
}

TEST_F(SectEventTest, AStoredRecordShorterThanItsRowAppliesOnlyTheEffectsItCounts) {
    sect->SetSectDetails(100);
    // One entry for a row of two effects. The yearly pass matches entries to effects by index and
    // goes by the years in the entry, so 3 makes the instant effect run and count down to 2.
    auto odd = Record(kMixed, {3});
    sect->SectEventRecordList().push_back(odd);
    sect->TakeEffectHistroySectEvent();
    EXPECT_EQ(odd->EffectLeftTimeList(), std::vector<int32_t>{2});
    EXPECT_DOUBLE_EQ(sect->SectDetails(), 90);  // the instant -10 counted as running, the +5 not at all
}

TEST_F(SectEventTest, ARecordOfAMissingRowChangesNothingAndSaysSo) {
    // Created before the call, since it has to be listening when the error is logged.
    engine::LogCapture log;
    sect->SetSectDetails(100);
    // No row has this id, so the event is dropped whole: no record in the list, no note, no years
    // and no change to the points.
    auto record = Happen(77);
    EXPECT_TRUE(sect->SectEventRecordList().empty());
    EXPECT_TRUE(sect->SectNoteList().empty());
    EXPECT_TRUE(record->EffectLeftTimeList().empty());
    EXPECT_DOUBLE_EQ(sect->SectDetails(), 100);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "SectLogic: no sect event row 77")) << log.Dump();
}

// ---------------------------------------------------------------- texts and notes

TEST_F(SectEventTest, TheTextIsDatedWithOneClausePerEffect) {
    struct Case {
        int id;
        const char* text;
    };
    // The lasting clause names the full duration of the row, not the years left. The promotion
    // text stands alone, without date or clause, although its row carries an effect.
    for (Case c : {Case{kFlat, "124岁，风起（+20）"}, Case{kGrowth, "124岁，灵脉（3年每年+10%）"},
                   Case{kMixed, "124岁，坊市（-10）（2年每年+5）"}, Case{kLoss, "124岁，失火（-5%）"},
                   Case{kQuiet, "124岁，无事"}, Case{SectLogic::kPromotionEventId, "晋升在即"}}) {
        SectEventRecordPara record(c.id);
        EXPECT_EQ(sect->GetSectEventDesc(record), c.text) << c.id;
    }
}

TEST_F(SectEventTest, ANewEventIsNotedAndListedOnceAndTheNotesKeepTheNewestTwentyFive) {
    int added = 0;
    // Counts how often the list announces a new record; one event must announce exactly one.
    sect->SectEventRecordList().AddAction.AddListener([&](const auto&) { ++added; });
    // Fills the notes to the limit, so the next event makes 26 and pushes out the oldest, "note
    // 0".
    for (int i = 0; i < 25; ++i) sect->SectNoteList().push_back("note " + std::to_string(i));

    auto record = Happen(kFlat);
    EXPECT_EQ(record->EventDesc(), "124岁，风起（+20）");
    EXPECT_EQ(added, 1);
    ASSERT_EQ(sect->SectNoteList().size(), 25u);
    EXPECT_EQ(sect->SectNoteList().front(), "note 1");
    EXPECT_EQ(sect->SectNoteList().back(), record->EventDesc());

    // An older save holding too many notes comes down to the limit with the next event.
    for (int i = 0; i < 5; ++i) sect->SectNoteList().push_back("extra");
    // 25 notes, five extra and the new one make 31, so this event has to drop six at once and not
    // just one.
    Happen(kQuiet);
    EXPECT_EQ(sect->SectNoteList().size(), 25u);
    EXPECT_EQ(sect->SectNoteList().back(), "124岁，无事");
}

TEST_F(SectEventTest, AnEventWithoutEffectsLeavesAnEmptyRecordThatIsNeverTrimmed) {
    auto quiet = Happen(kQuiet);
    EXPECT_TRUE(quiet->EffectLeftTimeList().empty());
    EXPECT_EQ(sect->SectNoteList().size(), 1u);
    // Thirty finished records behind the empty one make 31, which is over the limit and starts the
    // trimming.
    for (int i = 0; i < 30; ++i) sect->SectEventRecordList().push_back(Record(kFlat, {0}));
    sect->DeleteOffSectInRecordDic();
    ASSERT_EQ(sect->SectEventRecordList().size(), 1u);
    // All thirty finished records are gone, while the empty one at the front stayed and did not
    // stop the scan.
    EXPECT_EQ(sect->SectEventRecordList().front(), quiet);
}

// ---------------------------------------------------------------- trimming

TEST_F(SectEventTest, TrimmingDropsTheFinishedRecordsBeforeTheFirstThatStillRuns) {
    int removed = 0;
    auto& records = sect->SectEventRecordList();
    // Listens for removals in order to show that trimming announces none.
    records.RemoveAction.AddListener([&](const auto&) { ++removed; });

    // 25 records are kept whatever they hold.
    for (int i = 0; i < 25; ++i) records.push_back(Record(kFlat, {0}));
    sect->DeleteOffSectInRecordDic();
    EXPECT_EQ(records.size(), 25u);

    // 26: the first three finished, the fourth running, the rest finished behind it.
    records.clear();
    for (int i = 0; i < 3; ++i) records.push_back(Record(kFlat, {0}));
    // One effect with years left keeps the whole record, even though its first effect is finished.
    auto running = Record(kMixed, {0, 2});
    records.push_back(running);
    for (int i = 0; i < 22; ++i) records.push_back(Record(kFlat, {0}));
    sect->DeleteOffSectInRecordDic();
    // 26 records less the three finished ones at the front. The 22 behind the running record stay
    // although they are finished too, and the list may remain above or below the limit as this
    // falls out.
    ASSERT_EQ(records.size(), 23u);
    EXPECT_EQ(records.front(), running);
    // Trimming does not raise RemoveAction, so a listener that mirrors the list does not hear of
    // these removals.
    EXPECT_EQ(removed, 0);
    EXPECT_TRUE(sect->SectNoteList().empty());

    // Records without years are passed over, neither removed nor ending the scan.
    records.clear();
    auto empty = Record(kQuiet, {});
    records.push_back(empty);
    // A null entry must be survived as well; it is treated like a record without years. All 26
    // finished records behind the two are dropped.
    records.push_back(nullptr);
    for (int i = 0; i < 26; ++i) records.push_back(Record(kFlat, {0}));
    sect->DeleteOffSectInRecordDic();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], empty);
    EXPECT_EQ(records[1], nullptr);
}

TEST_F(SectEventTest, RemovalByPositionGoesFromTheLastIndexAndSkipsOnesOutOfRange) {
    auto& records = sect->SectEventRecordList();
    // Ids 1 to 5 sit at indexes 0 to 4, so each id is its index plus one.
    for (int id : {1, 2, 3, 4, 5}) records.push_back(Record(id, {0}));
    engine::LogCapture log;
    // Index 4 goes first, then 2, then 0, which removes ids 5, 3 and 1. Starting at 0 would shift
    // the rest down, and index 2 would then hit id 4. Index 9 is logged and skipped without
    // stopping the others.
    sect->DeleteByRemoveIndex({0, 2, 9, 4});
    std::vector<int> left;
    for (const auto& r : records) left.push_back(r->ID());
    EXPECT_EQ(left, (std::vector<int>{2, 4}));
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "SectLogic: no sect event record at 9")) << log.Dump();
}

// ---------------------------------------------------------------- save

TEST_F(SectEventTest, RecordsNotesAndTimersSurviveASaveAndKeepCounting) {
    sect->SetSectDetails(1000);
    // The growth takes 1000 to 1100 and the flat event adds 20, so the sect is saved with 1120
    // points.
    Happen(kGrowth);
    Happen(kFlat);
    sect->SetEventCd(12.5f);
    sect->SetIsFirstTriggerSPEvent(false);

    std::string error;
    // An empty result means the write failed, and the error text says why.
    std::vector<std::uint8_t> bytes = engine::save::Write(sect, &error);
    ASSERT_FALSE(bytes.empty()) << error;
    std::shared_ptr<SectLogic> back = engine::save::Read<SectLogic>(bytes, &error);
    ASSERT_TRUE(back) << error;

    ASSERT_EQ(back->SectEventRecordList().size(), 2u);
    EXPECT_EQ(back->SectEventRecordList()[0]->ID(), kGrowth);
    EXPECT_EQ(back->SectEventRecordList()[0]->EffectLeftTimeList(), std::vector<int32_t>{2});
    // The finished text is stored with the record and comes back as it was written.
    EXPECT_EQ(back->SectEventRecordList()[1]->EventDesc(), "124岁，风起（+20）");
    EXPECT_EQ(back->SectNoteList(), sect->SectNoteList());
    EXPECT_FLOAT_EQ(back->EventCd(), 12.5f);
    EXPECT_FALSE(back->IsFirstTriggerSPEvent());

    // Runs on the sect just as it was read, with no further set-up in between. The flat event has
    // no years left, so it must not apply again.
    back->TakeEffectHistroySectEvent();
    EXPECT_DOUBLE_EQ(back->SectDetails(), 1232);  // only the lasting +10 % of 1120 runs again
}

// ---------------------------------------------------------------- widget

TEST_F(SectEventTest, TheEffectLineShowsItsTextInItsDescChild) {
    auto* line = engine::GameObject::Create("EffectLine");
    // The test passes the widget no reference to this Text, so the widget has to find it through
    // the child. Child and component exist before Init() is called.
    auto* desc = engine::GameObject::Create("Desc", line)->AddComponent<engine::Text>();
    auto* widget = line->AddComponent<SectEffectDesc>();
    widget->Init("宗门底蕴+20");
    EXPECT_EQ(desc->text(), "宗门底蕴+20");
}

}  // namespace

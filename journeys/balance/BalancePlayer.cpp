/*
 * Plays one life of the game through its own screens: it pushes pointer and key events into the
 * input queue, ticks the frame loop and writes down figures on what came of it. Play is the outer
 * loop and gives each round to the first thing that wants it: a popup, a visit that has come due,
 * an offer of the practice window, and otherwise a long frame in which the years pass. Time moves
 * in Step alone, which also watches the life for new years, materials, events and battles, so
 * figures are gathered even in the middle of a visit. Code that expects a gain sets source_ and
 * sourceFrames_ first, and Step credits new materials to that name until the frames run out.
 * Visits judge their success by the life's state before and after, since a delivered tap does not
 * prove that the game accepted it.
 */
#include "journeys/balance/BalancePlayer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/MaterialConfig.h"
#include "engine/app/DumpUiTree.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/InputQueue.h"
#include "engine/input/KeyCode.h"
#include "engine/io/Random.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/EventDataBase.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "game/battle/BattleMgr.h"
#include "game/cloudgame/SurvivePanel.h"
#include "game/core/GameMgr.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/events/Event.h"
#include "game/events/nodegraph/Guid.h"
#include "game/items/AirBag.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/ItemLogic.h"
#include "game/items/ItemSlot.h"
#include "game/missions/MissionLogic.h"
#include "game/missions/MissionUINew.h"
#include "game/player/PlayerLogic.h"
#include "game/shop/ShopItemLogic.h"
#include "game/shop/ShopPanel.h"

namespace Halvoran::Balance {
namespace {

using Config::ItemType;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using engine::GameObject;
using engine::ScriptRunner;

// The life runs at game speed 1, a player's: the idle boxes travel by the frames' seconds, not by the years
// (2 / speed of travel a year), so a higher speed would leave them on the road for centuries. The years
// between visits go fast by long frames instead: a quarter second a frame, eight frames a year.
constexpr float kPlayerSpeed = 1;
// Passed as the length of a single Step by PassTime; taps and waits use Step's default length
// instead, so that the UI gets its ordinary frames while the player is doing something.
constexpr double kLongFrame = 0.25;
// The most new presses in one long frame. PassTime hands out pointer ids from a ring twice this
// size, so the fingers going up in a frame do not share ids with those going down.
constexpr int kFingers = 4;
// Frames without a game year passing, outside a battle or a trial, before the player looks for a way
// out, and how many ways out it tries before giving up.
constexpr int kStuckFrames = 300;
constexpr int kMostEscapes = 40;
// The bound is inclusive: an event at exactly year 200 still counts towards eventsBy200 and
// librariesBy200.
constexpr double kFirstYears = 200;
// Free bag slots a player keeps for what the next claims bring.
constexpr int kRoomWanted = 3;

const std::string kRoot = "UI/Root/";
const std::string kChoiceOption =
    "UI/Root/TipPanel/ChooseTip/Content/Rim/Scroll View/Viewport/Content/EventOption";
const std::string kConfirm = "UI/Root/ConfirmPanel/Rim/Options/Confirm";
const std::string kPractice = "UI/Root/PracticeWnd";
const std::string kPracticeBkg = "UI/Root/PracticeWnd/Bkg";
const std::string kCards = "UI/Root/MissionWnd/MissionPanel/Rim/MissionView/Viewport/Content/NormalCard";
const std::string kCardView = "UI/Root/MissionWnd/MissionPanel/Rim/MissionView/Viewport";
const std::string kReadyTokens = "UI/Root/MissionWnd/ReadyArea/HarmonicsUI";
// Only the stem of a path: the slot's index on the shown page, 0 to 11, is appended to it.
const std::string kBagSlots = "UI/Root/AirBag/BagRim/BagBkg/ScrollView/Viewport/BagContent/Slot";

// Tips that wait for a tap, in the order they are answered.
const char* const kTips[] = {
    "UI/Root/TipPanel/DeathTip/Rim/EventOption",
    "UI/Root/TipPanel/RelationshipTip",
    "UI/Root/TipPanel/GetPetTip/Rim/Confirm",
    "UI/Root/TipPanel/ConfirmTip",
    "UI/Root/TipPanel/AuctionOverTip/Rim/CloseAuctionTip",
    "UI/Root/RewardBoxTip/TipBkg/Over",
};

// The guides' buttons, each step's before the next.
const char* const kGuideButtons[] = {
    "MainFuncPanel/MainFuncStep2/OpenXinfa",
    "MainFuncPanel/NextMainFunc",
    "LearnXinfaPanel/XinfaStep0/ClickPractice",
    "LearnXinfaPanel/XinfaStep1/OpenLearnXinfa",
    "LearnXinfaPanel/XinfaStep3/StartLearn",
    "LearnXinfaPanel/LearnXinfaNext",
    "Equip/EquipStep_0/AirBag",
    "Equip/EquipStep_1/FirstEquip",
    "Equip/EquipStep_2/Refine",
    "Equip/EquipStep_3/HomeEnter",
    "Equip/EquipClickArea",
    "Home/HomeNextStep",
    "FindTree/OpenTreePanel",
    "Tree/Rim/TreeNextStep",
    "FindSacrifice/OpenSacrificePanel",
    "Sacrifice/Rim/StartSacrifice",
    "InSect/InSectNextPage",
    "FindSect/FindSectNext",
    "Pet/Content/FindPetNextPage",
    "Survive/Rim/StartSurvive",
    "MonsterFight/Rim/StartMonsterFight",
    "Dance/Rim/StartDance",
    "Inspiration/Rim/StartInspiration",
    "Fishing/Content/FishingNextPage",
    "FishingExtra/FishingExtraStep0/NextFishingExtraFunc",
    "FishingExtra/FishingExtraStep1/FishingExtraMask/FishingExtraMask2",
    "CardBattle/Rim/CardBattleNextStep",
};

// Forms that stand on the screen while a life runs; anything else that stays is closed with the back key.
const std::set<std::string> kStanding = {
    "TipPanel",        "IOSMask",      "EnvironmentWnd", "PlayerStatusWnd", "ChangePanel",  "DynamicWnd",
    "AirBag",          "MainWnd",      "PracticeWnd",    "MissionWnd",      "SectWnd",      "SocialWnd",
    "GuidePanel",      "AchieveTip",   "Loading",        "MaskUIForm",      "ProcessAni",   "BattleWnd",
    "BattleEndTip",    "SurvivePanel", "HangPanel",      "PowerTransRoom",  "ConfirmPanel", "SelectMatPanel",
    "LearnXinfaPanel", "RewardBoxTip", "BatchUsePanel"};

bool Active(const std::string& path) {
    return ScriptRunner::FindActive(path) != nullptr;
}

// Cards, options and tokens share one path with their siblings, so a lookup that gives a single
// object is not enough for them. The pointers are good for the moment only; callers that let
// frames pass ask again where they need the current list.
std::vector<GameObject*> ActiveAll(const std::string& path) {
    std::vector<GameObject*> out;
    for (GameObject* go : ScriptRunner::FindAll(path))
        if (go->activeInHierarchy()) out.push_back(go);
    return out;
}

// Can be null while there is no life, which is why Alive, Years and Step test it before use.
const std::shared_ptr<PlayerLogic>& Life() {
    return PlayerLogic::Current();
}

// The library each shown graph belongs to, by its GUID in one text form.
std::string LibraryOf(const std::string& guid) {
    // An unknown graph or a database that is not loaded gives "?", which NoteEvents then counts
    // like any other library name.
    if (!ResMgr::HasInstance() || !ResMgr::Instance()->EventDatabase()) return "?";
    const std::string wanted = Corvane::NodeEditor::Runtime::Guid::Normalized(guid);
    for (const auto& [key, library] : ResMgr::Instance()->EventDatabase()->Values)
        for (const auto& entry : library.EventNodeViewAssets)
            if (entry && Corvane::NodeEditor::Runtime::Guid::Normalized(entry->Guid) == wanted) {
                // The level libraries share one name before the cloud level.
                const auto cut = key.find('\\');
                // The part before the first backslash is the name: "a\b" and "a\c" both count as
                // "a", and a key with no backslash is kept whole.
                return cut == std::string::npos ? key : key.substr(0, cut);
            }
    return "?";
}

// The edges count as inside. A rect 100 wide centred at x = 540 takes in 490 to 590.
bool InRect(const engine::RectTransform* rect, engine::Vector2 p) {
    const engine::Vector2 c = engine::RectTransformUtility::ScreenCenter(rect);
    const engine::Rect r = rect->rect();
    return std::fabs(p.x - c.x) <= r.width / 2 && std::fabs(p.y - c.y) <= r.height / 2;
}

// Counts the filled entries of a type, not the pieces in them: one stack of twenty adds 1. That is
// enough for VisitBag, which only asks whether there is something to use.
int Held(PlayerLogic& player, ItemType type) {
    auto it = player.GotItems().find(type);
    if (it == player.GotItems().end()) return 0;
    int n = 0;
    for (const auto& item : it->second)
        if (item) ++n;
    return n;
}

}  // namespace

// The random choices start from the engine's seed, and the same seed goes into the figures, so a
// report tells which seed its choices came from. A waiting player reports 0 taps a year whatever
// the rhythm says, because PassTime taps only for the engaged style.
Player::Player(Style style, Rhythm rhythm, double years)
    : style_(style), rhythm_(rhythm), yearsWanted_(years), choices_(engine::Random::Seed()) {
    figures_.seed = engine::Random::Seed();
    figures_.style = style == Style::Engaged ? "engaged" : "waiting";
    figures_.tapsPerYear = style == Style::Engaged ? rhythm.tapsPerYear : 0;
    figures_.yearsAsked = years;
}

// Both conditions are needed: IsLifeDone must be true and IsDead false. With no life at all the
// answer is false, so Play's loop ends and the run is recorded as died.
bool Player::Alive() const {
    const auto& player = Life();
    return player && player->IsLifeDone() && !player->IsDead();
}

double Player::Years() const {
    const auto& player = Life();
    return player ? player->TotalLifeTime() : 0;
}

// ---- time and taps ----

void Player::Step(double seconds) {
    engine::FrameLoop::Tick(seconds);
    ++frame_;
    // The count goes down before NoteMaterials runs, so the frame that reaches zero is already
    // credited to "other": a value of 60 covers the next 59 frames.
    if (sourceFrames_ > 0 && --sourceFrames_ == 0) source_ = "other";
    const auto& player = Life();
    if (!player) return;
    NoteYear();
    NoteMaterials();
    NoteEvents();
    const bool inBattle = BattleMgr::InBattleNow();
    // Counts the change from no battle to battle, so a fight that lasts many frames adds one.
    if (inBattle && !wasInBattle_) ++figures_.battles;
    wasInBattle_ = inBattle;
    const int used = player->BagSlotCount() - player->GetFreeAirBagCount();
    figures_.bagSlots = player->BagSlotCount();
    figures_.bagMostUsed = std::max(figures_.bagMostUsed, used);
    // A battle counts as progress although the years stand still in it; otherwise a long fight
    // would trip Play's check for a stuck life.
    if (Years() > lastProgressYears_ || inBattle) {
        lastProgressYears_ = Years();
        lastProgressFrame_ = frame_;
    }
}

void Player::Frames(double seconds) {
    // The small subtraction absorbs rounding in the division: a quotient that should be exactly 18
    // but comes out a hair above it still gives 18 frames, not 19.
    const int n = static_cast<int>(std::ceil(seconds / ScriptRunner::kStep - 1e-6));
    for (int i = 0; i < n; ++i) Step();
}

// Looks before each frame and once more after the last, so something already there costs no time
// and something that appears on the final frame is still seen. It only ticks and answers no popup;
// what comes up meanwhile is left to HandleInterrupt.
bool Player::WaitActive(const std::string& path, double seconds) {
    for (int left = static_cast<int>(std::ceil(seconds / ScriptRunner::kStep)); left > 0; --left) {
        if (Active(path)) return true;
        Step();
    }
    return Active(path);
}

bool Player::WaitInactive(const std::string& path, double seconds) {
    for (int left = static_cast<int>(std::ceil(seconds / ScriptRunner::kStep)); left > 0; --left) {
        if (!Active(path)) return true;
        Step();
    }
    return !Active(path);
}

// Lifts the fingers PassTime left down, at the same point where it pressed them. The Step lets the
// game take in the releases before the caller pushes a new press; with no finger down, no frame is
// spent.
void Player::ReleaseFingers() {
    if (fingers_.empty()) return;
    for (int id : fingers_) engine::InputQueue::PushPointerUp({540, 1470}, id);
    fingers_.clear();
    Step();
}

bool Player::Tap(const std::string& path) {
    return TapObject(ScriptRunner::FindActive(path));
}

// A tap that answers what popped up: the life moves on by it even while the years stand still.
bool Player::Answer(const std::string& path) {
    return AnswerObject(ScriptRunner::FindActive(path));
}

// Only a tap that was really sent counts as progress. A popup whose button cannot be tapped
// therefore still runs into Play's limit of frames without movement.
bool Player::AnswerObject(GameObject* go) {
    if (!TapObject(go)) return false;
    lastProgressFrame_ = frame_;
    return true;
}

// False means that nothing was pushed and no frame has passed, so a caller can go straight on to
// its next option. True means only that a press and a release were sent at the object's centre;
// something lying above it may have taken them.
bool Player::TapObject(GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    const engine::RectTransform* rect = engine::RectTransform::Of(go);
    if (!rect) return false;
    const engine::Vector2 p = engine::RectTransformUtility::ScreenCenter(rect);
    // An object scrolled off the screen can still be active, so its centre is tested. A list view
    // that clips its rows is not considered here; VisitMissions checks that for its cards itself.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || p.x < 0 || p.y < 0 || p.x > engine::Screen::width() ||
        p.y > engine::Screen::height())
        return false;
    ReleaseFingers();
    std::ostringstream line;
    line << "Balance: " << Years() << " years: tap " << go->name() << " at (" << p.x << ", " << p.y << ")";
    engine::Log::Debug(line.str());
    // Press and release go into separate frames, so the game sees the finger down for one frame
    // before it is lifted.
    engine::InputQueue::PushPointerDown(p);
    Step();
    engine::InputQueue::PushPointerUp(p);
    Step();
    return true;
}

void Player::Key() {
    ReleaseFingers();
    engine::InputQueue::PushKey(engine::KeyCode::Escape);
    Step();
    // HandleInterrupt reads this to tell the dialog that the back key brought up from one that an
    // action asked for.
    lastKeyFrame_ = frame_;
}

void Player::SetSpeed(float speed) {
    // speed_ remembers the last value this player set, so a repeated request costs nothing.
    // Without a game manager it is left as it was, and the next call tries again.
    if (speed == speed_ || !GameMgr::HasInstance()) return;
    GameMgr::Instance()->ChangeSpeedUp(speed);
    speed_ = speed;
}

// ---- the figures ----

void Player::NoteYear() {
    const auto& player = Life();
    const double years = Years();
    const int level = player->HighLv();
    while (static_cast<int>(figures_.levelYear.size()) <= level) figures_.levelYear.push_back(years);
    if (figures_.firstArtYear < 0 && !player->LearntXinfas().empty()) figures_.firstArtYear = years;
    const int whole = static_cast<int>(std::floor(years));
    if (whole == lastWholeYear_) return;
    lastWholeYear_ = whole;
    // The yearly update grants the year's experience twice.
    const double perYear = 2 * player->GetTotalExp(1);
    // The first year after the first art is left out of the minimum. A negative value stands for
    // nothing noted yet, so the first reading is taken as it is and not compared.
    if (figures_.firstArtYear >= 0 && years >= figures_.firstArtYear + 1)
        figures_.leastExpPerYearAfterArt = figures_.leastExpPerYearAfterArt < 0
                                               ? perYear
                                               : std::min(figures_.leastExpPerYearAfterArt, perYear);
    // Entry n belongs to year 10 * n, with entry 0 at the start. If a jump goes from year 9 to 25,
    // the list grows from one entry to three, and years 10 and 20 both get today's values.
    while (static_cast<int>(figures_.levelEveryTen.size()) * 10 <= whole) {
        figures_.levelEveryTen.push_back(level);
        figures_.expPerYearEveryTen.push_back(perYear);
        std::ostringstream line;
        line << "Balance: year " << whole << ", level " << level << ", body " << player->BodyLv() << ", root "
             << player->LinggenLv() << ", experience " << player->Exp() << "/" << player->ExpLimit() << " (+"
             << perYear << " a year), life " << player->LifeTime() << "/" << player->LifeTimeLimit()
             << ", arts " << player->LearntXinfas().size() << ", frame " << frame_;
        engine::Log::Debug(line.str());
    }
}

// Compares the total of each material with that of the frame before and credits the rise to
// source_. Totals are taken by id over all stacks, so splitting or moving a stack is not a gain.
void Player::NoteMaterials() {
    const auto& player = Life();
    std::map<int, int> now;
    auto it = player->GotItems().find(ItemType::Material);
    if (it != player->GotItems().end())
        for (const auto& item : it->second)
            if (item) now[item->Id()] += item->Count();
    for (const auto& [id, count] : now) {
        // Going from 5 to 8 credits 3, while a fall is only remembered. The figure is the net
        // change within a frame: spending 4 and getting 2 in the same one credits nothing. On the
        // first frame, whatever is held already counts as a gain.
        const int before = materialsHeld_.count(id) ? materialsHeld_[id] : 0;
        if (count <= before) continue;
        const auto row = ConfigDataMgr::GetMaterialById(id);
        const std::string name = row ? row->Name : std::to_string(id);
        figures_.materialSources[name][source_] += count - before;
        std::ostringstream line;
        line << "Balance: " << Years() << " years: " << count - before << " " << name << " from " << source_;
        engine::Log::Debug(line.str());
    }
    // Replaced as a whole, so a material that was used up drops out and counts from zero when it
    // comes back.
    materialsHeld_ = std::move(now);
}

void Player::NoteEvents() {
    for (const std::string& guid : NodeEditor::Event::ShownGraphs()) {
        // A graph stays shown for many frames; the set lets it count once. It is not emptied here,
        // so the same graph shown again later in the life does not count a second time.
        if (!eventsCounted_.insert(guid).second) continue;
        const std::string library = LibraryOf(guid);
        ++figures_.eventsByLibrary[library];
        std::ostringstream line;
        line << "Balance: " << Years() << " years: an event of " << library;
        engine::Log::Debug(line.str());
        if (Years() <= kFirstYears) {
            ++figures_.eventsBy200;
            figures_.librariesBy200.insert(library);
        }
    }
}

// ---- what pops up ----

// The tips stand above every window, a battle's too, and take the taps until answered.
bool Player::AnswerTip() {
    for (const char* tip : kTips)
        if (Active(tip)) {
            SetSpeed(kPlayerSpeed);
            // The reward box's tip gets half a second to come up before it is tapped.
            if (std::string(tip).find("RewardBoxTip") != std::string::npos) Frames(0.5);
            Answer(tip);
            Frames(0.2);
            return true;
        }
    return false;
}

// Deals with one popup at a time, from the topmost down, and returns true when the caller should
// look at the screen again before doing anything else. The order matters: a button further down
// may be covered by what stands above it, and its tap would go to the wrong form.
bool Player::HandleInterrupt() {
    // An event's choice stands above the other tips, and they above a battle.
    if (Active("UI/Root/TipPanel/ChooseTip")) return AnswerChoice();
    if (AnswerTip()) return true;
    if (Active("UI/Root/BattleWnd") || BattleMgr::InBattleNow()) {
        FightBattle();
        return true;
    }
    // The confirm dialog stands above the guides.
    if (Active("UI/Root/ConfirmPanel")) {
        SetSpeed(kPlayerSpeed);
        // Right after the back key it asks whether to leave the game: no.
        Answer(frame_ - lastKeyFrame_ < 30 ? "UI/Root/ConfirmPanel/Rim/Options/Cancel" : kConfirm);
        Frames(0.3);
        return true;
    }
    if (Active("UI/Root/GuidePanel")) return TapGuide();
    if (Active("UI/Root/SurvivePanel")) {
        SurviveTrial();
        return true;
    }
    // Only waits, and does not mark progress: a loading screen that never leaves is still caught
    // by Play's count of still frames.
    if (Active("UI/Root/ProcessAni") || Active("UI/Root/Loading")) {
        Step();
        return true;
    }
    if (Active("UI/Root/BatchUsePanel/Rim/Close")) {
        Answer("UI/Root/BatchUsePanel/Rim/Close");
        Frames(0.3);
        return true;
    }
    // Reached when the battle itself is already over, for instance after FightBattle has used up
    // its rounds. During a fight the branch above takes the tip.
    if (Active("UI/Root/BattleEndTip")) {
        Frames(1);
        Answer("UI/Root/BattleEndTip/Hide");
        Frames(0.5);
        return true;
    }
    // This player plays no cards: the card library, and the battle field its yearly window opens, are left.
    for (const char* out : {"UI/Root/CardLib/Rim/BtnReturn", "UI/Root/CardBattleField/BtnClose"})
        if (Active(out)) {
            SetSpeed(kPlayerSpeed);
            Answer(out);
            Frames(0.3);
            return true;
        }
    // A video offer is refused: desktop plays none.
    if (Active("UI/Root/SpeedUpPanel/ConfirmBkg/Rim/Options/Cancel")) {
        SetSpeed(kPlayerSpeed);
        Answer("UI/Root/SpeedUpPanel/ConfirmBkg/Rim/Options/Cancel");
        Frames(0.3);
        return true;
    }
    // Comes last, so that a form with a known answer is not mistaken for one to be closed.
    return EscapeUnknownForm();
}

bool Player::AnswerChoice() {
    SetSpeed(kPlayerSpeed);
    // Set before the tap and renewed on each call while the choice is up, so that what the event
    // gives is credited to it even when it arrives several seconds of frames later.
    source_ = "event";
    sourceFrames_ = 240;
    std::vector<GameObject*> options = ActiveAll(kChoiceOption);
    if (options.empty()) {
        // The tip fades in before its options can be taken.
        Step();
        return true;
    }
    Frames(0.3);
    // The list is fetched again because frames have passed since the first look, and the pick must
    // come from the options that are there now.
    options = ActiveAll(kChoiceOption);
    if (options.empty()) return true;
    // Both ends of the distribution are included, hence size - 1; the list is known to hold
    // something here, as an empty one would wrap round to a huge number.
    GameObject* pick = options[std::uniform_int_distribution<std::size_t>(0, options.size() - 1)(choices_)];
    if (AnswerObject(pick)) ++figures_.choicesAnswered;
    Frames(0.5);
    return true;
}

void Player::FightBattle() {
    SetSpeed(kPlayerSpeed);
    // The press gauge and the fists, as fast as a player taps, until the end tip comes.
    for (int round = 0; round < 2400; ++round) {
        // A choice or a tip can open over the fight and would swallow the taps meant for it, so
        // both are answered before each round's presses.
        if (Active("UI/Root/TipPanel/ChooseTip")) {
            AnswerChoice();
            continue;
        }
        if (AnswerTip()) continue;
        if (Active("UI/Root/BattleEndTip")) {
            Frames(1.5);
            Answer("UI/Root/BattleEndTip/Hide");
            Frames(1);
            return;
        }
        if (!Active("UI/Root/BattleWnd") && !BattleMgr::InBattleNow()) return;
        if (Active("UI/Root/BattleWnd/BeginAni")) {
            Answer("UI/Root/BattleWnd/BeginAni");
        } else if (Active("UI/Root/BattleWnd/ClickPanel")) {
            Answer("UI/Root/BattleWnd/ClickPanel");
            // The gauge is pressed in each of these rounds, and over three rounds the left fist,
            // the right fist and neither follow it.
            if (round % 3 == 0) Tap("UI/Root/BattleWnd/LeftFist");
            if (round % 3 == 1) Tap("UI/Root/BattleWnd/RightFist");
        } else if (Active("UI/Root/TipPanel/ChooseTip")) {
            AnswerChoice();
        } else {
            // With nothing to press, time must still run here, or the rounds would be used up
            // without the battle moving on.
            Frames(0.1);
        }
    }
    engine::Log::Warning("Balance: a battle did not end; going on");
}

// One step of the tribulation: the block button pressed when a bolt comes, as a watchful player does.
void Player::SurviveTrial() {
    SetSpeed(kPlayerSpeed);
    SurvivePanel* trial = CoreHotFix::UI ? CoreHotFix::UI->Get<SurvivePanel>() : nullptr;
    // Taps as part of the test. When the button is not there no frame has passed, so the trial
    // pointer fetched above still belongs to the current screen in the branches below.
    if (Answer("UI/Root/SurvivePanel/BeginPart/ConfirmPanel/Rim/Confirm")) {
        Frames(0.5);
    } else if (Active("UI/Root/SurvivePanel/SurviveTipBkg")) {
        Answer("UI/Root/SurvivePanel/SurviveTipBkg");
        Frames(0.3);
    } else if (Active("UI/Root/SurvivePanel/SurvivePart/OverBkg")) {
        Frames(1);
        Answer("UI/Root/SurvivePanel/SurvivePart/OverBkg");
        Frames(1);
    } else if (trial && trial->BoltInWindow() && trial->m_SurviveTipButton &&
               trial->m_SurviveTipButton->interactable()) {
        Answer("UI/Root/SurvivePanel/SurvivePart/ClickBkg/SurviveTip");
    } else {
        Step();
        // Waiting for the next bolt is normal here and the years need not move meanwhile, so each
        // quiet frame is marked as progress.
        lastProgressFrame_ = frame_;
    }
}

bool Player::TapGuide() {
    SetSpeed(kPlayerSpeed);
    for (const char* button : kGuideButtons) {
        // A button tapped again and again without moving the guide on gives way to the next.
        if (button == lastGuideButton_ && guideRepeats_ >= 5) continue;
        if (Answer("UI/Root/GuidePanel/" + std::string(button))) {
            guideRepeats_ = button == lastGuideButton_ ? guideRepeats_ + 1 : 0;
            lastGuideButton_ = button;
            Frames(0.5);
            return true;
        }
    }
    // No button could be tapped. Forgetting the last one gives it a fresh set of tries on the next
    // call.
    lastGuideButton_ = nullptr;
    guideRepeats_ = 0;
    // A step that asks for practice, or a text that a tap moves on.
    ReleaseFingers();
    // The same spot PassTime taps to practise. This tap is not marked as progress, so a guide that
    // does not react to it ends in Play's way out.
    engine::InputQueue::PushPointerDown({540, 1470});
    Step();
    engine::InputQueue::PushPointerUp({540, 1470});
    Frames(0.2);
    return true;
}

// Leaves a form that is neither standing nor handled elsewhere in three stages, each tried once.
// The count is of looks at the form: up to 59 it just waits, at 60 it tries the navigation bar and
// sets 120, the next look finds 121 and tries the back key and sets 200, and the one after finds
// 201 and puts the form on the ignored list.
bool Player::EscapeUnknownForm() {
    GameObject* root = ScriptRunner::FindActive("UI/Root");
    if (!root) return false;
    bool waiting = false;
    std::set<std::string> seen;
    for (GameObject* form : root->Children()) {
        if (!form->activeInHierarchy() || kStanding.count(form->name()) || ignored_.count(form->name()))
            continue;
        seen.insert(form->name());
        const int frames = ++unknownFrames_[form->name()];
        if (frames < 60) {
            waiting = true;
            continue;
        }
        SetSpeed(kPlayerSpeed);
        // Counts each stage, so one stubborn form can add three, on top of those Play adds itself.
        ++figures_.stuckEscapes;
        if (frames < 120) {
            // A window of the navigation bar goes when another is chosen.
            engine::Log::Warning("Balance: leaving " + form->name() + " by the navigation bar");
            unknownFrames_[form->name()] = 120;
            Tap("UI/Root/ChangePanel/btnPanel/btnMain");
            Frames(0.3);
            Tap("UI/Root/ChangePanel/btnPanel/btnPractice");
            Frames(0.3);
        } else if (frames < 200) {
            engine::Log::Warning("Balance: closing " + form->name() + " with the back key");
            unknownFrames_[form->name()] = 200;
            Key();
            Frames(0.3);
        } else {
            // It stays: a player would look past it.
            engine::Log::Warning("Balance: " + form->name() + " stays on the screen");
            // From here on this player treats the form like a standing one; nothing here takes it
            // off the list again.
            ignored_.insert(form->name());
        }
        // Leaves the loop at once: the taps have let frames pass, and the children must be read
        // anew before the next form is judged.
        return true;
    }
    // A form that has gone loses its count, so it gets the full wait when it opens again.
    for (auto it = unknownFrames_.begin(); it != unknownFrames_.end();)
        it = seen.count(it->first) ? std::next(it) : unknownFrames_.erase(it);
    if (waiting) Step();
    // True while a form is being given time, which holds back visits and practice until it has
    // closed or been dealt with.
    return waiting;
}

// ---- between visits ----

bool Player::OnPracticeWindow() {
    return Active(kPractice + "/LBRim");
}

// False when the tab could not be tapped or the window did not come within three seconds. When the
// window is already open no frame passes, so it can be called freely before each visit.
bool Player::GoTo(const char* navButton, const char* windowPath) {
    if (Active(windowPath)) return true;
    SetSpeed(kPlayerSpeed);
    if (!Tap(std::string("UI/Root/ChangePanel/btnPanel/") + navButton)) return false;
    return WaitActive(windowPath, 3);
}

void Player::PassTime() {
    SetSpeed(kPlayerSpeed);
    // No Step here, unlike ReleaseFingers: the releases and the new presses go into the same long
    // frame, and so tapping does not slow the years down.
    for (int id : fingers_) engine::InputQueue::PushPointerUp({540, 1470}, id);
    fingers_.clear();
    const auto& player = Life();
    // Experience at its limit makes practice taps pointless, so none are sent and none are owed
    // for that time.
    const bool full = player && player->Exp() >= player->ExpLimit();
    if (style_ == Style::Engaged && OnPracticeWindow() && !full) {
        // Two seconds of played time make a year.
        owedTaps_ += rhythm_.tapsPerYear * kLongFrame * kPlayerSpeed / 2;
        const int taps = std::min(kFingers, static_cast<int>(owedTaps_));
        owedTaps_ -= taps;
        for (int i = 0; i < taps; ++i) {
            const int id = nextFinger_;
            // Runs 1 to 8 and starts over, so four new presses do not reuse the ids of the four
            // lifted just before.
            nextFinger_ = nextFinger_ % (2 * kFingers) + 1;
            engine::InputQueue::PushPointerDown({540, 1470}, id);
            fingers_.push_back(id);
        }
    }
    Step(kLongFrame);
}

// ---- visits ----

// The rises, the breakthrough, a study and an art's advance, as the practice window offers them; true
// when it did one.
bool Player::PracticeChecks() {
    const auto& player = Life();
    if (!player || !OnPracticeWindow()) return false;
    if (Active("UI/Root/AirBag/BagRim/ItemInfo")) {
        // SetBagOpen hides an item's details only while the bag is showing. So the bag is opened
        // first, and the closing call then clears the details and shuts it.
        SetBagOpen(true);
        SetBagOpen(false);
        return true;
    }
    for (const char* rise : {"UI/Root/PracticeWnd/BodyUpLv", "UI/Root/PracticeWnd/LgUpLv"})
        if (Active(rise)) {
            SetSpeed(kPlayerSpeed);
            Tap(rise);
            // The dialog may not come; the tap is sent only if it does, and the rise is looked at
            // again in a later round.
            if (WaitActive(kConfirm, 2)) Tap(kConfirm);
            Frames(0.5);
            return true;
        }
    if (Active("UI/Root/PracticeWnd/LBRim/UpgradeLv") && Years() >= nextBreakthroughTry_) {
        bool enough = true;
        // Herbs do not hold the breakthrough back, and a level without a material list counts as
        // having enough.
        if (auto* rows = ConfigDataMgr::GetUpgradeMaterial(player->HighLv()))
            for (const auto& row : *rows)
                if (!row.IsHerb &&
                    player->GetItemCountById(ItemType::Material, row.MaterialId) < row.NeedCount)
                    enough = false;
        if (!enough) {
            // A player looks again a year later.
            nextBreakthroughTry_ = Years() + 1;
        } else {
            SetSpeed(kPlayerSpeed);
            Tap("UI/Root/PracticeWnd/LBRim/UpgradeLv");
            if (WaitActive("UI/Root/SelectMatPanel/Rim/Confirm", 3)) {
                Frames(0.5);
                Tap("UI/Root/SelectMatPanel/Rim/Confirm");
                WaitInactive("UI/Root/SelectMatPanel", 5);
            }
            // Set whether it succeeded or not, so a failed try is not repeated on each round of
            // the same year.
            nextBreakthroughTry_ = Years() + 1;
            return true;
        }
    }
    if (player->JudgeCanLearnXinfa(false) && Active("UI/Root/PracticeWnd/GotXinfaPanel/BtnLearnXinfa")) {
        SetSpeed(kPlayerSpeed);
        const std::size_t before = player->LearntXinfas().size();
        Tap("UI/Root/PracticeWnd/GotXinfaPanel/BtnLearnXinfa");
        if (WaitActive("UI/Root/LearnXinfaPanel/InfoRim/StartLearn", 3)) {
            Frames(0.3);
            Tap("UI/Root/LearnXinfaPanel/InfoRim/StartLearn");
            WaitInactive("UI/Root/LearnXinfaPanel", 5);
            // A panel still open after five seconds means the study did not go through, and it
            // would cover the practice window if left.
            if (Active("UI/Root/LearnXinfaPanel")) Tap("UI/Root/LearnXinfaPanel/InfoRim/Close");
        }
        Frames(0.5);
        // The number of arts is the proof; a study that was refused leaves it unchanged and is not
        // counted.
        if (player->LearntXinfas().size() > before) ++figures_.studies;
        return true;
    }
    // With both ladders at their caps, spare experience goes into the arts.
    if (Active("UI/Root/PracticeWnd/LBRim/UpgradeLv") || player->Exp() >= player->ExpLimit()) {
        const auto& arts = player->LearntXinfas();
        // Takes the first art that can be advanced and stops. The index also names the row to tap,
        // so the rows must stand in the same order as LearntXinfas.
        for (std::size_t i = 0; i < arts.size(); ++i) {
            if (!arts[i] || !arts[i]->JudgeCanUpgrade()) continue;
            SetSpeed(kPlayerSpeed);
            const std::string row =
                "UI/Root/PracticeWnd/GotXinfaPanel/Viewport/XinfaContent/Xinfa" + std::to_string(i);
            const int lv = arts[i]->HighLv();
            // No frame has passed if this fails, so Play simply goes on to PassTime.
            if (!Tap(row)) return false;
            Frames(0.3);
            if (!Tap("UI/Root/PracticeWnd/GotXinfaPanel/XinfaInfoArea/Upgrade")) return false;
            Frames(0.3);
            if (Active("UI/Root/ConfirmPanel")) Tap(kConfirm);
            Frames(0.3);
            if (arts[i]->HighLv() > lv) ++figures_.advances;
            return true;
        }
    }
    return false;
}

// Claims one finished mission by its ready token; true when one was claimed.
bool Player::ClaimReadyMissions() {
    const auto& player = Life();
    bool finished = false, blocked = false;
    for (GameObject* card : ActiveAll(kCards)) {
        auto* ui = card->GetComponent<MissionUINew>();
        if (!ui || !ui->Logic() || !ui->Logic()->IsFinished()) continue;
        finished = true;
        // At least one free slot is asked for, even for a mission without item rewards. One
        // finished mission that does not fit holds back the claims of this call, because the
        // tokens below are tapped in turn without matching them to cards.
        if (player->GetFreeAirBagCount() < std::max(1, ui->Logic()->RealItemRewardCount())) blocked = true;
    }
    bool claimed = false;
    if (finished && !blocked) {
        const int before = player->FinishMisCount();
        source_ = "mission";
        sourceFrames_ = 60;
        for (GameObject* token : ActiveAll(kReadyTokens)) {
            TapObject(token);
            Frames(0.5);
            if (player->FinishMisCount() > before) break;
        }
        claimed = player->FinishMisCount() > before;
        if (claimed)
            ++figures_.missionsClaimed;
        else
            blocked = true;
    }
    const double years = Years();
    if (blocked) {
        std::ostringstream line;
        line << "Balance: " << years << " years: a finished mission waits for room ("
             << player->GetFreeAirBagCount() << " free)";
        engine::Log::Debug(line.str());
    }
    // Holds the year the wait began, or -1 for none. Blocked at year 120 and looked at again at
    // 125, the longest is 5; claimed at 131 it becomes 11, and only then is the start cleared, so
    // the last stretch is counted.
    if (blocked && blockedSince_ < 0) blockedSince_ = years;
    if (blockedSince_ >= 0)
        figures_.longestClaimBlock = std::max(figures_.longestClaimBlock, years - blockedSince_);
    if (!blocked) blockedSince_ = -1;
    return claimed;
}

void Player::VisitMissions() {
    if (!GoTo("btnMission", "UI/Root/MissionWnd/MissionPanel")) return;
    Frames(0.5);
    for (int i = 0; i < 8 && ClaimReadyMissions(); ++i) {
        // An event or a guide now lies over the window. The visit ends, and Play's next round
        // answers it.
        if (Active("UI/Root/TipPanel/ChooseTip") || Active("UI/Root/GuidePanel")) return;
    }
    if (blockedSince_ >= 0) {
        // A full bag: junk goes, then the claim again.
        VisitBag();
        if (!GoTo("btnMission", "UI/Root/MissionWnd/MissionPanel")) return;
        Frames(0.3);
        for (int i = 0; i < 8 && ClaimReadyMissions(); ++i) {
        }
    }
    const auto& player = Life();
    // Offers, as many as there are free hands for.
    for (int tries = 0; tries < 6; ++tries) {
        GameObject* offer = nullptr;
        for (GameObject* card : ActiveAll(kCards)) {
            auto* ui = card->GetComponent<MissionUINew>();
            if (ui && ui->Logic() && !ui->Logic()->IsDoing() && !ui->Logic()->IsFinished() &&
                ui->Logic()->JudgeMissionCanDo()) {
                offer = card;
                break;
            }
        }
        if (!offer) break;
        GameObject* area = ScriptRunner::FindActive(kCardView);
        const engine::RectTransform* view = area ? engine::RectTransform::Of(area) : nullptr;
        const engine::RectTransform* rect = engine::RectTransform::Of(offer);
        if (!view || !rect) break;
        const engine::Vector2 at = engine::RectTransformUtility::ScreenCenter(rect);
        if (!InRect(view, at)) {
            // Scrolled into the view first, a finger's drag.
            const engine::Vector2 mid = engine::RectTransformUtility::ScreenCenter(view);
            // The distance that brings the card's centre to the view's. With the view at 900 and
            // the card at 1500 it is -600, dragged in ten moves of -60, one a frame.
            const float dy = mid.y - at.y;
            ReleaseFingers();
            engine::InputQueue::PushPointerDown(mid);
            Step();
            for (int s = 1; s <= 10; ++s) {
                engine::InputQueue::PushPointerMove({mid.x, mid.y + dy * s / 10.0f});
                Step();
            }
            engine::InputQueue::PushPointerUp({mid.x, mid.y + dy});
            Frames(0.5);
            // The cards have moved, so the offer is searched for and measured again before it is
            // tapped.
            continue;
        }
        const int running = player->CurDoingMissionCount();
        TapObject(offer);
        Frames(0.3);
        if (player->CurDoingMissionCount() > running)
            ++figures_.missionsStarted;
        else
            break;
    }
}

void Player::VisitIdle() {
    if (!GoTo("btnMain", "UI/Root/MainWnd")) return;
    if (!Tap("UI/Root/ChangePanel/UpBtn/Hang") || !WaitActive("UI/Root/HangPanel/Rim", 3)) return;
    Frames(0.5);
    const auto& player = Life();
    if (!player->HangRewards().empty()) {
        // The bag is cleared once, and then the claim is tried whatever room there is. The panel
        // is closed before going, since it would lie over the bag.
        if (player->GetFreeAirBagCount() < kRoomWanted) {
            Tap("UI/Root/HangPanel/Rim/Close");
            Frames(0.3);
            VisitBag();
            if (!GoTo("btnMain", "UI/Root/MainWnd")) return;
            if (!Tap("UI/Root/ChangePanel/UpBtn/Hang") || !WaitActive("UI/Root/HangPanel/Rim", 3)) return;
            Frames(0.5);
        }
        source_ = "idle";
        sourceFrames_ = 90;
        Tap("UI/Root/HangPanel/RewardBkg/GetReward");
        Frames(0.5);
        // Counted only when the claim emptied the list; one that leaves rewards behind for want of
        // room adds nothing.
        if (player->HangRewards().empty()) ++figures_.idleClaims;
    }
    if (Active("UI/Root/HangPanel/Rim")) Tap("UI/Root/HangPanel/Rim/Close");
    Frames(0.3);
}

void Player::VisitPowerRoom() {
    if (!GoTo("btnMain", "UI/Root/MainWnd")) return;
    if (!Tap("UI/Root/MainWnd/PowerTransRoomEnter") || !WaitActive("UI/Root/PowerTransRoom/Rim", 3)) return;
    Frames(0.5);
    source_ = "power room";
    sourceFrames_ = 60;
    // Counts the taps sent to the button; what the room gave shows up in the material figures
    // under "power room".
    if (Tap("UI/Root/PowerTransRoom/Rim/RewardBkg/GetReward")) ++figures_.powerRoomClaims;
    Frames(0.3);
    Tap("UI/Root/PowerTransRoom/Rim/Close");
    Frames(0.3);
}

// Looked up afresh on each use. Callers that let frames pass fetch it again and do not keep the
// pointer.
AirBag* Player::Bag() {
    return CoreHotFix::UI ? CoreHotFix::UI->Get<AirBag>() : nullptr;
}

bool Player::SetBagOpen(bool open) {
    AirBag* bag = Bag();
    if (!bag) return false;
    // Waits out a running animation first: the same area opens and shuts the bag, so IsShow must
    // have settled before a tap is decided on. The limit of 180 frames keeps a bag that does not
    // settle from holding the player.
    for (int left = 180; left > 0 && (bag = Bag()) && bag->IsChanging(); --left) Step();
    if (!bag) return false;
    // An item's details left open would lie over the screens after the bag has gone.
    if (bag->IsShow() && Active("UI/Root/AirBag/BagRim/ItemInfo")) HideItemInfo();
    if (bag->IsShow() != open) {
        SetSpeed(kPlayerSpeed);
        if (!Tap("UI/Root/AirBag/BagRim/ClickArea")) return false;
    }
    for (int left = 180; left > 0 && (bag = Bag()) && (bag->IsChanging() || bag->IsShow() != open); --left)
        Step();
    Frames(0.2);
    bag = Bag();
    // Reports the state reached, not the tap, so a true result means the slots can be used or are
    // out of the way.
    return bag && bag->IsShow() == open;
}

// The batch drop's button shuts an item's details on its way in and out.
void Player::HideItemInfo() {
    // The first tap enters the batch drop and the second leaves it, so the bag ends in its normal
    // mode. It is tried twice at most.
    for (int i = 0; i < 2 && Active("UI/Root/AirBag/BagRim/ItemInfo"); ++i) {
        Tap("UI/Root/AirBag/BagRim/BagBkg/BatchAbandon");
        Frames(0.2);
        Tap("UI/Root/AirBag/BagRim/BagBkg/BatchAbandon");
        Frames(0.2);
    }
}

// The item the open bag's slot shows, or null.
std::shared_ptr<ItemLogic> Player::SlotItem(int index) {
    GameObject* slot = ScriptRunner::FindActive(kBagSlots + std::to_string(index));
    auto* ui = slot ? slot->GetComponent<ItemSlot>() : nullptr;
    const auto& record = ui ? ui->SlotLogic() : nullptr;
    return record ? record->CurLogic() : nullptr;
}

// Drops what a full bag holds least dear, on the open bag's page: equipment, manuals, books, herbs and the
// materials of levels left behind, never boxes, elixirs or materials still to be used; true when it dropped
// anything.
bool Player::AbandonJunk(int slotsWanted) {
    const auto& player = Life();
    if (player->GetFreeAirBagCount() >= slotsWanted) return false;
    if (!Tap("UI/Root/AirBag/BagRim/BagBkg/BatchAbandon")) return false;
    Frames(0.3);
    int chosen = 0;
    // Tapping only marks a slot, so the free count stays the same until the confirm and the marked
    // ones are added by hand. Two more than asked for are taken: with 3 wanted and 1 free, it
    // marks up to 4.
    for (int i = 0; i < 12 && player->GetFreeAirBagCount() + chosen < slotsWanted + 2; ++i) {
        const auto item = SlotItem(i);
        if (!item) continue;
        const ItemType type = item->Type();
        // Materials of levels left behind serve no breakthrough any more.
        const auto material =
            type == ItemType::Material ? ConfigDataMgr::GetMaterialById(item->Id()) : nullptr;
        // A material whose MaxLv is 3 is kept at level 3 and dropped from level 4 on. One without
        // a table row is kept.
        const bool spent = material && material->MaxLv < player->HighLv();
        if (type != ItemType::Equip && type != ItemType::Gongfa && type != ItemType::Xinfa &&
            type != ItemType::Herb && !spent)
            continue;
        // The equipment that is the home stays.
        if (type == ItemType::Equip && std::static_pointer_cast<EquipItemLogic>(item)->IsRefine()) continue;
        if (Tap(kBagSlots + std::to_string(i))) ++chosen;
    }
    Frames(0.3);
    const int before = player->GetFreeAirBagCount();
    if (chosen > 0 && Tap("UI/Root/AirBag/BagRim/AbandonItemInfo/AbandonConfirm")) {
        if (WaitActive(kConfirm, 2)) Tap(kConfirm);
        Frames(0.5);
    }
    // Measured in slots that became free, so a stack that was dropped whole counts as one.
    figures_.abandoned += std::max(0, player->GetFreeAirBagCount() - before);
    // Still in the drop mode, for instance because nothing was marked: the button is tapped again
    // to leave it, or later taps on slots would mark them instead of opening them.
    if (Active("UI/Root/AirBag/BagRim/AbandonItemInfo")) Tap("UI/Root/AirBag/BagRim/BagBkg/BatchAbandon");
    Frames(0.3);
    return player->GetFreeAirBagCount() > before;
}

// Opens a box or eats an elixir from the open bag; true when it did.
bool Player::UseBagItem(int index) {
    const auto item = SlotItem(index);
    if (!item) return false;
    const ItemType type = item->Type();
    // A book is learnt while there is room for another art.
    const bool book = type == ItemType::Xinfa && Life()->JudgeCanLearnMore();
    if (type != ItemType::Box && type != ItemType::Elixir && !book) return false;
    // Noted before the tap, so an item that cannot be tapped or used is passed over for the rest
    // of this visit and the search moves on to the next slot.
    if (!triedItems_.insert(item.get()).second) return false;
    if (!Tap(kBagSlots + std::to_string(index))) return false;
    Frames(0.5);
    // The details must be of the item meant: the page may have moved on under the finger.
    GameObject* name = ScriptRunner::FindActive("UI/Root/AirBag/BagRim/ItemInfo/Name");
    const engine::Text* shown = name ? name->GetComponent<engine::Text>() : nullptr;
    // Uses the item only if the details carry its name. If they do not, the details are shut again
    // so that they do not cover the next slot.
    if (!shown || shown->plainText().find(item->Name()) == std::string::npos ||
        !Tap("UI/Root/AirBag/BagRim/ItemInfo/Use")) {
        HideItemInfo();
        return false;
    }
    Frames(0.3);
    source_ = type == ItemType::Box ? "box" : "elixir";
    sourceFrames_ = 120;
    if (Active("UI/Root/BatchUsePanel")) {
        // The whole stack: the count starts at none.
        for (int i = 0; i < std::max(1, item->Count()) && i < 20; ++i) Tap("UI/Root/BatchUsePanel/Rim/Plus");
        Tap("UI/Root/BatchUsePanel/Rim/Confirm");
        Frames(0.3);
        if (Active("UI/Root/BatchUsePanel")) Tap("UI/Root/BatchUsePanel/Rim/Close");
    } else if (Active(kConfirm)) {
        Tap(kConfirm);
    }
    if (type == ItemType::Box && WaitActive("UI/Root/RewardBoxTip/TipBkg/Over", 3)) {
        Frames(1);
        Tap("UI/Root/RewardBoxTip/TipBkg/Over");
        // One tip is one opening, so a batch of boxes used together adds 1.
        ++figures_.boxesOpened;
    }
    Frames(0.5);
    return true;
}

// Boxes opened and elixirs eaten; with little room left, junk dropped.
void Player::VisitBag() {
    const auto& player = Life();
    const bool usable = Held(*player, ItemType::Box) > 0 || Held(*player, ItemType::Elixir) > 0 ||
                        (Held(*player, ItemType::Xinfa) > 0 && player->JudgeCanLearnMore());
    // Leaves without a frame when there is nothing to use and room enough, so a due visit costs
    // nothing.
    if (!usable && player->GetFreeAirBagCount() >= kRoomWanted) return;
    if (!GoTo("btnMain", "UI/Root/MainWnd") || !SetBagOpen(true)) return;
    // Within one look a use that left its item is not tried again; a stack that grew is, the next time.
    triedItems_.clear();
    for (int round = 0; round < 10; ++round) {
        bool used = false;
        // Stops at the first item used and starts again from slot 0 in the next round, because
        // using one can shift the others on the page.
        for (int i = 0; i < 12 && !used; ++i) used = UseBagItem(i);
        if (!used || Active("UI/Root/TipPanel/ChooseTip") || Active("UI/Root/GuidePanel")) break;
        // A box's tip may close the bag.
        if (!SetBagOpen(true)) return;
    }
    if (player->GetFreeAirBagCount() < kRoomWanted && SetBagOpen(true)) AbandonJunk(kRoomWanted);
    SetBagOpen(false);
}

void Player::VisitSect() {
    const auto& player = Life();
    // Nothing to do once in a sect or below level 1. The visit still comes due at its usual
    // interval, and ends here.
    if (player->SectLogic() || player->HighLv() < 1) return;
    if (!GoTo("btnSect", "UI/Root/SectWnd")) return;
    if (!WaitActive("UI/Root/SectWnd/OutSect/Content/FindSect", 3)) return;
    Frames(1.5);
    const std::string rows = "UI/Root/SectWnd/OutSect/PreviousSView/Viewport/PreviousContent/Sect";
    // The search is started only when no sect is listed yet; its five seconds may bring up an
    // event, which Settle answers before the rows are tapped.
    if (!Active(rows + "0")) {
        Tap("UI/Root/SectWnd/OutSect/Content/FindSect");
        Frames(5);
        Settle();
    }
    // Asks the first five sects in turn until one takes the player in. A row that is not there is
    // passed over without a pause.
    for (int i = 0; i < 5 && !player->SectLogic(); ++i) {
        if (!Tap(rows + std::to_string(i) + "/JoinIn")) continue;
        if (WaitActive(kConfirm, 2)) Tap(kConfirm);
        Frames(1);
        Settle();
    }
    if (player->SectLogic() && figures_.sectYear < 0) figures_.sectYear = Years();
}

// The shop: from each page the goods the money pays for with half of it to spare, while the bag has room;
// the arts first, then equipment, then boxes. Closing the shop may bring the shopkeeper's event.
void Player::VisitShop() {
    const auto& player = Life();
    if (!GoTo("btnMain", "UI/Root/MainWnd")) return;
    if (!Tap("UI/Root/ChangePanel/UpBtn/Shop") || !WaitActive("UI/Root/ShopPanel/FirstFloor", 3)) return;
    Frames(0.5);
    for (const char* page : {"Xinfa", "Equip", "Box"}) {
        if (!Tap(std::string("UI/Root/ShopPanel/FirstFloor/Pages/") + page)) break;
        Frames(0.5);
        for (int tries = 0; tries < 6; ++tries) {
            // Fetched again for each purchase, because the goods on show and the room in the bag
            // have changed since the last one.
            ShopPanel* shop = CoreHotFix::UI ? CoreHotFix::UI->Get<ShopPanel>() : nullptr;
            if (!shop || player->GetFreeAirBagCount() < kRoomWanted) break;
            int pick = -1;
            const auto& shown = shop->Shown();
            for (std::size_t i = 0; i < shown.size(); ++i)
                if (shown[i] && shown[i]->GetCost() * 2 <= player->Money()) {
                    pick = static_cast<int>(i);
                    break;
                }
            if (pick < 0) break;
            if (!Tap("UI/Root/ShopPanel/FirstFloor/ItemPart/Viewport/Content/Cell" + std::to_string(pick)) ||
                !WaitActive("UI/Root/ShopItemInfo/Rim", 2))
                break;
            const double before = player->Money();
            Tap("UI/Root/ShopItemInfo/Rim/Buy");
            Frames(0.5);
            // Money that went down is the proof of a purchase. If it did not, the same item is
            // picked again on the next try, six at most.
            if (player->Money() < before) ++figures_.shopBuys;
            if (Active("UI/Root/ShopItemInfo/Rim")) Tap("UI/Root/ShopItemInfo/Bkg");
            Frames(0.3);
        }
    }
    if (Active("UI/Root/ShopPanel/FirstFloor")) Tap("UI/Root/ShopPanel/FirstFloor/TitleBar/Close");
    Frames(0.5);
    Settle();
}

// Answers whatever popped up, until nothing is left.
void Player::Settle() {
    // The limit matters because HandleInterrupt also returns true while it is only waiting. What
    // is still open after 200 rounds is left to Play.
    for (int i = 0; i < 200 && HandleInterrupt(); ++i) {
    }
}

// One visit whose time has come; false when none is due.
bool Player::VisitDue() {
    const double years = Years();
    // A finished mission lights its tab.
    if (Active("UI/Root/ChangePanel/btnPanel/btnMission/Tip") &&
        years >= nextMissions_ - rhythm_.missionEvery + 1)
        nextMissions_ = years;
    struct Due {
        // A reference, so that setting the next time through the table changes the player's own
        // field.
        double& next;
        double every;
        void (Player::*visit)();
    };
    // The order is the priority: when several are due, the mission visit goes first. Only one is
    // made per call, so Play can answer popups between two visits.
    for (Due due : {Due{nextMissions_, rhythm_.missionEvery, &Player::VisitMissions},
                    Due{nextIdle_, rhythm_.idleEvery, &Player::VisitIdle},
                    Due{nextPowerRoom_, rhythm_.powerRoomEvery, &Player::VisitPowerRoom},
                    Due{nextBag_, rhythm_.bagEvery, &Player::VisitBag},
                    Due{nextSect_, rhythm_.sectEvery, &Player::VisitSect},
                    Due{nextShop_, rhythm_.shopEvery, &Player::VisitShop}})
        if (years >= due.next) {
            // Set before the visit, which may return early in many places; otherwise a visit that
            // cannot get through would be due again at once and starve the others.
            due.next = years + due.every;
            (this->*due.visit)();
            return true;
        }
    return false;
}

// ---- the life ----

std::string Player::Play() {
    if (!Life()) return "there is no life to play";
    // Everything is due at once, so an engaged player starts with a round of all the visits.
    nextMissions_ = nextIdle_ = nextPowerRoom_ = nextBag_ = nextSect_ = nextShop_ = Years();
    lastProgressYears_ = Years();
    lastProgressFrame_ = frame_;
    // Counts over the whole life and is not reset when things move again: the forty-first
    // standstill ends the run.
    int escapes = 0;
    while (Alive() && Years() < yearsWanted_) {
        if (frame_ - lastProgressFrame_ > kStuckFrames) {
            if (++escapes > kMostEscapes) {
                std::string open;
                if (GameObject* root = ScriptRunner::FindActive("UI/Root"))
                    for (GameObject* form : root->Children())
                        if (form->activeInHierarchy()) open += " " + form->name();
                return "the life stood still at " + std::to_string(Years()) + " years; on the screen:" + open;
            }
            std::string open;
            if (GameObject* root = ScriptRunner::FindActive("UI/Root"))
                for (GameObject* form : root->Children())
                    if (form->activeInHierarchy()) open += " " + form->name();
            engine::Log::Warning("Balance: nothing has moved for a while; on the screen:" + open);
            // What stood on the screen, for whoever reads why.
            std::ofstream dump("stuck-" + std::to_string(frame_) + ".txt");
            engine::DumpUiTree(dump);
            ++figures_.stuckEscapes;
            // The practice window is the place where the years pass, so it is tried first; the
            // back key is pressed only when that window cannot be reached.
            if (!GoTo("btnPractice", "UI/Root/PracticeWnd/LBRim")) Key();
            Frames(0.5);
            // Gives the way out another 300 frames to show an effect before the next one is tried.
            lastProgressFrame_ = frame_;
            continue;
        }
        // Comes before visits and practice, since a popup lies over the buttons they would tap.
        if (HandleInterrupt()) continue;
        // A waiting player only takes what the practice window offers as the years pass.
        if (style_ == Style::Engaged && VisitDue()) continue;
        if (!OnPracticeWindow()) {
            // When the window cannot be reached, time is passed all the same. The frames go on,
            // and the check for a stuck life can come into play.
            if (!GoTo("btnPractice", "UI/Root/PracticeWnd/LBRim")) PassTime();
            continue;
        }
        if (PracticeChecks()) continue;
        PassTime();
    }
    // No finger may stay down after the run. This can tick one more frame, so the closing figures
    // are read after it.
    ReleaseFingers();
    // A claim still waiting at the end has had no later look to measure it, so its time up to now
    // is added here.
    if (blockedSince_ >= 0)
        figures_.longestClaimBlock = std::max(figures_.longestClaimBlock, Years() - blockedSince_);
    figures_.yearsPlayed = Years();
    figures_.died = !Alive();
    if (figures_.died) figures_.deathAge = Years();
    SetSpeed(kPlayerSpeed);
    return "";
}

// ---- the report ----

std::string Player::ToJson(const Figures& f) {
    nlohmann::json j;
    j["seed"] = f.seed;
    j["style"] = f.style;
    j["tapsPerYear"] = f.tapsPerYear;
    j["yearsAsked"] = f.yearsAsked;
    j["yearsPlayed"] = f.yearsPlayed;
    j["died"] = f.died;
    j["deathAge"] = f.deathAge;
    j["levelYear"] = f.levelYear;
    j["levelEveryTen"] = f.levelEveryTen;
    j["expPerYearEveryTen"] = f.expPerYearEveryTen;
    j["firstArtYear"] = f.firstArtYear;
    j["leastExpPerYearAfterArt"] = f.leastExpPerYearAfterArt;
    j["materialSources"] = f.materialSources;
    j["eventsByLibrary"] = f.eventsByLibrary;
    j["librariesBy200"] = f.librariesBy200;
    j["eventsBy200"] = f.eventsBy200;
    j["choicesAnswered"] = f.choicesAnswered;
    j["battles"] = f.battles;
    j["bagSlots"] = f.bagSlots;
    j["bagMostUsed"] = f.bagMostUsed;
    j["abandoned"] = f.abandoned;
    j["boxesOpened"] = f.boxesOpened;
    j["longestClaimBlock"] = f.longestClaimBlock;
    j["missionsStarted"] = f.missionsStarted;
    j["missionsClaimed"] = f.missionsClaimed;
    j["idleClaims"] = f.idleClaims;
    j["powerRoomClaims"] = f.powerRoomClaims;
    j["studies"] = f.studies;
    j["advances"] = f.advances;
    j["sectYear"] = f.sectYear;
    j["shopBuys"] = f.shopBuys;
    j["stuckEscapes"] = f.stuckEscapes;
    // Indented by one space a level. The library sorts the keys of an object by name, so the order
    // of the lines above does not show in the text.
    return j.dump(1);
}

}  // namespace Halvoran::Balance

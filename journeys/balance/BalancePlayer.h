#pragma once
// A headless player for the balance check. It plays a life through the game's own screens, with the
// taps and visits a player makes in each game year at game speed 1: practice taps, every rise,
// breakthrough and study the practice window offers, the mission board, the idle rewards, the power
// room, the bag (boxes opened, junk dropped when it is full) and the sect; it answers events, tips,
// guides and battles as they come. Between visits the years pass at a high game speed; a visit runs at
// speed 1, so its frames cost the life no more time than a player's look would. Everything it decides
// comes from what the screens and the life show, and its own choices from a generator seeded with the
// run's seed, so a seed and a script replay the same life.
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace Halvoran {
class AirBag;
class ItemLogic;
}  // namespace Halvoran

namespace Halvoran::Balance {

// An engaged player taps to practise and makes its visits; a waiting one does neither: it answers what
// comes and takes the rises, breakthroughs and studies the practice window offers as the years pass.
enum class Style { Engaged, Waiting };

struct Rhythm {
    // Practice taps in a game year (two seconds at speed 1).
    int tapsPerYear = 6;
    // Game years between two looks at the mission board (sooner when its tab shows the hint), the idle
    // rewards, the power room, the bag and the sect window.
    double missionEvery = 25;
    double idleEvery = 10;
    double powerRoomEvery = 20;
    double bagEvery = 10;
    double sectEvery = 20;
    double shopEvery = 30;
};

// What one life showed: the figures of the check, per seed.
struct Figures {
    uint32_t seed = 0;
    std::string style;
    int tapsPerYear = 0;
    double yearsAsked = 0;
    double yearsPlayed = 0;
    bool died = false;
    double deathAge = -1;
    // The age at which each practice level was first reached (level 0 at 0).
    std::vector<double> levelYear{0};
    // Every ten years: the practice level and the experience the years bring (per game year, as the
    // yearly update adds it).
    std::vector<int> levelEveryTen;
    std::vector<double> expPerYearEveryTen;
    double firstArtYear = -1;
    // The least experience a year brought from a year after the first art on.
    double leastExpPerYearAfterArt = -1;
    // Breakthrough materials gained: material name -> where from -> count.
    std::map<std::string, std::map<std::string, int>> materialSources;
    // Event graphs shown, by library, and the choices answered.
    std::map<std::string, int> eventsByLibrary;
    // Libraries of the events shown in the first 200 years, and how many.
    std::set<std::string> librariesBy200;
    int eventsBy200 = 0;
    int choicesAnswered = 0;
    int battles = 0;
    int bagSlots = 0;
    int bagMostUsed = 0;
    int abandoned = 0;
    int boxesOpened = 0;
    // The longest run of game years in which a finished mission could not be claimed for want of room.
    double longestClaimBlock = 0;
    int missionsStarted = 0;
    int missionsClaimed = 0;
    int idleClaims = 0;
    int powerRoomClaims = 0;
    int studies = 0;
    int advances = 0;
    double sectYear = -1;
    int stuckEscapes = 0;
    // Goods bought in the shop.
    int shopBuys = 0;
};

class Player {
public:
    // A frame while the player looks and taps: the script runner's step.
    static constexpr double kFrame = 1.0 / 60.0;

    Player(Style style, Rhythm rhythm, double years);

    // Plays until the life reaches the years asked or ends; "" or what kept it from playing on.
    std::string Play();
    const Figures& Result() const { return figures_; }

    // The figures as a JSON text, for the table (tests/balance/balance.py checks the goals).
    static std::string ToJson(const Figures& f);

private:
    // One frame of `seconds`, then what it changed in the figures.
    void Step(double seconds = kFrame);
    // Frames covering `seconds` at the fixed step.
    void Frames(double seconds);
    // Frames until `path` is active (true) or `seconds` have run out (false).
    bool WaitActive(const std::string& path, double seconds);
    bool WaitInactive(const std::string& path, double seconds);
    // A press and a release at the object's centre; false when it is not there to tap.
    bool Tap(const std::string& path);
    bool TapObject(engine::GameObject* go);
    bool Answer(const std::string& path);
    bool AnswerObject(engine::GameObject* go);
    void Key();
    void SetSpeed(float speed);
    void ReleaseFingers();

    bool Alive() const;
    double Years() const;

    // What pops up: true when something was answered (or is being waited for) this frame.
    bool HandleInterrupt();
    void Settle();
    bool AnswerTip();
    bool AnswerChoice();
    void FightBattle();
    void SurviveTrial();
    bool TapGuide();
    bool EscapeUnknownForm();

    // The years between visits pass here: taps while the practice window shows.
    void PassTime();
    bool OnPracticeWindow();
    bool GoTo(const char* navButton, const char* windowPath);

    // Visits; each returns early when the screen is not what it expects.
    bool VisitDue();
    bool PracticeChecks();
    void VisitMissions();
    void VisitIdle();
    void VisitPowerRoom();
    void VisitBag();
    void VisitSect();
    void VisitShop();
    bool ClaimReadyMissions();
    AirBag* Bag();
    bool SetBagOpen(bool open);
    void HideItemInfo();
    std::shared_ptr<ItemLogic> SlotItem(int index);
    bool AbandonJunk(int slotsWanted);
    bool UseBagItem(int index);

    void NoteMaterials();
    void NoteEvents();
    void NoteYear();

    Style style_;
    Rhythm rhythm_;
    double yearsWanted_;
    Figures figures_;
    std::mt19937 choices_;

    int64_t frame_ = 0;
    std::vector<int> fingers_;
    int nextFinger_ = 1;
    double owedTaps_ = 0;
    float speed_ = -1;
    // Where gains seen now come from.
    std::string source_ = "other";
    int sourceFrames_ = 0;
    std::map<int, int> materialsHeld_;
    std::set<std::string> eventsCounted_;
    bool wasInBattle_ = false;
    int lastWholeYear_ = -1;
    double nextMissions_ = 0, nextIdle_ = 0, nextPowerRoom_ = 0, nextBag_ = 0, nextSect_ = 0, nextShop_ = 0;
    double nextBreakthroughTry_ = 0;
    double blockedSince_ = -1;
    // Frames an unknown form has stood on the screen.
    std::map<std::string, int> unknownFrames_;
    std::set<std::string> ignored_;
    std::set<const void*> triedItems_;
    const char* lastGuideButton_ = nullptr;
    int guideRepeats_ = 0;
    int64_t lastProgressFrame_ = 0;
    int64_t lastKeyFrame_ = -1000;
    double lastProgressYears_ = 0;
};

}  // namespace Halvoran::Balance

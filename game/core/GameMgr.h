#pragma once
// The game's central manager: it starts the game layer once the framework is up, loads or rebuilds the
// chosen life and switches scenes, keeps game time (pause, speed), the back stack and the per-frame step,
// and guards saving. It also carries the helpers the whole game shares: short texts for very large
// numbers, time texts, weighted and uniform random picks, list helpers, deep copies, quality colours and
// small UI and engine shortcuts. The suffix table and the seeded generator are built once by InitMath.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/model/RandomHelp.h"
#include "config/tables/EventEnums.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/io/Random.h"
#include "engine/save/SaveGraph.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "engine/time/DateTime.h"
#include "framework/core/MonoSingleton.h"
#include "framework/resources/ObjectPool.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/core/EventLogType.h"
#include "game/core/FestivalType.h"

namespace engine {
class Animator;
class DateTime;
class GameObject;
class RectTransform;
struct Touch;
}  // namespace engine

namespace Halvoran::Config {
enum class RelationshipType : int;
}

namespace Corvane::Framework::Runtime {
class CorvaneFramework;
}

namespace Halvoran {

class CharacterLogic;
class FesDBMissionProcessPara;
class PlayerLogic;

class GameMgr : public MonoSingleton<GameMgr>, public IGameMgr {
public:
    using Action = std::function<void()>;

    static constexpr const char* kBeginScene = "Begin";
    static constexpr const char* kMainScene = "HalvoranMain";

    GameMgr();

    // --- start-up and scene flow ---
    // Puts the start sequence, the forms opened by name, the query contexts and the hooks of the player in
    // place; the application's start-up calls it once before the framework launches.
    static void RegisterStartUp();
    // Registers the two scenes when nothing else has.
    static void RegisterScenes();

    // Between start-up and a running main scene (and again while returning to the title).
    static inline bool IsLoaded = false;
    // The remaining managers were initialised for the running life.
    static inline bool Inited = false;
    static inline const engine::DateTime FesDBBeginTime{2022, 6, 3};
    static inline const engine::DateTime FesDBEndTime{2022, 6, 22};
    static inline std::string stringBuilder;

    // Awaits the tables, runs InitMgr, then awaits the event libraries, sounds and materials together.
    engine::Task<> InitAfterCorvaneFramework();
    void InitMgr();
    void InitCorvaneGame();
    void SetCorvaneFramework(engine::GameObject* frameworkObject);
    void StartGameAfterChooseSave();
    void StartGame();
    void LoadPlayer();
    void InitOtherMgr();
    void AdaptDeviceScreen();
    // 100 on the two screens that report their safe area wrongly, else what the safe area leaves at the top.
    static float TopMargin();
    void SetCorvaneFrameworkUI(bool isMain);
    void ReloadScene(const std::string& unload, const std::string& load, Action finishAction);
    // Hides the framework's main UI and opens the toast form over the title scene.
    void ShowTitleUI();
    engine::Routine LoadScene(std::string unload, std::string load, Action finishAction);
    engine::Routine LoadScene(std::string load, Action finishAction);
    engine::Routine UnloadScene(std::string unload, Action finishAction);
    void OnApplicationFocus(bool hasFocus);
    bool JudgeCanSave() const;
    void Jump2Google();

    std::shared_ptr<PlayerLogic> Player() const;
    void SetPlayer(std::shared_ptr<PlayerLogic> value);
    bool IsCreatePlayer() const { return isCreatePlayer; }
    void SetIsCreatePlayer(bool v) { isCreatePlayer = v; }
    bool GotOfflineOver() const { return gotOfflineOver; }
    void SetGotOfflineOver(bool v) { gotOfflineOver = v; }
    engine::DateTime LoadMissionHelpDate() const { return loadMissionHelpDate; }
    void SetLoadMissionHelpDate(engine::DateTime v) { loadMissionHelpDate = v; }
    ObjectPool<FesDBMissionProcessPara>& FesDBMissionParaPool() { return fesDBMissionParaPool; }
    engine::DateTime PreTime() const { return preTime; }
    engine::DateTime CurTime() const { return curTime; }
    // --- end start-up and scene flow ---

    // --- game time and back stack ---
    void ChangeTimePauseState(bool isPause) override;
    void ChangeTimeState(TimeState state) override { timeState = state; }
    void SetCanGetPracticeInc(bool can) override { canGetPracticeInc = can; }
    void InitTime();
    void ChangeSpeedUp(float v) { curSpeedUp = v; }
    TimeState GetTimeState() const { return timeState; }
    bool CanGetPracticeInc() const { return canGetPracticeInc; }
    // The base speed doubled while speed-up time remains; 0.01 or less gives exactly 0.01.
    float CurSpeedUp() const;
    void SetCurSpeedUp(float v) { curSpeedUp = v; }

    void SetExitGameAction(Action action) override;
    void ResetPreCanExitGameState(bool isManualPop, bool isReset) override;
    void SetCanExitGame(bool canExit) override;
    // True when the back stack is empty, else its top level's flag.
    bool CanExitGame() const;
    const Action& ReturnAction() const { return returnAction; }
    void SetReturnAction(Action v) { returnAction = std::move(v); }
    const std::vector<bool>& CanExitGameStack() const { return canExitGameStack; }
    // Replaces the stack and logs its depth.
    void SetCanExitGameStack(std::vector<bool> stack);
    const std::vector<Action>& PreExitActionStack() const { return preExitActionStack; }
    bool PreCanExitGame() const { return preCanExitGame; }
    void SetPreCanExitGame(bool v);

    std::map<FestivalType, bool>& IsInFestivalTimeDic() { return isInFestivalTimeDic; }
    void InitIsInFestivalTimeDic();
    void RefreshFestivalTime();
    // The once-per-frame work; nothing while Inited is false or IsLoaded true.
    void FrameStep();
    // The trusted clock (network time).
    static engine::DateTime NetworkNow();
    // --- end game time and back stack ---

    // --- analytics ---
    // Sends the event of the type, named with the player's progress where the name needs it, once; a type
    // without an event sends nothing.
    static void EventLogByEventType(EventLogType type);
    static void EventLogHelp(const std::string& eventName, int count);
    // The cultivation-art funnel: only the learning limits that mark a stage are reported.
    static void EventLogLearnXinfaHelp();
    // --- end analytics ---

    // Entry i stands for 1000^i.
    static std::vector<std::string> numberSuffixes;

    // Set by the debug tools: the yearly update skips its first experience grant.
    static inline bool JumpExpInc = false;

    // Source of RandRange; seeded with 1000 so every start repeats the same sequence.
    std::mt19937 randSeed{1000};

    // Builds the suffix table and reseeds randSeed.
    void InitMath();

    // Number texts.
    static std::string GetDoubleString(double d);
    static std::string GetDoubleStringBuilder(double x);
    static void ClassicNotation(double x, std::string& sb);
    static std::string GetValueChineseString(double value, bool needDecimal, int decimalCount);
    static void ChineseNotation(double x, std::string& sb, bool needDecimal, int decimalCount);
    static std::string GetValueWithComma(double value);
    // Cut down, not rounded.
    static std::string GetValueToPercentString(double value, int digit);
    static std::string ConvertToRoman(int number);
    // For 0 to 99,999,999.
    static std::string ConvertToChinese(int num);

    // Time texts; durations are first rounded to whole seconds, ties to even.
    static std::string Sec_to_hms(float duration);
    static std::string Sec_to_ms(float duration);
    // The localized template, unfilled.
    static std::string Sec_to_dhm(double duration);
    static double GetDateInterval(const engine::DateTime& now, const engine::DateTime& pre);
    static double GetDateIntervalValue(const engine::DateTime& pre, const engine::DateTime& last);

    // Weighted picks (Config::RandomHelp): the draw is a float from [0, sum], both ends included; 0 when
    // nothing is found.
    static int RandValueBaseWeightHelp(const std::vector<float>& weights);
    static int RandValueBaseWeightHelp(const std::vector<float>* weights);
    static int RandValueBaseWeightHelp(const std::vector<int>& weights);
    static int RandValueBaseWeightHelp(const std::vector<int>* weights);
    // Keys max down to 0 weigh multiple x param^0 up to multiple x param^max.
    static int RandValueBaseWeightHelp(int max, int param, int multiple);

    template <typename T>
    static T GetRandData(const std::vector<T>& list) {
        return Config::RandomHelp::GetRandData(list);
    }
    template <typename T>
    static T GetRandData(const std::vector<T>* list) {
        return Config::RandomHelp::GetRandData(list);
    }

    // Up to count distinct elements, in the order drawn.
    template <typename T>
    static std::vector<T> GetRandDatasList(int count, const std::vector<T>& list) {
        return Config::RandomHelp::GetRandDatasList(count, list);
    }
    template <typename T>
    static std::vector<T> GetRandDatasList(int count, const std::vector<T>* list) {
        return Config::RandomHelp::GetRandDatasList(count, list);
    }

    template <typename Map>
    static typename Map::key_type GetRandDicKey(const Map& map) {
        if (map.empty()) return typename Map::key_type{};
        auto it = map.begin();
        std::advance(it, engine::Random::Range(0, static_cast<int>(map.size())));
        return it->first;
    }
    template <typename Map>
    static typename Map::key_type GetRandDicKey(const Map* map) {
        return map ? GetRandDicKey(*map) : typename Map::key_type{};
    }

    // The list in the order of a fresh clock-seeded generator's values, the first count taken.
    template <typename T>
    std::vector<T> RandomValues(const std::vector<T>& list, int count) const {
        std::mt19937 fresh(
            static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
        std::vector<std::pair<std::uint32_t, std::size_t>> keyed;
        for (std::size_t i = 0; i < list.size(); ++i) keyed.emplace_back(fresh(), i);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> result;
        for (std::size_t i = 0; i < keyed.size() && static_cast<int>(i) < count; ++i)
            result.push_back(list[keyed[i].second]);
        return result;
    }

    // Next value of randSeed in [min, max); min when max <= min.
    int RandRange(int min, int max);
    static double GetRandomDouble(double begin, double end);
    static int RandSide();

    // Collections.
    template <typename T>
    static bool IsListNullOrEmpty(const std::vector<T>* list) {
        return !list || list->empty();
    }
    template <typename T>
    static void ClearList(std::vector<T>* list) {
        if (list) list->clear();
    }
    // Each widget destroys itself, last first; then the list is cleared.
    template <typename Widget>
    static void ClearUIList(std::vector<Widget>* list) {
        if (!list || list->empty()) return;
        for (auto it = list->rbegin(); it != list->rend(); ++it)
            if (*it) (*it)->DestroySelf();
        list->clear();
    }
    static void ClearObjectList(std::vector<engine::GameObject*>* list);
    static void ClearObjectList(std::vector<engine::Ref<engine::GameObject>>* list);
    // Sorts [left, right] ascending in place.
    static void QuickSort(std::vector<int>& list, int left, int right);
    static void GetQuickSortIndexList(std::vector<int>& list, int left, int right);

    // A round trip through the save graph in memory; its failure is thrown as std::runtime_error.
    template <typename T>
    static std::shared_ptr<T> DeepCopyByBinary(const std::shared_ptr<T>& obj) {
        std::string error;
        auto copy = engine::save::DeepCopy(obj, &error);
        if (!copy && obj) throw std::runtime_error(error);
        return copy;
    }
    // Texts, numbers and enumerations come back unchanged, lists and maps as new containers holding
    // the same elements, saved objects as save-graph copies (none when the copy fails).
    template <typename T>
    static T DeepCopyByReflection(const T& obj) {
        if constexpr (IsSharedPtr<T>::value) {
            return obj ? engine::save::DeepCopy(obj) : nullptr;
        } else {
            return obj;
        }
    }

    static float GetMinLimitValue(float value, float min) { return value < min ? min : value; }
    // Equal is never evaluated: it and any other value give false.
    static bool JudgeByCompareType(Config::CompareType type, double first, double second, double rangeMin,
                                   double rangeMax);
    static engine::Color GetColorByQuality(Config::ItemQuality quality);

    // Engine and UI helpers.
    // Runs action with each of the first lim touches that begin this frame.
    static void LimitTouch(int lim, const std::function<void(const engine::Touch&)>& action);
    // Plays stateName and runs action once it has played through; under the routine group "GameMgr".
    static void SetAniFinishCall(engine::Animator* animator, const std::string& stateName,
                                 std::function<void()> action);
    // Drifts trans inside area, bouncing off its edges; never ends while trans lives.
    static engine::Routine Move(engine::RectTransform* trans, engine::RectTransform* area);
    static void DoFadeImgAndTxtInChildren(engine::GameObject* obj, float alpha, float duration);
    static void SetImgAndTxtAlphaInChildren(engine::GameObject* obj, float alpha);
    // Degrees about z of the direction from end to start, turned a quarter further.
    static float Rotate2D(engine::Vector2 start, engine::Vector2 end);
    static void Log(const std::string& content, const std::string& htmlColour);
    static std::string SetLogColor(const std::string& content, const std::string& htmlColour);
    // Throws std::out_of_range on a platform the game does not know.
    static std::string GetPlatform();

    // Object shortcuts for the debug tools and a few features; each acts on the current player.
    // One reward box of every box level into the bag.
    void GetBox();
    void GetPet();
    void RemovePet();
    // A fish of a random quality, when the fish table has one of that quality.
    void AddRandFish();
    // Opens the battle window and starts a fight against a new enemy of level hLv.
    void SpawnEnemyAndFight(int hLv);
    // An art of quality bookLv (-1: a random quality) into the bag; false unless the character is the
    // player and the bag has a free slot.
    static bool SpawnXinfa(CharacterLogic* character, int bookLv, Config::StandPoint point,
                           const std::string& extraName);
    // A random equipment; only the player's goes into the bag.
    void SpawnRandEquip(CharacterLogic* character);
    void RemoveAllEquip(CharacterLogic* character);
    // Joins the character (a new one of that relationship when none is given) to the player as a friend.
    void AddPartner(std::shared_ptr<CharacterLogic> character, Config::RelationshipType relationship);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Per-day counters of the player, reset once for each new date.
    void DayReset();
    void BackKey();

    engine::DateTime preTime;
    engine::DateTime curTime;
    TimeState timeState = TimeState::Normal;
    float curSpeedUp = 1;
    bool canGetPracticeInc = false;
    engine::DateTime loadMissionHelpDate;
    std::map<FestivalType, bool> isInFestivalTimeDic;
    ObjectPool<FesDBMissionProcessPara> fesDBMissionParaPool;
    bool preCanExitGame = false;
    bool canExitGame = false;
    std::vector<bool> canExitGameStack;
    std::vector<Action> preExitActionStack;
    Action returnAction;
    bool isCreatePlayer = false;
    bool gotOfflineOver = false;
    engine::Ref<Corvane::Framework::Runtime::CorvaneFramework> corvaneFramework;
    int focusListener = -1;
    bool timeStarted = false;

    template <typename T>
    struct IsSharedPtr : std::false_type {};
    template <typename T>
    struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

    static void FillSuffixes();
    static engine::Routine AniFinishRoutine(engine::Ref<engine::Animator> animator, std::string stateName,
                                            std::function<void()> action);
};

}  // namespace Halvoran

#pragma once
// The idle form: reward boxes drift along a lane, one game year a step, and open on the way; what they
// hold gathers on the player (one row per reward kind) until the player claims it. The idle years rise
// by one a year up to the player's cap. The form is loaded with the main screens, so its year step and
// its box spawner run whether it is open or not; it does not pause time.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/tween/TweenHandle.h"
#include "framework/ui/game/UIFormRoot.h"
#include "framework/ui/game/UIRoot.h"
#include "framework/utilities/Timer.h"
#include "game/common/SignalLink.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
namespace Halvoran::Config {
struct RewardPara;
}

namespace Halvoran {

class RewardLogic;

// One gathered reward: its name, count and icon.
class HangRewardUI : public UIRoot {
public:
    engine::Text* txtName = nullptr;
    engine::Text* txtCount = nullptr;
    engine::Image* imgIcon = nullptr;

    const std::shared_ptr<RewardLogic>& CurLogic() const { return curLogic; }
    void SetCurLogic(std::shared_ptr<RewardLogic> logic);

    void Init(std::shared_ptr<RewardLogic> reward);
    void SetInfo();
    // Grants this row's reward directly (not as an idle reward) and removes the row.
    void GetReward();

private:
    std::shared_ptr<RewardLogic> curLogic;
};

// A box on the lane: 20 units of travel from x = 650 to x = -650, 65 a unit, opening once 8 or less
// remain.
class MovingRewardUi : public UIRoot {
public:
    static constexpr float kStartX = 650;
    static constexpr float kUnitsPerTravel = 65;
    static constexpr float kOpenLeft = 8;
    static constexpr float kGoneX = -640;

    const std::shared_ptr<RewardLogic>& CurLogic() const { return curLogic; }
    Timer& MoveTimer() { return moveTimer; }
    bool HasGetReward() const { return hasGetReward; }
    bool IsOver() const { return isOver; }
    int32_t BoxNum = 0;

    void Init(const Config::RewardPara& para, float dura);
    // Experience counts years of the player's gain; herbs and elixirs get one age of their quality.
    void InitHelp();
    engine::Task<> RefreshPosition(float time);
    engine::Task<> ShowAni();

private:
    std::shared_ptr<RewardLogic> curLogic;
    Timer moveTimer;
    bool hasGetReward = false;
    bool isOver = false;
    engine::TweenHandle moveTween;
};

// A text that turns through its lines, one every interval seconds.
class RoundTip : public UIRoot {
public:
    const std::vector<std::string>& Infos() const { return infos; }
    float Interval() const { return interval; }
    int32_t CurIndex() const { return curIndex; }
    // A value at or past the end of the list stores 0.
    void SetCurIndex(int32_t value);
    bool IsStop() const { return isStop; }
    void SetIsStop(bool value) { isStop = value; }

    void Init(std::vector<std::string> texts, float interval);
    engine::Task<> StartRoundTip();

private:
    void Show();

    std::vector<std::string> infos;
    float interval = 1;
    int32_t curIndex = 0;
    bool isStop = false;
};

class HangPanel : public UIFormRoot {
public:
    static constexpr const char* kRewardTemplate = "ui/HangRewardUI.json";
    static constexpr const char* kBoxTemplate = "ui/MovingRewardUi.json";
    static constexpr const char* kRoutineKey = "HangPanel";
    static constexpr int kSortingOrder = 12850;
    static constexpr float kBoxTravel = 20;
    static constexpr int kDoubleCooldownSeconds = 60;

    static void RegisterType();

    engine::Button* m_CloseButton = nullptr;
    engine::RectTransform* m_RewardContentRectTransform = nullptr;
    engine::Button* m_GetRewardButton = nullptr;
    engine::Image* m_PlayerImage = nullptr;
    engine::RectTransform* m_GroundAreaRectTransform = nullptr;
    engine::Animator* m_Gas0Animator = nullptr;
    engine::Animator* m_Gas1Animator = nullptr;
    engine::Animator* m_Gas2Animator = nullptr;
    RoundTip* m_RoundTip = nullptr;
    engine::Text* m_PassedYearsText = nullptr;
    engine::Button* m_GetDoubleRewardButton = nullptr;
    engine::Text* m_GetDoubleRewardInfoText = nullptr;

    std::vector<HangRewardUI*> rewardUis;
    std::vector<MovingRewardUi*> movingUis;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;
    void DisposeSubUIGroup() override;

    void LoadHangReward();
    void SetPassedTime(float year);
    engine::Task<> AutoCreateMovingReward();
    engine::Task<> AutoRefreshPos();
    engine::Task<> CreateMovingReward(float dura);
    void RemoveMovingUi(MovingRewardUi* box);
    // A reward of a kind already shown adds its value to that row; on a load every saved reward keeps
    // a row of its own, since each is paid on its own.
    engine::Task<> CreateHangRewardUI(std::shared_ptr<RewardLogic> reward, bool isLoad);
    void RemoveHangRewardUI(HangRewardUI* row);
    void GetReward(int rate);
    void GetDoubleReward();
    engine::Task<> ShowGasAni();
    void HideGasAni();
    void RefreshDoubleRewardButton();
    void RefreshAdCd();
    // The idle-years line of a number of years.
    static std::string YearsText(float year);
    // Neither destroyed nor disposed of: its routines go on only while this holds.
    bool Alive() const { return !disposed && !IsDestroyed(); }

private:
    void CloseClick();
    void OnCreateHangRewardUI(const std::shared_ptr<RewardLogic>& reward);
    void OnRemoveMovingUi(MovingRewardUi* const& box);
    void SetGas(engine::Animator* gas, bool on);

    SignalLink hangTimeLink;
    bool disposed = false;
    int gasRun = 0;
};

}  // namespace Halvoran

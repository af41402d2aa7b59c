#pragma once
// The sword dance: four rounds, each a row of four to six arrows the player repeats with the four
// direction buttons before a 4.3-second timer runs out. A wrong press ends the round; the character dances
// the steps pressed right, with a flourish for a perfect row. After the fourth round the clouds close the
// form and the draw of the last round is granted as a rush job's result (only outside special maps).
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"
#include "framework/ui/game/UIRoot.h"
#include "game/battle/ExtraGameType.h"
#include "game/items/ItemEnumTypes.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class RewardLogic;

// One arrow of a round.
class DanceInfo : public UIRoot {
public:
    DanceType Type() const { return type; }
    void Init() { RefreshType(); }
    void RefreshType();
    void SetType(DanceType t);
    // Green on a match; a flash and false otherwise.
    bool CheckClick(DanceType pressed);
    void Fade(bool isIn);

private:
    engine::Routine Flash();
    DanceType type = DanceType::Up;
    int flash_ = 0;
};

// A direction button; its direction is the object's name in the template.
class DanceClickUI : public UIRoot {
public:
    DanceType Type() const { return type; }
    void Init(DanceType t, std::function<void(DanceType)> action);
    void Click();

private:
    DanceType type = DanceType::Up;
    std::function<void(DanceType)> clickAction;
};

// The dancing character: steps out and back, and the flourish.
class DancePlayer : public UIRoot {
public:
    void Init();
    engine::Task<> Dance(std::vector<DanceType> steps, bool isPerfect);
    void DanceByType(DanceType type);
    void ShowTip();
    int StepsDanced() const { return stepsDanced; }
    bool TipShown() const;

private:
    engine::Vector2 prePos{};
    engine::Image* imgTip = nullptr;
    int stepsDanced = 0;
};

class DancePanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 12800;
    static constexpr int TotalDanceRound = 4;
    static constexpr float kRoundSeconds = 4.3f;
    static constexpr float kWaitSeconds = 1.1f;
    static constexpr const char* kArrowTemplate = "ui/DanceInfo.json";
    static constexpr const char* kRoundHeadKey = "[DancePanel.ac007746080a48f195815c62f8c1570c]";
    static constexpr const char* kRoundTailKey = "[DancePanel.cc24d846bf0af9bfb4e9debe32d3b1c2]";

    static void RegisterType();

    engine::Image* m_TimeFillImage = nullptr;
    engine::CanvasGroup* m_TimeBkgGroup = nullptr;
    engine::RectTransform* m_DanceAreaRect = nullptr;
    DancePlayer* m_Player = nullptr;
    engine::Text* m_RoundText = nullptr;
    engine::CanvasGroup* m_RoundRimGroup = nullptr;
    engine::GameObject* m_DanceClickArea = nullptr;

    bool IsDance() const { return isDance; }
    int ClickTimes() const { return clickTimes; }
    int TrueTimes() const { return trueTimes; }
    int DanceRound() const { return danceRound; }
    const std::vector<DanceType>& FinishDance() const { return finishDance; }
    const std::vector<DanceInfo*>& DanceInfos() const { return danceInfos; }
    const std::vector<DanceClickUI*>& DanceClickUis() const { return danceClickUis; }
    const std::vector<std::shared_ptr<RewardLogic>>& Rewards() const { return rewards; }
    ExtraGameType CurGameType() const { return curGameType; }
    bool IsOver() const { return over_; }
    // The rewards the last closing granted.
    int LastGranted() const { return lastGranted_; }

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void DanceClick(DanceType type);
    void DanceClickByType(const DanceType& type);
    void SetReward();
    void GetReward(const std::shared_ptr<RewardLogic>& reward);
    void SetInfoState(bool state);
    void SetRoundText();
    void ClearInfo();
    void StartRound();

private:
    static engine::Routine BeginDance(std::weak_ptr<UIBase> weak, int run);
    engine::Task<> RefreshDanceInfo(int run);
    engine::Task<> DanceOver();
    void SetRound(int round);

    std::vector<DanceInfo*> danceInfos;
    std::vector<engine::Ref<engine::GameObject>> arrowObjects;
    bool isDance = false;
    int clickTimes = 0;
    int trueTimes = 0;
    std::vector<DanceType> finishDance;
    int danceRound = 1;
    std::vector<DanceClickUI*> danceClickUis;
    std::vector<std::shared_ptr<RewardLogic>> rewards;
    std::function<void()> finishAction;
    std::function<void()> closeAc;
    ExtraGameType curGameType = ExtraGameType::Normal;
    int run_ = 0;
    int timer_ = 0;
    bool over_ = false;
    int lastGranted_ = 0;
};

}  // namespace Halvoran

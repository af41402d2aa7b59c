#pragma once
// The fishing game. A cast draws the fish's quality and the player's pole and line levels; the float
// sinks, a shadow nibbles and the tension game starts: each pull raises the line's strain, the fish pulls
// it down, and while the strain stays within 10 of a moving centre the fish's power is reeled in. No power
// left is a catch, a strain above 99 breaks the line, 7 seconds outside the area in all lets the fish go.
// A visit has as many casts as the lake pearl's bait count; leaving always goes through the clouds into
// the fish shop, which runs the opener's continuation when it closes. Game time stays paused meanwhile.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/tasks/Routine.h"
#include "framework/ui/game/UIFormRoot.h"
#include "framework/ui/game/UIRoot.h"
#include "framework/ui/game/UiGroupRoot.h"

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class FishLogic;
class FishingPanel;

// The cast animation: shown at a cast, its animation ends by calling ShowLineAni.
class RollCastAni : public UIRoot {
public:
    static constexpr float kSeconds = 0.8f;

    void SetLocalizedSprite();
    // Plays the throw; at its end ShowLineAni runs.
    void Play();
    void ShowLineAni();
};

namespace FishingPanelNS {

// The card of a fishing's end: the fish caught, or the no-fish part.
class FishEndTipUIGroup : public UiGroupRoot {
public:
    static constexpr float kGuardSeconds = 1.0f;

    engine::Image* m_BkgImage = nullptr;
    engine::Button* m_BkgButton = nullptr;
    engine::RectTransform* m_RimRect = nullptr;
    engine::Image* m_TitleImage = nullptr;
    engine::GameObject* m_HasFishPart = nullptr;
    engine::Image* m_IconImage = nullptr;
    engine::Text* m_NameText = nullptr;
    engine::Text* m_DescText = nullptr;
    engine::Text* m_SizeText = nullptr;
    engine::Text* m_PriceText = nullptr;
    engine::Text* m_QualityText = nullptr;
    engine::GameObject* m_WithoutFish = nullptr;

    bool IsShowEndTip() const { return isShowEndTip; }
    const std::shared_ptr<FishLogic>& Shown() const { return shown; }

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void BkgClick();

private:
    void ShowFish(const std::shared_ptr<FishLogic>& fish);
    bool isShowEndTip = false;
    int opening = 0;
    std::shared_ptr<FishLogic> shown;
};

}  // namespace FishingPanelNS

class FishingPanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 12810;
    static constexpr const char* kRoutineGroup = "FishingPanel";
    static constexpr const char* kFullKey = "[FishingPanelLogic.32a5607689c00ae4e0cbc477f8ca27b2]";
    static constexpr const char* kLineBrokeKey = "[FishingPanelLogic.3aba3169b6d6eb4cb1a302c1fbfcebc1]";
    static constexpr const char* kFishRanKey = "[FishingPanelLogic.8a48b0d8022ba3f5102f1b32bc3a7bcc]";
    static constexpr const char* kBusyKey = "[FishingPanelLogic.ad45454e188340efc6f6ec72a29a3813]";
    static constexpr const char* kBaitKey = "[FishingPanelLogic.f8b3e0a6017d2d0b2d5ed812b926f980]";
    static constexpr const char* kTestInfoKey = "[FishingPanelLogic.54e716c63a7749781cac9caddc8ca3e1]";
    static constexpr const char* kTalentGiftKey = "[FishingPanelLogic.60fe5e8d02f2b4eba364d2cf6f6e4a41]";
    static constexpr int kFishTalent = 58;
    static constexpr int kXianFishTalent = 60;
    static constexpr float kStep = 0.02f;
    static constexpr float kEscapeSeconds = 7;
    static constexpr float kAreaHalfWidth = 10;
    static constexpr int kMusic = 4;

    static void RegisterType();
    // The full power of a fish of the quality: 250, 350, 500, 725.
    static float FishPowerOf(int fishQua);
    // What one pull adds at the pole level.
    static float PullOf(int poleQua) { return 27.0f - 3.0f * static_cast<float>(poleQua); }
    // The fish's pull per second.
    static float FishPullOf(int fishQua) { return static_cast<float>(fishQua) * 10.0f + 45.0f; }
    // The reel per second inside the area.
    static float ReelOf(int fishQua, int lineQua) {
        return ((static_cast<float>(lineQua) + 1) * 0.1f + 1) * FishPullOf(fishQua);
    }
    static float ClampStrain(float strain);
    static bool InArea(float strain, float centre);
    // Gives the talent's fish; an empty weight list gives nothing and logs.
    static void GetFishBySpTalent(int talentId);

    std::shared_ptr<FishingPanelNS::FishEndTipUIGroup> m_FishEndTipUIGroup;
    engine::RectTransform* m_SymbolRect = nullptr;
    engine::Image* m_SymbolImage = nullptr;
    engine::GameObject* m_SymbolWater = nullptr;
    engine::RectTransform* m_UnknownFishRect = nullptr;
    engine::RectTransform* m_WaveAreaRect = nullptr;
    engine::GameObject* m_PowerBkg = nullptr;
    engine::RectTransform* m_FishPowerProRect = nullptr;
    engine::Image* m_FishPowerProcessImage = nullptr;
    engine::GameObject* m_LineDuraBkg = nullptr;
    engine::RectTransform* m_HookRect = nullptr;
    engine::RectTransform* m_PerfectAreaRect = nullptr;
    engine::Text* m_BaitInfoText = nullptr;
    engine::GameObject* m_PolePart = nullptr;
    engine::Button* m_PullButton = nullptr;
    engine::RectTransform* m_PoleIconRect = nullptr;
    engine::Image* m_StartTipImage = nullptr;
    engine::Image* m_RimLineImage = nullptr;
    engine::Button* m_LakePearlButton = nullptr;
    engine::Text* m_LakePearlCapacityText = nullptr;
    RollCastAni* m_RollCastAni = nullptr;
    engine::Button* m_CloseButton = nullptr;
    engine::GameObject* m_FishDebugPart = nullptr;
    engine::Text* m_StartInfoText = nullptr;
    engine::InputField* m_InputPoleQua = nullptr;
    engine::InputField* m_InputLineQua = nullptr;
    engine::InputField* m_InputFishQua = nullptr;
    engine::Button* m_StartByPreSetButton = nullptr;
    engine::Button* m_ChangeDebugButton = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    // Buttons.
    void PullButtonClick();
    void LakePearlClick();
    void CloseClick();

    void SetQua();
    void SetQuaByPreSetting();
    void StartFishing();
    void StartAfterRollCast();
    void PullClick();
    void EndFishing(bool isSuc);
    void ForceEndFishing();
    void OverFishing();
    void RecoverBaitCount();
    void JudgeBaitCountAD();
    void JudgeOverFishing();
    void RefreshCapacityInfo();
    void StartPullWithFish();
    void FishingExtraGuideOver();
    void SetNextFishingExtraGuide();
    // One step of the fish loop (the loop calls it every 0.02 s).
    void FishStep();

    // What the game stands at, for checks.
    bool IsFishing() const { return isFishing; }
    bool IsInFishing() const { return isInFishing; }
    bool CanPull() const { return canPull; }
    bool IsShowingEndTip() const { return isShowEndTip; }
    float CurLineDura() const { return curLineDura; }
    float CurFishPower() const { return curFishPower; }
    float FishPower() const { return fishPower; }
    float PerfectCenter() const { return perfectCenterValue; }
    float FishRunTimer() const { return fishRunTimer; }
    int CurBaitCount() const { return curBaitCount; }
    int FishQua() const { return fishQua; }
    int LineQua() const { return lineQua; }
    int PoleQua() const { return poleQua; }
    int ClickCount() const { return clickcCount; }
    bool MoveToRight() const { return moveToRight; }
    void SetStateForTest(float strain, float centre, bool right, int fish, int line, int pole);
    void SetBaitCountForTest(int count) { curBaitCount = count; }
    void SetAreaTimersForTest(float move, float wait) {
        perfectAreaMoveTimer = move;
        perfectAreaWaitTimer = wait;
    }

private:
    void ResetPara();
    void Approach();
    void StartFishingGame(bool inGuide);
    void GetFish();
    void RefreshBaitText();
    void DrawHook(float seconds);
    void DrawArea();
    void DrawPower();
    void ShowWave(engine::Vector2 at, float scale);
    void StartWaves();
    static engine::Routine FishLoop(std::weak_ptr<UIBase> weak, int run);
    static engine::Routine FloatMove(std::weak_ptr<UIBase> weak, int run);
    static engine::Routine Waves(std::weak_ptr<UIBase> weak, int run);
    static engine::Routine Nibbles(std::weak_ptr<UIBase> weak, int run);

    bool isFishing = false;
    float lineDura = 100;
    float fishPower = 0;
    float curLineDura = 50;
    float curFishPower = 0;
    bool canPull = false;
    int clickcCount = 0;
    int fishQua = 0;
    int lineQua = 0;
    int poleQua = 0;
    int curBaitCount = 0;
    bool isShowEndTip = false;
    float fishRunTimer = kEscapeSeconds;
    std::function<void()> finishAc;
    bool isInFishing = false;
    float perfectCenterValue = 70;
    bool moveToRight = true;
    float perfectAreaMoveTimer = 0;
    float perfectAreaWaitTimer = 0;
    bool canSpawnWave = false;
    int nibbles = 0;
    // Each cast's routines stop when it ends or the form closes.
    int run_ = 0;
};

}  // namespace Halvoran

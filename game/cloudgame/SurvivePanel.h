#pragma once
// The tribulation: a confirm dialog, two pages of explanation, then 12 to 14 rounds of heavenly
// lightning. Each round a banner names the round and a bolt shows; the block button pressed while the
// bolt fades in or waits blocks it, after which the button rests 2 s. Each unblocked strike burns a tenth
// of the lifetime limit (rounded up) from the lifetime the trial started with; lifetime gone, the trial
// is lost and the fail action runs; every round survived, the success action runs and the player keeps
// the lifetime left (rounded up). Cancelling at the confirm dialog runs neither. Game time is fully paused
// while it is open.
#include <any>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"
#include "game/cloudgame/Lightning.h"
#include "game/cloudgame/SurviveInfo.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class SurviveClickInfo;
class SurviveRoundTip;

class SurvivePanel : public UIFormRoot {
public:
    static constexpr int kFewestRounds = 12;
    static constexpr int kMostRounds = 14;
    static constexpr float kRoundSeconds = 2.8f;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr int kRestSeconds = 2;
    static constexpr float kFrontBarSeconds = 0.1f;
    static constexpr float kRearBarSeconds = 0.3f;
    static constexpr float kLifeCountSeconds = 0.3f;
    static constexpr int kMusic = 2;
    static constexpr const char* kLightningKey = "Lightning";

    static void RegisterType();
    // The damage of one strike for a lifetime limit.
    static double StrikeOf(double lifeTimeLimit);

    engine::Image* m_BkgImage = nullptr;
    engine::GameObject* m_BeginPart = nullptr;
    engine::GameObject* m_ConfirmPanel = nullptr;
    engine::Text* m_ConfirmInfoText = nullptr;
    engine::Button* m_ConfirmButton = nullptr;
    engine::Button* m_CancelButton = nullptr;
    engine::Button* m_SurviveTipBkgButton = nullptr;
    engine::Image* m_TipRimImage = nullptr;
    engine::Text* m_SurviveTipText = nullptr;
    engine::GameObject* m_SurvivePart = nullptr;
    engine::GameObject* m_HeadBkg = nullptr;
    engine::Image* m_IconImage = nullptr;
    engine::Text* m_LifeText = nullptr;
    engine::Image* m_LifeProcessImage = nullptr;
    engine::Image* m_LifeProcessAfterImage = nullptr;
    engine::GameObject* m_ClickBkg = nullptr;
    engine::Button* m_SurviveTipButton = nullptr;
    engine::Text* m_SurviveInfoText = nullptr;
    SurviveRoundTip* m_CurRoundTip = nullptr;
    SurviveClickInfo* m_SurviveClickInfo = nullptr;
    engine::Button* m_OverBkgButton = nullptr;
    engine::Text* m_OverInfoText = nullptr;
    engine::RectTransform* m_LightningAreaRect = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void Confirm();
    void Cancel();
    void ClickTip();
    void StartSurvive();
    void ClickSurviveTip();
    void HurtPlayer();
    void SurviveOver(bool suc);

    // What the trial stands at, for checks.
    double LifeTimeLeft() const { return lifeTime; }
    double LifeTimeLimit() const { return lifeTimeLimit; }
    double CurDamage() const { return curDamage; }
    bool IsDead() const { return isDead; }
    int TipTimes() const { return tipTimes; }
    int RoundCount() const { return roundCount_; }
    int CurRound() const { return curRound_; }
    int Blocked() const { return blocked_; }
    int Struck() const { return struck_; }
    bool IsOver() const { return over_; }
    // The bolt of the current round while it can still be blocked.
    Lightning* BoltInWindow() const;

private:
    engine::Task<> Rounds(int run);
    engine::Task<> RestButton(int run);
    void RefreshTipInfo();
    void RefreshLife(double pre, double now);
    void SpawnLightning(int run);
    void ShowLife(double value);
    void ConfirmText();

    std::shared_ptr<CharacterLogic> curCharacter;
    std::function<void()> success;
    std::function<void()> fail;
    int tipTimes = 0;
    double lifeTime = 0;
    double lifeTimeLimit = 0;
    double curDamage = 0;
    bool isDead = false;
    engine::Ref<Lightning> curLighrning;

    // Each opening's steps stop when the form closes.
    int run_ = 0;
    int roundCount_ = 0;
    int curRound_ = 0;
    int blocked_ = 0;
    int struck_ = 0;
    bool over_ = false;
};

}  // namespace Halvoran

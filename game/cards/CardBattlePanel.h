#pragma once
// The card battle's form: the player against a character spawned for the battle, two grids of six slots,
// the player's hand with its waiting row, the turn notices, the opponent's reveals and the end with its
// record. The rules are CardBattle's; this form shows them and times their steps. Every wait and tween
// end carries the battle's number, so nothing of a closed battle plays on in the next one (the form is
// made once and reused).
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"
#include "framework/ui/game/UIRoot.h"
#include "game/cards/CardBattle.h"
#include "game/cards/CardFormSteps.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class CardLogic;
class CharacterLogic;
class FullCardSlotUI;
class MiniCardSlotUI;

// The battle's open parameter.
struct CardBattlePara {
    std::vector<std::shared_ptr<CardLogic>> onSelfCards;
    Config::BFLevelType curBFLevelType = Config::BFLevelType::SBBattle;

    CardBattlePara& SetOnSelfCards(std::vector<std::shared_ptr<CardLogic>> v) {
        return onSelfCards = std::move(v), *this;
    }
    CardBattlePara& SetBFLevelType(Config::BFLevelType v) { return curBFLevelType = v, *this; }
};

// On the two final score displays: the end of a result animation asks for the end tip.
class OnCardAniOver : public UIRoot, public engine::IAnimationEventReceiver {
public:
    bool OnAnimationEvent(const std::string& function, const engine::AnimationEventArg& arg) override;
};

class CardBattlePanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 10070;
    // The turn notice and the end tip fade in over half of it.
    static constexpr float tipFadeIOTime = 2;
    // The result animations' length: the end tip follows by this timer where no animation ends.
    static constexpr float kResultAniTime = 1;
    // A reveal's length: a play whose reveal never closes is applied after it.
    static constexpr float kRevealTime = 2.7f;

    static inline bool IsInCardBattle = false;

    engine::RectTransform* m_SelfCardPackContentRectTransform = nullptr;
    engine::RectTransform* m_SelfCardContentRectTransform = nullptr;
    engine::RectTransform* m_EnemyCardContentRectTransform = nullptr;
    engine::Text* m_SelfTotalPVText = nullptr;
    engine::Text* m_EnemyTotalPVText = nullptr;
    engine::RectTransform* m_PlayTipInfoRectTransform = nullptr;
    engine::RectTransform* m_FullCardPartRectTransform = nullptr;
    engine::Button* m_FullCardPartMaskButton = nullptr;
    engine::Button* m_BattleEndMaskButton = nullptr;
    engine::RectTransform* m_PlayTipRectTransform = nullptr;
    engine::Text* m_TurnTipInfoText = nullptr;
    engine::Text* m_RoundTipInfoText = nullptr;
    engine::RectTransform* m_BattleEndTipRectTransform = nullptr;
    engine::CanvasGroup* m_BattleEndTipCanvasGroup = nullptr;
    engine::CanvasGroup* m_PlayTipPartCanvasGroup = nullptr;
    engine::RectTransform* m_BeginAniMaskRectTransform = nullptr;
    engine::RectTransform* m_EnemyHeadRectTransform = nullptr;
    engine::RectTransform* m_SelfHeadRectTransform = nullptr;
    engine::RectTransform* m_FirstTipRectTransform = nullptr;
    engine::Image* m_SelfRoleImage = nullptr;
    engine::Image* m_EnemyRoleImage = nullptr;
    engine::CanvasGroup* m_FirstTipCanvasGroup = nullptr;
    FullCardSlotUI* m_OnBatCardInfoFullCardSlotUI = nullptr;
    engine::Image* m_WinnerRoleHeadImage = nullptr;
    engine::Image* m_WinRimImage = nullptr;
    engine::Image* m_BattleEndFlowerImage = nullptr;
    engine::RectTransform* m_ReadyCardsContentsRectTransform = nullptr;
    engine::RectTransform* m_ReadyOnBattleRectTransform = nullptr;
    engine::RectTransform* m_SkillCancelPartRectTransform = nullptr;
    engine::RectTransform* m_SkillCancelMaskRectTransform = nullptr;
    engine::Button* m_SkillCancelButton = nullptr;
    engine::Button* m_GiveUpButton = nullptr;
    engine::RectTransform* m_Slot3RectTransform = nullptr;
    engine::RectTransform* m_SelfAllWeakenEffectPosRectTransform = nullptr;
    engine::RectTransform* m_EnemyAllWeakenEffectPosRectTransform = nullptr;
    engine::RectTransform* m_OverallWeakening_FXRectTransform = nullptr;
    engine::RectTransform* m_AIPVDiRectTransform = nullptr;
    engine::RectTransform* m_PlayerPVDiRectTransform = nullptr;
    engine::Animator* m_AIPVDiAnimator = nullptr;
    engine::Animator* m_PlayerPVDiAnimator = nullptr;
    engine::RectTransform* m_PreAIPVDiRectTransform = nullptr;
    engine::RectTransform* m_PrePlayerPVDiRectTransform = nullptr;

    static void RegisterType();
    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void BeginCardBattle(const bool& isBegin);
    void ShowNextPlayTip(bool isPlayerTurn, bool isBegin);
    // The small cards' taps.
    void TapHand(const int& handIndex);
    void PlayerPlayCard(const int& handIndex);
    void TapOwnSlot(const int& slot);
    void TapEnemySlot(const int& slot);
    void ShowBattleEndTip();
    void GiveUp();

    const CardBattle& Battle() const { return battle_; }
    const std::shared_ptr<CharacterLogic>& AI() const { return ai_; }
    bool PlayerTurn() const { return playerTurn_; }
    bool EndTipShown() const { return endTipShown_; }
    int ResultCount() const { return resultCount_; }
    MiniCardSlotUI* HandSlot(int i) const;
    MiniCardSlotUI* GridSlot(bool player, int i) const;

private:
    bool StartGame(const CardBattlePara& para);
    engine::Task<> LoadTemplate(int run);
    void MakeSlots();
    void DestroySlots();
    void ResetUI();
    void RefreshViews();
    void RefreshHandClicks(bool canClick);
    void AfterPlayerAnswer(const CardBattle::Answer& answer);
    void AIPlayCard();
    void ApplyAIPlay(int run, int play);
    void FinalCount();
    void Leave();
    void After(float seconds, int run, std::function<void(CardBattlePanel&)> step);
    void SetPortrait(engine::Image* image, const CharacterLogic* who) const;
    void CloseWithTip(const std::string& tip);
    void ShowAllWeakenEffect(bool isPlayerAttacked);

    CardBattle battle_;
    CardBattlePara para_;
    std::shared_ptr<CharacterLogic> ai_;
    engine::Ref<engine::GameObject> template_;
    bool templateLoaded_ = false;
    bool templateLoading_ = false;
    std::vector<engine::Ref<MiniCardSlotUI>> selfGrid_;
    std::vector<engine::Ref<MiniCardSlotUI>> aiGrid_;
    std::vector<engine::Ref<MiniCardSlotUI>> hand_;
    // Grows at every set-up and close: a step of another battle stops at its check.
    int battleRun_ = 0;
    bool setUp_ = false;
    bool beginPending_ = false;
    bool playerTurn_ = false;
    bool isInEndTipAni = false;
    bool endTipShown_ = false;
    int resultCount_ = 0;
    int aiPlayNumber_ = 0;
    int aiPlayApplied_ = 0;
    CardBattle::AIPlay pendingAIPlay_;
    float playerScore = 0;
    float enemyScore = 0;
    FormBackKey backKey_;
};

}  // namespace Halvoran

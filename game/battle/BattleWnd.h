#pragma once
// The battle window: the two side anchors the role views stand on, the begin animation, the two hp
// displays, the skill panel, the click help with its two fists and the wall. It acts on the battle
// manager's messages and runs the exchanges: both fighters act, the left first, at shrinking intervals
// until the battle ends. Who wins is decided by the fighters' attacks and deaths, not here.
// Made once (hidden) when the main screens are set up, so its messages work before its first opening.
#include <any>
#include <functional>
#include <memory>

#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/BattleWndParas.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace Halvoran {

class BattleBeginRole;
class CharacterLogic;
class ClickPanel;
class PressPanel;
class RoleInfo;
class RoleUI;
class SkillPanel;
class WallPanel;

class BattleWnd : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 10400;
    static constexpr int kBattleMusic = 3;
    static constexpr float kMusicFade = 0.5f;
    static constexpr int kBeginSound = 20;
    static constexpr const char* kRoutineKey = "BattleWnd";
    static constexpr float kFirstExchangeWait = 1.0f;
    static constexpr float kPaceShrink = 0.95f;
    static constexpr float kFastestPace = 0.01f;
    static constexpr double kFistBase = 15;
    static constexpr double kFistGrowth = 1.2;
    static constexpr float kWeaponReach = 100;

    static void RegisterType();

    engine::RectTransform* m_PosRightRectTransform = nullptr;
    engine::RectTransform* m_PosLeftRectTransform = nullptr;
    SkillPanel* m_SkillPanelSkillPanel = nullptr;
    RoleInfo* m_LeftRoleBkgRoleInfo = nullptr;
    ClickPanel* m_ClickPanelClickPanel = nullptr;
    PressPanel* m_PressPanel = nullptr;
    WallPanel* m_WallPanelWallPanel = nullptr;
    engine::RectTransform* m_CenterPointRectTransform = nullptr;
    BattleBeginRole* m_LeftRoleBattleBeginRole = nullptr;
    BattleBeginRole* m_RightRoleBattleBeginRole = nullptr;
    engine::RectTransform* m_BeginAniRectTransform = nullptr;
    RoleInfo* m_RightRoleBkgRoleInfo = nullptr;
    engine::Button* m_RightFistButton = nullptr;
    engine::Button* m_LeftFistButton = nullptr;
    engine::Button* m_ClickPanelButton = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void BattleBeginAni(const BattlePara& para);
    void ResetRoleUI(const ResetBattlePara& para);
    void SetCenterPointPos(const CenterPointPara& para);
    BattlePerformancePara GetBattlePerformancePara(RoleUI* view, bool isLeft, float dura) const;
    void ResetListener();
    void DestroyAllRoleUI();
    void StartBattleByType(const BattleHelpType& type);
    void HidePanel();
    void ResetSkill();
    void SpawnSkillUIRand();
    void SpawnPlayerSkillUI();
    void RemoveAllSkill();
    void ChangeClickFist(bool isLeft);
    void DebugClick();
    float GetRoleDistance() const;

    // What the window stands at, for checks.
    int Exchanges() const { return exchanges_; }
    int SkippedExchanges() const { return skipped_; }
    bool BeginAniShown() const;
    // The right fighter of the latest battle, kept until the next one for checks after the end.
    // (Kept by the class: a closed form is not found by the form manager.)
    static const std::shared_ptr<CharacterLogic>& LastOpponent() { return lastOpponent_; }

private:
    void InitClickHelp();
    void ResetFist();
    engine::Task<> BuildRoleViews(ResetBattlePara para, int run);
    engine::Routine StartRefreshPerformance();
    // One exchange when both views stand; false (and counted) when one is missing.
    bool Exchange(float dura);

    std::function<void()> finishAc;
    static inline std::shared_ptr<CharacterLogic> lastOpponent_;
    int roleRun_ = 0;
    int exchanges_ = 0;
    int skipped_ = 0;
};

}  // namespace Halvoran

#pragma once
// The duel window: an automatic fight between the player (left) and a fresh opponent near the player's
// duel level. Both sides hit in turns without input; the notes list every hit and item use, the duel bag
// stays open over the window. The end of a fight moves the player up the run's bracket or ends the run.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/ApoEnums.h"
#include "config/tables/BattleEndType.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Halvoran {

class ApoAttrRim;
class ApoStealPara;
class CharacterLogic;
class LvIconInfo;
class RoleInfo;

class ApoBattleWnd : public UIFormRoot {
public:
    using EndAction = std::function<void(Config::BattleEndType)>;

    static constexpr int kSortingOrder = 12801;
    static constexpr float kTurnSeconds = 1.65f;
    static constexpr const char* kRoutineKey = "ApoBattleWnd";
    static constexpr int kMinApoLv = 1;
    static constexpr int kMaxApoLv = 11;

    static void RegisterType();

    engine::RectTransform* m_PosLeftRectTransform = nullptr;
    engine::RectTransform* m_PosRightRectTransform = nullptr;
    engine::Image* m_LeftRoleIconImage = nullptr;
    engine::RectTransform* m_LeftRoleIconRectTransform = nullptr;
    engine::Image* m_RightRoleIconImage = nullptr;
    engine::RectTransform* m_RightRoleIconRectTransform = nullptr;
    RoleInfo* m_LeftRoleBkgRoleInfo = nullptr;
    RoleInfo* m_RightRoleBkgRoleInfo = nullptr;
    ApoAttrRim* m_PlayerAtkApoAttrRim = nullptr;
    ApoAttrRim* m_PlayerDefApoAttrRim = nullptr;
    ApoAttrRim* m_PlayerExpSpeedApoAttrRim = nullptr;
    ApoAttrRim* m_EnemyAtkApoAttrRim = nullptr;
    ApoAttrRim* m_EnemyDefApoAttrRim = nullptr;
    ApoAttrRim* m_EnemyExpSpeedApoAttrRim = nullptr;
    LvIconInfo* m_PlayerLvIconLvIconInfo = nullptr;
    LvIconInfo* m_EnemyLvIconLvIconInfo = nullptr;
    engine::ScrollRect* m_ApoNoteScrollRect = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void StartBattle(std::shared_ptr<CharacterLogic> left, std::shared_ptr<CharacterLogic> right);
    void AutoBattle();
    void AtkCharacterHelp(CharacterLogic& atker, CharacterLogic& vic);
    std::string GetAttackInfo(bool isAtkFromLeft, float dmg) const;
    std::string GetParaValueHelp(bool isAtkFromLeft, Config::ApoBattleParaType type, float dmg) const;
    void CreateNote(const std::string& note);
    void ClearNotes();
    bool JudgeFirstAtkHelp() const;
    void StealItem(const ApoStealPara& para);
    void AtkRightHelp();
    void RefreshBothInfo();
    void RefreshCharacterInfo(bool isLeft);
    void SetListener();
    void ResetListener();
    void BattleEnd(Config::BattleEndType type);
    void ResetRole();
    void ShowBattleEndTip();
    void ShowBattleEndTipRank();
    static float GetHitAniDuration(int proId);
    static std::string GetHitAniName(const CharacterLogic& atker);
    static int GetHitLvByApoLv(int apoLv);
    // The opponent's new duel level from the player's level and effective experience speed and a draw u
    // in [-0.25, 1.05], kept within the levels a character can have.
    static int OpponentApoLv(float u, int playerLv, float playerExpSpeed);

    // For checks.
    bool IsBattle() const { return isBattle; }
    const std::vector<std::string>& NoteTexts() const { return noteTexts_; }
    const std::shared_ptr<CharacterLogic>& LeftCharacter() const { return leftCharacter; }
    const std::shared_ptr<CharacterLogic>& RightCharacter() const { return rightCharacter; }

private:
    engine::Task<> TurnRoutine();
    engine::Task<> HitAni(bool isLeft);
    engine::Task<> AddNote(std::string note);
    // This window while it is not destroyed.
    std::function<ApoBattleWnd*()> Alive();
    bool BothStanding() const;

    bool isBattle = false;
    std::shared_ptr<CharacterLogic> leftCharacter;
    std::shared_ptr<CharacterLogic> rightCharacter;
    EndAction battleEndAc;
    int curRound = 0;
    std::vector<engine::GameObject*> notes;
    std::vector<std::string> noteTexts_;
    int fight_ = 0;
};

}  // namespace Halvoran

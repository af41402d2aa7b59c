#pragma once
// The testers' panel: a small toggle over every form and, behind it, controls that change the running
// game at once (time, the life, money, items, the sect, roaming, cloud games, cards and the rest). It is
// made only when the program starts with `--debug-tools`; each control goes through the owning feature's
// own operations, so that its rules, events and limits hold as in play.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class Button;
class Dropdown;
class InputField;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

namespace Config {
enum class ConsumableType : int;
enum class StandPoint : int;
struct CardSkillItemData;
}  // namespace Config

class DebugHelp : public UIFormRoot {
public:
    // Above every other form, whatever place the form stack gives it.
    static constexpr int kSortingOrder = 14000;
    static constexpr const char* kContent = "DebugPanel/ScrollView/Viewport/Content/";

    // The Apo event chosen on the panel, -1 for none; shared by every instance for the whole run.
    static int AimApoEvent;

    static void RegisterType();

    engine::Button* m_btnDebugButton = nullptr;
    engine::RectTransform* m_DebugPanelRectTransform = nullptr;
    engine::Text* m_ClickCountText = nullptr;
    engine::InputField* m_ClickSpeedInputField = nullptr;
    engine::Button* m_RefreshClickSpeedButton = nullptr;
    engine::InputField* m_SpeedUpInputField = nullptr;
    engine::Button* m_RefreshSpeedButton = nullptr;
    engine::InputField* m_SpeedUpYearsInputField = nullptr;
    engine::Button* m_RefreshYearButton = nullptr;
    engine::Text* m_VersionText = nullptr;
    engine::RectTransform* m_ContentRectTransform = nullptr;
    engine::Dropdown* m_BoxLvDropdownDropdown = nullptr;
    engine::Dropdown* m_SEquipIdDropdown = nullptr;
    engine::Dropdown* m_NormalEquipIdDropdown = nullptr;
    engine::Dropdown* m_ApoEquipIdDropdown = nullptr;
    engine::Dropdown* m_ApoEventIdDropdown = nullptr;
    engine::Dropdown* m_AimCardTypeDropdown = nullptr;
    engine::Dropdown* m_AimSkillIdDropdown = nullptr;
    engine::InputField* m_SectEventIdInputInputField = nullptr;
    engine::InputField* m_CloudLvInputInputField = nullptr;

    bool IsFirstPracticeTip() const { return isFirstPracticeTip; }
    bool HasBgm() const { return hasBgm; }
    bool HasClickAudio() const { return hasClickAudio; }
    bool PanelShown() const;

    void InstallField() override;
    void OnInit(const std::any& userData) override;

    // The actions of the controls of the same names.
    void SetClickSpeed();
    void ChangeSpeed();
    void ChangeYears();
    void ChangeGetInc();
    void ContinueLife();
    void AddConsumables(Config::ConsumableType type, double value);
    void AddRandHerb();
    void AddRandElixir();
    void GetRandXinfaByStandPoint(Config::StandPoint sp);
    void OnDebugReward(const std::string& placementId);
    void InitSEquipId();
    void InitNormalEquip();
    void InitApoEquipId();
    // The mini-game of a cloud level (2 to 10) behind the cloud transition; false for any other level.
    static bool OpenCloudGameOfLevel(int cloudLevel);

    // Parsing of the panel's fields: false leaves the value alone.
    static bool ParseDecimal(const std::string& text, double& value);
    static bool ParseWhole(const std::string& text, int& value);

private:
    void Toggle();
    // A button whose press runs the action while the form lives; by name, the control "Content/<name>".
    void On(engine::Button* button, std::function<void(DebugHelp&)> action);
    void On(const char* name, std::function<void(DebugHelp&)> action);
    template <typename C>
    C* Control(const char* name) const;

    void InitConsumables();
    void InitClick();
    void InitSpeedUp();
    void InitChangeGetInc();
    void InitChangeTime();
    void InitContinueLife();
    void InitElixirAndHerb();
    void InitExpLimit();
    void InitInspiration();
    void InitTransitions();
    void InitMaterial();
    void InitSectContribution();
    void InitAudio();
    void InitBag();
    void InitRenown();
    void InitChangeSurvive();
    void InitFindPet();
    void InitGetEquip();
    void InitGetAd();
    void InitDeletePrefsData();
    void InitAddFriendExp();
    void InitClearFriends();
    void InitCreateRewardBox();
    void InitGetSectDetails();
    void InitTriggerSectEvent();
    void InitGetSectBuildPoints();
    void InitBecomeSectLeader();
    void InitRoamDialog();
    void InitFishing();
    void InitResetRoamMap();
    void InitGetCanRoamTime();
    void InitRefreshNPCTransaction();
    void InitRefreshDBMissionDaily();
    void InitDebugRefreshTalent();
    void InitApoPart();
    void InitGotBowFrag();
    void InitGreatEvent();
    void InitGetAllBowFrag();
    void InitArriveApoTopNext();
    void InitCloudGame();
    void InitCardRelatived();
    void InitPayingRole();
    void InitCopySave();
    void InitBattles();

    // The skills of the chosen card type and their names in "AimSkillId".
    void ChooseCardType(int position);

    bool isFirstPracticeTip = false;
    bool hasBgm = true;
    bool hasClickAudio = true;
    std::vector<std::shared_ptr<Config::CardSkillItemData>> cardSkills;
};

}  // namespace Halvoran

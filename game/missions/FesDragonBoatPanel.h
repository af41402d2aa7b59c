#pragma once
// The dragon-boat festival form: the day's festival missions with their progress, the zongzi got in this
// slot and the count the next unlock needs, the makings left, the time left of the festival, the six
// fillings (making group) and what the next count unlocks (next-info group). No flow of the game opens it
// yet; it shows what the player and the account hold.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/time/DateTime.h"
#include "framework/ui/game/UIFormRoot.h"
#include "framework/ui/game/UIRoot.h"
#include "framework/ui/game/UiGroupRoot.h"
#include "game/missions/AchieveWnd.h"
#include "game/missions/XianLiaoType.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class EquipItemLogic;
class FesDBMissionItemLogic;
class FesDragonBoatPanel;

// One filling of the making group.
class XianLiaoSlot : public UIRoot {
public:
    XianLiaoType Type() const { return type; }
    engine::Image* ImgIcon() const { return imgIcon; }
    engine::Image* imgIcon = nullptr;
    engine::Image* imgBkg = nullptr;
    engine::GameObject* chooseTip = nullptr;
    engine::Text* txtName = nullptr;
    engine::Button* btnClickArea = nullptr;

    void Init(XianLiaoType tmpType);
    void SetClickButtonState(bool on);

private:
    XianLiaoType type = XianLiaoType::MiZao;
};

// One festival mission of the day: its name, goal with progress, make counts and a mask once finished.
class FesDBMissionItemUI : public UIRoot {
public:
    engine::Text* txtMissionName = nullptr;
    engine::Text* txtMissonInfo = nullptr;
    engine::Text* txtRewardCount = nullptr;
    engine::Image* imgFinishMask = nullptr;
    engine::Image* imgIcon = nullptr;

    const std::shared_ptr<FesDBMissionItemLogic>& MisLogic() const { return misLogic; }
    void SetMisLogic(std::shared_ptr<FesDBMissionItemLogic> logic);
    // The row's description with its "{0}" as progress against the goal.
    static std::string InfoText(const FesDBMissionItemLogic& mission);

private:
    void Refresh();
    std::shared_ptr<FesDBMissionItemLogic> misLogic;
};

namespace FesDragonBoatPanelNS {

class MakingPanelUIGroup : public UiGroupRoot {
public:
    FesDragonBoatPanel* m_Parent = nullptr;
    engine::Button* m_MakeZZButton = nullptr;
    engine::RectTransform* m_XLContentRectTransform = nullptr;
    engine::CanvasGroup* m_MakingPanelCanvasGroup = nullptr;
    engine::RectTransform* m_MakingRimRectTransform = nullptr;
    engine::Image* m_MakeProcessImageImage = nullptr;
    engine::Text* m_MakeCountTextText = nullptr;
    engine::Button* m_MakingPanelReturnButton = nullptr;
    engine::RectTransform* m_ProcessPanelRectTransform = nullptr;
    engine::Button* m_MakingEndMaskButton = nullptr;
    engine::Text* m_MakeOverTipText = nullptr;
    engine::CanvasGroup* m_ProcessPanelCanvasGroup = nullptr;
    engine::CanvasGroup* m_MakeOverTipCanvasGroup = nullptr;
    std::vector<XianLiaoSlot*> xianLiaoSlots;
    std::vector<std::string> processImagePathList;
    bool isChanging = false;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void Open(const std::any& userData) override;
    void RefreshMakeCount();

private:
    engine::Task<> MakeSlot(XianLiaoType type);
};

class MakingEndPanelUIGroup : public UiGroupRoot {
public:
    FesDragonBoatPanel* m_Parent = nullptr;
    engine::Image* m_IconImage = nullptr;
    engine::Text* m_NameText = nullptr;
    engine::Text* m_PriceText = nullptr;
    engine::Text* m_DescText = nullptr;
    engine::Text* m_QualityText = nullptr;
    engine::Image* m_MakingEndPanelBkgImage = nullptr;
    engine::RectTransform* m_RimRectTransform = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
};

class NextInfoUIGroup : public UiGroupRoot {
public:
    FesDragonBoatPanel* m_Parent = nullptr;
    UnlockInfoSView* m_UnlockInfoPartUnlockInfoSView = nullptr;
    engine::Button* m_NextBkgButton = nullptr;
    engine::CanvasGroup* m_NextInfoCanvasGroup = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void Open(const std::any& userData) override;
    // What the next reward part not yet taken unlocks; empty when every part is taken.
    static std::vector<UnlockInfoLogic> NextEntries();
};

}  // namespace FesDragonBoatPanelNS

class FesDragonBoatPanel : public UIFormRoot {
public:
    static constexpr const char* kMissionTemplate = "ui/FesDBMissionItemUI.json";
    static constexpr const char* kSlotTemplate = "ui/XianLiaoSlot.json";
    static constexpr int kSortingOrder = 12900;

    static void RegisterType();

    std::shared_ptr<FesDragonBoatPanelNS::MakingPanelUIGroup> m_MakingPanelUIGroup;
    std::shared_ptr<FesDragonBoatPanelNS::MakingEndPanelUIGroup> m_MakingEndPanelUIGroup;
    std::shared_ptr<FesDragonBoatPanelNS::NextInfoUIGroup> m_NextInfoUIGroup;
    engine::Button* m_MakeButton = nullptr;
    engine::Text* m_CurCountText = nullptr;
    engine::RectTransform* m_MissionContentRectTransform = nullptr;
    engine::Button* m_CloseButton = nullptr;
    engine::CanvasGroup* m_FesDragonBoatPanelCanvasGroup = nullptr;
    engine::RectTransform* m_RimRectTransform = nullptr;
    engine::Button* m_CheckNextButton = nullptr;
    engine::Text* m_LeftMakeTimeText = nullptr;
    engine::Button* m_MakingPanelReturnButton = nullptr;
    engine::RectTransform* m_MakingPanelRectTransform = nullptr;
    engine::Button* m_MakingEndPanelBkgButton = nullptr;
    engine::Text* m_NeedCountText = nullptr;
    engine::Button* m_MakingEndMaskButton = nullptr;
    engine::Text* m_TimeLeftText = nullptr;
    std::vector<FesDBMissionItemUI*> createMissionsUI;

    static inline std::vector<XianLiaoType> ChoosedXianLiao;
    static inline std::shared_ptr<EquipItemLogic> Equip;
    static inline bool IsInFesDB = false;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void RefreshInfo();
    // The festival's time left at that moment, in days and hours; a closed festival reads as such.
    static std::string TimeLeftText(const engine::DateTime& now);
    // The count the next reward part needs; 0 when every part is taken.
    static int NextNeedCount();

private:
    void CreateMissions();
    engine::Task<> CreateMission(std::shared_ptr<FesDBMissionItemLogic> mission, int run);
    void ClearMissions();
    void CloseClick();
    int run_ = 0;
};

}  // namespace Halvoran

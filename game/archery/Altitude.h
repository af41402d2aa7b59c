#pragma once
// The place of the archery event: the stone tablet with the bow fragments found so far and a clue to a
// missing one; once all seven are found, the complete bow and the casting of equipment into arrows up to
// 15, then the confirmation that starts the archery game.
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class CastItemPara;
class ItemLogic;
class PlayerItemSlot;

class Altitude : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 12810;
    static constexpr int kFragments = 7;
    static constexpr int kArrowGoal = 15;
    static constexpr const char* kNoEquipKey = "[AltitudeLogic.c1231c31903b52cdf71c0e9bcacf5452]";
    static constexpr const char* kAllFoundKey = "[AltitudeLogic.8bdf31db57ac0f7201a2e40f152cfdd1]";
    static constexpr const char* kFoundCountKey = "[AltitudeLogic.dd00ce36f4690ab33fae163225546756]";
    static constexpr const char* kNoMoreEquipKey = "[AltitudeLogic.2965f494c54c46648fa0ccbe36d8154d]";
    static constexpr const char* kGoalReachedKey = "[AltitudeLogic.ae4359740b9ca2de7da7f5501090d9c2]";
    static constexpr const char* kBagFullKey = "[AltitudeLogic.8d2cf3003d77c2bcd66bd0111b520d3d]";
    static constexpr const char* kCastTipKey =
        "[CastArrorPanelUIGroupLogic.17df792dbc6463f91ef8563059915c36]";
    static constexpr const char* kNothingChosenKey =
        "[CastArrorPanelUIGroupLogic.9ea8f24341d088d6e835a97a13dd1e40]";
    static constexpr const char* kCastDoneKey =
        "[CastArrorPanelUIGroupLogic.8aa3af6169836f854ee6fbe78d104bf8]";

    static inline bool IsInAltitude = false;
    static inline bool CanAddEquipToCast = true;

    static void RegisterType();
    // The arrows an item gives when cast: ceil of its arrow value, at most 15.
    static int ArrowsOf(ItemLogic& item);
    // Whether the bag holds equipment that can be cast (not of the samsara list, not refined).
    static bool JudgeHasCanCastArrorEquips();
    // The equipment the casting list shows, in bag order.
    static std::vector<std::shared_ptr<ItemLogic>> CastableItems();
    // The arrows a cast adds: what the chosen items give, within the cap taken when the group opened and
    // within what is still missing of 15, so a second cast of one opening cannot pass 15.
    static float CastGain(float alreadyCast, float chosen, int capAtOpening);
    // The anchored place of a fragment on the tablet.
    static bool FragmentPlace(int id, float& x, float& y);

    engine::Button* m_BkgButton = nullptr;
    engine::CanvasGroup* m_AltitudeCanvasGroup = nullptr;
    engine::RectTransform* m_MainPanelRectTransform = nullptr;
    engine::CanvasGroup* m_BowFragmentCanvasGroup = nullptr;
    engine::RectTransform* m_ShiBanRectTransform = nullptr;
    engine::CanvasGroup* m_BowCompleteCanvasGroup = nullptr;
    engine::Text* m_BowFragTipText = nullptr;
    engine::CanvasGroup* m_ClueCanvasGroup = nullptr;
    engine::Text* m_ClueTipText = nullptr;
    engine::CanvasGroup* m_CastCanvasGroup = nullptr;
    engine::RectTransform* m_CastRectTransform = nullptr;
    engine::Text* m_ProcessTextText = nullptr;
    engine::Button* m_ContinueCastButton = nullptr;
    engine::Button* m_CastOverButton = nullptr;
    engine::Image* m_CastOverImage = nullptr;
    engine::Button* m_CastArrorPanelCloseButton = nullptr;
    engine::Button* m_ReadyButton = nullptr;
    engine::Button* m_NotReadyButton = nullptr;
    // The casting group.
    engine::GameObject* m_CastArrorPanel = nullptr;
    engine::Button* m_CastButton = nullptr;
    engine::Text* m_ProcessTipText = nullptr;
    engine::Text* m_ProcessText = nullptr;
    engine::Image* m_CountFillImage = nullptr;
    engine::RectTransform* m_PlayerItemContentRectTransform = nullptr;
    // The confirmation group.
    engine::GameObject* m_ConfirmCastPanel = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;
    void OnRelease() override;

    void RefreshBowFrags();
    void ClearBowFrags() { gotBowFragsList.clear(); }
    void AfterGotAllBowFrags();
    void RefreshClueText();
    void RefreshCastProcessText(bool isOpen);
    void ContinueCast();
    void CloseCastPanel();
    void OpenConfirm();
    void Ready();

    // The casting group.
    void RefreshProcessText(const CastItemPara& para);
    void RefreshCastArrorProcessBar();
    void CastArror();

    const std::vector<int>& GotBowFragsList() const { return gotBowFragsList; }
    int FragmentsShown() const { return static_cast<int>(bowFrags.size()); }
    float CurCastProcessValue() const { return curCastProcessValue; }
    int CurCanCastMaxArrorCount() const { return curCanCastMaxArrorCount; }
    int SlotsShown() const { return static_cast<int>(playerItemSlotList.size()); }
    const std::vector<PlayerItemSlot*>& Slots() const { return playerItemSlotList; }

private:
    engine::Task<> MakeFragments(int run);
    engine::Task<> LoadPlayerItems(int run);
    void ShowComplete(bool complete);
    void OnRefreshCastProcessText(const std::any& para);
    void OnRefreshProcessText(const std::any& para);

    std::vector<int> gotBowFragsList;
    bool listFilled_ = false;
    std::vector<engine::GameObject*> bowFrags;
    std::vector<std::shared_ptr<ItemLogic>> choosedItems;
    std::vector<PlayerItemSlot*> playerItemSlotList;
    float curCastProcessValue = 0;
    int curCanCastMaxArrorCount = kArrowGoal;
    int run_ = 0;
    int castRun_ = 0;
};

}  // namespace Halvoran

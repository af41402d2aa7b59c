#pragma once
// The spirit tree's window. Without a tree it deals three kinds to plant; with one it shows the tree's
// picture, state badges, taboo bar and level, its history notes, and lets the player repair the taboo
// value, uproot the tree, raise its level, water it, remove pests and bury items in its slots through a
// two-step chooser (an item, then a slot). It keeps no tree data of its own and does not pause time, but
// switches off practice gains and random events while open.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/AsyncOperationHandle.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"
#include "game/home/TreePanelEnums.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class ItemLogic;
class PlayerItemSlot;
class PreTree;
class TreeLogic;
class TreeSlot;
class TreeStateUI;

class TreePanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 10200;
    static constexpr float kTreeFadeSeconds = 0.6f;
    static constexpr float kNoteFadeSeconds = 0.5f;
    // How long the watering, pest-removal and uprooting animations play before they take effect.
    static constexpr float kWaterAniSeconds = 1.5f;
    static constexpr float kDeinsectizationAniSeconds = 1.5f;
    static constexpr float kChangeTreeAniSeconds = 1.0f;

    static void RegisterType();

    // History.
    engine::Button* m_HistoryButton = nullptr;
    engine::RectTransform* m_TreeNoteRectTransform = nullptr;
    engine::CanvasGroup* m_TreeNoteCanvasGroup = nullptr;
    engine::RectTransform* m_NoteContentRectTransform = nullptr;
    engine::Button* m_CloseNoteButton = nullptr;
    // Planting view.
    engine::RectTransform* m_PrePartRectTransform = nullptr;
    engine::RectTransform* m_EmptyInfoRectTransform = nullptr;
    engine::Button* m_StartChooseButton = nullptr;
    engine::RectTransform* m_ChoosePartRectTransform = nullptr;
    PreTree* m_FirstTreePreTree = nullptr;
    PreTree* m_SecondTreePreTree = nullptr;
    PreTree* m_ThirdTreePreTree = nullptr;
    engine::RectTransform* m_ConfirmChoosePartRectTransform = nullptr;
    engine::Text* m_ChosenTreeNameText = nullptr;
    engine::Text* m_PreTreeInfoText = nullptr;
    engine::Button* m_ConfirmChooseButton = nullptr;
    // Tree view.
    engine::RectTransform* m_TreeInfoPartRectTransform = nullptr;
    engine::RectTransform* m_TreeStateAreaRectTransform = nullptr;
    engine::RectTransform* m_PlantPartRectTransform = nullptr;
    engine::Image* m_CurTreeIconImage = nullptr;
    engine::Image* m_TabuProcessImage = nullptr;
    engine::Text* m_LvInfoText = nullptr;
    engine::Button* m_WaterButton = nullptr;
    engine::Button* m_DeinsectizationButton = nullptr;
    engine::RectTransform* m_PestRectTransform = nullptr;
    engine::RectTransform* m_WaterAni01RectTransform = nullptr;
    engine::RectTransform* m_DeinsectizationAniRectTransform = nullptr;
    engine::RectTransform* m_ChangeTreeRectTransform = nullptr;
    engine::Button* m_BuryInstructionButton = nullptr;
    // Bury page.
    engine::RectTransform* m_BuryPartRectTransform = nullptr;
    TreeSlot* m_FirstSlotTreeSlot = nullptr;
    TreeSlot* m_SecondSlotTreeSlot = nullptr;
    TreeSlot* m_ThirdSlotTreeSlot = nullptr;
    engine::Text* m_BuryTipText = nullptr;
    engine::RectTransform* m_BuryBtnPartRectTransform = nullptr;
    engine::Button* m_BuryInButton = nullptr;
    engine::Button* m_BuryOutButton = nullptr;
    engine::Button* m_ReturnBuryButton = nullptr;
    engine::RectTransform* m_ChooseBuryPanelRectTransform = nullptr;
    engine::RectTransform* m_ChooseItemRectTransform = nullptr;
    engine::RectTransform* m_PlayerItemContentRectTransform = nullptr;
    engine::Button* m_ConfirmItemButton = nullptr;
    engine::Button* m_ReturnItemButton = nullptr;
    engine::RectTransform* m_ChooseSlotRectTransform = nullptr;
    engine::Button* m_ChooseFirstButton = nullptr;
    engine::Button* m_ChooseSecondButton = nullptr;
    engine::Button* m_ChooseThirdButton = nullptr;
    engine::Text* m_ChooseSlotTitleText = nullptr;
    engine::Text* m_ChooseSlotTipText = nullptr;
    engine::Button* m_ConfirmSlotButton = nullptr;
    engine::Button* m_ReturnChoSlotButton = nullptr;
    // Buttons and cultivating.
    engine::RectTransform* m_BtnPanelRectTransform = nullptr;
    engine::Button* m_RepairButton = nullptr;
    engine::Text* m_RepairInfoText = nullptr;
    engine::Button* m_ChangeButton = nullptr;
    engine::Button* m_CultivateButton = nullptr;
    engine::Button* m_BuryButton = nullptr;
    engine::RectTransform* m_CultivatePartRectTransform = nullptr;
    engine::Text* m_CurLvInfoText = nullptr;
    engine::Text* m_NextLvInfoText = nullptr;
    engine::Text* m_LvUpEffectText = nullptr;
    engine::Text* m_LvUpCostText = nullptr;
    engine::Button* m_LvUpButton = nullptr;
    engine::Button* m_ReturnCultivateButton = nullptr;
    engine::Button* m_LvMaxTipButton = nullptr;
    engine::Button* m_CloseButton = nullptr;
    engine::Image* m_TopRimImage = nullptr;
    engine::Image* m_TotalTitleImage = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    // The tree view, or the planting view without a tree; right after planting the seedling picture.
    void RefreshInfo(bool isFirstPlant);
    void SetInfoState(bool showTree);
    void SetCurTreeIcon(const std::string& name);
    void ChangePage(TreePanelPage page);
    void SetTopRim(TreePanelState state);
    void StartChoose();
    void ChooseTree(PreTree* const& card);
    void ConfirmChooseTree(int32_t id);
    void RefreshState();
    void RefreshTreeEventInfo();
    void SetHistoryPanel(bool show);
    void OnTabu(float cur, float limit);
    void OnLvUpCost();
    void SetRepairInfo();
    void OpenCultivatePart(bool open);
    void LvUp();
    void Water();
    void Deinsectization();
    void AskRepair();
    void AskChange();
    // The uprooting animation's end: the tree fades out and leaves the player.
    void TreeFadeAni();

    // Bury page and chooser.
    void RefreshSlots();
    void SetBuryBtnState();
    void SetBuryTip();
    void ShowBuryInOrOutPanel(const bool& isIn);
    void ShowBuryPanelByState(bool isIn);
    void SetBuryPanelState(BuryPanelState state);
    // What the chooser's item step offers: bag items but Samsara items and refined equipment.
    std::vector<std::shared_ptr<ItemLogic>> BuryCandidates() const;
    // Picks the card's item; a card not of the current list is ignored.
    void ChooseItem(PlayerItemSlot* const& card);
    void ConfirmItem();
    void ReturnItem();
    void ChooseSlot(TreeSlot* slot);
    void ReturnChoSlot();
    void ConfirmSlot();
    void ReturnBury();

    bool IsShowTreeNote() const { return isShowTreeNote; }
    bool IsChangeTree() const { return isChangeTree; }
    bool IsWater() const { return isWater; }
    bool IsDeinsectization() const { return isDeinsectization; }
    bool IsBuryIn() const { return isBuryIn; }
    BuryPanelState CurBuryPanelState() const { return buryPanelState; }
    PreTree* CurChosenTree() const { return curChosenTree; }
    const std::shared_ptr<ItemLogic>& CurChosenLogic() const { return curChosenLogic; }
    PlayerItemSlot* CurChosenItemSlot() const { return curChosenItemSlot; }
    const std::vector<PlayerItemSlot*>& PlayerItemSlotList() const { return playerItemSlotList; }
    TreeSlot* CurChosenSlot() const { return curChosenSlot; }
    const std::vector<TreeStateUI*>& TreeStateUis() const { return treeStateUis; }
    const std::vector<engine::RectTransform*>& Notes() const { return notes; }
    engine::GameObject* CurTreeIcon() const;
    // The stand-point effect behind the tree; null until it is made.
    engine::GameObject* StandPointFX() const;
    // Makes the effect of the player's current stand point in place of the previous one.
    void SetStandPointFX();

private:
    // Instantiates the template under the plant part into the handle unless the run was overtaken.
    engine::Task<> LoadUnderPlantPart(std::string name, int run, bool isFX);
    void ShowStandPointFX(bool show);
    engine::Task<> RefreshStateAsync(int run);
    engine::Task<> RefreshNotesAsync(int run);
    void LayoutNotes(float space, float bottom);
    void SubscribeTabu();
    void ClearTreeIcon();
    void PlayAni(engine::RectTransform* ani, bool& flag, float seconds, std::function<void(TreePanel&)> end);
    void WriteCultivatePart();
    std::vector<TreeSlot*> Slots() const;
    void ClearChosenSlot();
    // One card per bury candidate, made one after the other under the item content.
    engine::Task<> RefreshPlayerItemsAsync(int run);
    void ClearItemCards();
    void ClearChosenItem();
    // Runs the action unless the form is gone.
    std::function<void()> Guarded(std::function<void(TreePanel&)> action);

    bool isShowTreeNote = false;
    std::vector<TreeStateUI*> treeStateUis;
    std::vector<engine::AsyncOperationHandle<engine::GameObject*>> stateHandles;
    PreTree* curChosenTree = nullptr;
    std::vector<engine::RectTransform*> notes;
    std::vector<engine::AsyncOperationHandle<engine::GameObject*>> noteHandles;
    engine::AsyncOperationHandle<engine::GameObject*> curTreeIconHandle;
    engine::AsyncOperationHandle<engine::GameObject*> standPointFXHandle;
    int fxRun_ = 0;
    // Right after a planting the effect stays hidden until the next opening.
    bool fxHidden_ = false;
    bool isWater = false;
    bool isDeinsectization = false;
    bool isChangeTree = false;
    int iconRun_ = 0;
    int stateRun_ = 0;
    int noteRun_ = 0;
    std::weak_ptr<TreeLogic> tabuTree_;
    int tabuConnection_ = -1;
    // Bury state.
    bool isBuryIn = true;
    BuryPanelState buryPanelState = BuryPanelState::Close;
    std::shared_ptr<ItemLogic> curChosenLogic;
    TreeSlot* curChosenSlot = nullptr;
    std::vector<PlayerItemSlot*> playerItemSlotList;
    std::vector<engine::AsyncOperationHandle<engine::GameObject*>> itemCardHandles;
    PlayerItemSlot* curChosenItemSlot = nullptr;
    int itemRun_ = 0;
};

}  // namespace Halvoran

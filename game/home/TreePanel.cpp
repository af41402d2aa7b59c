/*
 * Runs the window from two entry points: OnInit wires buttons and named messages, and OnOpen
 * rebuilds the view from the player's current tree. The tree is looked up afresh for each action,
 * because planting and uprooting replace the object, and after either the taboo listener has to be
 * moved with SubscribeTabu. Pictures, badges and notes load in coroutines, each kind with a run
 * counter; a load that finds its counter moved on, or the form gone, releases what it made.
 * Watering, pest removal and uprooting raise a flag, play an animation, and change the tree when
 * it ends. What OnOpen switches off in the rest of the game, OnClose switches on again.
 */
#include "game/home/TreePanel.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/TreeData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/BaseContent.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "game/common/ConfirmPara.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/core/GameMgr.h"
#include "game/events/RandEventMgr.h"
#include "game/home/PreTree.h"
#include "game/home/TreeLogic.h"
#include "game/home/TreeSlot.h"
#include "game/home/TreeStateUI.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/missions/GuidePanel.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;

constexpr const char* kNoCardKey = "[TreePanelLogic.a00cd8ffe2160f6ab0cb82a2ff2e299f]";
constexpr const char* kMaxLvKey = "[TreePanelLogic.8793e429da57e7984fedfe5608c96292]";
constexpr const char* kRepairAskKey = "[TreePanelLogic.4dbbe0f565fcd22289f5df274b037ae5]";
constexpr const char* kChangeAskKey = "[TreePanelLogic.a25b826ed67f7db704eb80a8a6b9443a]";
constexpr const char* kLvUpCostKey = "[TreePanelLogic.37d6488803221960d110ecefd0bb475c]";
constexpr const char* kRepairInfoKey = "[TreePanelLogic.7d05a8d85cb9d985351d481aa90657c6]";
constexpr const char* kLvSuffixKey = "[TreePanelLogic.49aa6d7db5bca84ea6d7a7470b13c81b]";
constexpr const char* kStateTemplate = "ui/TreeStateUI.json";
constexpr const char* kNoteTemplate = "ui/TreeNote.json";
// A reserved icon name: SetCurTreeIcon answers it with the flat sprite below instead of loading a
// template of that name.
constexpr const char* kDeadIcon = "Dead";
constexpr const char* kDeadSprite = "Tree_0_0";
constexpr float kNoteWidth = 830;
constexpr float kNoteHeight = 61;

// Null both without a player and without a tree, so callers have one pointer to test. The result
// is not kept across delays, since the player's tree can be replaced in the meantime.
std::shared_ptr<TreeLogic> CurTree() {
    const auto& player = PlayerLogic::Current();
    return player ? player->TreeLogic() : nullptr;
}

std::string LvText(int32_t lv) {
    return std::to_string(lv) + GameText::GS(kLvSuffixKey);
}

}  // namespace

void TreePanel::RegisterType() {
    UIFormType::Register<TreePanel>();
}

void TreePanel::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_HistoryButton, "Top/History");
    // The same node is bound twice: the rect transform switches the notes on and off, the canvas
    // group fades them. SetHistoryPanel needs both.
    Bind(m_TreeNoteRectTransform, "TreeNote");
    Bind(m_TreeNoteCanvasGroup, "TreeNote");
    Bind(m_NoteContentRectTransform, "TreeNote/Scroll/Content");
    Bind(m_CloseNoteButton, "TreeNote/CloseNote");
    Bind(m_PrePartRectTransform, "PrePart");
    Bind(m_EmptyInfoRectTransform, "PrePart/EmptyInfo");
    Bind(m_StartChooseButton, "PrePart/StartChoose");
    Bind(m_ChoosePartRectTransform, "ChoosePart");
    BindWidget(m_FirstTreePreTree, "ChoosePart/FirstTree");
    BindWidget(m_SecondTreePreTree, "ChoosePart/SecondTree");
    BindWidget(m_ThirdTreePreTree, "ChoosePart/ThirdTree");
    Bind(m_ConfirmChoosePartRectTransform, "ConfirmChoosePart");
    Bind(m_ChosenTreeNameText, "ConfirmChoosePart/ChosenTreeName");
    Bind(m_PreTreeInfoText, "ConfirmChoosePart/PreTreeInfo");
    Bind(m_ConfirmChooseButton, "ConfirmChoosePart/ConfirmChoose");
    Bind(m_TreeInfoPartRectTransform, "TreeInfoPart");
    Bind(m_TreeStateAreaRectTransform, "TreeInfoPart/StateArea");
    Bind(m_PlantPartRectTransform, "TreeInfoPart/PlantPart");
    Bind(m_CurTreeIconImage, "TreeInfoPart/PlantPart/CurTreeIcon");
    Bind(m_TabuProcessImage, "TreeInfoPart/PlantPart/TabuProcess");
    Bind(m_LvInfoText, "TreeInfoPart/PlantPart/LvInfo");
    Bind(m_WaterButton, "TreeInfoPart/PlantPart/Water");
    Bind(m_DeinsectizationButton, "TreeInfoPart/PlantPart/Deinsectization");
    Bind(m_PestRectTransform, "TreeInfoPart/PlantPart/Pest");
    Bind(m_WaterAni01RectTransform, "TreeInfoPart/PlantPart/WaterAni01");
    Bind(m_DeinsectizationAniRectTransform, "TreeInfoPart/PlantPart/DeinsectizationAni");
    Bind(m_ChangeTreeRectTransform, "TreeInfoPart/PlantPart/ChangeTree");
    Bind(m_BuryInstructionButton, "TreeInfoPart/PlantPart/BuryInstruction");
    Bind(m_BuryPartRectTransform, "TreeInfoPart/BuryPart");
    BindWidget(m_FirstSlotTreeSlot, "TreeInfoPart/BuryPart/FirstSlot");
    BindWidget(m_SecondSlotTreeSlot, "TreeInfoPart/BuryPart/SecondSlot");
    BindWidget(m_ThirdSlotTreeSlot, "TreeInfoPart/BuryPart/ThirdSlot");
    Bind(m_BuryTipText, "TreeInfoPart/BuryPart/BuryTip");
    Bind(m_BuryBtnPartRectTransform, "TreeInfoPart/BuryBtnPart");
    Bind(m_BuryInButton, "TreeInfoPart/BuryBtnPart/BuryIn");
    Bind(m_BuryOutButton, "TreeInfoPart/BuryBtnPart/BuryOut");
    Bind(m_ReturnBuryButton, "TreeInfoPart/BuryBtnPart/ReturnBury");
    Bind(m_ChooseBuryPanelRectTransform, "ChooseBuryPanel");
    Bind(m_ChooseItemRectTransform, "ChooseBuryPanel/ChooseItem");
    Bind(m_PlayerItemContentRectTransform, "ChooseBuryPanel/ChooseItem/Scroll/Content");
    Bind(m_ConfirmItemButton, "ChooseBuryPanel/ChooseItem/ConfirmItem");
    Bind(m_ReturnItemButton, "ChooseBuryPanel/ChooseItem/ReturnItem");
    Bind(m_ChooseSlotRectTransform, "ChooseBuryPanel/ChooseSlot");
    Bind(m_ChooseFirstButton, "ChooseBuryPanel/ChooseSlot/ChooseFirst");
    Bind(m_ChooseSecondButton, "ChooseBuryPanel/ChooseSlot/ChooseSecond");
    Bind(m_ChooseThirdButton, "ChooseBuryPanel/ChooseSlot/ChooseThird");
    Bind(m_ChooseSlotTitleText, "ChooseBuryPanel/ChooseSlot/Title");
    Bind(m_ChooseSlotTipText, "ChooseBuryPanel/ChooseSlot/Tip");
    Bind(m_ConfirmSlotButton, "ChooseBuryPanel/ChooseSlot/ConfirmSlot");
    Bind(m_ReturnChoSlotButton, "ChooseBuryPanel/ChooseSlot/ReturnChoSlot");
    Bind(m_BtnPanelRectTransform, "BtnPanel");
    Bind(m_RepairButton, "BtnPanel/Repair");
    Bind(m_RepairInfoText, "BtnPanel/Repair/RepairInfo");
    Bind(m_ChangeButton, "BtnPanel/Change");
    Bind(m_CultivateButton, "BtnPanel/Cultivate");
    Bind(m_BuryButton, "BtnPanel/Bury");
    Bind(m_CultivatePartRectTransform, "CultivatePart");
    Bind(m_CurLvInfoText, "CultivatePart/CurLvInfo");
    Bind(m_NextLvInfoText, "CultivatePart/NextLvInfo");
    Bind(m_LvUpEffectText, "CultivatePart/LvUpEffect");
    Bind(m_LvUpCostText, "CultivatePart/LvUpCost");
    Bind(m_LvUpButton, "CultivatePart/LvUp");
    Bind(m_ReturnCultivateButton, "CultivatePart/ReturnCultivate");
    Bind(m_LvMaxTipButton, "LvMaxTip");
    Bind(m_CloseButton, "Top/Close");
    Bind(m_TopRimImage, "Top/TopRim");
    Bind(m_TotalTitleImage, "Top/Title");
}

// Button listeners, tweens and delayed calls can fire after the form is gone, so they hold it
// weakly. The action receives the live form as its argument; lambdas passed here should use that
// and not capture this.
std::function<void()> TreePanel::Guarded(std::function<void(TreePanel&)> action) {
    return WhileLive<TreePanel>(weak_from_this(), std::move(action));
}

// Listeners and message receivers are added here and not in OnOpen, so opening the window again
// does not stack a second set on the same buttons.
void TreePanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    for (PreTree* card : {m_FirstTreePreTree, m_SecondTreePreTree, m_ThirdTreePreTree}) card->Init();
    m_FirstSlotTreeSlot->Init(TreeSlotPos::First);
    m_SecondSlotTreeSlot->Init(TreeSlotPos::Second);
    m_ThirdSlotTreeSlot->Init(TreeSlotPos::Third);

    // The sound plays first and outside the guard; only the action depends on the form still being
    // there.
    auto on = [this](engine::Button* button, int sound, std::function<void(TreePanel&)> action) {
        button->onClick().AddListener([sound, act = Guarded(std::move(action))] {
            PlaySound(sound);
            act();
        });
    };
    const int click = LibSounds::NormalButton;
    const int back = LibSounds::CloseButton;
    on(m_CloseButton, back, [](TreePanel&) {
        IGameMgr::Current().ResetPreCanExitGameState(true, false);
        if (CoreHotFix::UI) CoreHotFix::UI->Close<TreePanel>();
    });
    on(m_HistoryButton, click, [](TreePanel& f) {
        // The flag flips at once rather than when the fade ends, so a second click in the middle
        // of a fade reverses it.
        f.SetHistoryPanel(!f.isShowTreeNote);
        f.LayoutNotes(30, 100);
    });
    on(m_CloseNoteButton, back, [](TreePanel& f) { f.SetHistoryPanel(false); });
    on(m_StartChooseButton, click, [](TreePanel& f) { f.StartChoose(); });
    on(m_ConfirmChooseButton, click, [](TreePanel& f) {
        if (!f.curChosenTree) {
            Toast(GameText::GS(kNoCardKey));
            return;
        }
        // The card serves only to supply the id; ConfirmChooseTree builds the tree from that
        // number alone.
        f.ConfirmChooseTree(f.curChosenTree->CurTreeId());
    });
    on(m_RepairButton, click, [](TreePanel& f) { f.AskRepair(); });
    on(m_ChangeButton, click, [](TreePanel& f) { f.AskChange(); });
    on(m_CultivateButton, click, [](TreePanel& f) { f.ChangePage(TreePanelPage::Cultivate); });
    on(m_ReturnCultivateButton, back, [](TreePanel& f) { f.OpenCultivatePart(false); });
    on(m_LvUpButton, click, [](TreePanel& f) { f.LvUp(); });
    on(m_LvMaxTipButton, back, [](TreePanel& f) {
        f.SetActive(f.m_LvMaxTipButton, false);
        f.OpenCultivatePart(false);
    });
    on(m_WaterButton, click, [](TreePanel& f) { f.Water(); });
    on(m_DeinsectizationButton, click, [](TreePanel& f) { f.Deinsectization(); });
    on(m_BuryButton, click, [](TreePanel& f) { f.ChangePage(TreePanelPage::Bury); });
    on(m_BuryInstructionButton, click,
       [](TreePanel&) { GuidePanel::Show(GuidePara().SetType(GuideType::Tree)); });
    on(m_ReturnBuryButton, back, [](TreePanel& f) { f.ReturnBury(); });
    on(m_BuryInButton, click, [](TreePanel& f) { f.ShowBuryPanelByState(true); });
    // Taking an item out opens the chooser directly at its slot step, with no item to pick first.
    // The direction flag is set before the step is opened.
    on(m_BuryOutButton, click, [](TreePanel& f) {
        f.SetHistoryPanel(false);
        f.isBuryIn = false;
        f.SetBuryPanelState(BuryPanelState::ChooseSlot);
    });
    on(m_ConfirmItemButton, click, [](TreePanel& f) { f.ConfirmItem(); });
    on(m_ReturnItemButton, back, [](TreePanel& f) { f.ReturnItem(); });
    on(m_ChooseFirstButton, click, [](TreePanel& f) { f.ChooseSlot(f.m_FirstSlotTreeSlot); });
    on(m_ChooseSecondButton, click, [](TreePanel& f) { f.ChooseSlot(f.m_SecondSlotTreeSlot); });
    on(m_ChooseThirdButton, click, [](TreePanel& f) { f.ChooseSlot(f.m_ThirdSlotTreeSlot); });
    on(m_ConfirmSlotButton, click, [](TreePanel& f) { f.ConfirmSlot(); });
    on(m_ReturnChoSlotButton, back, [](TreePanel& f) { f.ReturnChoSlot(); });

    // These names are the link to the senders: AskChange, for one, reaches TreeFadeAni only by
    // posting "TreePanelTreeFadeAni". Renaming a receiver means changing each place that posts it.
    RegisterUIMessageReceiver("TreePanelChooseTree", MessageReceiver::Of(this, &TreePanel::ChooseTree));
    RegisterUIMessageReceiver("TreePanelSetCurTreeIcon",
                              MessageReceiver::Of(this, &TreePanel::SetCurTreeIcon));
    RegisterUIMessageReceiver("TreePanelRefreshState", MessageReceiver::Of(this, &TreePanel::RefreshState));
    RegisterUIMessageReceiver("TreePanelRefreshTreeEventInfo",
                              MessageReceiver::Of(this, &TreePanel::RefreshTreeEventInfo));
    RegisterUIMessageReceiver("TreePanelTreeFadeAni", MessageReceiver::Of(this, &TreePanel::TreeFadeAni));
    RegisterUIMessageReceiver("TreePanelChooseItem", MessageReceiver::Of(this, &TreePanel::ChooseItem));
    RegisterUIMessageReceiver("TreePanelRefreshSlotInfo",
                              MessageReceiver::Of(this, &TreePanel::RefreshSlots));
    RegisterUIMessageReceiver("TreePanelShowBuryInOrOutPanel",
                              MessageReceiver::Of(this, &TreePanel::ShowBuryInOrOutPanel));

    // OnOpen repeats this, as the player may have another tree by then. Repeating it is harmless
    // because SubscribeTabu drops its earlier listener first.
    SubscribeTabu();
    if (auto tree = CurTree()) OnTabu(tree->CurTabuValue(), tree->TabuLimit());
    if (ResMgr* res = ResMgr::Instance()) res->SetLocalizedSprite(m_TotalTitleImage, "BiaoTi_Tree", true);
}

void TreePanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    SetHistoryPanel(false);
    RefreshInfo(false);
    SetTopRim(TreePanelState::TreeInfo);
    SetActive(m_BuryPartRectTransform, false);
    SetActive(m_BuryBtnPartRectTransform, false);
    SetActive(m_CultivatePartRectTransform, false);
    SetActive(m_LvMaxTipButton, false);
    SetBuryPanelState(BuryPanelState::Close);
    // These two switches are undone only in OnClose, so a way of leaving the window that bypassed
    // OnClose would keep practice gains and random events off.
    IGameMgr::Current().SetCanGetPracticeInc(false);
    RandEventMgr::Instance()->SetDontTriggerEvent(true);
    RefreshState();
    RefreshTreeEventInfo();
    if (auto tree = CurTree()) {
        // Moves the listener to the present tree, in case it was replaced while the window was
        // closed, then draws the bar once, because the event only reports later changes.
        SubscribeTabu();
        OnTabu(tree->CurTabuValue(), tree->TabuLimit());
        OnLvUpCost();
        SetRepairInfo();
        SetStandPointFX();
    }
    for (engine::RectTransform* ani :
         {m_WaterAni01RectTransform, m_DeinsectizationAniRectTransform, m_ChangeTreeRectTransform})
        SetActive(ani, false);
    // An animation cut short by closing may leave its flag raised. A leftover flag would make
    // PlayAni ignore its button, and a leftover isChangeTree would block ChangePage and both
    // confirm dialogs.
    isWater = isDeinsectization = isChangeTree = false;
    PushBackKey(*this, &TreePanel::m_CloseButton);
}

void TreePanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    IGameMgr::Current().SetCanGetPracticeInc(true);
    RandEventMgr::Instance()->SetDontTriggerEvent(false);
}

// Moves the taboo listener from the tree it was on to the current one, leaving at most one
// connection. It has to run after each SetTreeLogic, otherwise the bar would go on following the
// replaced tree. Without a tree it only disconnects.
void TreePanel::SubscribeTabu() {
    auto tree = CurTree();
    // The old tree is held weakly, so the window does not keep a discarded tree alive; if that
    // tree has already been destroyed, its listeners went with it and there is nothing to remove.
    // An id of -1 means no connection.
    if (auto old = tabuTree_.lock(); old && tabuConnection_ > 0) old->OnTabu.RemoveListener(tabuConnection_);
    tabuConnection_ = -1;
    tabuTree_.reset();
    if (!tree) return;
    tabuTree_ = tree;
    // The tree can outlive the window, so the listener must not own the form or use a raw pointer
    // to it.
    std::weak_ptr<UIBase> self = weak_from_this();
    tabuConnection_ = tree->OnTabu.AddListener([self](float cur, float limit) {
        if (auto form = LiveForm<TreePanel>(self)) form->OnTabu(cur, limit);
    });
}

void TreePanel::OnTabu(float cur, float limit) {
    if (IsDestroyed() || !m_TabuProcessImage) return;
    // A value of 30 with a limit of 120 fills a quarter of the bar. A zero limit gives an empty
    // bar instead of a division by zero.
    m_TabuProcessImage->SetFillAmount(limit == 0 ? 0 : cur / limit);
}

// The text sets the player's LifeTime beside the tree's UpgradeNeed, so it goes stale when either
// changes. Nothing here listens for that; opening, planting and levelling up call it explicitly.
void TreePanel::OnLvUpCost() {
    const auto& player = PlayerLogic::Current();
    auto tree = CurTree();
    if (!player || !tree) return;
    SetText(m_LvUpCostText, GameText::Format("TreePanel", kLvUpCostKey,
                                             {static_cast<float>(player->LifeTime()), tree->UpgradeNeed()}));
}

void TreePanel::SetRepairInfo() {
    auto tree = CurTree();
    if (!tree) return;
    SetText(m_RepairInfoText,
            GameText::Format("TreePanel", kRepairInfoKey,
                             {GameMgr::GetValueChineseString(tree->RepairNeed(), false, 0)}));
}

// Chooses the view by whether a tree exists. The flag affects only the picture: a tree with id 3
// shows "Tree_3_Begin" right after planting, and otherwise whatever name its health gives.
void TreePanel::RefreshInfo(bool isFirstPlant) {
    SetActive(m_HistoryButton, true);
    SetActive(m_ConfirmChoosePartRectTransform, false);
    auto tree = CurTree();
    if (!tree) {
        ChangePage(TreePanelPage::Change);
        SetActive(m_PrePartRectTransform, true);
        SetActive(m_StartChooseButton, true);
        return;
    }
    SetInfoState(true);
    SetCurTreeIcon(isFirstPlant ? "Tree_" + std::to_string(tree->Id()) + "_Begin"
                                : tree->GetIconNameByHealth());
    // TreeFadeAni leaves this image at alpha 0. Without the reset, a sprite shown in it after an
    // uprooting would stay invisible.
    SetSpriteAlpha(m_CurTreeIconImage, 1);
    OnTabu(tree->CurTabuValue(), tree->TabuLimit());
    SetText(m_LvInfoText, LvText(tree->Lv()));
    SetActive(m_PlantPartRectTransform, true);
}

// Switches the tree view and the planting view as opposites. With false it also turns on the card
// area, so callers that want the page before any cards are dealt switch ChoosePart off again
// afterwards.
void TreePanel::SetInfoState(bool showTree) {
    SetActive(m_TreeInfoPartRectTransform, showTree);
    SetActive(m_BtnPanelRectTransform, showTree);
    SetActive(m_ChoosePartRectTransform, !showTree);
    SetActive(m_PrePartRectTransform, !showTree);
    SetActive(m_StartChooseButton, !showTree);
}

// Null while the template is still loading. Asking the handle each time, rather than keeping a
// second pointer, means a released picture cannot be returned.
engine::GameObject* TreePanel::CurTreeIcon() const {
    return curTreeIconHandle.IsValid() && curTreeIconHandle.IsDone() ? curTreeIconHandle.Result() : nullptr;
}

void TreePanel::ClearTreeIcon() {
    if (curTreeIconHandle.IsValid()) curTreeIconHandle.Release();
    // Resetting to an empty handle makes a second call do nothing, so the same picture is not
    // released twice.
    curTreeIconHandle = {};
}

void TreePanel::SetCurTreeIcon(const std::string& name) {
    if (IsDestroyed()) return;
    // Counted up before the dead-tree branch as well: a living picture still loading then finds
    // its run overtaken and is released, instead of appearing over the dead sprite.
    const int run = ++iconRun_;
    ClearTreeIcon();
    if (name == kDeadIcon) {
        SetActive(m_CurTreeIconImage, true);
        if (ResMgr* res = ResMgr::Instance()) res->SetSpriteHelp(m_CurTreeIconImage, kDeadSprite);
        return;
    }
    // Other pictures are templates instantiated under the plant part, so the flat image is hidden
    // to keep the two from overlapping.
    SetActive(m_CurTreeIconImage, false);
    LoadUnderPlantPart(name, run, false).Forget();
}

// Serves both the tree's picture and the stand-point effect; isFX selects which counter is checked
// and which handle is filled. The name is passed by value because the coroutine outlives the call,
// and a reference to the caller's temporary string would dangle after the first suspension.
engine::Task<> TreePanel::LoadUnderPlantPart(std::string name, int run, bool isFX) {
    std::weak_ptr<UIBase> self = weak_from_this();
    try {
        auto handle = UITemplateLoader::Instantiate("ui/" + name + UITemplateLoader::kExtension,
                                                    m_PlantPartRectTransform->gameObject());
        co_await handle;
        auto form = LiveForm<TreePanel>(self);
        // The form may have closed or asked for another picture during the wait. If run 4 is still
        // loading when run 5 starts, the counter reads 5 when 4 arrives, so 4 releases its own
        // object and leaves the handle of run 5 alone.
        if (!form || (isFX ? form->fxRun_ : form->iconRun_) != run) {
            if (handle.IsValid()) handle.Release();
            co_return;
        }
        if (isFX) {
            // The handle is stored first because ShowStandPointFX finds the object through it. The
            // effect then appears only if no planting has hidden it and the notes are closed.
            form->standPointFXHandle = handle;
            form->ShowStandPointFX(!form->fxHidden_ && !form->isShowTreeNote);
        } else {
            form->curTreeIconHandle = handle;
        }
    } catch (const std::exception& e) {
        // The task is started with Forget, so no caller waits for a failure; it is logged here and
        // the picture stays absent.
        engine::Log::Error(std::string("TreePanel: \"") + name + "\" could not be shown: " + e.what());
    }
}

engine::GameObject* TreePanel::StandPointFX() const {
    return standPointFXHandle.IsValid() && standPointFXHandle.IsDone() ? standPointFXHandle.Result()
                                                                       : nullptr;
}

void TreePanel::ShowStandPointFX(bool show) {
    // Does nothing while the effect is loading. The wish is not lost, since LoadUnderPlantPart
    // applies the same flags when the object arrives.
    if (engine::GameObject* fx = StandPointFX()) SetActive(fx, show);
}

void TreePanel::SetStandPointFX() {
    const auto& player = PlayerLogic::Current();
    if (!player || IsDestroyed()) return;
    // The new run number makes a load already under way discard its result, while the release
    // below removes an effect that has finished loading. Both are needed to avoid two effects at
    // once.
    const int run = ++fxRun_;
    if (standPointFXHandle.IsValid()) standPointFXHandle.Release();
    standPointFXHandle = {};
    // Lifts the hiding set by a planting; it has to come before the load, which reads the flag on
    // completion.
    fxHidden_ = false;
    const Config::StandPoint sp = player->GetCurStandPoint(nullptr);
    // The template's name is the stand point's enum name followed by "Tree_FX", so renaming an
    // enum value also requires renaming its template.
    LoadUnderPlantPart(
        std::string(EnumNamesOf(Config::StandPoint{}).NameOf(static_cast<int>(sp))) + "Tree_FX", run, true)
        .Forget();
}

void TreePanel::ChangePage(TreePanelPage page) {
    // During an uprooting, the end of the fade sets the view itself; a page change in between
    // would be mixed up with it.
    if (isChangeTree) return;
    switch (page) {
        case TreePanelPage::Change:
            SetHistoryPanel(false);
            SetInfoState(false);
            SetActive(m_ConfirmChoosePartRectTransform, false);
            SetText(m_ChosenTreeNameText, "");
            SetText(m_PreTreeInfoText, "");
            SetActive(m_EmptyInfoRectTransform, true);
            // SetInfoState has just switched the card area on. It is hidden again because no cards
            // are dealt until StartChoose.
            SetActive(m_ChoosePartRectTransform, false);
            for (PreTree* card : {m_FirstTreePreTree, m_SecondTreePreTree, m_ThirdTreePreTree})
                card->SetChosen(false);
            // With the choice cleared, the confirm button answers with a toast instead of planting
            // a card from an earlier deal.
            curChosenTree = nullptr;
            break;
        case TreePanelPage::Cultivate: {
            SetHistoryPanel(false);
            auto tree = CurTree();
            // The part shows the level after the current one, so it opens only below the limit:
            // with a limit of 10, level 9 opens it and level 10 gets the toast.
            if (tree && tree->Lv() < ConfigDataMgr::GetTreeLvLimit())
                OpenCultivatePart(true);
            else
                Toast(GameText::GS(kMaxLvKey));
            break;
        }
        // The bury part lies beside the plant part under TreeInfoPart, so only the plant part is
        // hidden and the parent stays on. The tree's picture and its effect are children of the
        // plant part and disappear with it. The usual button bar gives way to the bury buttons.
        case TreePanelPage::Bury:
            SetHistoryPanel(false);
            SetBuryTip();
            SetTopRim(TreePanelState::Bury);
            SetActive(m_BuryPartRectTransform, true);
            SetActive(m_BuryBtnPartRectTransform, true);
            SetBuryBtnState();
            SetActive(m_PlantPartRectTransform, false);
            SetActive(m_BtnPanelRectTransform, false);
            RefreshSlots();
            break;
    }
}

// The state's number becomes part of the sprite's name, so renumbering TreePanelState changes
// which picture is loaded.
void TreePanel::SetTopRim(TreePanelState state) {
    if (ResMgr* res = ResMgr::Instance())
        res->SetSpriteHelp(m_TopRimImage, "TreeTopRim_" + std::to_string(static_cast<int>(state)));
}

// Deals the kinds onto the three cards and clears any earlier choice. The confirm area opens with
// empty texts, which ChooseTree fills once a card is picked.
void TreePanel::StartChoose() {
    SetActive(m_StartChooseButton, false);
    SetActive(m_ChoosePartRectTransform, true);
    std::optional<std::vector<int32_t>> ids = ConfigDataMgr::GetRandTreeIds(3);
    PreTree* cards[] = {m_FirstTreePreTree, m_SecondTreePreTree, m_ThirdTreePreTree};
    for (std::size_t i = 0; i < 3; ++i) {
        // The row is null when no ids came back, when the list is too short for this card, or when
        // the lookup finds nothing. With two ids, cards 0 and 1 are filled and card 2 is hidden.
        std::shared_ptr<Config::TreeData> row =
            ids && i < ids->size() ? ConfigDataMgr::GetTreeDataById((*ids)[i]) : nullptr;
        // A table of fewer than three kinds leaves the other cards out.
        SetActive(cards[i]->gameObject(), row != nullptr);
        if (row) cards[i]->RefreshInfo(*row);
        cards[i]->SetChosen(false);
    }
    curChosenTree = nullptr;
    SetActive(m_ConfirmChoosePartRectTransform, true);
    SetActive(m_EmptyInfoRectTransform, false);
    SetText(m_PreTreeInfoText, "");
    SetText(m_ChosenTreeNameText, "");
}

void TreePanel::ChooseTree(PreTree* const& card) {
    if (!card || IsDestroyed()) return;
    // The old card is unmarked before the new one is marked. In the reverse order, picking the
    // same card twice would leave it unmarked.
    if (curChosenTree) curChosenTree->SetChosen(false);
    curChosenTree = card;
    card->SetChosen(true);
    SetText(m_PreTreeInfoText, card->EffectInfo());
    SetText(m_ChosenTreeNameText, card->CurName());
    SetActive(m_ConfirmChooseButton, true);
}

// Puts a new tree in the player's hands and redraws the window around it. SetTreeLogic has to come
// before SubscribeTabu and the refreshes, which all find the tree through the player.
void TreePanel::ConfirmChooseTree(int32_t id) {
    const auto& player = PlayerLogic::Current();
    if (!player) return;
    auto tree = std::make_shared<TreeLogic>();
    player->SetTreeLogic(tree);
    tree->Init(id);
    SubscribeTabu();
    RefreshInfo(true);
    SetActive(m_ConfirmChoosePartRectTransform, false);
    bool buried = false;
    // Buried items belong to the player and not to the tree, so they can remain from an earlier
    // one. A null entry is an empty slot; one filled slot is enough for the new tree to be told
    // through SetSlotState.
    for (const auto& entry : player->TreeItems()) buried = buried || entry.second != nullptr;
    if (buried) tree->SetSlotState();
    SetRepairInfo();
    OnLvUpCost();
    // Hiding the object alone would miss an effect that is still loading; the flag keeps that one
    // hidden when it arrives.
    fxHidden_ = true;
    ShowStandPointFX(false);
}

void TreePanel::AskRepair() {
    if (isChangeTree) return;
    auto tree = CurTree();
    if (!tree || !CoreHotFix::UI) return;
    ConfirmPara para;
    para.SetConfirmInfo(GameText::Format("TreePanel", kRepairAskKey,
                                         {GameMgr::GetValueChineseString(tree->RepairNeed(), true, 2)}))
        .SetConfirmAction([] {
            // The tree is looked up again on confirmation, because it may have changed while the
            // dialog was open. The action touches only the tree, so it needs no guard on the form.
            if (auto t = CurTree()) t->RepairTabu();
        });
    CoreHotFix::UI->Open<ConfirmPanel>(OpenMode::Cover, std::any(para));
}

void TreePanel::AskChange() {
    if (isChangeTree || !CoreHotFix::UI) return;
    ConfirmPara para;
    para.SetConfirmInfo(GameText::GS(kChangeAskKey)).SetConfirmAction(Guarded([](TreePanel& f) {
        // Tested a second time because time passes between the question and the answer, and an
        // uprooting may have begun by then.
        if (f.isChangeTree) return;
        // From here until the fade has finished, the flag blocks page changes, the repair question
        // and another uprooting.
        f.isChangeTree = true;
        f.SetActive(f.m_ChangeTreeRectTransform, true);
        // The uprooting animation's own event sends the fade message when it has played.
        engine::DOVirtual::DelayedCall(kChangeTreeAniSeconds, [] { Post("TreePanelTreeFadeAni"); });
    }));
    CoreHotFix::UI->Open<ConfirmPanel>(OpenMode::Cover, std::any(para));
}

void TreePanel::TreeFadeAni() {
    // Accepts the message only during an uprooting. OnOpen lowers the flag, so a message arriving
    // late from before a reopening does not fade the tree.
    if (IsDestroyed() || !isChangeTree) return;
    engine::DOFade(m_CurTreeIconImage, 0, kTreeFadeSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete(Guarded([](TreePanel& f) {
            // The tree leaves the player only in this completion step; until then CurTree still
            // returns it. The view goes back to the planting page without cards, as in ChangePage.
            f.SetInfoState(false);
            f.SetActive(f.m_ConfirmChoosePartRectTransform, false);
            f.SetText(f.m_ChosenTreeNameText, "");
            f.SetActive(f.m_EmptyInfoRectTransform, true);
            f.SetActive(f.m_ChoosePartRectTransform, false);
            f.SetActive(f.m_ChangeTreeRectTransform, false);
            f.isChangeTree = false;
            f.ClearTreeIcon();
            if (const auto& player = PlayerLogic::Current()) player->SetTreeLogic(nullptr);
            // Has to follow SetTreeLogic(nullptr): it then removes the listener from the old tree
            // and finds no new one to attach to.
            f.SubscribeTabu();
            // Releases the badges from last to first. The index is unsigned, so it is tested
            // before being lowered: three handles give 2, 1, 0, and an empty list gives no pass.
            // Both lists are cleared together because they are matched by index.
            for (std::size_t i = f.stateHandles.size(); i-- > 0;)
                if (f.stateHandles[i].IsValid()) f.stateHandles[i].Release();
            f.treeStateUis.clear();
            f.stateHandles.clear();
            Post("ChangePanelSetTreeIcon");
        }));
}

// Shared by watering and pest removal. The raised flag makes further clicks do nothing while the
// animation plays. The end action has to lower it again through the form it is given; otherwise
// the button would stay dead until the next opening.
void TreePanel::PlayAni(engine::RectTransform* ani, bool& flag, float seconds,
                        std::function<void(TreePanel&)> end) {
    if (flag) return;
    flag = true;
    SetActive(ani, true);
    engine::DOVirtual::DelayedCall(seconds, Guarded([ani, end = std::move(end)](TreePanel& f) {
                                       f.SetActive(ani, false);
                                       end(f);
                                   }));
}

void TreePanel::Water() {
    PlayAni(m_WaterAni01RectTransform, isWater, kWaterAniSeconds, [](TreePanel& f) {
        // The tree is watered when the animation ends, not on the click, and it is whichever tree
        // the player has at that moment.
        if (auto tree = CurTree()) tree->Water();
        f.isWater = false;
    });
}

void TreePanel::Deinsectization() {
    PlayAni(m_DeinsectizationAniRectTransform, isDeinsectization, kDeinsectizationAniSeconds,
            [](TreePanel& f) {
                if (auto tree = CurTree()) tree->Deinsectization();
                f.isDeinsectization = false;
            });
}

// Reads everything from the tree again, so it serves both for opening the part and for redrawing
// it after an upgrade. At level 4 the two labels show 4 and 5.
void TreePanel::WriteCultivatePart() {
    auto tree = CurTree();
    if (!tree) return;
    SetText(m_CurLvInfoText, LvText(tree->Lv()));
    SetText(m_NextLvInfoText, LvText(tree->Lv() + 1));
    SetText(m_LvUpEffectText, "*" + tree->GetUpgradeInfo());
    OnLvUpCost();
}

// The cultivate part and the button bar take each other's place. The texts are written only on
// opening, which is why LvUp rewrites them itself while the part stays open.
void TreePanel::OpenCultivatePart(bool open) {
    SetActive(m_CultivatePartRectTransform, open);
    SetActive(m_BtnPanelRectTransform, !open);
    if (open) WriteCultivatePart();
}

void TreePanel::LvUp() {
    auto tree = CurTree();
    if (!tree) return;
    // The result of the upgrade is not tested here. All texts are read from the tree afterwards,
    // so if the level did not move, the same level is simply drawn again.
    tree->Upgrade();
    WriteCultivatePart();
    SetText(m_LvInfoText, LvText(tree->Lv()));
    // On reaching the limit the part closes under the tip, so no further level is offered: with a
    // limit of 10, the step from 9 to 10 ends here.
    if (tree->Lv() >= ConfigDataMgr::GetTreeLvLimit()) {
        SetActive(m_LvMaxTipButton, true);
        OpenCultivatePart(false);
    }
    SetRepairInfo();
}

void TreePanel::RefreshState() {
    if (IsDestroyed() || !CurTree()) return;
    // Raising the counter makes an earlier pass that is still waiting for a badge stop at its next
    // check, so two passes do not both append badges.
    RefreshStateAsync(++stateRun_).Forget();
}

// Matches the badges to the tree's states by index: surplus ones are released, existing ones
// rewritten, and missing ones made one after the other. Position i in treeStateUis and in
// stateHandles has to mean the same badge.
engine::Task<> TreePanel::RefreshStateAsync(int run) {
    std::weak_ptr<UIBase> self = weak_from_this();
    // Gives the form only while it exists and this run is the latest. It has to be asked again
    // after each wait, since either can change meanwhile.
    auto alive = [self, run]() -> std::shared_ptr<TreePanel> {
        auto form = LiveForm<TreePanel>(self);
        return form && form->stateRun_ == run ? form : nullptr;
    };
    try {
        auto tree = CurTree();
        if (!tree) co_return;
        // A copy, so that the count and order stay fixed for this pass even if the tree's states
        // change during a wait.
        const std::vector<TreeStateType> states = tree->StateTypes();
        // Trimming happens before the first wait and takes from the end of both lists: three
        // badges for one state leaves the first, which the loop below rewrites.
        while (treeStateUis.size() > states.size()) {
            if (stateHandles.back().IsValid()) stateHandles.back().Release();
            stateHandles.pop_back();
            treeStateUis.pop_back();
        }
        SetActive(m_WaterButton, tree->IsDry());
        SetActive(m_DeinsectizationButton, tree->HasPest());
        SetActive(m_PestRectTransform, tree->HasPest());
        for (std::size_t i = 0; i < states.size(); ++i) {
            auto form = alive();
            if (!form) co_return;
            if (i < form->treeStateUis.size()) {
                form->treeStateUis[i]->RefreshInfo(states[i]);
                continue;
            }
            auto handle = UITemplateLoader::Instantiate(kStateTemplate,
                                                        form->m_TreeStateAreaRectTransform->gameObject());
            // Lets go of the form during the wait; a strong reference held here would keep a
            // closed window alive until the template had loaded.
            form.reset();
            engine::GameObject* go = co_await handle;
            form = alive();
            // An overtaken run releases its badge instead of appending it, because the newer run
            // is filling the same positions.
            if (!form) {
                if (handle.IsValid()) handle.Release();
                co_return;
            }
            if (!go) {
                if (handle.IsValid()) handle.Release();
                co_return;
            }
            auto* badge = go->AddComponent<TreeStateUI>();
            badge->Init(states[i]);
            // Badges stand in a row 130 apart, starting at -430: the second is at -300 and the
            // third at -170.
            if (auto* rect = engine::RectTransform::Of(go))
                rect->SetAnchoredPosition({static_cast<float>(i) * 130 - 430, 0});
            form->treeStateUis.push_back(badge);
            form->stateHandles.push_back(handle);
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("TreePanel: the tree's states could not be shown: ") + e.what());
    }
}

void TreePanel::RefreshTreeEventInfo() {
    if (IsDestroyed()) return;
    RefreshNotesAsync(++noteRun_).Forget();
}

// Works like the badge pass: a newer run stops this one, rows already made are reused, and new
// rows are loaded one at a time so that they keep the order of the texts.
engine::Task<> TreePanel::RefreshNotesAsync(int run) {
    std::weak_ptr<UIBase> self = weak_from_this();
    auto alive = [self, run]() -> std::shared_ptr<TreePanel> {
        auto form = LiveForm<TreePanel>(self);
        return form && form->noteRun_ == run ? form : nullptr;
    };
    try {
        const auto& player = PlayerLogic::Current();
        // Copied before the first wait, so a note added meanwhile does not disturb the loop.
        // Without a player the list is empty and no rows are made.
        const std::vector<std::string> texts = player ? player->TreeNotes() : std::vector<std::string>{};
        for (std::size_t i = 0; i < texts.size(); ++i) {
            auto form = alive();
            if (!form) co_return;
            if (i >= form->notes.size()) {
                auto handle = UITemplateLoader::Instantiate(kNoteTemplate,
                                                            form->m_NoteContentRectTransform->gameObject());
                // As with the badges, the form is not held while the row loads.
                form.reset();
                engine::GameObject* go = co_await handle;
                form = alive();
                if (!form || !go) {
                    if (handle.IsValid()) handle.Release();
                    co_return;
                }
                auto* rect = engine::RectTransform::Of(go);
                rect->SetSizeDelta({kNoteWidth, kNoteHeight});
                // The row and its handle are added together, and only after the run check, so a
                // row's index matches the index of its text.
                form->notes.push_back(rect);
                form->noteHandles.push_back(handle);
            }
            form->SetText(form->notes[i]->gameObject()->GetComponent<engine::Text>(), texts[i]);
        }
        // The layout is done once all rows exist, and only by the latest run; a pass that was
        // overtaken leaves it to its successor.
        if (auto form = alive()) form->LayoutNotes(50, 20);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("TreePanel: the tree's notes could not be shown: ") + e.what());
    }
}

// Two callers pass different spacing: 50 and 20 after the notes are reloaded, 30 and 100 from the
// history button. The later call decides the layout.
void TreePanel::LayoutNotes(float space, float bottom) {
    BaseContent::SetSize(notes, m_NoteContentRectTransform, space, true, bottom);
}

// The node has to be active before it can be seen fading in, and is switched off only once it has
// faded out. The flag changes at once, so an effect that finishes loading during the fade already
// follows the new state.
void TreePanel::SetHistoryPanel(bool show) {
    isShowTreeNote = show;
    if (show) SetActive(m_TreeNoteRectTransform, true);
    // The stand-point effect gives way to the notes and returns when they close, unless a planting
    // has hidden it.
    ShowStandPointFX(!show && !fxHidden_);
    // Stops a fade still in progress. Without this, reopening the notes within half a second of
    // closing them would let the old fade-out finish and switch off the panel just opened.
    engine::Tween::Kill(m_TreeNoteCanvasGroup);
    engine::DOFade(m_TreeNoteCanvasGroup, show ? 1.f : 0.f, kNoteFadeSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete(Guarded([show](TreePanel& f) {
            if (!show) f.SetActive(f.m_TreeNoteRectTransform, false);
        }));
}

}  // namespace Halvoran

/*
 * Drives the main navigation: the window tabs, the shortcut buttons, the note panel, the mountain
 * backdrop and the speed-up timer. OnInit wires the buttons and registers named UI messages,
 * through which other code can reach the panel without holding a pointer to it. Window changes go
 * through ShowSpecificWnd, which records the current and previous window, swaps their forms and
 * then fits the panel's parts to the result. The timer, the tree icon and the archery button are
 * derived from the current PlayerLogic, whose speed-up event is listened to from OnInit until
 * OnRelease.
 */
#include "game/mainui/ChangePanel.h"

#include <stdexcept>
#include <utility>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/TreeData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/common/WidgetChild.h"
#include "game/core/GameMgr.h"
#include "game/home/HomePara.h"
#include "game/home/TreeLogic.h"
#include "game/mainui/ChangePanelButton.h"
#include "game/mainui/ChangePanelForms.h"
#include "game/mainui/MountainType.h"
#include "game/mainui/NotePara.h"
#include "game/mainui/PanelStatePara.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

constexpr const char* kNoHomeKey = "[ChangePanelLogic.0f2cf747bc0b573b138c2a2f38ead6e7]";
constexpr const char* kNoPetKey = "[ChangePanelLogic.08129c0067b6b2544b6d25864e7fdecc]";
constexpr const char* kShopClosedKey = "[ChangePanelLogic.3afaa1427d7fbae718387d8719a3d436]";
constexpr const char* kSpeedUpPrefixKey = "[ChangePanelLogic.d4a4accd873b0a7313ac54ad5dcbcf62]";
constexpr const char* kNoTreeSprite = "Tree_0_0";

// True from the trigger of the event until it is finished. During that time the archery button
// shows and the shop shortcut refuses to open.
bool ArcheryEventRunning(const PlayerLogic& player) {
    return player.HasTriggerArchery() && !player.HasFinishedArcheryEvent();
}

}  // namespace

void ChangePanel::RegisterType() {
    UIFormType::Register<ChangePanel>();
}

// The paths must match the form's object tree. Some, such as NotePanel and UpBtn/CurTree, are
// bound twice to get two components of the same object.
void ChangePanel::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_UpBtnRectTransform, "UpBtn");
    Bind(m_ShopButton, "UpBtn/Shop");
    Bind(m_HomeButton, "UpBtn/Home");
    Bind(m_SacrificeButton, "UpBtn/Sacrifice");
    Bind(m_ContentRectTransform, "NotePanel/Viewport/Content");
    Bind(m_NotePanelRectTransform, "NotePanel");
    Bind(m_btnPanelRectTransform, "btnPanel");
    BindWidget(m_btnMainChangePanelButton, "btnPanel/btnMain");
    BindWidget(m_btnPracticeChangePanelButton, "btnPanel/btnPractice");
    BindWidget(m_btnMissionChangePanelButton, "btnPanel/btnMission");
    BindWidget(m_btnSectChangePanelButton, "btnPanel/btnSect");
    BindWidget(m_btnSocialChangePanelButton, "btnPanel/btnSocial");
    Bind(m_BtnPanelBkgRectTransform, "BtnPanelBkg");
    Bind(m_NotePanelBkgRectTransform, "NotePanelBkg");
    Bind(m_HangButton, "UpBtn/Hang");
    Bind(m_Back_FirstImage, "UpBtn/FirstMountain/Back_First");
    Bind(m_Front_FirstImage, "UpBtn/FirstMountain/Front_First");
    Bind(m_SecondMountainCanvasGroup, "UpBtn/SecondMountain");
    Bind(m_FirstMountainCanvasGroup, "UpBtn/FirstMountain");
    Bind(m_Back_SecondImage, "UpBtn/SecondMountain/Back_Second");
    Bind(m_Front_SecondImage, "UpBtn/SecondMountain/Front_Second");
    Bind(m_PetInfoButton, "UpBtn/PetInfo");
    Bind(m_ViewportRectTransform, "NotePanel/Viewport");
    Bind(m_SpeedUpTimeText, "NotePanel/SpeedUpTime");
    Bind(m_ExtendTimeButton, "NotePanel/SpeedUpTime/ExtendTime");
    Bind(m_TreeButton, "UpBtn/Tree");
    Bind(m_CurTreeImage, "UpBtn/CurTree");
    Bind(m_CurTreeRectTransform, "UpBtn/CurTree");
    Bind(m_ArcheryEnterButton, "UpBtn/ArcheryEnter");
    Bind(m_BtnPanelBkgImage, "BtnPanelBkg");
    Bind(m_NotePanelScrollRect, "NotePanel");
}

// The buttons are used here without null checks, so InstallField must have bound them before.
void ChangePanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    isFirstMountain = true;
    btns = {m_btnPracticeChangePanelButton, m_btnMainChangePanelButton, m_btnMissionChangePanelButton,
            m_btnSectChangePanelButton, m_btnSocialChangePanelButton};
    // Both records start at MainWnd, so a first request for MainWnd counts as no change and opens
    // no window forms.
    curWnd = preWnd = WndName::MainWnd;

    WireShortcuts();

    m_btnPracticeChangePanelButton->Init(WndName::PracticeWnd);
    m_btnSocialChangePanelButton->Init(WndName::SocialWnd);
    m_btnMainChangePanelButton->Init(WndName::MainWnd);
    m_btnMissionChangePanelButton->Init(WndName::MissionWnd);
    m_btnSectChangePanelButton->Init(WndName::SectWnd);

    // Senders address these handlers by string, so a name changed here must change at each sender
    // too.
    RegisterUIMessageReceiver("ChangePanelShowSpecificWnd",
                              MessageReceiver::Of(this, &ChangePanel::OnShowSpecificWnd));
    RegisterUIMessageReceiver("ChangePanelShowAimWnd", MessageReceiver::Of(this, &ChangePanel::OnShowAimWnd));
    RegisterUIMessageReceiver("ChangePanelShowPreWnd", MessageReceiver::Of(this, &ChangePanel::OnShowPreWnd));
    RegisterUIMessageReceiver("ChangePanelShowHomeWnd", MessageReceiver::Of(this, &ChangePanel::ShowHomeWnd));
    RegisterUIMessageReceiver("ChangePanelShowTip", MessageReceiver::Of(this, &ChangePanel::OnShowTip));
    RegisterUIMessageReceiver("ChangePanelHideTip", MessageReceiver::Of(this, &ChangePanel::OnHideTip));
    RegisterUIMessageReceiver("ChangePanelSetPanelState",
                              MessageReceiver::Of(this, &ChangePanel::OnSetPanelState));
    RegisterUIMessageReceiver("ChangePanelHideBtnBkgImage",
                              MessageReceiver::Of(this, &ChangePanel::HideBtnBkgImage));
    RegisterUIMessageReceiver("ChangePanelChangeMountain",
                              MessageReceiver::Of(this, &ChangePanel::OnChangeMountain));
    RegisterUIMessageReceiver("ChangePanelChangeSpeedUpTimeState",
                              MessageReceiver::Of(this, &ChangePanel::OnChangeSpeedUpTimeState));
    RegisterUIMessageReceiver("ChangePanelSetTreeIcon", MessageReceiver::Of(this, &ChangePanel::SetTreeIcon));
    RegisterUIMessageReceiver("ChangePanelRefreshArcheryEnter",
                              MessageReceiver::Of(this, &ChangePanel::OnRefreshArcheryEnter));
    RegisterUIMessageReceiver("ChangePanelMakeNotes", MessageReceiver::Of(this, &ChangePanel::OnMakeNotes));
    RegisterUIMessageReceiver("ChangePanelRefreshNotePanel",
                              MessageReceiver::Of(this, &ChangePanel::RefreshNotePanel));

    RefreshArcheryEnter();
    SubscribeSpeedUp();
    const auto& player = PlayerLogic::Current();
    // A speed-up already running is picked up from its remaining time, without waiting for the
    // next OnSpeedUp call. The state goes first because it activates the text, which OnSpeedUpTime
    // then fills, or hides again when less than a second is left.
    const float left = player ? player->SpeedUpLeftTime() : 0.0f;
    if (left > 0) {
        ChangeSpeedUpTimeState(true);
        OnSpeedUpTime(left);
    } else {
        ChangeSpeedUpTimeState(false);
    }
    SetTreeIcon();
    m_ArcheryEnterButton->onClick().AddListener([this] {
        ChangePanelForms::Open("Altitude");
        SendUIMessage("AirBagHideBag", std::any());
    });
}

void ChangePanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    IGameMgr::Current().SetCanExitGame(true);
}

// The listener is removed before the base class releases the form, so the player doesn't keep an
// entry for a closed panel.
void ChangePanel::OnRelease() {
    UnsubscribeSpeedUp();
    UIFormRoot::OnRelease();
}

// hideBag and toast are locals, so the click listeners capture them by value; a reference would
// dangle once this method returns.
void ChangePanel::WireShortcuts() {
    auto hideBag = [this] { SendUIMessage("AirBagHideBag", std::any()); };
    auto toast = [this](const char* key) { Toast(GameText::GS(key)); };
    m_HangButton->onClick().AddListener([] {
        PlaySound(LibSounds::NormalButton);
        ChangePanelForms::Open("HangPanel", std::any(true));
    });
    m_ShopButton->onClick().AddListener([hideBag, toast] {
        PlaySound(LibSounds::NormalButton);
        const auto& player = PlayerLogic::Current();
        // Only a running archery event closes the shop; without a player it still opens. The bag
        // is hidden in either case.
        if (!player || !ArcheryEventRunning(*player))
            ChangePanelForms::OpenNormalShop();
        else
            toast(kShopClosedKey);
        hideBag();
    });
    m_SacrificeButton->onClick().AddListener([hideBag] {
        PlaySound(LibSounds::NormalButton);
        ChangePanelForms::Open("SacrificeWnd");
        hideBag();
    });
    m_HomeButton->onClick().AddListener([this, toast] {
        PlaySound(LibSounds::NormalButton);
        const auto& player = PlayerLogic::Current();
        if (player && player->HomeLogic())
            ShowHomeWnd();
        else
            toast(kNoHomeKey);
    });
    m_PetInfoButton->onClick().AddListener([toast] {
        PlaySound(LibSounds::NormalButton);
        const auto& player = PlayerLogic::Current();
        // The panel receives the first pet of the list, so an empty list has to be turned away
        // before front().
        if (!player || player->Pets().empty()) {
            toast(kNoPetKey);
            return;
        }
        ChangePanelForms::Open("PetInfoPanel", std::any(player->Pets().front()));
    });
    m_TreeButton->onClick().AddListener([hideBag] {
        // A refused unlock check returns first, which leaves the bag as it was.
        if (!ChangePanelButton::JudgeUnlockHelp(2)) return;
        hideBag();
        ChangePanelForms::Open("TreePanel");
    });
}

// Going from MainWnd to SectWnd sets preWnd to MainWnd and curWnd to SectWnd, closes MainWnd and
// PlayerStatusWnd, opens SectWnd and hides the upper buttons and the notes. A following
// OnShowPreWnd returns to MainWnd and leaves SectWnd as preWnd, so repeated calls switch between
// the two.
void ChangePanel::ShowSpecificWnd(WndName wndName) {
    if (wndName != curWnd) {
        // The old window must be saved and its forms closed before curWnd is overwritten.
        preWnd = curWnd;
        CloseWndForms(curWnd);
        curWnd = wndName;
        OpenWndForms(wndName);
    } else if (wndName == WndName::SocialWnd) {
        // With the social window already current, no form is reopened; only the card battle is
        // closed.
        ChangePanelForms::Close("CardBattleField");
    }
    // These forms close even when the window stays the same, so choosing the current tab again
    // still clears them away.
    ChangePanelForms::Close("SacrificeWnd");
    ChangePanelForms::Close("AttributeWnd");
    ChangePanelForms::Close("TreePanel");
    // PlayerStatusWnd has no tab among the five, so the present highlight is kept for it instead
    // of switching them all off.
    if (wndName != WndName::PlayerStatusWnd)
        for (ChangePanelButton* button : btns)
            if (button) button->ChangeState(button->CurWnd() == wndName);
    ChangePanelForms::Close("HomeWnd");
    ChangePanelForms::Close("ShopPanel");
    // This reads curWnd, so it must follow the update above. It also brings back the upper buttons
    // that ShowHomeWnd hid, where the window has them.
    SetPanelStateByWnd();
    HideTip(wndName);
    SendUIMessage("AirBagHideBag", std::any());
}

// PlayerStatusWnd is not closed here, because several windows share it and OpenWndForms decides
// its fate for the next one. Windows without a case close nothing.
void ChangePanel::CloseWndForms(WndName wndName) {
    switch (wndName) {
        case WndName::PracticeWnd:
            ChangePanelForms::Close("PracticeWnd");
            break;
        case WndName::MissionWnd:
            ChangePanelForms::Close("MissionWnd");
            break;
        case WndName::SectWnd:
            ChangePanelForms::Close("SectWnd");
            break;
        case WndName::SocialWnd:
            ChangePanelForms::Close("CardBattleField");
            ChangePanelForms::Close("SocialWnd");
            break;
        case WndName::MainWnd:
            ChangePanelForms::Close("MainWnd");
            break;
        default:
            break;
    }
}

// Each case also settles the shared PlayerStatusWnd: SectWnd and windows without a case close it,
// the others open it. A new window that needs it must therefore get a case of its own.
void ChangePanel::OpenWndForms(WndName wndName) {
    switch (wndName) {
        case WndName::PracticeWnd:
            ChangePanelForms::Open("PracticeWnd", std::any(true));
            ChangePanelForms::Open("PlayerStatusWnd");
            break;
        case WndName::MissionWnd:
            ChangePanelForms::Open("MissionWnd", std::any(true));
            ChangePanelForms::Open("PlayerStatusWnd");
            break;
        case WndName::SectWnd:
            ChangePanelForms::Open("SectWnd");
            ChangePanelForms::Close("PlayerStatusWnd");
            break;
        case WndName::SocialWnd:
            ChangePanelForms::Open("SocialWnd");
            ChangePanelForms::Open("PlayerStatusWnd");
            ChangePanelForms::Close("CardBattleField");
            break;
        case WndName::MainWnd:
            ChangePanelForms::Open("MainWnd");
            ChangePanelForms::Open("PlayerStatusWnd");
            break;
        case WndName::SacrificeWnd:
            ChangePanelForms::Open("PlayerStatusWnd");
            break;
        default:
            ChangePanelForms::Close("PlayerStatusWnd");
            break;
    }
}

// Practice and mission turn off the upper buttons; sect and social turn off the note panel as
// well. Other windows pass a PanelStatePara just as constructed, so its defaults decide what they
// show.
void ChangePanel::SetPanelStateByWnd() {
    PanelStatePara para;
    if (curWnd == WndName::PracticeWnd || curWnd == WndName::MissionWnd) para.SetUpBtnState(false);
    if (curWnd == WndName::SectWnd || curWnd == WndName::SocialWnd)
        para.SetUpBtnState(false).SetNotePanelState(false);
    SetPanelState(para);
}

void ChangePanel::SetPanelState(const PanelStatePara& para) {
    SetActive(m_UpBtnRectTransform, para.UpBtnState());
    SetActive(m_NotePanelBkgRectTransform, para.NotePanelState());
    // Read before SetActive, which would otherwise hide the change from hidden to shown.
    // activeSelf is the panel's own flag and ignores inactive parents.
    const bool wasHidden = m_NotePanelRectTransform && !m_NotePanelRectTransform->gameObject()->activeSelf();
    SetActive(m_NotePanelRectTransform, para.NotePanelState());
    // Hidden lines could not be measured; their sizes are only right once shown again.
    if (wasHidden && para.NotePanelState()) RefreshNotePanel();
    SetActive(m_btnPanelRectTransform, para.BtnPanelState());
    SetActive(m_BtnPanelBkgRectTransform, para.BtnPanelState());
}

// Stops at the first tab whose window matches. A window without a tab changes nothing.
void ChangePanel::ShowTip(WndName wndName) {
    for (ChangePanelButton* button : btns)
        if (button && button->CurWnd() == wndName) {
            button->SetTipState(true);
            return;
        }
}

void ChangePanel::HideTip(WndName wndName) {
    for (ChangePanelButton* button : btns)
        if (button && button->CurWnd() == wndName) {
            button->SetTipState(false);
            return;
        }
}

// The home form lies over the current window and is not recorded in curWnd or preWnd. Any later
// ShowSpecificWnd, even for the same window, closes it and resets the panel. The notes are
// switched on here because the window below, such as SectWnd, may have hidden them.
void ChangePanel::ShowHomeWnd() {
    const auto& player = PlayerLogic::Current();
    ChangePanelForms::Open("HomeWnd", HomePara().SetLogic(player).SetIsShow(true));
    const bool wasHidden = m_NotePanelRectTransform && !m_NotePanelRectTransform->gameObject()->activeSelf();
    SetActive(m_NotePanelRectTransform, true);
    if (wasHidden) RefreshNotePanel();
    SetActive(m_UpBtnRectTransform, false);
    SendUIMessage("AirBagHideBag", std::any());
}

void ChangePanel::ChangeSpeedUpTimeState(bool state) {
    if (IsDestroyed()) return;
    SetActive(m_SpeedUpTimeText, state);
    SetActive(m_ExtendTimeButton, false);
    // The list gives up 60 units of height, from -132 to -192, while the time text is shown, and
    // gets them back afterwards.
    if (m_ViewportRectTransform)
        m_ViewportRectTransform->SetSizeDelta(state ? engine::Vector2{-80, -192}
                                                    : engine::Vector2{-80, -132});
}

void ChangePanel::OnSpeedUpTime(float value) {
    if (IsDestroyed()) return;
    // A value of 0.6 hides the text, while 1 is still printed. Nothing here activates the text
    // again, so a new speed-up needs ChangeSpeedUpTimeState(true) first. The viewport keeps its
    // size until that method is called with false.
    if (value < 1) {
        SetActive(m_SpeedUpTimeText, false);
        return;
    }
    SetText(m_SpeedUpTimeText, GameText::GS(kSpeedUpPrefixKey) + GameMgr::Sec_to_hms(value));
}

// Without a player or a tree the empty picture is used. Otherwise health decides: with a
// WeaknessValue of 30, a health of 31 gives the healthy icon, 30 the weak one and 0 the empty
// picture. An unknown tree id or an invalid asset key leaves the present picture in place.
void ChangePanel::SetTreeIcon() {
    if (!m_CurTreeImage) return;
    const auto& player = PlayerLogic::Current();
    const std::shared_ptr<TreeLogic> tree = player ? player->TreeLogic() : nullptr;
    if (!tree) {
        ResMgr::Instance()->SetSpriteHelp(m_CurTreeImage, kNoTreeSprite);
        return;
    }
    const auto row = ConfigDataMgr::GetTreeDataById(tree->Id());
    if (!row) return;
    const Config::AssetReferenceSpriteAsset* asset = &row->HealthyIconAsset;
    if (tree->CurHealth() <= tree->WeaknessValue()) {
        if (tree->CurHealth() < 1) {
            ResMgr::Instance()->SetSpriteHelp(m_CurTreeImage, kNoTreeSprite);
            return;
        }
        asset = &row->WeakIconAsset;
    }
    if (!asset->RuntimeKeyIsValid()) return;
    ResMgr::Instance()->SetSpriteHelp(m_CurTreeImage, asset, {});
}

// The button is also hidden while there is no player. The bool argument has no effect.
void ChangePanel::RefreshArcheryEnter(bool) {
    const auto& player = PlayerLogic::Current();
    SetActive(m_ArcheryEnterButton, player && ArcheryEventRunning(*player));
}

// Two layers take turns, so the backdrop crossfades instead of jumping. When isFirstMountain is
// true, the second layer gets the new pictures and fades to 1 while the first fades to 0, both
// over 0.5 seconds. The flag then turns false, and the next call uses the layers the other way
// round.
void ChangePanel::ChangeMountain(MountainType type) {
    // The enumerator's name becomes part of both sprite names, so renaming one also changes the
    // pictures asked for. A value without a name returns before the flag flips, which keeps the
    // flag in step with the visible layer.
    const std::string name(EnumNamesOf(type).NameOf(static_cast<int>(type)));
    if (name.empty()) {
        engine::Log::Error("ChangePanel: no mountain decor for kind " +
                           std::to_string(static_cast<int>(type)));
        return;
    }
    engine::CanvasGroup* fadeOut = isFirstMountain ? m_FirstMountainCanvasGroup : m_SecondMountainCanvasGroup;
    engine::CanvasGroup* fadeIn = isFirstMountain ? m_SecondMountainCanvasGroup : m_FirstMountainCanvasGroup;
    if (fadeOut) engine::DOFade(fadeOut, 0.0f, 0.5f).SetEase(engine::Ease::Linear);
    if (fadeIn) engine::DOFade(fadeIn, 1.0f, 0.5f).SetEase(engine::Ease::Linear);
    engine::Image* back = isFirstMountain ? m_Back_SecondImage : m_Back_FirstImage;
    engine::Image* front = isFirstMountain ? m_Front_SecondImage : m_Front_FirstImage;
    ResMgr::Instance()->SetSpriteHelp(back, "shan_" + name);
    ResMgr::Instance()->SetSpriteHelp(front, "qianduan_" + name);
    isFirstMountain = !isFirstMountain;
}

// Resets the records only; no form is opened or closed, so the caller has to see that the main
// window is really the one showing.
void ChangePanel::InitWnd() {
    curWnd = WndName::MainWnd;
    preWnd = WndName::MainWnd;
}

// Turns the bar's background picture back on after HideBtnBkgImage. OnShowAimWnd changes the
// window in the same way but leaves the picture as it is.
void ChangePanel::OnShowSpecificWnd(const WndName& wndName) {
    if (m_BtnPanelBkgImage) m_BtnPanelBkgImage->SetEnabled(true);
    ShowSpecificWnd(wndName);
}

void ChangePanel::OnShowAimWnd(const WndName& wndName) {
    ShowSpecificWnd(wndName);
}

void ChangePanel::OnShowPreWnd() {
    ShowSpecificWnd(preWnd);
}

void ChangePanel::OnShowTip(const WndName& wndName) {
    ShowTip(wndName);
}

void ChangePanel::OnHideTip(const WndName& wndName) {
    HideTip(wndName);
}

void ChangePanel::OnSetPanelState(const PanelStatePara& para) {
    SetPanelState(para);
}

// Disables just the image component. The object stays active, so this is independent of
// SetPanelState, which switches the whole object.
void ChangePanel::HideBtnBkgImage() {
    if (m_BtnPanelBkgImage) m_BtnPanelBkgImage->SetEnabled(false);
}

void ChangePanel::OnChangeMountain(const MountainType& type) {
    ChangeMountain(type);
}

void ChangePanel::OnChangeSpeedUpTimeState(const bool& state) {
    ChangeSpeedUpTimeState(state);
}

void ChangePanel::OnRefreshArcheryEnter(const std::any&) {
    RefreshArcheryEnter();
}

// The task is not awaited, so the sender doesn't wait for the notes to be finished.
void ChangePanel::OnMakeNotes(const NotePara& para) {
    MakeNotes(para).Forget();
}

// Dropping any earlier subscription first keeps a repeated call from leaving two listeners. The
// lambda holds the form weakly, so the player's event neither keeps it alive nor calls into it
// once it is gone.
void ChangePanel::SubscribeSpeedUp() {
    UnsubscribeSpeedUp();
    const auto& player = PlayerLogic::Current();
    if (!player) return;
    std::weak_ptr<UIBase> self = weak_from_this();
    speedUpListener_ = player->OnSpeedUp.AddListener([self](float value) {
        if (auto form = LiveForm<ChangePanel>(self)) form->OnSpeedUpTime(value);
    });
    // The player is remembered because Current() may return another one later, and the listener id
    // belongs to this player's event.
    speedUpSource_ = player;
}

void ChangePanel::UnsubscribeSpeedUp() {
    // When the player no longer exists there is nothing to remove. Clearing both fields makes a
    // second call harmless.
    if (auto player = speedUpSource_.lock()) player->OnSpeedUp.RemoveListener(speedUpListener_);
    speedUpSource_.reset();
    speedUpListener_ = 0;
}

}  // namespace Halvoran

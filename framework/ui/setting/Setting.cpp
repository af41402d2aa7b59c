/*
 * Runs the settings form: volumes, frame rate, click effect, language, saving and leaving. OnInit
 * wires the controls, OnOpen pauses game time and has RefreshSetting load the stored values, and
 * OnClose resumes time. Controls change the cur members, with volumes and frame rate also taking
 * effect at once, but only SaveSetting writes those members to the store. Game-side actions go
 * through SettingHooks, which are tested for being set before they are called.
 */
#include "framework/ui/setting/Setting.h"

#include <cstdlib>
#include <memory>

#include "engine/app/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "framework/ui/setting/SettingHooks.h"
#include "framework/utilities/CoroutineManager.h"
#include "framework/utilities/RuntimeUtilities/Text.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::Localization::Language;
using TextFormat = CorvaneUtility::Runtime::RuntimeUtilities::Text;

// Lower than WideScreenMask's 18000, so the mask stays above this form.
constexpr int kSortingOrder = 12850;

void PlaySound(int id) {
    if (CoreMain::Audio) CoreMain::Audio->PlaySound(id, 0, 0);
}

// The settings keys go through the setting component, which keeps them in the preferences store.
float GetFloat(const char* key, float fallback) {
    // Without the setting component the preferences store is used directly, under the same key.
    return CoreMain::Setting ? CoreMain::Setting->GetFloat(key, fallback)
                             : engine::PlayerPrefs::GetFloat(key, fallback);
}
int GetInt(const char* key, int fallback) {
    return CoreMain::Setting ? CoreMain::Setting->GetInt(key, fallback)
                             : engine::PlayerPrefs::GetInt(key, fallback);
}
// Stored as an integer: 0 reads as false and any other number as true.
bool GetBool(const char* key, bool fallback) {
    return GetInt(key, fallback ? 1 : 0) != 0;
}
void SetFloat(const char* key, float value) {
    if (CoreMain::Setting)
        CoreMain::Setting->SetFloat(key, value);
    else
        engine::PlayerPrefs::SetFloat(key, value);
}
void SetInt(const char* key, int value) {
    if (CoreMain::Setting)
        CoreMain::Setting->SetInt(key, value);
    else
        engine::PlayerPrefs::SetInt(key, value);
}

// Without a localization component the key itself is returned behind a marker, so a missing text
// shows on screen instead of leaving a blank.
std::string GS(const char* key) {
    return CoreMain::Loc ? CoreMain::Loc->GS(key) : std::string("<NoKey>") + key;
}

// The localized name of a language: traditional Chinese, or simplified for every other one.
std::string DisplayName(Language language) {
    return language == Language::ChineseTraditional
               ? GS("[ItemEnum.GetName.dd16f5f41add5efe8f724572fda14982]")
               : GS("[ItemEnum.GetName.d688a3a4d07d16ac647e799e472bff2e]");
}

// Unspecified is not simplified Chinese, yet DisplayName labels it as such, and SwitchLanguage
// then offers simplified as the target.
Language CurrentLanguage() {
    return CoreMain::Loc ? CoreMain::Loc->GetLanguage() : Language::Unspecified;
}

std::string FrameRateText(int rate) {
    return TextFormat::Format("< {0} >", rate);
}

void CloseSetting() {
    if (CoreHotFix::UI) CoreHotFix::UI->Close<Setting>();
}

}  // namespace

// The strings are paths in the form's object tree, so moving or renaming an object there means
// changing its path here. Version and VuskID are bound twice, once as text and once as transform.
void Setting::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_BkgSoundSliderSlider, "MiddlePart/BkgSound/BkgSoundSlider");
    Bind(m_SysSoundSliderSlider, "MiddlePart/SysSound/SysSoundSlider");
    Bind(m_btnReturnButton, "btnReturn");
    Bind(m_SaveGameButton, "DownPart/SaveGame");
    Bind(m_ReportBugButton, "DownPart/ReportBug");
    Bind(m_ExitGameButton, "DownPart/ExitGame");
    Bind(m_CurFrameRateText, "MiddlePart/SwitchFrameRate/CurFrameRate");
    Bind(m_ClickExpToggle, "MiddlePart/CloseClickExpSE/ClickExp");
    Bind(m_ClickAreaButton, "MiddlePart/SwitchFrameRate/CurFrameRate/ClickArea");
    Bind(m_ChangeSaveButton, "DownPart/ChangeSave");
    Bind(m_VersionText, "Rim/Version");
    Bind(m_BtnCurLanguageButton, "MiddlePart/SwitchLanguage/BtnCurLanguage");
    Bind(m_TextCurLanguageText, "MiddlePart/SwitchLanguage/BtnCurLanguage/TextCurLanguage");
    Bind(m_VuskIDText, "VuskID");
    Bind(m_MiddlePartRectTransform, "MiddlePart");
    Bind(m_RimRectTransform, "Rim");
    Bind(m_VersionRectTransform, "Rim/Version");
    Bind(m_SettingTitleRectTransform, "SettingTitle");
    Bind(m_VuskIDRectTransform, "VuskID");
    Bind(m_FBIconButton, "MiddlePart/FBIcon");
    Bind(m_MailBoxButton, "MiddlePart/Services/MailBox");
    Bind(m_GoodGameButton, "MiddlePart/Services/GoodGame");
    Bind(m_SwitchLanguageRectTransform, "MiddlePart/SwitchLanguage");
    Bind(m_CloseClickExpSERectTransform, "MiddlePart/CloseClickExpSE");
}

// The bound members must be set by the time the base step returns, since the listeners are added
// without null checks.
void Setting::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    InitSoundSlider(m_BkgSoundSliderSlider, SoundType::Music);
    InitSoundSlider(m_SysSoundSliderSlider, SoundType::Sound);
    InitSwitchFrameRate();

    m_BtnCurLanguageButton->onClick().AddListener([this] { SwitchLanguage(); });
    // The toggle only records the choice; it reaches the store with the next SaveSetting.
    m_ClickExpToggle->onValueChanged().AddListener([this](bool isOn) {
        PlaySound(LibSounds::NormalButton);
        curClickEffect = isOn;
    });
    // Saves before closing, because the next OnOpen reloads the cur members from the store and an
    // unsaved change would be lost.
    m_btnReturnButton->onClick().AddListener([this] {
        PlaySound(LibSounds::CloseButton);
        SaveSetting();
        CloseSetting();
    });
    m_SaveGameButton->onClick().AddListener([this] {
        PlaySound(LibSounds::NormalButton);
        SaveSetting();
        if (SettingHooks::SaveGame) SettingHooks::SaveGame();
        if (SettingHooks::ShowTip) SettingHooks::ShowTip("[SettingLogic.3b108349b93f7c8c4e2346f8d48c092a]");
    });
    m_ReportBugButton->onClick().AddListener([this] { BugReport(); });
    m_FBIconButton->onClick().AddListener([this] { OpenWebPage(); });
    // The form leaves as the service opens: the mailbox pauses game time itself and resumes it when it
    // closes, which would leave this form open over a running clock.
    auto openService = [this](const char* form) {
        PlaySound(LibSounds::NormalButton);
        SaveSetting();
        CloseSetting();
        FormsByName::Open("Setting", form);
    };
    // Each listener captures its own copy of openService, as the local is gone by the time a
    // button is clicked.
    m_MailBoxButton->onClick().AddListener([openService] { openService("MailBox"); });
    m_GoodGameButton->onClick().AddListener([openService] { openService("GoodGameRec"); });
    // Settings and game are both saved before Quit, which comes last.
    m_ExitGameButton->onClick().AddListener([this] {
        PlaySound(LibSounds::NormalButton);
        SaveSetting();
        if (SettingHooks::SaveGame) SettingHooks::SaveGame();
        CloseSetting();
        engine::Application::Quit();
    });
    m_ChangeSaveButton->onClick().AddListener([this] { SwitchSave(false); });

    // These fixed values replace the positions and scale the form's objects came with.
    engine::RectTransform::Of(m_btnReturnButton->gameObject())->SetAnchoredPosition({305, 520});
    m_RimRectTransform->SetLocalScale({0.75f, 0.82f, 0});
    SetActive(m_FBIconButton, true);
    SetActive(m_SwitchLanguageRectTransform, false);
    m_VersionRectTransform->SetAnchoredPosition({0, 80});
    m_SettingTitleRectTransform->SetAnchoredPosition({0, 465});
    m_VuskIDRectTransform->SetAnchoredPosition({0, 345});
    m_CloseClickExpSERectTransform->SetAnchoredPosition({170, -260});
    m_MiddlePartRectTransform->SetAnchoredPosition({-180, 195});

    SetText(m_VersionText, TextFormat::Format("v.{0}", engine::Application::version()));
    // This message takes the same path as the change-save button, so code without access to the
    // form can ask for a save switch.
    RegisterUIMessageReceiver("SettingSwitchSave", MessageReceiver::Of(this, &Setting::OnSwitchSaveMessage));
    // With no hook set the label is emptied but still activated.
    SetText(m_VuskIDText, SettingHooks::VuskUserId ? SettingHooks::VuskUserId() : std::string());
    SetActive(m_VuskIDText, true);
}

void Setting::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // OnClose makes the matching call with false; the two have to stay paired or game time would
    // remain paused.
    IGameMgr::Current().ChangeTimePauseState(true);
    RefreshSetting();
    // Ties the back key to the return button's listeners, so leaving that way saves the settings
    // too.
    PushBackKey(*this, &Setting::m_btnReturnButton, BackKeyClick::Listeners);
}

void Setting::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    IGameMgr::Current().ChangeTimePauseState(false);
}

void Setting::OnSortOrderChanged(int sortOrder) {
    UIFormRoot::OnSortOrderChanged(sortOrder);
    // Set after the base step, so the form's own fixed order wins over the one passed in.
    if (engine::Canvas* canvas = Canvas()) canvas->SetSortingOrder(kSortingOrder);
}

// Members are loaded before the controls are set, so a change listener that fires meanwhile finds
// them filled. With nothing stored, both volumes are 0.2, the frame rate is 30 and the click
// effect is on; ResetSettingValue repeats these fallbacks, so change them in both places.
void Setting::RefreshSetting() {
    curMusicVolume = GetFloat("MusicVolume", 0.2f);
    curSoundVolume = GetFloat("SoundVolume", 0.2f);
    curFrameRate = GetInt("FrameRate", 30);
    curClickEffect = GetBool("ClickEffect", true);
    m_ClickExpToggle->SetIsOn(curClickEffect);
    m_BkgSoundSliderSlider->SetValue(curMusicVolume);
    m_SysSoundSliderSlider->SetValue(curSoundVolume);
    SetText(m_CurFrameRateText, FrameRateText(curFrameRate));
    SetText(m_TextCurLanguageText, DisplayName(CurrentLanguage()));
}

// The language is not among these values; SwitchLanguage stores it separately once the change has
// gone through.
void Setting::SaveSetting() {
    SetFloat("MusicVolume", curMusicVolume);
    SetFloat("SoundVolume", curSoundVolume);
    SetInt("FrameRate", curFrameRate);
    SetInt("ClickEffect", curClickEffect ? 1 : 0);
}

// Applies what is stored, not the cur members, and so undoes unsaved changes: with 0.2 stored and
// the slider dragged to 0.8, the music volume goes back to 0.2. The controls and cur members are
// left as they are.
void Setting::ResetSettingValue() {
    if (auto* audio = CoreMain::Audio) {
        audio->SetMusicVolume(GetFloat("MusicVolume", 0.2f));
        audio->SetSoundVolume(GetFloat("SoundVolume", 0.2f));
    }
    engine::Application::SetTargetFrameRate(GetInt("FrameRate", 30));
    // Writing the value back gives the key an explicit entry even if it was never saved.
    SetInt("ClickEffect", GetBool("ClickEffect", true) ? 1 : 0);
}

// Old listeners are removed first, so a repeated call does not stack handlers. The cur member is
// updated even without an audio component, so the choice can still be saved.
void Setting::InitSoundSlider(engine::Slider* slider, SoundType type) {
    slider->onValueChanged().RemoveAllListeners();
    slider->onValueChanged().AddListener([this, type](float value) {
        auto* audio = CoreMain::Audio;
        if (type == SoundType::Music) {
            if (audio) audio->SetMusicVolume(value);
            curMusicVolume = value;
        } else {
            if (audio) audio->SetSoundVolume(value);
            curSoundVolume = value;
        }
    });
}

void Setting::InitSwitchFrameRate() {
    m_ClickAreaButton->onClick().AddListener([this] {
        PlaySound(LibSounds::NormalButton);
        // Any rate other than 30 goes to 30, so a stored 45 becomes 30 on the first click and 60
        // on the second.
        int rate = curFrameRate == 30 ? 60 : 30;
        SetText(m_CurFrameRateText, FrameRateText(rate));
        engine::Application::SetTargetFrameRate(rate);
        curFrameRate = rate;
    });
}

void Setting::BugReport() {
    PlaySound(LibSounds::NormalButton);
    if (SettingHooks::OpenFeedBack) SettingHooks::OpenFeedBack();
}

// The order matters: the game is saved while its state is still in place, then running coroutines
// are stopped so that none carries on into the title screen. The flag tells the title hook whether
// a language change caused the return.
void Setting::SwitchSave(bool isSwitchLanguage) {
    PlaySound(LibSounds::NormalButton);
    if (SettingHooks::SaveGame) SettingHooks::SaveGame();
    CoroutineManager::StopAllCo();
    if (SettingHooks::ReturnToTitle) SettingHooks::ReturnToTitle(isSwitchLanguage);
}

void Setting::OpenWebPage() {
    PlaySound(LibSounds::NormalButton);
    // The address comes from an environment variable; unset and empty are treated alike and lead
    // to the tip below.
    const char* url = std::getenv(kWebPageVariable);
    if (url && *url) {
        engine::Application::OpenURL(url);
        return;
    }
    engine::Log::Debug(std::string("Setting: no web page set (") + kWebPageVariable + ")");
    if (SettingHooks::ShowTip) SettingHooks::ShowTip(kNoWebPageKey);
}

void Setting::OnSwitchSaveMessage() {
    SwitchSave(false);
}

// Switches between the two Chinese variants in three stages: confirmation, language change, return
// to title. From simplified, the target is traditional and "ChineseTraditional" is what gets
// stored. Without a confirm hook nothing changes.
void Setting::SwitchLanguage() {
    bool simplified = CurrentLanguage() == Language::ChineseSimplified;
    Language target = simplified ? Language::ChineseTraditional : Language::ChineseSimplified;
    std::string text = GS("[SettingLogic.161e250563c96fdbc738568a0e166780]") + DisplayName(target);
    // Confirmation and language change can both finish after the form has gone, so the callbacks
    // hold a weak pointer and do not keep the form alive.
    std::weak_ptr<UIBase> self = weak_from_this();
    auto confirm = [self, simplified, target] {
        if (!CoreMain::Loc) return;
        CoreMain::Loc->ChangeLanguage(target, [self, simplified] {
            // Written before the form is looked up, so the choice is kept even if the form is
            // gone; in that case the relabelling and the return to title are skipped.
            engine::PlayerPrefs::SetString("SystemLanguage",
                                           simplified ? "ChineseTraditional" : "ChineseSimplified");
            auto form = LiveForm<Setting>(self);
            if (!form) return;
            form->SetText(form->m_TextCurLanguageText, DisplayName(CurrentLanguage()));
            form->SwitchSave(true);
        });
    };
    if (SettingHooks::OpenConfirm) SettingHooks::OpenConfirm(text, confirm);
}

}  // namespace Halvoran

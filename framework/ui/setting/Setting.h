#pragma once
// The game's settings form: music and sound volumes, the 30/60 frame-rate
// switch, the practice-click effect, saving by hand, bug report, quitting,
// changing the save slot and (hidden in this layout) the language. Edits act
// at once; they reach the preferences store only when the form saves them.
#include <any>
#include <functional>
#include <string>

#include "framework/ui/game/UIFormRoot.h"
#include "framework/ui/setting/SoundType.h"

namespace engine {
class Button;
class RectTransform;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace Halvoran {

class Setting : public UIFormRoot {
public:
    // The environment setting naming the page the web button opens; unset, the button says so.
    static constexpr const char* kWebPageVariable = "HALVORAN_WEB_PAGE";
    static constexpr const char* kNoWebPageKey = "[SettingLogic.8f56f155ddf6b31ed897f2b5df47b6ea]";

    engine::Slider* m_BkgSoundSliderSlider = nullptr;
    engine::Slider* m_SysSoundSliderSlider = nullptr;
    engine::Button* m_btnReturnButton = nullptr;
    engine::Button* m_SaveGameButton = nullptr;
    engine::Button* m_ReportBugButton = nullptr;
    engine::Button* m_ExitGameButton = nullptr;
    engine::Text* m_CurFrameRateText = nullptr;
    engine::Toggle* m_ClickExpToggle = nullptr;
    engine::Button* m_ClickAreaButton = nullptr;
    engine::Button* m_ChangeSaveButton = nullptr;
    engine::Text* m_VersionText = nullptr;
    engine::Button* m_BtnCurLanguageButton = nullptr;
    engine::Text* m_TextCurLanguageText = nullptr;
    engine::Text* m_VuskIDText = nullptr;
    engine::RectTransform* m_MiddlePartRectTransform = nullptr;
    engine::RectTransform* m_RimRectTransform = nullptr;
    engine::RectTransform* m_VersionRectTransform = nullptr;
    engine::RectTransform* m_SettingTitleRectTransform = nullptr;
    engine::RectTransform* m_VuskIDRectTransform = nullptr;
    engine::Button* m_FBIconButton = nullptr;
    // The services' forms, opened by name: they are built above the game.
    engine::Button* m_MailBoxButton = nullptr;
    engine::Button* m_GoodGameButton = nullptr;
    engine::RectTransform* m_SwitchLanguageRectTransform = nullptr;
    engine::RectTransform* m_CloseClickExpSERectTransform = nullptr;

    float curMusicVolume = 0;
    float curSoundVolume = 0;
    int curFrameRate = 30;
    bool curClickEffect = true;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;
    void OnSortOrderChanged(int sortOrder) override;

    // Reads the stored values into the form and its widgets (the sliders apply the volumes).
    void RefreshSetting();
    void SaveSetting();
    // Applies the stored values to the audio component and the engine; nothing calls it.
    void ResetSettingValue();
    void InitSoundSlider(engine::Slider* slider, SoundType type);
    void InitSwitchFrameRate();
    void BugReport();
    void SwitchSave(bool isSwitchLanguage);
    void OpenWebPage();

private:
    void SwitchLanguage();
    void OnSwitchSaveMessage();
};

}  // namespace Halvoran

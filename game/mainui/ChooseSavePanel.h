#pragma once
// The save-slot chooser the title page opens: three slot tiles, a summary of the chosen slot's life, steps
// left and right through the slots, and the start button that begins play in the chosen slot. A hidden
// support function mails the device's save files once the configured phrase is typed.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class HeadSlot;
class PlayerLogic;

class ChooseSavePanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 13450;
    static constexpr const char* kEmptyNameKey = "[ChooseSavePanelLogic.eafcf19a837c93787bafab15f583e640]";
    static constexpr const char* kEmptySamsaraKey = "[ChooseSavePanelLogic.cfa1e1f30011bc324e4714edb6689297]";
    static constexpr const char* kEmptyCloudKey = "[ChooseSavePanelLogic.fa5ef2f2d1340ef36ae9cadd0c4c0a8f]";
    static constexpr const char* kEmptyLvKey = "[ChooseSavePanelLogic.5041ffa68e08632d7e26cdd279894a11]";
    static constexpr const char* kNoSectKey = "[ChooseSavePanelLogic.e2c578466e4e929d9276c13f0c2139e8]";
    static constexpr const char* kEmptyExpKey = "[ChooseSavePanelLogic.c2b89f21de9eb3df969244f191f88233]";
    static constexpr const char* kOfflineWaitKey = "[ChooseSavePanelLogic.1359fe628e024a1f6983d78db6b348bf]";
    static constexpr const char* kSamsaraKey = "[ChooseSavePanelLogic.449d9d1e7ff49886ebb46f0ecf10ebe7]";
    static constexpr const char* kCloudKey = "[ChooseSavePanelLogic.872dc1d24bd1d9df9be9ab342678d664]";
    static constexpr const char* kLvKey = "[ChooseSavePanelLogic.0531d58d92413ef56044bf0291f4e2d4]";
    static constexpr const char* kSectKey = "[ChooseSavePanelLogic.56554aa79f4dea937d12e9fd95b3b5a5]";
    static constexpr const char* kExpKey = "[ChooseSavePanelLogic.3a2163732f09f3cb0af27994c83539d3]";
    static constexpr const char* kOfflineKey = "[ChooseSavePanelLogic.cc277a08bc5ba4d34e6e8c76d71f3053]";
    static constexpr const char* kSendPromptKey = "[SettingLogic.310b999b9c23883346d2fed681e3527d]";
    static constexpr const char* kMailSubjectKey = "[SettingLogic.6ac1a270a90bcfb8656de374f10cbefe]";
    static constexpr const char* kMailSentKey = "[SettingLogic.0a855e0d7b1c83040ecd42f71b17b71e]";
    static constexpr const char* kMailNotConfiguredKey =
        "[ChooseSavePanelLogic.7e26bdd3b75a8eedf3c6b91ba993453a]";
    static constexpr const char* kMailFailedKey = "[ChooseSavePanelLogic.53500abca3b6dfd2f11a32ea442b0f81]";

    static void RegisterType();

    HeadSlot* m_ThirdSlotHeadSlot = nullptr;
    HeadSlot* m_SecondSlotHeadSlot = nullptr;
    HeadSlot* m_FirstSlotHeadSlot = nullptr;
    engine::RectTransform* m_ContentRect = nullptr;
    engine::Button* m_RightButton = nullptr;
    engine::Button* m_LeftButton = nullptr;
    engine::Button* m_BeginButton = nullptr;
    engine::Text* m_NameText = nullptr;
    engine::Text* m_SamsaraTimesText = nullptr;
    engine::Text* m_CloudText = nullptr;
    engine::Text* m_LvText = nullptr;
    engine::Text* m_SectText = nullptr;
    engine::Text* m_ExpText = nullptr;
    engine::Text* m_LeftTimeText = nullptr;
    engine::CanvasGroup* m_RimGroup = nullptr;
    engine::Image* m_TitleImage = nullptr;
    engine::Button* m_SpFuncButton = nullptr;
    bool isSendEmail = false;
    static inline bool adInited = false;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    void SetPlayerSave();
    void RefreshChooseSave();
    void RefreshInfo(const std::shared_ptr<PlayerLogic>& p);
    // Waits a frame at a time for network time, then shows how long the life has been away; when network
    // time gives up meanwhile, the line shows it by the fallback clock until an answer comes.
    engine::Task<> RefreshLeftTime(std::shared_ptr<PlayerLogic> p);
    void ChangeSave(bool isLeft);
    void CheckThenSendSave();
    // What the send-save dialog hands back.
    void OnSendSaveText(const std::string& text);

private:
    void OnBegin();
    // Counts refreshes: only the latest one may write the offline line.
    int refreshRun_ = 0;
};

}  // namespace Halvoran

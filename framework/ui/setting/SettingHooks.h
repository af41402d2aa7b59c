#pragma once
// What the settings form needs of the game layers above the framework: saving
// the game, the toast and the confirm dialog, the store's feedback page, the
// account id, and the road back to the title page. Each layer fills its hook
// at start; an empty hook is skipped.
#include <functional>
#include <string>

namespace Halvoran {

class SettingHooks {
public:
    static inline std::function<void()> SaveGame;  // ProfileMgr.Save
    // The toast of a text key: a TipPara of its text sent as "TipPanelShowTip".
    static inline std::function<void(const std::string& key)> ShowTip;
    // ConfirmPanel in Cover mode with a ConfirmPara of this text and confirm action.
    static inline std::function<void(const std::string& text, std::function<void()> onConfirm)> OpenConfirm;
    static inline std::function<void()> OpenFeedBack;       // CorvaneMarketsManager.OpenFeedBack
    static inline std::function<std::string()> VuskUserId;  // GeneralInfoLogic.vuskUserId
    // The advertising count-down reset, PlayerLogic.ChangeToBegin and its final step (forget the chosen save,
    // read the slots again, open BeginPage in Cover mode with the parameter).
    static inline std::function<void(bool isSwitchLanguage)> ReturnToTitle;

    static void Reset() {
        SaveGame = nullptr;
        ShowTip = nullptr;
        OpenConfirm = nullptr;
        OpenFeedBack = nullptr;
        VuskUserId = nullptr;
        ReturnToTitle = nullptr;
    }
};

}  // namespace Halvoran

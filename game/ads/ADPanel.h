#pragma once
// The ad confirmation form: a feature asks with an AdPara; the form explains the offer by type, shows the
// cool-down left, plays the video and runs the feature's action once the video was watched. A video
// that fails or is closed early grants nothing and leaves the offer standing, with its toast.
#include <any>
#include <functional>
#include <string>

#include "framework/ui/game/UIFormRoot.h"
#include "game/platform/ADType.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class AdPara;

class ADPanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 12980;
    static constexpr const char* kCoolDownToastKey = "[ADMgr.c62f08c62179d3aa28b0683204b6ca78]";
    static constexpr const char* kFailedKey = "[ADPanelLogic.c0e6de6562f2a4ec1046fd108ca0fc9c]";

    static inline ADType curAdType = ADType::None;

    static void RegisterType();
    // The explanation key of a type; empty for a type whose explanation is left as it was.
    static const char* InfoKeyOf(ADType type);
    // Whether a type shows its cool-down on the accept label.
    static bool ShowsCoolDown(ADType type);

    engine::Text* m_CountText = nullptr;
    engine::Button* m_ConfirmButton = nullptr;
    engine::RectTransform* m_RimRectTransform = nullptr;
    engine::Text* m_ConfirmInfoText = nullptr;
    engine::Text* m_InfoText = nullptr;
    engine::Button* m_CancelButton = nullptr;
    engine::RectTransform* m_ADIconBkgRectTransform = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void ShowByType(ADType adType);
    void SetAdCd();
    void ConfirmClick();
    void CancelClick();
    // After the network confirmed the reward.
    void OnWatched();
    void OnFailed();

    const std::string& CurConfirmInfo() const { return curConfirmInfo; }

private:
    void OnSetAdCd(const std::any&) { SetAdCd(); }
    void ColourConfirm();

    std::function<void()> confirmAc;
    std::function<void()> cancelAc;
    std::string curConfirmInfo;
    // The opening the pending video belongs to; a later opening ignores its answer.
    int run_ = 0;
};

}  // namespace Halvoran

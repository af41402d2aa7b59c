#pragma once
// What a feature hands the ad confirmation form: what the video is for, the action after a watched
// video, the action on refusal, and the button labels.
#include <functional>
#include <string>

#include "game/platform/ADType.h"

namespace Halvoran {

class AdPara {
public:
    using Action = std::function<void()>;

    AdPara();

    const Action& ConfirmAction() const { return confirmAction; }
    const Action& CancelAction() const { return cancelAction; }
    ADType AdType() const { return adType; }
    const std::string& ConfirmInfo() const { return confirmInfo; }
    const std::string& CancelInfo() const { return cancelInfo; }

    AdPara& SetConfirm(Action action) {
        confirmAction = std::move(action);
        return *this;
    }
    AdPara& SetCancel(Action action) {
        cancelAction = std::move(action);
        return *this;
    }
    AdPara& SetType(ADType type) {
        adType = type;
        return *this;
    }
    AdPara& SetConfirmInfo(std::string text) {
        confirmInfo = std::move(text);
        return *this;
    }
    AdPara& SetCancelInfo(std::string text) {
        cancelInfo = std::move(text);
        return *this;
    }

private:
    Action confirmAction;
    Action cancelAction;
    ADType adType = ADType::ReLife;
    std::string confirmInfo;
    std::string cancelInfo;
};

}  // namespace Halvoran

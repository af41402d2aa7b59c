#pragma once
// What a feature hands the confirm dialog for one opening: the message, the two actions and the button
// labels, two buttons or one. The default labels follow the language current when the record is made.
#include <cstdint>
#include <functional>
#include <string>

namespace Halvoran {

enum class ConfirmTipType : int32_t { DoubleOptions = 0, SingleOptions = 1 };

class ConfirmPara {
public:
    ConfirmPara();

    const std::function<void()>& ConfirmAction() const { return confirmAction; }
    const std::function<void()>& CancelAction() const { return cancelAction; }
    const std::string& ConfirmInfo() const { return confirmInfo; }
    const std::string& ConfirmBtnInfo() const { return confirmBtnInfo; }
    const std::string& CancelBtnInfo() const { return cancelBtnInfo; }
    Halvoran::ConfirmTipType ConfirmTipType() const { return confirmTipType; }
    bool IsSingleConfirm() const { return isSingleConfirm; }
    bool IsRoamAd() const { return isRoamAd; }

    ConfirmPara& SetConfirmAction(std::function<void()> value);
    ConfirmPara& SetCancelAction(std::function<void()> value);
    ConfirmPara& SetConfirmInfo(std::string value);
    ConfirmPara& SetConfirmBtnInfo(std::string value);
    ConfirmPara& SetCancelBtnInfo(std::string value);
    ConfirmPara& SetConfirmTipType(Halvoran::ConfirmTipType value);
    // With one button: it is the confirm button (true) or the cancel button (false).
    ConfirmPara& SetIsSingleConfirm(bool value);
    // The roaming map's advertisement offer; only the message's line spacing differs.
    ConfirmPara& SetIsRoamAd(bool value);

private:
    std::function<void()> confirmAction;
    std::function<void()> cancelAction;
    std::string confirmInfo;
    std::string confirmBtnInfo;
    std::string cancelBtnInfo;
    Halvoran::ConfirmTipType confirmTipType = Halvoran::ConfirmTipType::DoubleOptions;
    bool isSingleConfirm = false;
    bool isRoamAd = false;
};

}  // namespace Halvoran

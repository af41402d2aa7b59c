/*
 * Fills the confirm dialog's record through setters that each return the record itself, so calls
 * can be chained. The constructor looks up both button labels, which a caller may then replace.
 */
#include "game/common/ConfirmPara.h"

#include <string_view>

#include "framework/core/CoreMain.h"
#include "framework/localization/LocalizationComponent.h"

namespace Halvoran {

namespace {

// Without a running localization the label shows the key behind "<NoKey>" instead of failing.
std::string Localized(std::string_view key) {
    using Corvane::Framework::Runtime::CoreMain;
    if (CoreMain::Loc) return CoreMain::Loc->GS(key);
    return "<NoKey>" + std::string(key);
}

}  // namespace

ConfirmPara::ConfirmPara()
    : confirmBtnInfo(Localized("[ConfirmPara.e83a256e4f5bb4ff8b3d804b5473217a]")),
      cancelBtnInfo(Localized("[ConfirmPara.625fb26b4b3340f7872b411f401e754c]")) {}

// An action left unset stays an empty std::function; calling one throws, so test it before the
// call.
ConfirmPara& ConfirmPara::SetConfirmAction(std::function<void()> value) {
    confirmAction = std::move(value);
    return *this;
}
ConfirmPara& ConfirmPara::SetCancelAction(std::function<void()> value) {
    cancelAction = std::move(value);
    return *this;
}
ConfirmPara& ConfirmPara::SetConfirmInfo(std::string value) {
    confirmInfo = std::move(value);
    return *this;
}
ConfirmPara& ConfirmPara::SetConfirmBtnInfo(std::string value) {
    confirmBtnInfo = std::move(value);
    return *this;
}
ConfirmPara& ConfirmPara::SetCancelBtnInfo(std::string value) {
    cancelBtnInfo = std::move(value);
    return *this;
}
// Independent of isSingleConfirm: choosing SingleOptions alone leaves that flag false, which means
// the cancel button.
ConfirmPara& ConfirmPara::SetConfirmTipType(Halvoran::ConfirmTipType value) {
    confirmTipType = value;
    return *this;
}
ConfirmPara& ConfirmPara::SetIsSingleConfirm(bool value) {
    isSingleConfirm = value;
    return *this;
}
ConfirmPara& ConfirmPara::SetIsRoamAd(bool value) {
    isRoamAd = value;
    return *this;
}

}  // namespace Halvoran

/*
 * Chainable setters that fill the request for the text-input dialog; the dialog runs just the
 * action that matches ConfirmType and skips it if empty, so a sender sets the type and its action
 * together.
 */
#include "game/mainui/ConfirmInputPara.h"

namespace Halvoran {

ConfirmInputPara& ConfirmInputPara::SetInfo(std::string value) {
    Info = std::move(value);
    return *this;
}
ConfirmInputPara& ConfirmInputPara::SetFinishAc(std::function<void(float)> value) {
    FinishAction = std::move(value);
    return *this;
}
ConfirmInputPara& ConfirmInputPara::SetRenameAc(std::function<void(const std::string&)> value) {
    RenameAction = std::move(value);
    return *this;
}
ConfirmInputPara& ConfirmInputPara::SetStrAction(std::function<void(const std::string&)> value) {
    StrAction = std::move(value);
    return *this;
}
ConfirmInputPara& ConfirmInputPara::SetType(ConfirmInputType value) {
    ConfirmType = value;
    return *this;
}

}  // namespace Halvoran

/*
 * Each setter writes one flag and returns the same record, so calls can be chained and untouched
 * flags stay true.
 */
#include "game/mainui/PanelStatePara.h"

namespace Halvoran {

PanelStatePara& PanelStatePara::SetNotePanelState(bool value) {
    notePanelState = value;
    return *this;
}

PanelStatePara& PanelStatePara::SetUpBtnState(bool value) {
    upBtnState = value;
    return *this;
}

PanelStatePara& PanelStatePara::SetBtnPanelState(bool value) {
    btnPanelState = value;
    return *this;
}

}  // namespace Halvoran

#pragma once
// Which parts of the navigation bar stay shown, posted as "ChangePanelSetPanelState": the notes, the
// upper row of shortcuts and the row of main-window buttons; all shown in a new record.

namespace Halvoran {

class PanelStatePara {
public:
    bool NotePanelState() const { return notePanelState; }
    bool UpBtnState() const { return upBtnState; }
    bool BtnPanelState() const { return btnPanelState; }

    PanelStatePara& SetNotePanelState(bool value);
    PanelStatePara& SetUpBtnState(bool value);
    PanelStatePara& SetBtnPanelState(bool value);

    bool notePanelState = true;
    bool upBtnState = true;
    bool btnPanelState = true;
};

}  // namespace Halvoran

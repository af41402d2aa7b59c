#pragma once
// How an open request treats the forms already open.
namespace Corvane::Framework::Runtime::HotFix::UI {

enum class OpenMode {
    Cover = 0,       // on top, the others stay
    CloseOther = 1,  // close every other form that is not locked
    TopSwitch = 2,   // replace the top form and bring it back when this one closes
};

}  // namespace Corvane::Framework::Runtime::HotFix::UI

#pragma once
// Where a pooled form is in its life.
namespace Corvane::Framework::Runtime::HotFix::UI {

enum class UIFromStatus {
    None = 0,  // its template is still being instantiated
    Loading = 1,
    Open = 2,
    Close = 3,
};

}  // namespace Corvane::Framework::Runtime::HotFix::UI

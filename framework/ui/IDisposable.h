#pragma once
// A resource a form or group lets go of when it is released.
namespace Corvane::Framework::Runtime::HotFix::UI {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Corvane::Framework::Runtime::HotFix::UI

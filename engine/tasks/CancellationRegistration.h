#pragma once
// A callback registered on a CancellationToken; Dispose takes it back. Dropping the
// object without Dispose leaves the callback registered (a registration is a receipt, not an owner).
#include <cstdint>
#include <memory>

namespace engine {

class CancellationState;

class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<CancellationState> state, uint64_t id);

    void Dispose();
    bool IsRegistered() const { return id_ != 0; }

private:
    std::weak_ptr<CancellationState> state_;
    uint64_t id_ = 0;
};

}  // namespace engine

/*
 * Decides when two receivers are the same, which is how a registration is found again for removal.
 */
#include "framework/ui/MessageReceiver.h"

namespace Corvane::Framework::Runtime::HotFix::UI {

MessageReceiver::MessageReceiver(Handler handler)
    : handler_(std::move(handler)), identity_(std::make_shared<const char>('\0')) {}

bool MessageReceiver::operator==(const MessageReceiver& other) const {
    // A free handler never equals a bound one.
    if (identity_ || other.identity_) return identity_ == other.identity_;
    return target_ == other.target_ && methodType_ == other.methodType_ && methodKey_ == other.methodKey_;
}

}  // namespace Corvane::Framework::Runtime::HotFix::UI

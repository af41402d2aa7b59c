/*
 * Forwards each building call to the shared SequenceCore and returns a copy of the handle, so
 * calls can be chained while all copies edit one timeline. The core's bool result is dropped, so a
 * refused change shows up only in the log.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

namespace engine {
namespace {
// Gives null for an empty handle or another kind of core; the calls then do nothing.
SequenceCore* AsSequence(const std::shared_ptr<TweenCore>& core) {
    return dynamic_cast<SequenceCore*>(core.get());
}
}  // namespace

Sequence Sequence::Append(const TweenHandle& tween) {
    if (auto* s = AsSequence(core_)) s->Append(tween.core());
    return *this;
}
Sequence Sequence::Join(const TweenHandle& tween) {
    if (auto* s = AsSequence(core_)) s->Join(tween.core());
    return *this;
}
Sequence Sequence::Insert(float atSeconds, const TweenHandle& tween) {
    if (auto* s = AsSequence(core_)) s->Insert(atSeconds, tween.core());
    return *this;
}
Sequence Sequence::AppendInterval(float seconds) {
    if (auto* s = AsSequence(core_)) s->AppendInterval(seconds);
    return *this;
}
Sequence Sequence::PrependInterval(float seconds) {
    if (auto* s = AsSequence(core_)) s->PrependInterval(seconds);
    return *this;
}
Sequence Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* s = AsSequence(core_)) s->AppendCallback(std::move(callback));
    return *this;
}
Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (auto* s = AsSequence(core_)) s->InsertCallback(atSeconds, std::move(callback));
    return *this;
}

}  // namespace engine

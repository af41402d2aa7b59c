#include "engine/templates/registrations/AudioClipResolver.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/templates/TemplateContext.h"

namespace engine {
namespace {

AudioClipResolver::Resolver& Slot() {
    static AudioClipResolver::Resolver r;
    return r;
}

}  // namespace

void AudioClipResolver::Set(Resolver resolver) {
    Slot() = std::move(resolver);
}

std::shared_ptr<AudioClip> AudioClipResolver::Resolve(const TemplateContext& ctx, const std::string& key) {
    if (!Slot()) ctx.Fail("no audio clip source for \"" + key + "\"");
    auto clip = Slot()(key);
    // A missing sound is silence, not a broken screen; the content check reports it.
    if (!clip) Log::Error(ctx.file() + ": " + ctx.path() + ": unknown audio clip \"" + key + "\"");
    return clip;
}

}  // namespace engine

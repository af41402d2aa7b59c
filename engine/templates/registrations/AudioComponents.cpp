// Template names of the audio components.
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/templates/registrations/AudioClipResolver.h"
#include "engine/templates/registrations/EngineComponentRegistrations.h"
#include "engine/templates/registrations/TemplateProperties.h"

namespace engine {

// Makes AudioSource and AudioListener usable by name in templates and ties the source's properties
// to its setters. The clip goes through AudioClipResolver, because it is named by key, while the
// other values are read straight from the JSON.
void RegisterAudioComponents() {
    using json = nlohmann::json;

    TemplateRegistry::Register<AudioSource>("AudioSource");
    TemplateProperties<AudioSource>("AudioSource")
        .Custom("clip",
                [](AudioSource& s, const json& v, TemplateContext& ctx) {
                    // Without an installed lookup this fails the template, but an unknown key is
                    // only logged, so SetClip can receive null.
                    s.SetClip(AudioClipResolver::Resolve(ctx, ctx.String(v)));
                })
        .Float("volume", &AudioSource::SetVolume)
        .Bool("mute", &AudioSource::SetMute)
        .Bool("loop", &AudioSource::SetLoop)
        .Float("pitch", &AudioSource::SetPitch)
        .Bool("playOnAwake", &AudioSource::SetPlayOnAwake);

    // The master volume is global, so a listener has nothing to set.
    TemplateRegistry::Register<AudioListener>("AudioListener");
}

}  // namespace engine

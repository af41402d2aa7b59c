#pragma once
// Where templates get audio clips by key, as TemplateContext gets sprites and
// materials: whoever owns the sounds (the content layer) installs the lookup.
#include <functional>
#include <memory>
#include <string>

namespace engine {

class AudioClip;
class TemplateContext;

class AudioClipResolver {
public:
    using Resolver = std::function<std::shared_ptr<AudioClip>(const std::string& key)>;

    static void Set(Resolver resolver);
    // Fails the template without a lookup installed; a missing clip is logged and plays nothing.
    static std::shared_ptr<AudioClip> Resolve(const TemplateContext& ctx, const std::string& key);
};

}  // namespace engine

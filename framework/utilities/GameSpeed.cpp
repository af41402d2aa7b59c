/*
 * Keeps one replaceable callback and asks it anew on each read, so no speed is cached here.
 */
#include "framework/utilities/GameSpeed.h"

#include <utility>

namespace Halvoran {
namespace {

// Built on first use, so a provider can be set even during static initialisation.
std::function<float()>& Provider() {
    static std::function<float()> provider;
    return provider;
}

}  // namespace

void GameSpeed::SetProvider(std::function<float()> provider) {
    Provider() = std::move(provider);
}

bool GameSpeed::HasProvider() {
    return static_cast<bool>(Provider());
}

float GameSpeed::Current() {
    const auto& provider = Provider();
    if (!provider) return 1.0f;
    const float speed = provider();
    return speed > 0 ? speed : 1.0f;
}

}  // namespace Halvoran

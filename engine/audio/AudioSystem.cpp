/*
 * Keeps one shared list of enrolled sources and one backend, and steps them together once per
 * frame. Enrolling a source or installing a backend registers the frame step; Step then advances
 * the sources first and updates the backend last.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/FrameLoop.h"

namespace engine {
namespace {

struct State {
    std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudioBackend>();
    std::vector<AudioSource*> sources;
    int system = 0;
};

State& S() {
    static State s;
    return s;
}

// A system of 0 marks the step as not registered yet; the id kept here stops later calls from
// adding it again.
void EnsureStep() {
    if (!S().system)
        S().system = FrameLoop::AddSystem(FramePhase::PostUpdate, "audio", [] { AudioSystem::Step(); });
}

}  // namespace

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    S().backend = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
    EnsureStep();
}

AudioBackend& AudioSystem::backend() {
    return *S().backend;
}

void AudioSystem::Step() {
    auto sources = S().sources;  // a source may stop, and so leave, while it advances
    // The live list is searched before each call because a source withdrawn earlier in this pass
    // may no longer exist.
    for (AudioSource* s : sources)
        if (std::find(S().sources.begin(), S().sources.end(), s) != S().sources.end()) s->Advance();
    S().backend->Update();
}

void AudioSystem::ForEachSource(const std::function<void(AudioSource&)>& visit) {
    auto sources = S().sources;
    for (AudioSource* s : sources) visit(*s);
}

void AudioSystem::Enrol(AudioSource* source) {
    EnsureStep();
    auto& v = S().sources;
    if (std::find(v.begin(), v.end(), source) == v.end()) v.push_back(source);
}

void AudioSystem::Withdraw(AudioSource* source) {
    std::erase(S().sources, source);
}

}  // namespace engine

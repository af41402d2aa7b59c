/*
 * Connects draw providers to one backend through state shared by all the static methods.
 * SetBackend hooks two frame loop systems: one pumps window events, the other runs RenderFrame,
 * which builds the list if the backend wants it and always closes the frame it began. Screenshot
 * runs the same path at once, outside the loop.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/graphics/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace engine {
namespace {

struct ProviderEntry {
    int id;
    int order;
    Renderer::Provider fn;
};

struct State {
    std::unique_ptr<RenderBackend> backend;
    std::vector<ProviderEntry> providers;
    int nextId = 1;
    int inputSystem = 0;
    int renderSystem = 0;
    DrawList list;  // kept between frames so its storage is reused
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void Renderer::SetBackend(std::unique_ptr<RenderBackend> backend) {
    State& s = S();
    // Old hooks go first, so replacing a backend never leaves two sets running; an id of 0 means
    // not hooked.
    if (s.inputSystem) FrameLoop::RemoveSystem(s.inputSystem);
    if (s.renderSystem) FrameLoop::RemoveSystem(s.renderSystem);
    s.inputSystem = s.renderSystem = 0;
    s.backend = std::move(backend);
    if (!s.backend) return;
    s.inputSystem = FrameLoop::AddSystem(FramePhase::Input, "render.events", [] {
        if (auto* b = S().backend.get()) b->PumpEvents();
    });
    s.renderSystem = FrameLoop::AddSystem(FramePhase::Render, "render.frame", [] { RenderFrame(); });
}

RenderBackend* Renderer::backend() {
    return S().backend.get();
}

int Renderer::AddProvider(int order, Provider provider) {
    State& s = S();
    int id = s.nextId++;
    // Stable: providers of one order draw in the order they were added.
    auto at = std::upper_bound(s.providers.begin(), s.providers.end(), order,
                               [](int o, const ProviderEntry& e) { return o < e.order; });
    // Example: with orders 0 and 100 present, a new order 0 goes to index 1, after its equal and
    // before 100.
    s.providers.insert(at, {id, order, std::move(provider)});
    return id;
}

void Renderer::RemoveProvider(int id) {
    std::erase_if(S().providers, [id](const ProviderEntry& e) { return e.id == id; });
}

void Renderer::BuildDrawList(DrawList& list) {
    list.Clear();
    auto providers = S().providers;  // a provider may add or remove providers
    for (auto& p : providers) p.fn(list);
}

void Renderer::RenderFrame() {
    State& s = S();
    RenderBackend* b = s.backend.get();
    if (!b) return;
    b->BeginFrame();
    if (b->WantsFrame()) {
        BuildDrawList(s.list);
        b->Draw(s.list);
    }
    b->EndFrame();
}

bool Renderer::Screenshot(const std::string& path) {
    RenderBackend* b = S().backend.get();
    if (!b) {
        Log::Error("Screenshot " + path + ": no drawing backend");
        return false;
    }
    // Discards an outcome left from an earlier screenshot, which could otherwise be returned as
    // this one's.
    b->TakeScreenshotResult();
    b->Screenshot(path);
    RenderFrame();
    // No recorded outcome counts as failure.
    return b->TakeScreenshotResult().value_or(false);
}

}  // namespace engine

#pragma once
// The start-up object's first step: prepare the content system, start the main
// layer, bring content up to date from the content server when switched on,
// then start the game layer (always the built-in one).
#include <set>
#include <string>

#include "engine/content/DownloadStatus.h"
#include "engine/content/ResourceLocation.h"
#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

namespace Corvane {

class Launcher : public engine::Component {
public:
    bool m_CheckUpdates = false;
    std::set<std::string> m_BuildInBundle;

    // The start step; runs detached, so a failure is logged as unhandled and the road stops.
    engine::Task<> StartStep();

    virtual engine::Task<> AfterInitialization() { co_return; }
    virtual void OnDownloadStart() {}
    virtual void OnDownloadEnd() {}
    virtual void OnDownloadProgressUpdate(const engine::DownloadStatus&) {}
    virtual void ReadBuiltInBundle();
    virtual std::string InternalIdTransformFunc(const engine::ResourceLocation& location) const;
    virtual engine::Task<bool> DisplayNeedDownloadDialog(double megabytes);
    virtual engine::Task<> LoadHotFixCodeAsset();

    // Whether the device has any network; desktop builds assume yes, tests switch it.
    static inline bool s_NetworkReachable = true;

protected:
    void Start() override;
};

}  // namespace Corvane

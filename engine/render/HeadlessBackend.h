#pragma once
// Drawing for tests and tools: frames are not drawn at all, except the one a
// screenshot was asked for, which is rasterized in software and saved.
#include <memory>
#include <optional>
#include <string>

#include "engine/render/RenderBackend.h"

namespace engine {

class FrameImage;
class TtfFont;

class HeadlessBackend : public RenderBackend {
public:
    explicit HeadlessBackend(std::shared_ptr<TtfFont> font);
    ~HeadlessBackend() override;

    const char* name() const override { return "headless"; }
    bool WantsFrame() const override { return !pending_.empty(); }
    void BeginFrame() override { drawn_ = false; }
    void Draw(const DrawList& list) override;
    void EndFrame() override;
    void Screenshot(const std::string& path) override { pending_ = path; }
    std::optional<bool> TakeScreenshotResult() override;
    // Frames actually rasterized (tests check that plain frames cost nothing).
    int rasterizedFrames() const { return rasterized_; }

private:
    std::unique_ptr<FrameImage> image_;
    std::string pending_;
    bool drawn_ = false;
    int rasterized_ = 0;
    std::optional<bool> result_;
};

}  // namespace engine

/*
 * Rasterizes a frame only while a screenshot path is pending. Draw renders the list, then EndFrame
 * saves the image, records the outcome and clears the path, so later frames cost nothing again.
 */
#include "engine/render/HeadlessBackend.h"

#include "engine/graphics/DrawList.h"
#include "engine/render/FrameImage.h"

namespace engine {

HeadlessBackend::HeadlessBackend(std::shared_ptr<TtfFont> font)
    : image_(std::make_unique<FrameImage>(font)) {}

HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::Draw(const DrawList& list) {
    if (pending_.empty()) return;
    image_->Render(list);
    drawn_ = true;
    ++rasterized_;
}

void HeadlessBackend::EndFrame() {
    if (pending_.empty()) return;
    // A frame with no Draw call is still a frame: an empty screen.
    if (!drawn_) {
        image_->Render(DrawList());
        ++rasterized_;
    }
    result_ = image_->Save(pending_);
    pending_.clear();
    drawn_ = false;
}

std::optional<bool> HeadlessBackend::TakeScreenshotResult() {
    // Copying an optional leaves the source set, so it is reset explicitly.
    auto r = result_;
    result_.reset();
    return r;
}

}  // namespace engine

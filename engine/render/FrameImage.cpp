#include "engine/render/FrameImage.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/graphics/DrawList.h"

namespace engine {

FrameImage::FrameImage(std::shared_ptr<TtfFont> font) : rasterizer_(std::move(font)) {}

void FrameImage::Render(const DrawList& list) {
    if (texture_.width() != Screen::width() || texture_.height() != Screen::height())
        texture_ = Texture2D(Screen::width(), Screen::height());
    rasterizer_.Rasterize(list, texture_, kBackground);
}

bool FrameImage::Save(const std::string& path) const {
    if (!texture_.SavePng(path)) return false;  // SavePng logged why
    Log::Debug("Screenshot: " + path);
    return true;
}

}  // namespace engine

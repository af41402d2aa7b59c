/*
 * Owns the texture a draw list is rasterized into and saves it as a PNG. Save writes whatever the
 * last render left there, so a render must come first.
 */
#include "engine/render/FrameImage.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/graphics/DrawList.h"

namespace engine {

FrameImage::FrameImage(std::shared_ptr<TtfFont> font) : rasterizer_(std::move(font)) {}

void FrameImage::Render(const DrawList& list) {
    RenderAt(list, Screen::width(), Screen::height(), 1);
}

void FrameImage::RenderAt(const DrawList& list, int width, int height, float scale) {
    // The texture is replaced only when the size changes; otherwise its storage is reused.
    if (texture_.width() != width || texture_.height() != height) texture_ = Texture2D(width, height);
    rasterizer_.Rasterize(list, texture_, kBackground, scale);
}

bool FrameImage::Save(const std::string& path) const {
    if (!texture_.SavePng(path)) return false;  // SavePng logged why
    Log::Debug("Screenshot: " + path);
    return true;
}

}  // namespace engine

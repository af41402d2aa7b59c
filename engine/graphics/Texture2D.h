#pragma once
// An RGBA8 image in memory. Sprites cut rectangles out of it; hit tests and
// outline tracing read its alpha; drawing backends upload it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture2D {
public:
    Texture2D() = default;
    Texture2D(int width, int height, Color fill = Color::Clear());

    // Decodes a PNG file; null (and a logged reason) when it cannot be read.
    static std::shared_ptr<Texture2D> LoadPng(const std::string& path);
    static std::shared_ptr<Texture2D> FromPngBytes(const std::vector<uint8_t>& bytes,
                                                   const std::string& nameForLog);
    bool SavePng(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    // Pixel rows from the top, 4 bytes per pixel (R, G, B, A).
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    std::vector<uint8_t>& mutablePixels() {
        ++version_;
        return pixels_;
    }
    Color GetPixel(int x, int y) const;  // y from the top; out of range gives Clear
    void SetPixel(int x, int y, Color c);
    // Bumped on every pixel change so backends know when to upload again.
    uint64_t version() const { return version_; }

private:
    int width_ = 0, height_ = 0;
    std::string name_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 0;
};

}  // namespace engine

#pragma once
// An RGBA8 image in memory. Sprites cut rectangles out of it; hit tests and
// outline tracing read its alpha; drawing backends upload it.
//
// A picture from content keeps its PNG bytes and only its size until its pixels
// are first asked for (drawn, hit-tested, read), and is decoded then: loading
// every picture of the game costs little, and only what is shown takes memory.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture2D {
public:
    Texture2D();
    Texture2D(int width, int height, Color fill = Color::Clear());
    // A copy has its pixels decoded.
    Texture2D(const Texture2D& other);
    Texture2D& operator=(const Texture2D& other);
    Texture2D(Texture2D&& other) noexcept;
    Texture2D& operator=(Texture2D&& other) noexcept;
    ~Texture2D();

    // Decodes a PNG file now; null (and a logged reason) when it cannot be read.
    static std::shared_ptr<Texture2D> LoadPng(const std::string& path);
    static std::shared_ptr<Texture2D> FromPngBytes(const std::vector<uint8_t>& bytes,
                                                   const std::string& nameForLog);
    // Reads the size from the PNG header and keeps the bytes; the pixels are decoded when first asked for.
    // Null (and a logged reason) when the bytes do not begin as a PNG picture.
    static std::shared_ptr<Texture2D> FromPngBytesOnUse(std::vector<uint8_t> bytes,
                                                        const std::string& nameForLog);
    bool SavePng(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    // False while a picture made by FromPngBytesOnUse waits for its pixels.
    bool IsDecoded() const;
    // Decodes such a picture now; safe from several threads at once. Bytes that do not decode leave it
    // transparent and answer false, with the reason logged, or put in `error` when given (for callers off
    // the main thread).
    bool Decode(std::string* error = nullptr) const;

    // Pixel rows from the top, 4 bytes per pixel (R, G, B, A); decoded first when they wait.
    const std::vector<uint8_t>& pixels() const {
        if (!IsDecoded()) Decode();
        return pixels_;
    }
    std::vector<uint8_t>& mutablePixels() {
        if (!IsDecoded()) Decode();
        ++version_;
        return pixels_;
    }
    Color GetPixel(int x, int y) const;  // y from the top; out of range gives Clear
    void SetPixel(int x, int y, Color c);
    // Bumped on every pixel change so backends know when to upload again (decoding is no change).
    uint64_t version() const { return version_; }

private:
    struct Waiting;

    int width_ = 0, height_ = 0;
    std::string name_;
    // Filled by the decoding of a waiting picture, under its lock, before it reads as decoded.
    mutable std::vector<uint8_t> pixels_;
    uint64_t version_ = 0;
    // The PNG bytes of a picture not decoded yet; stays (emptied) once it is.
    std::unique_ptr<Waiting> waiting_;
};

}  // namespace engine

/*
 * Holds RGBA8 pictures, reads them from PNG bytes through libpng and writes them through
 * SDL_image. ReadHeader checks the start of the bytes and yields the size; DecodePng allocates the
 * pixels for that size and has DecodeRows fill them. FromPngBytes does both at once, while
 * FromPngBytesOnUse stops after the header and leaves the bytes in a Waiting, which Decode uses up
 * on the first need. The size is thus known before pixels_ is filled, so code that wants pixels
 * goes through pixels() or mutablePixels(), which decode first.
 */
#include "engine/graphics/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/io/File.h"

namespace engine {

// Shared by the threads that may ask for the same picture: png is touched only under lock once the
// texture is in use, and ok may be read without it only after done reads true.
struct Texture2D::Waiting {
    std::vector<uint8_t> png;
    std::string source;  // for the error, as the name may change
    std::mutex lock;
    std::atomic<bool> done{false};
    bool ok = true;
};

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Larger sides are refused before anything is allocated for them.
constexpr uint32_t kMaxSide = 16384;

uint32_t BigEndian(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// The size from the header chunk, which a PNG file must begin with; false and `error` otherwise.
bool ReadHeader(const std::vector<uint8_t>& bytes, int& width, int& height, std::string& error) {
    // 33 bytes are the signature (8) and the whole header chunk: length (4), type (4), data (13)
    // and checksum (4).
    if (bytes.size() < 33 || std::memcmp(bytes.data(), kSignature, 8) != 0) {
        error = "not a PNG file";
        return false;
    }
    const uint8_t* chunk = bytes.data() + 8;
    if (BigEndian(chunk) != 13 || std::memcmp(chunk + 4, "IHDR", 4) != 0) {
        error = "the PNG header is missing";
        return false;
    }
    // The checksum covers the type and the data, 4 + 13 = 17 bytes, and is stored right behind
    // them at 4 + 17 = 21.
    if (crc32(0, chunk + 4, 17) != BigEndian(chunk + 21)) {
        error = "the PNG header is damaged";
        return false;
    }
    uint32_t w = BigEndian(chunk + 8), h = BigEndian(chunk + 12);
    int depth = chunk[16], type = chunk[17];
    bool fits = false;
    switch (type) {
        case 0:  // grey
            fits = depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
            break;
        case 3:  // palette
            fits = depth == 1 || depth == 2 || depth == 4 || depth == 8;
            break;
        case 2:  // RGB
        case 4:  // grey and alpha
        case 6:  // RGBA
            fits = depth == 8 || depth == 16;
            break;
    }
    // A colour type outside the switch leaves fits false and is refused here too. The last three
    // header bytes are the compression, filter and interlace methods, of which PNG defines only 0,
    // 0 and 0 or 1.
    if (!fits || chunk[18] != 0 || chunk[19] != 0 || chunk[20] > 1) {
        error = "unsupported PNG format (colour type " + std::to_string(type) + ", depth " +
                std::to_string(depth) + ")";
        return false;
    }
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) {
        error = "the PNG size " + std::to_string(w) + "x" + std::to_string(h) + " is out of range";
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// Serves as both the read position and the error slot of one decode. The message is a plain array
// because a longjmp would skip the destructor of a string.
struct PngSource {
    const uint8_t* data;
    size_t size;
    size_t at;
    char error[200];
};

void ReadBytes(png_structp png, png_bytep out, png_size_t n) {
    auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
    // at never exceeds size, so the subtraction cannot wrap, whereas at + n could. png_error does
    // not return, so the copy runs only when n bytes are left.
    if (src->size - src->at < n) png_error(png, "the file ends early");
    std::memcpy(out, src->data + src->at, n);
    src->at += n;
}

// libpng requires that an error handler does not return, so this jumps back to the setjmp in
// DecodeRows. The message is copied first, cut to fit the array.
void OnError(png_structp png, png_const_charp message) {
    auto* src = static_cast<PngSource*>(png_get_error_ptr(png));
    std::snprintf(src->error, sizeof src->error, "%s", message);
    png_longjmp(png, 1);
}

// Given to libpng so that its warnings are dropped instead of printed to stderr.
void OnWarning(png_structp, png_const_charp) {}

// Every PNG format as RGBA8 rows: 16-bit channels cut to 8, palettes and small greys widened, grey to
// RGB, a transparent colour to alpha, opaque alpha where the file has none. Only plain data in here:
// libpng leaves by longjmp on an error, past any destructor.
bool DecodeRows(PngSource& src, png_bytep* rows, int width, int height) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &src, OnError, OnWarning);
    if (!png) {
        std::snprintf(src.error, sizeof src.error, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        std::snprintf(src.error, sizeof src.error, "out of memory");
        return false;
    }
    // Returns 0 when first called and nonzero when OnError jumps here. It must stand before the
    // reading calls, since each of them may fail, and png and info must not be reassigned after
    // it.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &src, ReadBytes);
    png_read_info(png, info);
    // The rows were allocated for the size given by ReadHeader; a larger picture would be written
    // past their end.
    if (png_get_image_width(png, info) != static_cast<png_uint_32>(width) ||
        png_get_image_height(png, info) != static_cast<png_uint_32>(height))
        png_error(png, "the size differs from the header");
    png_set_strip_16(png);
    png_set_packing(png);
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Works out the row size that results from the conversions above, so they must all be
    // requested before it.
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4)
        png_error(png, "unexpected row layout");
    // What follows the pixels (texts, times) is not needed.
    png_read_image(png, rows);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// The pixels of a PNG whose header gave the size; false and `error` when they do not decode.
bool DecodePng(const std::vector<uint8_t>& bytes, int width, int height, std::vector<uint8_t>& pixels,
               std::string& error) {
    // With both sides at kMaxSide this is 16384 * 16384 * 4 bytes, or 1 GiB.
    pixels.assign(static_cast<size_t>(width) * height * 4, 0);
    // The vectors live here and not in DecodeRows, so an error jump does not skip their
    // destructors.
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) rows[y] = pixels.data() + static_cast<size_t>(y) * width * 4;
    PngSource src{bytes.data(), bytes.size(), 0, {}};
    if (DecodeRows(src, rows.data(), width, height)) return true;
    error = src.error;
    // Nothing half-drawn: what did not decode stays transparent.
    std::fill(pixels.begin(), pixels.end(), uint8_t{0});
    return false;
}

uint8_t ToByte(float v) {
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128.
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

// Negative sides count as 0, which gives an empty picture.
Texture2D::Texture2D(int width, int height, Color fill)
    : width_(std::max(0, width)), height_(std::max(0, height)) {
    pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = ToByte(fill.r);
        pixels_[i + 1] = ToByte(fill.g);
        pixels_[i + 2] = ToByte(fill.b);
        pixels_[i + 3] = ToByte(fill.a);
    }
}

// Reading through other.pixels() decodes a waiting source first, so the copy needs no Waiting of
// its own.
Texture2D::Texture2D(const Texture2D& other)
    : width_(other.width_),
      height_(other.height_),
      name_(other.name_),
      pixels_(other.pixels()),
      version_(other.version_) {}

Texture2D& Texture2D::operator=(const Texture2D& other) {
    // The temporary selects the move assignment, so this does not call itself.
    if (this != &other) *this = Texture2D(other);
    return *this;
}

// These are defaulted here because unique_ptr needs the complete Waiting type to destroy it, and
// the header only declares it.
Texture2D::Texture2D() = default;
Texture2D::Texture2D(Texture2D&& other) noexcept = default;
Texture2D& Texture2D::operator=(Texture2D&& other) noexcept = default;
Texture2D::~Texture2D() = default;

std::shared_ptr<Texture2D> Texture2D::LoadPng(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!File::Exists(path) || !File::ReadAll(path, bytes)) {
        Log::Error("Texture " + path + ": cannot be read");
        return nullptr;
    }
    return FromPngBytes(bytes, path);
}

std::shared_ptr<Texture2D> Texture2D::FromPngBytes(const std::vector<uint8_t>& bytes,
                                                   const std::string& name) {
    int w = 0, h = 0;
    std::string error;
    auto tex = std::make_shared<Texture2D>();
    // Without a Waiting the texture already counts as decoded, so the pixels can be written
    // straight into it.
    if (!ReadHeader(bytes, w, h, error) || !DecodePng(bytes, w, h, tex->pixels_, error)) {
        Log::Error("Texture " + name + ": cannot be decoded: " + error);
        return nullptr;
    }
    tex->width_ = w;
    tex->height_ = h;
    tex->name_ = name;
    return tex;
}

std::shared_ptr<Texture2D> Texture2D::FromPngBytesOnUse(std::vector<uint8_t> bytes, const std::string& name) {
    int w = 0, h = 0;
    std::string error;
    // Only the header is checked now; damage further on shows up in Decode.
    if (!ReadHeader(bytes, w, h, error)) {
        Log::Error("Texture " + name + ": cannot be decoded: " + error);
        return nullptr;
    }
    auto tex = std::make_shared<Texture2D>();
    tex->width_ = w;
    tex->height_ = h;
    tex->name_ = name;
    tex->waiting_ = std::make_unique<Waiting>();
    tex->waiting_->png = std::move(bytes);
    tex->waiting_->source = name;
    return tex;
}

bool Texture2D::IsDecoded() const {
    return !waiting_ || waiting_->done.load(std::memory_order_acquire);
}

// The thread that does the decoding reports a failure, once. Later calls, and those that waited
// for the lock, just answer false and leave `error` untouched.
bool Texture2D::Decode(std::string* error) const {
    if (!waiting_) return true;
    Waiting& w = *waiting_;
    if (w.done.load(std::memory_order_acquire)) return w.ok;
    std::string why;
    {
        std::lock_guard<std::mutex> hold(w.lock);
        // Another thread may have finished while this one waited for the lock, which already
        // orders the memory, so a relaxed load is enough.
        if (w.done.load(std::memory_order_relaxed)) return w.ok;
        w.ok = DecodePng(w.png, width_, height_, pixels_, why);
        // Swapping with an empty vector frees the memory, which clear() would keep.
        std::vector<uint8_t>().swap(w.png);
        // Comes last: the release pairs with the acquire loads, so whoever sees done also sees the
        // finished pixels_ and ok.
        w.done.store(true, std::memory_order_release);
    }
    if (w.ok) return true;
    std::string text = "Texture " + w.source + ": cannot be decoded: " + why;
    if (error)
        *error = std::move(text);
    else
        Log::Error(text);
    return false;
}

bool Texture2D::SavePng(const std::string& path) const {
    const auto& px = pixels();
    // The surface borrows the pixels without copying them, so px must outlive it, and freeing the
    // surface leaves them alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(px.data()), width_, height_, 32,
                                                        width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::Error("Screenshot " + path + ": " + SDL_GetError());
        return false;
    }
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        Log::Error("Screenshot " + path + ": cannot be written: " + IMG_GetError());
        return false;
    }
    return true;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const uint8_t* p = pixels().data() + (static_cast<size_t>(y) * width_ + x) * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Each call raises the version through mutablePixels(), even if the colour stays the same; a
    // position out of range returns before that.
    uint8_t* p = mutablePixels().data() + (static_cast<size_t>(y) * width_ + x) * 4;
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

}  // namespace engine

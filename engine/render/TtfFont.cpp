/*
 * Measures and renders text through SDL_ttf, keeping open faces, glyph advances and finished masks
 * in three caches. Measuring and rendering clamp the size and get their face from At, which opens
 * the file again for each new pair of size and style. Render reduces a text to one alpha byte per
 * pixel and has MakeRoom thin the masks before one that would pass the bounds is stored. No lock
 * guards the caches, so calls on one font must not overlap.
 */
#include "engine/render/TtfFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kCjkFontName = "wqy-microhei.ttc";
constexpr const char* kCjkFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
// Sizes beyond this are clamped: nothing on a 1920-pixel screen needs bigger glyphs.
constexpr int kMaxFontSize = 512;
// Mask cache bounds; making room drops the masks not drawn lately.
constexpr size_t kMaxMasks = 2048;
// 64 MiB, counted in alpha bytes alone, without the keys.
constexpr size_t kMaxMaskBytes = 64u << 20;

bool IsFontFile(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    // Taking unsigned char keeps bytes above 127 from reaching tolower as negative values, which
    // is undefined.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".ttf" || ext == ".ttc" || ext == ".otf";
}

bool EnsureTtf() {
    // TTF_Init counts its calls, so this check keeps further opens from raising the count.
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        Log::Error(std::string("Font: SDL_ttf cannot start: ") + TTF_GetError());
        return false;
    }
    return true;
}

int ClampSize(int size) {
    return std::clamp(size, 1, kMaxFontSize);
}

}  // namespace

std::shared_ptr<TtfFont> TtfFont::Open(const std::string& path) {
    if (!EnsureTtf()) return nullptr;
    TTF_Font* probe = TTF_OpenFont(path.c_str(), 32);
    if (!probe) {
        Log::Error("Font " + path + ": cannot be opened: " + TTF_GetError());
        return nullptr;
    }
    std::shared_ptr<TtfFont> font(new TtfFont(path));
    // The probe becomes the plain face of size 32 under key 64, so At finds it there and the
    // destructor closes it.
    font->faces_[32 * 2] = probe;
    return font;
}

std::string TtfFont::FindFontFile(const std::string& fontsRoot) {
    namespace fs = std::filesystem;
    if (fontsRoot == "/usr/share/fonts" && fs::exists(kCjkFontPath)) return kCjkFontPath;
    std::vector<fs::path> found;
    std::error_code ec;
    // An error while walking sets ec and ends the loop, leaving the files found so far; a root
    // that does not exist gives an empty list.
    for (fs::recursive_directory_iterator it(fontsRoot, fs::directory_options::skip_permission_denied, ec),
         end;
         !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec) && IsFontFile(it->path())) found.push_back(it->path());
    }
    // Directory order is unspecified; sorting full paths makes the choice repeatable.
    std::sort(found.begin(), found.end());
    for (auto& p : found)
        if (p.filename() == kCjkFontName) return p.string();
    return found.empty() ? std::string() : found.front().string();
}

std::shared_ptr<TtfFont> TtfFont::Default() {
    // A null result is kept too, so a failed search is not repeated while the process runs.
    static std::shared_ptr<TtfFont> font = [] {
        std::string path = FindFontFile();
        if (path.empty()) {
            Log::Error(
                "Font: no TrueType font under /usr/share/fonts (install fonts-wqy-microhei); text is not "
                "drawn");
            return std::shared_ptr<TtfFont>();
        }
        auto f = Open(path);
        if (f) Log::Debug("Font: " + path);
        return f;
    }();
    return font;
}

TtfFont::~TtfFont() {
    // Fonts outliving SDL_ttf (static destruction after TTF_Quit) must not be closed twice.
    if (!TTF_WasInit()) return;
    for (auto& [key, face] : faces_) TTF_CloseFont(face);
}

TTF_Font* TtfFont::At(int fontSize, bool bold) {
    int size = ClampSize(fontSize);
    // Doubling frees the low bit for the style: size 24 gives 48 plain and 49 bold.
    int key = size * 2 + (bold ? 1 : 0);
    auto it = faces_.find(key);
    if (it != faces_.end()) return it->second;
    TTF_Font* face = TTF_OpenFont(path_.c_str(), size);
    if (!face) {
        Log::Error("Font " + path_ + " at size " + std::to_string(size) + ": " + TTF_GetError());
        return nullptr;
    }
    if (bold) TTF_SetFontStyle(face, TTF_STYLE_BOLD);
    faces_[key] = face;
    return face;
}

float TtfFont::Advance(char32_t cp, int fontSize, bool bold) {
    int size = ClampSize(fontSize);
    // The size and style fill the upper half and the code point the lower: bold 'A' at size 16 is
    // 33 << 32 | 65. Without the cast the shift would overflow an int.
    uint64_t key = (static_cast<uint64_t>(size * 2 + (bold ? 1 : 0)) << 32) | cp;
    auto it = advances_.find(key);
    if (it != advances_.end()) return it->second;
    float advance = 0;
    if (TTF_Font* face = At(size, bold)) {
        int minx, maxx, miny, maxy, adv = 0;
        if (TTF_GlyphMetrics32(face, cp, &minx, &maxx, &miny, &maxy, &adv) == 0)
            advance = static_cast<float>(adv);
    }
    // A zero from a missing face or failed metrics is cached as well.
    advances_[key] = advance;
    return advance;
}

float TtfFont::LineHeight(int fontSize) {
    TTF_Font* face = At(fontSize, false);
    // Without a face the height follows from the size alone: 20 gives 24.
    return face ? static_cast<float>(TTF_FontLineSkip(face)) : ClampSize(fontSize) * 1.2f;
}

int TtfFont::GlyphHeight(int fontSize) {
    TTF_Font* face = At(fontSize, false);
    return face ? TTF_FontHeight(face) : ClampSize(fontSize);
}

int TtfFont::MeasureWidth(std::string_view utf8, int fontSize, bool bold) {
    TTF_Font* face = At(fontSize, bold);
    if (!face || utf8.empty()) return 0;
    int w = 0, h = 0;
    // SDL_ttf wants a terminated string, which a string_view does not promise.
    std::string text(utf8);
    if (TTF_SizeUTF8(face, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

std::shared_ptr<const TextMask> TtfFont::Render(std::string_view utf8, int fontSize, bool bold) {
    if (utf8.empty()) return nullptr;
    int size = ClampSize(fontSize);
    std::string key;
    key.reserve(utf8.size() + 8);
    // The separator ends the number. Without it, plain size 32 with text "1a" and bold size 320
    // with text "a" would both give "641a".
    key.append(std::to_string(size * 2 + (bold ? 1 : 0))).push_back('\x1f');
    key.append(utf8);
    auto it = masks_.find(key);
    if (it != masks_.end()) {
        it->second.used = true;
        return it->second.mask;
    }

    TTF_Font* face = At(size, bold);
    if (!face) return nullptr;
    std::string text(utf8);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) {
        Log::Error("Font: cannot render \"" + text + "\": " + TTF_GetError());
        return nullptr;
    }
    // After the conversion alpha is the top byte of each 32-bit pixel, which the shift by 24 below
    // relies on.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) return nullptr;

    auto made = std::make_shared<TextMask>();
    TextMask& mask = *made;
    mask.width = argb->w;
    mask.height = argb->h;
    mask.alpha.resize(static_cast<size_t>(mask.width) * mask.height);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        // Rows are stepped by pitch, in bytes, since a surface row may be padded beyond its width.
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) mask.alpha[static_cast<size_t>(y) * mask.width + x] = row[x] >> 24;
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);

    // Room is made before the insertion, so the new mask cannot be dropped by its own arrival.
    if (masks_.size() >= kMaxMasks || maskBytes_ + mask.alpha.size() > kMaxMaskBytes) MakeRoom();
    maskBytes_ += mask.alpha.size();
    // The entry starts with used false: a text drawn only once goes at the next clearing.
    masks_.emplace(std::move(key), CachedMask{made});
    return made;
}

void TtfFont::MakeRoom() {
    // Texts on screen are asked for every frame and stay; a changing counter's old values go.
    size_t before = masks_.size();
    std::erase_if(masks_, [this](const auto& entry) {
        if (entry.second.used) return false;
        // Keeps the byte total in step with the entries being erased.
        maskBytes_ -= entry.second.mask->alpha.size();
        return true;
    });
    // Everything goes if the first pass freed nothing or too little. Asking for half the byte
    // limit keeps clearings apart: 30 MiB of survivors stay, 40 MiB are dropped.
    if (masks_.size() == before || masks_.size() >= kMaxMasks || maskBytes_ > kMaxMaskBytes / 2) {
        masks_.clear();
        maskBytes_ = 0;
        return;
    }
    // Survivors must be asked for again to outlast the next clearing.
    for (auto& [key, entry] : masks_) entry.used = false;
}

}  // namespace engine

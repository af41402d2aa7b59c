#pragma once
// A TrueType font file opened through SDL_ttf at whatever pixel sizes are asked
// for. It measures glyphs for layout and renders runs to alpha masks that the
// software rasterizer tints; both are cached, since the same texts and sizes
// come back every frame.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/TextMask.h"

struct _TTF_Font;

namespace engine {

class TtfFont {
public:
    // Null, with the reason logged, when the file cannot be opened as a font.
    static std::shared_ptr<TtfFont> Open(const std::string& path);
    // The CJK-capable system font when installed, else the first TrueType or OpenType
    // file under `fontsRoot` in name order; empty when there is none.
    static std::string FindFontFile(const std::string& fontsRoot = "/usr/share/fonts");
    // The process-wide font, looked for and opened on first use; null (logged once) when none loads.
    static std::shared_ptr<TtfFont> Default();

    ~TtfFont();
    TtfFont(const TtfFont&) = delete;
    TtfFont& operator=(const TtfFont&) = delete;

    const std::string& path() const { return path_; }
    float Advance(char32_t codePoint, int fontSize, bool bold = false);
    float LineHeight(int fontSize);
    // Height of the glyph box inside a line (ascent plus descent).
    int GlyphHeight(int fontSize);
    // Width of a whole run, kerning included.
    int MeasureWidth(std::string_view utf8, int fontSize, bool bold = false);
    // Null for an empty run or when the run cannot be rendered (logged). Shared, so a frame keeps the
    // masks it draws while the cache makes room for others.
    std::shared_ptr<const TextMask> Render(std::string_view utf8, int fontSize, bool bold = false);

private:
    explicit TtfFont(std::string path) : path_(std::move(path)) {}
    _TTF_Font* At(int fontSize, bool bold);

    std::string path_;
    std::map<int, _TTF_Font*> faces_;  // key: size * 2 + bold
    std::unordered_map<uint64_t, float> advances_;
    struct CachedMask {
        std::shared_ptr<const TextMask> mask;
        bool used = false;  // asked for again since it was made or the cache last made room
    };
    // Drops the masks not asked for since the last time; all of them when every one was.
    void MakeRoom();
    std::unordered_map<std::string, CachedMask> masks_;
    size_t maskBytes_ = 0;
};

}  // namespace engine

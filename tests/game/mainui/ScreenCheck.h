#pragma once
// Reading a screenshot back: the picture as written and the UI dump of the same moment, so a picture
// test can say what shows where (a text with its letters drawn, an object active, a colour at a place).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>

#include "engine/app/DumpUiTree.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/Renderer.h"

namespace screen_check {

// A rect of the dump: the lower-left corner with y up, then width and height.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
};

struct Shown {
    std::shared_ptr<engine::Texture2D> png;
    std::string dump;

    // The rect of the first active object of the dump whose line holds `needle` (a name followed by
    // " active", or `text="..."`).
    std::optional<Rect> RectOf(const std::string& needle) const {
        std::istringstream lines(dump);
        for (std::string line; std::getline(lines, line);) {
            if (line.find(needle) == std::string::npos || line.find(" active") == std::string::npos) continue;
            const std::size_t at = line.find("rect=(");
            if (at == std::string::npos) continue;
            Rect r;
            if (std::sscanf(line.c_str() + at, "rect=(%f, %f, %f, %f)", &r.x, &r.y, &r.w, &r.h) == 4)
                return r;
        }
        return std::nullopt;
    }
    // The line of an object by its name at the start of the line (after the indent).
    std::optional<std::string> LineOf(const std::string& name) const {
        std::istringstream lines(dump);
        for (std::string line; std::getline(lines, line);) {
            const std::size_t start = line.find_first_not_of(' ');
            if (start != std::string::npos && line.compare(start, name.size() + 1, name + " ") == 0)
                return line;
        }
        return std::nullopt;
    }
    bool Active(const std::string& name) const {
        auto line = LineOf(name);
        return line && line->find(name + " active") != std::string::npos;
    }
    // The colour at a point given as the dump gives places (y up).
    engine::Color At(float x, float yUp) const {
        return png->GetPixel(static_cast<int>(x), png->height() - 1 - static_cast<int>(yUp));
    }
    engine::Color At(const Rect& r, float fx, float fy) const { return At(r.x + r.w * fx, r.y + r.h * fy); }
    // Pixels of the rect unlike its most common colour: the ink of letters drawn on their ground.
    int Ink(const Rect& r) const {
        std::map<std::tuple<int, int, int>, int> counts;
        auto key = [](const engine::Color& c) {
            return std::make_tuple(static_cast<int>(std::lround(c.r * 255)),
                                   static_cast<int>(std::lround(c.g * 255)),
                                   static_cast<int>(std::lround(c.b * 255)));
        };
        const int x0 = std::max(0, static_cast<int>(r.x)),
                  x1 = std::min(png->width(), static_cast<int>(r.x + r.w));
        const int y0 = std::max(0, static_cast<int>(r.y)),
                  y1 = std::min(png->height(), static_cast<int>(r.y + r.h));
        int total = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                ++counts[key(At(static_cast<float>(x), static_cast<float>(y)))];
                ++total;
            }
        int most = 0;
        for (const auto& [colour, n] : counts) most = std::max(most, n);
        return total - most;
    }
};

// The dump's quoting of a text, to find it in the dump.
inline std::string TextNeedle(const std::string& text) {
    std::string out = "text=\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out;
}

// Writes the screen to `path` and reads the picture back with the dump of the same moment.
inline Shown Take(const std::string& path) {
    Shown shown;
    EXPECT_TRUE(engine::Renderer::Screenshot(path)) << path;
    shown.png = engine::Texture2D::LoadPng(path);
    EXPECT_TRUE(shown.png) << path;
    std::ostringstream dump;
    engine::DumpUiTree(dump);
    shown.dump = dump.str();
    return shown;
}

// The text shows on an active object with its letters drawn inside its rect.
inline void ExpectTextDrawn(const Shown& shown, const std::string& text, int minInk = 40) {
    std::optional<Rect> r = shown.RectOf(TextNeedle(text));
    ASSERT_TRUE(r) << "no active text \"" << text << "\" in\n" << shown.dump;
    EXPECT_GE(shown.Ink(*r), minInk) << "no letters drawn for \"" << text << "\"";
}

inline bool Near(const engine::Color& a, const engine::Color& b, float tolerance = 2.5f / 255) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
}

}  // namespace screen_check

/*
 * Walks each root canvas depth first and prints an object before its children. The root's
 * world-to-screen transform is handed down the whole walk, so nested objects are measured in the
 * same screen space as their root. Destroyed objects are left out with everything below them,
 * while inactive ones are printed and still descended into.
 */
#include "engine/app/DumpUiTree.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Rounds to one decimal and drops a zero fraction: 12.34 gives "12.3" and 12.04 gives "12". A
// small negative such as -0.04 rounds to minus zero, which the comparison with 0 turns into a
// plain "0". Infinities print as "nan" too.
std::string Number(float v) {
    if (!std::isfinite(v)) return "nan";
    char buf[32];
    float r = std::round(v * 10.0f) / 10.0f;
    if (r == std::round(r))
        std::snprintf(buf, sizeof buf, "%.0f", r == 0 ? 0.0f : r);
    else
        std::snprintf(buf, sizeof buf, "%.1f", r);
    return buf;
}

// Line breaks are escaped so that a text of several lines still takes one line of the dump.
std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            out += c;
        }
    }
    return out + '"';
}

void DumpObject(std::ostream& out, const GameObject& go, const Affine2D& toScreen, int depth) {
    if (go.IsDestroyed()) return;
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << go.name()
        << (go.activeSelf() ? " active" : " inactive");
    if (RectTransform* rt = RectTransform::Of(&go)) {
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        // A rotated or flipped rect has no fixed lower-left corner, so the box around all four is
        // taken. Corners spanning x 10 to 110 and y 20 to 70 print as (10, 20, 100, 50).
        float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
        for (const Vector3& c : corners) {
            Vector2 p = toScreen.Apply(c.xy());
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        out << " rect=(" << Number(minX) << ", " << Number(minY) << ", " << Number(maxX - minX) << ", "
            << Number(maxY - minY) << ")";
    }
    if (const Text* text = go.GetComponent<Text>()) out << " text=" << Quoted(text->plainText());
    if (const Canvas* canvas = go.GetComponent<Canvas>()) out << " canvas sort=" << canvas->sortingOrder();
    out << '\n';
    for (const GameObject* child : go.Children()) DumpObject(out, *child, toScreen, depth + 1);
}

}  // namespace

void DumpUiTree(std::ostream& out) {
    // Nested canvases print inside the tree of their root canvas.
    for (Canvas* canvas : Canvas::SortedCanvases()) {
        if (!canvas->isRootCanvas() || !canvas->gameObject()) continue;
        DumpObject(out, *canvas->gameObject(), canvas->WorldToScreen(), 0);
    }
    out.flush();
}

}  // namespace engine

/*
 * Compares a frame's draw list with a stored copy of the last changed one. Changed asks Same first
 * and, on a difference, stores the list, the frame size, and the texture versions and material
 * settings that Same reads next time. Those extra records are needed because a sprite or material
 * can be edited in place while the quad still refers to the same object.
 */
#include "engine/render/FrameChange.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"

namespace engine {
namespace {

bool SameClip(const DrawClip& a, const DrawClip& b) {
    // The rect of a disabled clip has no effect, so a difference there is ignored.
    return a.enabled == b.enabled && (!a.enabled || a.rect == b.rect);
}

const Texture2D* TextureOf(const DrawQuad& q) {
    return q.sprite ? q.sprite->texture().get() : nullptr;
}

bool SameQuad(const DrawQuad& a, const DrawQuad& b) {
    for (int i = 0; i < 4; ++i)
        if (!(a.corners[i] == b.corners[i])) return false;
    return a.sprite == b.sprite && a.uv == b.uv && a.color == b.color && a.material == b.material &&
           SameClip(a.clip, b.clip);
}

bool SameText(const DrawTextRun& a, const DrawTextRun& b) {
    return a.text == b.text && a.position == b.position && a.fontSize == b.fontSize && a.color == b.color &&
           a.bold == b.bold && SameClip(a.clip, b.clip);
}

bool SameLine(const DrawLine& a, const DrawLine& b) {
    return a.points == b.points && a.width == b.width && a.startColor == b.startColor &&
           a.endColor == b.endColor;
}

}  // namespace

bool FrameChange::Same(const DrawList& list, int width, int height) const {
    if (!known_ || width != width_ || height != height_) return false;
    const auto& now = list.commands();
    const auto& before = last_.commands();
    if (now.size() != before.size()) return false;
    // Separate cursors: versions_ has one entry per quad, materials_ only one per quad with a
    // material. Both must advance exactly as Changed filled them.
    size_t quad = 0, material = 0;
    for (size_t i = 0; i < now.size(); ++i) {
        const DrawCommand& a = now[i];
        const DrawCommand& b = before[i];
        if (a.kind != b.kind) return false;
        switch (a.kind) {
            case DrawCommand::Kind::Quad: {
                if (!SameQuad(a.quad, b.quad)) return false;
                const Texture2D* tex = TextureOf(a.quad);
                if (tex && tex->version() != versions_[quad]) return false;
                ++quad;
                // SameQuad has already matched the materials, so the old quad had one too and the
                // index stays in range.
                if (a.quad.material && !(*a.quad.material == materials_[material++])) return false;
                break;
            }
            case DrawCommand::Kind::Text:
                if (!SameText(a.text, b.text)) return false;
                break;
            case DrawCommand::Kind::Line:
                if (!SameLine(a.line, b.line)) return false;
                break;
        }
    }
    return true;
}

bool FrameChange::Changed(const DrawList& list, int width, int height) {
    // The stored frame already equals this one, so nothing needs copying.
    if (Same(list, width, height)) return false;
    known_ = true;
    width_ = width;
    height_ = height;
    last_ = list;
    versions_.clear();
    materials_.clear();
    for (const auto& c : list.commands()) {
        if (c.kind != DrawCommand::Kind::Quad) continue;
        const Texture2D* tex = TextureOf(c.quad);
        // A quad without a texture still stores 0, otherwise later quads would read the wrong
        // version.
        versions_.push_back(tex ? tex->version() : 0);
        if (c.quad.material) materials_.push_back(*c.quad.material);
    }
    return true;
}

}  // namespace engine

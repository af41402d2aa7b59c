#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/Log.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/RasterBands.h"
#include "engine/render/TextMask.h"
#include "engine/render/TtfFont.h"

namespace engine {
namespace {

// Half-open pixel range [x0, x1) x [y0, y1) of pixels whose centres are drawn.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

int FirstCenterAtOrAfter(float edge) {
    // Pixel i has its centre at i + 0.5; clamped so huge coordinates stay in int range.
    double v = std::ceil(static_cast<double>(edge) - 0.5);
    return static_cast<int>(std::clamp(v, -1e8, 1e8));
}

PixelBox Intersect(PixelBox a, PixelBox b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

PixelBox SpanOf(float minX, float minY, float maxX, float maxY) {
    return {FirstCenterAtOrAfter(minX), FirstCenterAtOrAfter(minY), FirstCenterAtOrAfter(maxX),
            FirstCenterAtOrAfter(maxY)};
}

// The rows of the target one thread draws: every command is cut to them.
struct Band {
    uint8_t* pixels;
    int width;
    PixelBox box;
    uint8_t* At(int x, int y) const { return pixels + (static_cast<size_t>(y) * width + x) * 4; }
};

PixelBox Limit(const Band& band, const DrawClip& clip, float scale) {
    if (!clip.enabled) return band.box;
    const Rect& r = clip.rect;
    return Intersect(band.box,
                     SpanOf(r.x * scale, r.y * scale, (r.x + r.width) * scale, (r.y + r.height) * scale));
}

uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// v / 255 rounded, exact for v up to 255 * 255.
inline uint32_t Div255(uint32_t v) {
    v += 128;
    return (v + (v >> 8)) >> 8;
}

// Source-over of a straight-alpha source pixel onto a straight-alpha target pixel.
inline void BlendPixel(uint8_t* d, const uint8_t* s) {
    uint32_t a = s[3];
    if (a == 0) return;
    if (a == 255) {
        std::memcpy(d, s, 4);
        return;
    }
    uint32_t da = d[3], ia = 255 - a;
    if (da == 255) {
        // The usual case: an opaque frame below.
        d[0] = static_cast<uint8_t>(Div255(s[0] * a + d[0] * ia));
        d[1] = static_cast<uint8_t>(Div255(s[1] * a + d[1] * ia));
        d[2] = static_cast<uint8_t>(Div255(s[2] * a + d[2] * ia));
        return;
    }
    // Both translucent: the colours weighed by their share of the resulting alpha.
    uint32_t sw = a * 255, dw = da * ia, w = sw + dw;
    for (int k = 0; k < 3; ++k) d[k] = static_cast<uint8_t>((s[k] * sw + d[k] * dw + w / 2) / w);
    d[3] = static_cast<uint8_t>((w + 127) / 255);
}

#if defined(__SSE2__)
// Four pixels onto four opaque ones: d = (s * a + d * (255 - a)) / 255 in 16-bit lanes, with no branch for
// transparent or opaque texels; the result stays opaque.
inline __m128i BlendOpaque4(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128(), c255 = _mm_set1_epi16(255), c128 = _mm_set1_epi16(128);
    auto half = [&](__m128i s16, __m128i d16) {
        __m128i a =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        __m128i v = _mm_add_epi16(_mm_mullo_epi16(s16, a), _mm_mullo_epi16(d16, _mm_sub_epi16(c255, a)));
        v = _mm_add_epi16(v, c128);
        return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
    };
    __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    return _mm_or_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(static_cast<int>(0xFF000000u)));
}
#endif

void BlendSpan(uint8_t* d, const uint8_t* s, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; i + 4 <= n; i += 4) {
        __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i * 4));
        int sa = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sp, alpha), alpha));
        if (sa == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i * 4), sp);
            continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sp, alpha), _mm_setzero_si128())) == 0xFFFF)
            continue;
        __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i * 4));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(dp, alpha), alpha)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i * 4), BlendOpaque4(sp, dp));
            continue;
        }
        for (int k = 0; k < 4; ++k) BlendPixel(d + (i + k) * 4, s + (i + k) * 4);
    }
#endif
    for (; i < n; ++i) BlendPixel(d + i * 4, s + i * 4);
}

// A smooth noise in [0, 1] over the plane: random values on the whole-number grid, blended between
// neighbours; the same picture on every run.
float GridValue(int x, int y) {
    uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFu) / 65535.0f;
}

float ValueNoise(float x, float y) {
    float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float u = x - fx, v = y - fy;
    u = u * u * (3 - 2 * u);
    v = v * v * (3 - 2 * v);
    float a = Lerp(GridValue(ix, iy), GridValue(ix + 1, iy), u);
    float b = Lerp(GridValue(ix, iy + 1), GridValue(ix + 1, iy + 1), u);
    return Lerp(a, b, v);
}

float SmoothStep(float e0, float e1, float x) {
    if (!(e1 > e0)) return x < e0 ? 0.0f : 1.0f;
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// What a draw's material does to its source pixels before they are blended: the one place where a
// command's material alters the picture. An effect reads its settings from the material here and
// changes the span in place (colour, alpha or both). Effects that depend on where a pixel lies get
// each pixel's quad coordinates (s from the left edge, t from the bottom one, 0..1).
//   "Gray" (by name): luminance.
//   "_Silder" with "_Center": a round hole of that radius about that centre, in the material's units
//     (Material::place, else screen pixels).
//   "_FillAmount" with "_FillType" (below 0.5 across, else upwards) and "_FillFlip": shows the part of
//     the sprite up to the amount, from the other end when flipped.
//   "_DissloveVluve" (0 whole .. 1 gone) with "_Softness": the picture breaks up along a noise.
class PixelEffect {
public:
    explicit PixelEffect(const engine::DrawQuad& q) {
        const Material* m = q.material.get();
        if (!m) return;
        if (m->name().find("Gray") != std::string::npos) {
            kind_ = Kind::Gray;
            return;
        }
        if (m->HasFloat("_Silder")) {
            kind_ = Kind::CutOut;
            Vector4 c = m->GetVector("_Center");
            center_ = {c.x, c.y};
            radius_ = m->GetFloat("_Silder");
        } else if (m->HasFloat("_FillAmount")) {
            kind_ = Kind::Fill;
            amount_ = std::clamp(m->GetFloat("_FillAmount"), 0.0f, 1.0f);
            vertical_ = m->GetFloat("_FillType") >= 0.5f;
            flip_ = m->GetFloat("_FillFlip") >= 0.5f;
            // Fill runs over the whole sprite, of which the quad may show a part.
            start_ = vertical_ ? q.uv.y : q.uv.x;
            extent_ = vertical_ ? q.uv.height : q.uv.width;
        } else if (m->HasFloat("_DissloveVluve")) {
            kind_ = Kind::Dissolve;
            float soft = m->HasFloat("_Softness") ? std::max(m->GetFloat("_Softness"), 0.0f) : 0.1f;
            // At 0 every pixel stays, at 1 every pixel is gone, with the soft band in between.
            lower_ = std::clamp(m->GetFloat("_DissloveVluve"), 0.0f, 1.0f) * (1 + soft) - soft;
            upper_ = lower_ + soft;
        } else {
            return;
        }
        const Vector2* c = m->hasPlace() ? m->place().data() : q.corners;
        origin_ = c[0];
        alongS_ = c[3] - c[0];
        alongT_ = c[1] - c[0];
    }
    bool none() const { return kind_ == Kind::None; }
    // Whether Apply needs the pixels' quad coordinates.
    bool positional() const { return kind_ > Kind::Gray; }

    // s and t hold each pixel's quad coordinates; they may be null when the effect is not positional.
    void Apply(uint8_t* span, int n, const float* s, const float* t) const {
        switch (kind_) {
            case Kind::None:
                return;
            case Kind::Gray:
                for (int i = 0; i < n; ++i) {
                    uint8_t* p = span + i * 4;
                    // Luminance weights 0.299, 0.587, 0.114 in 256ths.
                    auto l = static_cast<uint8_t>((77u * p[0] + 150u * p[1] + 29u * p[2] + 128u) >> 8);
                    p[0] = p[1] = p[2] = l;
                }
                return;
            case Kind::CutOut:
                for (int i = 0; i < n; ++i) {
                    Vector2 d = At(s[i], t[i]) - center_;
                    // One unit of soft rim keeps the hole's edge from looking stepped.
                    float keep = std::clamp(std::sqrt(d.x * d.x + d.y * d.y) - radius_ + 0.5f, 0.0f, 1.0f);
                    Scale(span + i * 4, keep);
                }
                return;
            case Kind::Fill:
                for (int i = 0; i < n; ++i) {
                    float f = start_ + (vertical_ ? t[i] : s[i]) * extent_;
                    if (flip_) f = 1 - f;
                    if (f > amount_) span[i * 4 + 3] = 0;
                }
                return;
            case Kind::Dissolve:
                for (int i = 0; i < n; ++i) {
                    Vector2 p = At(s[i], t[i]);
                    float noise = ValueNoise(p.x / kDissolveCell, p.y / kDissolveCell);
                    Scale(span + i * 4, SmoothStep(lower_, upper_, noise));
                }
                return;
        }
    }

private:
    // The dissolve's grain in the material's units (a canvas's, or screen pixels).
    static constexpr float kDissolveCell = 40;
    enum class Kind { None, Gray, CutOut, Fill, Dissolve } kind_ = Kind::None;

    Vector2 At(float s, float t) const { return origin_ + alongS_ * s + alongT_ * t; }
    static void Scale(uint8_t* p, float keep) { p[3] = static_cast<uint8_t>(p[3] * keep + 0.5f); }

    Vector2 origin_, alongS_, alongT_;
    Vector2 center_;
    float radius_ = 0;
    float amount_ = 1, start_ = 0, extent_ = 1;
    bool vertical_ = false, flip_ = false;
    float lower_ = 0, upper_ = 0;
};

// The draw's colour as bytes, multiplied into what it tints.
struct Tint {
    explicit Tint(Color c) : rgba{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)} {
        white = rgba[0] == 255 && rgba[1] == 255 && rgba[2] == 255 && rgba[3] == 255;
    }
    void Apply(const uint8_t* texel, uint8_t* out) const {
        if (white) {
            std::memcpy(out, texel, 4);
            return;
        }
        for (int k = 0; k < 4; ++k) out[k] = static_cast<uint8_t>(Div255(texel[k] * rgba[k]));
    }
    uint8_t rgba[4];
    bool white;
};

// Nearest texel of a quad's sprite at normalized quad coordinates (s right, t up).
class SpriteSampler {
public:
    explicit SpriteSampler(const engine::DrawQuad& q) : uv_(q.uv) {
        tex_ = q.sprite ? q.sprite->texture().get() : nullptr;
        if (tex_ && (tex_->width() <= 0 || tex_->height() <= 0)) tex_ = nullptr;
        if (!tex_) return;
        pixels_ = tex_->pixels().data();
        rect_ = q.sprite->rect();
        xMax_ = std::max(static_cast<int>(rect_.x), static_cast<int>(std::ceil(rect_.x + rect_.width)) - 1);
        yMax_ = std::max(static_cast<int>(rect_.y), static_cast<int>(std::ceil(rect_.y + rect_.height)) - 1);
    }
    bool valid() const { return tex_ != nullptr; }

    int Column(float s) const {
        float u = uv_.x + Clamp01(s) * uv_.width;
        int tx = static_cast<int>(std::floor(rect_.x + u * rect_.width));
        tx = std::clamp(tx, static_cast<int>(rect_.x), xMax_);
        return std::clamp(tx, 0, tex_->width() - 1);
    }
    // Texel row from the top of the texture.
    int Row(float t) const {
        float v = uv_.y + Clamp01(t) * uv_.height;
        int ty = std::clamp(static_cast<int>(std::floor(rect_.y + v * rect_.height)),
                            static_cast<int>(rect_.y), yMax_);
        return std::clamp(tex_->height() - 1 - ty, 0, tex_->height() - 1);
    }
    const uint8_t* RowPixels(int row) const { return pixels_ + static_cast<size_t>(row) * tex_->width() * 4; }

private:
    Rect uv_;
    const Texture2D* tex_ = nullptr;
    const uint8_t* pixels_ = nullptr;
    Rect rect_;
    int xMax_ = 0, yMax_ = 0;
};

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

bool Near(float a, float b) {
    return std::fabs(a - b) < 1e-3f;
}

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Scratch rows of one thread: the span of source pixels and a quad's texel columns.
struct Scratch {
    std::vector<uint8_t> span;
    std::vector<int> columns;
    std::vector<float> s, t;  // quad coordinates of a span's pixels, for positional effects
};

Scratch& ThreadScratch() {
    thread_local Scratch scratch;
    return scratch;
}

// Whether the quad is drawn as one opaque flat colour over every pixel of the band, so that nothing drawn
// before it shows.
bool CoversBand(const engine::DrawQuad& q, float scale, const Band& band) {
    if (q.sprite || ToByte(q.color.a) != 255 || !PixelEffect(q).none()) return false;
    const Vector2 bl = q.corners[0] * scale, tl = q.corners[1] * scale, tr = q.corners[2] * scale,
                  br = q.corners[3] * scale;
    if (!Finite(bl) || !Finite(tl) || !Finite(tr) || !Finite(br)) return false;
    const bool axisAligned = Near(bl.x, tl.x) && Near(br.x, tr.x) && Near(bl.y, br.y) && Near(tl.y, tr.y) &&
                             !Near(bl.x, br.x) && !Near(bl.y, tl.y);
    if (!axisAligned) return false;
    float minX = std::min({bl.x, tl.x, tr.x, br.x}), maxX = std::max({bl.x, tl.x, tr.x, br.x});
    float minY = std::min({bl.y, tl.y, tr.y, br.y}), maxY = std::max({bl.y, tl.y, tr.y, br.y});
    const PixelBox box = Intersect(Limit(band, q.clip, scale), SpanOf(minX, minY, maxX, maxY));
    return box.x0 == band.box.x0 && box.y0 == band.box.y0 && box.x1 == band.box.x1 && box.y1 == band.box.y1;
}

void QuadInto(const engine::DrawQuad& q, float scale, const Band& band) {
    const Vector2 bl = q.corners[0] * scale, tl = q.corners[1] * scale, tr = q.corners[2] * scale,
                  br = q.corners[3] * scale;
    if (!Finite(bl) || !Finite(tl) || !Finite(tr) || !Finite(br) || !(q.color.a > 0)) return;
    float minX = std::min({bl.x, tl.x, tr.x, br.x}), maxX = std::max({bl.x, tl.x, tr.x, br.x});
    float minY = std::min({bl.y, tl.y, tr.y, br.y}), maxY = std::max({bl.y, tl.y, tr.y, br.y});
    PixelBox box = Intersect(Limit(band, q.clip, scale), SpanOf(minX, minY, maxX, maxY));
    if (box.Empty()) return;

    SpriteSampler sampler(q);
    PixelEffect effect(q);
    Tint tint(q.color);
    const int n = box.x1 - box.x0;
    Scratch& scratch = ThreadScratch();
    scratch.span.resize(static_cast<size_t>(n) * 4);
    uint8_t* span = scratch.span.data();

    bool axisAligned = Near(bl.x, tl.x) && Near(br.x, tr.x) && Near(bl.y, br.y) && Near(tl.y, tr.y) &&
                       !Near(bl.x, br.x) && !Near(bl.y, tl.y);
    const bool positional = effect.positional();
    float* ss = nullptr;
    float* ts = nullptr;
    if (positional) {
        scratch.s.resize(n);
        scratch.t.resize(n);
        ss = scratch.s.data();
        ts = scratch.t.data();
    }
    if (axisAligned && positional) {
        // s along the row and t down the column, from the quad's own edges.
        float du = br.x - bl.x;
        for (int i = 0; i < n; ++i) ss[i] = (box.x0 + i + 0.5f - bl.x) / du;
    }
    if (axisAligned && !sampler.valid()) {
        uint8_t c[4];
        std::memcpy(c, tint.rgba, 4);
        if (!positional) effect.Apply(c, 1, nullptr, nullptr);
        for (int i = 0; i < n; ++i) std::memcpy(span + i * 4, c, 4);
        for (int y = box.y0; y < box.y1; ++y) {
            if (positional) {
                std::fill(ts, ts + n, (y + 0.5f - bl.y) / (tl.y - bl.y));
                for (int i = 0; i < n; ++i) std::memcpy(span + i * 4, c, 4);
                effect.Apply(span, n, ss, ts);
                BlendSpan(band.At(box.x0, y), span, n);
            } else if (c[3] == 255) {
                std::memcpy(band.At(box.x0, y), span, static_cast<size_t>(n) * 4);
            } else {
                BlendSpan(band.At(box.x0, y), span, n);
            }
        }
        return;
    }
    if (axisAligned) {
        // s runs from the left edge to the right one and t from the bottom to the top, whichever way
        // the quad is mirrored on screen; each column's texel is found once for the whole quad.
        float du = br.x - bl.x, dv = tl.y - bl.y;
        scratch.columns.resize(n);
        int* columns = scratch.columns.data();
        for (int i = 0; i < n; ++i) columns[i] = sampler.Column((box.x0 + i + 0.5f - bl.x) / du) * 4;
        // Texels shown one to one, untinted and unaltered, are blended straight from the texture.
        bool direct = tint.white && effect.none();
        for (int i = 1; direct && i < n; ++i) direct = columns[i] == columns[0] + i * 4;
        int lastRow = -1;
        for (int y = box.y0; y < box.y1; ++y) {
            int row = sampler.Row((y + 0.5f - bl.y) / dv);
            if (direct) {
                BlendSpan(band.At(box.x0, y), sampler.RowPixels(row) + columns[0], n);
                continue;
            }
            // Rows showing the same texel row share one span, unless the effect depends on the place.
            if (row != lastRow || positional) {
                const uint8_t* texels = sampler.RowPixels(row);
                if (tint.white)
                    for (int i = 0; i < n; ++i) std::memcpy(span + i * 4, texels + columns[i], 4);
                else
                    for (int i = 0; i < n; ++i) tint.Apply(texels + columns[i], span + i * 4);
                if (positional) std::fill(ts, ts + n, (y + 0.5f - bl.y) / dv);
                effect.Apply(span, n, ss, ts);
                lastRow = row;
            }
            BlendSpan(band.At(box.x0, y), span, n);
        }
        return;
    }

    // General quads: two triangles split on the bl-tr diagonal, each mapped affinely,
    // with the diagonal itself drawn once (it belongs to the first triangle).
    struct Tri {
        Vector2 p[3];
        Vector2 uv[3];
        bool ownsDiagonal;
    };
    Tri tris[2] = {{{bl, br, tr}, {{0, 0}, {1, 0}, {1, 1}}, true},
                   {{bl, tr, tl}, {{0, 0}, {1, 1}, {0, 1}}, false}};
    uint8_t flat[4];
    std::memcpy(flat, tint.rgba, 4);
    for (const Tri& tri : tris) {
        float area = Cross(tri.p[1] - tri.p[0], tri.p[2] - tri.p[0]);
        if (std::fabs(area) < 1e-6f) continue;
        for (int y = box.y0; y < box.y1; ++y) {
            bool any = false;
            for (int i = 0; i < n; ++i) {
                uint8_t* out = span + i * 4;
                Vector2 c{box.x0 + i + 0.5f, y + 0.5f};
                // Barycentric weights; w[i] is the weight of vertex i.
                float w0 = Cross(tri.p[2] - tri.p[1], c - tri.p[1]) / area;
                float w1 = Cross(tri.p[0] - tri.p[2], c - tri.p[2]) / area;
                float w2 = 1 - w0 - w1;
                // The diagonal is edge 0-2 of the first triangle and edge 0-1 of the second.
                if (w0 < 0 || w1 < 0 || w2 < 0 || (!tri.ownsDiagonal && w2 <= 0)) {
                    out[3] = 0;
                    if (positional) ss[i] = ts[i] = 0;
                    continue;
                }
                any = true;
                float s = w0 * tri.uv[0].x + w1 * tri.uv[1].x + w2 * tri.uv[2].x;
                float t = w0 * tri.uv[0].y + w1 * tri.uv[1].y + w2 * tri.uv[2].y;
                if (positional) {
                    ss[i] = s;
                    ts[i] = t;
                }
                if (!sampler.valid()) {
                    std::memcpy(out, flat, 4);
                    continue;
                }
                tint.Apply(sampler.RowPixels(sampler.Row(t)) + sampler.Column(s) * 4, out);
            }
            if (!any) continue;
            effect.Apply(span, n, ss, ts);
            BlendSpan(band.At(box.x0, y), span, n);
        }
    }
}

void TextInto(const DrawTextRun& run, const TextMask& mask, float lineHeight, float scale, const Band& band) {
    // The glyph box sits centred in the line box that layout measured.
    int ox = static_cast<int>(std::lround(run.position.x * scale));
    int oy = static_cast<int>(std::lround(run.position.y * scale + (lineHeight - mask.height) * 0.5f));
    PixelBox box = Intersect(Limit(band, run.clip, scale), {ox, oy, ox + mask.width, oy + mask.height});
    if (box.Empty()) return;
    Tint tint(run.color);
    const int n = box.x1 - box.x0;
    Scratch& scratch = ThreadScratch();
    scratch.span.resize(static_cast<size_t>(n) * 4);
    uint8_t* span = scratch.span.data();
    for (int y = box.y0; y < box.y1; ++y) {
        const uint8_t* cover = mask.alpha.data() + static_cast<size_t>(y - oy) * mask.width + (box.x0 - ox);
        for (int i = 0; i < n; ++i) {
            uint8_t* out = span + i * 4;
            std::memcpy(out, tint.rgba, 3);
            out[3] = static_cast<uint8_t>(Div255(tint.rgba[3] * cover[i]));
        }
        BlendSpan(band.At(box.x0, y), span, n);
    }
}

void LineInto(const engine::DrawLine& line, float scale, const Band& band) {
    const auto& pts = line.points;
    if (pts.size() < 2) return;
    for (auto& p : pts)
        if (!Finite(p)) return;
    float total = 0;
    for (size_t i = 1; i < pts.size(); ++i) total += (pts[i] - pts[i - 1]).Magnitude() * scale;
    if (!(total > 0)) return;
    float half = std::max(line.width * scale, 1.0f) * 0.5f;
    float before = 0;
    for (size_t i = 1; i < pts.size(); ++i) {
        Vector2 a = pts[i - 1] * scale, b = pts[i] * scale, d = b - a;
        float len = d.Magnitude();
        if (len <= 0) continue;
        PixelBox box =
            Intersect(band.box, SpanOf(std::min(a.x, b.x) - half - 1, std::min(a.y, b.y) - half - 1,
                                       std::max(a.x, b.x) + half + 1, std::max(a.y, b.y) + half + 1));
        for (int y = box.y0; y < box.y1; ++y) {
            for (int x = box.x0; x < box.x1; ++x) {
                Vector2 c{x + 0.5f, y + 0.5f};
                Vector2 ac = c - a;
                float along = std::clamp((ac.x * d.x + ac.y * d.y) / (len * len), 0.0f, 1.0f);
                float dist = (c - (a + d * along)).Magnitude();
                // One pixel of soft edge keeps thin slanted lines from looking stepped.
                float cover = std::clamp(half + 0.5f - dist, 0.0f, 1.0f);
                if (cover <= 0) continue;
                float k = (before + along * len) / total;
                uint8_t src[4] = {ToByte(Lerp(line.startColor.r, line.endColor.r, k)),
                                  ToByte(Lerp(line.startColor.g, line.endColor.g, k)),
                                  ToByte(Lerp(line.startColor.b, line.endColor.b, k)),
                                  ToByte(Lerp(line.startColor.a, line.endColor.a, k) * cover)};
                BlendPixel(band.At(x, y), src);
            }
        }
        before += len;
    }
}

void FillRows(const Band& band, Color color) {
    if (band.box.Empty()) return;
    uint8_t c[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    uint8_t* first = band.At(band.box.x0, band.box.y0);
    size_t bytes = static_cast<size_t>(band.box.x1 - band.box.x0) * 4;
    for (size_t i = 0; i < bytes; i += 4) std::memcpy(first + i, c, 4);
    for (int y = band.box.y0 + 1; y < band.box.y1; ++y) std::memcpy(band.At(band.box.x0, y), first, bytes);
}

Band WholeTarget(Texture2D& target) {
    return {target.mutablePixels().data(), target.width(), {0, 0, target.width(), target.height()}};
}

// A text run's mask and line height at the size it is drawn.
struct TextPlan {
    std::shared_ptr<const TextMask> mask;
    float lineHeight = 0;
};

TextPlan PlanText(TtfFont* font, const DrawTextRun& run, float scale) {
    if (!font || run.text.empty() || !(run.color.a > 0) || !Finite(run.position)) return {};
    int size = std::max(1, static_cast<int>(std::lround(run.fontSize * scale)));
    auto mask = font->Render(run.text, size, run.bold);
    if (!mask || mask->width <= 0 || mask->height <= 0) return {};
    return {std::move(mask), font->LineHeight(size)};
}

// The pictures of the list that wait for their pixels, decoded side by side on the drawing threads
// before any band samples them; the reasons of those that fail are logged here, on the calling thread.
void DecodePictures(const std::vector<DrawCommand>& commands) {
    std::vector<const Texture2D*> waiting;
    for (const DrawCommand& c : commands) {
        if (c.kind != DrawCommand::Kind::Quad || !c.quad.sprite) continue;
        const Texture2D* tex = c.quad.sprite->texture().get();
        if (tex && !tex->IsDecoded()) waiting.push_back(tex);
    }
    if (waiting.empty()) return;
    std::sort(waiting.begin(), waiting.end());
    waiting.erase(std::unique(waiting.begin(), waiting.end()), waiting.end());
    std::vector<std::string> errors(waiting.size());
    RasterBands::ForEachItem(static_cast<int>(waiting.size()),
                             [&](int i) { waiting[i]->Decode(&errors[i]); });
    for (const std::string& e : errors)
        if (!e.empty()) Log::Error(e);
}

}  // namespace

void SoftwareRasterizer::Rasterize(const DrawList& list, Texture2D& target, Color background,
                                   float scale) const {
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
    const auto& commands = list.commands();
    // Text masks come from the font here, on the calling thread: the font is not shared with the bands.
    std::vector<TextPlan> texts(commands.size());
    for (size_t i = 0; i < commands.size(); ++i)
        if (commands[i].kind == DrawCommand::Kind::Text)
            texts[i] = PlanText(font_.get(), commands[i].text, scale);
    if (target.pixels().empty()) return;
    DecodePictures(commands);
    const Band whole = WholeTarget(target);
    RasterBands::ForEach(target.width(), target.height(), [&](int y0, int y1) {
        Band band = whole;
        band.box.y0 = y0;
        band.box.y1 = y1;
        // A form that covers the screen hides every form beneath it: drawing starts at the last cover.
        size_t first = 0;
        for (size_t i = commands.size(); i-- > 0;)
            if (commands[i].kind == DrawCommand::Kind::Quad && CoversBand(commands[i].quad, scale, band)) {
                first = i;
                break;
            }
        if (first == 0) FillRows(band, background);
        for (size_t i = first; i < commands.size(); ++i) {
            const DrawCommand& cmd = commands[i];
            switch (cmd.kind) {
                case DrawCommand::Kind::Quad:
                    QuadInto(cmd.quad, scale, band);
                    break;
                case DrawCommand::Kind::Text:
                    if (texts[i].mask) TextInto(cmd.text, *texts[i].mask, texts[i].lineHeight, scale, band);
                    break;
                case DrawCommand::Kind::Line:
                    LineInto(cmd.line, scale, band);
                    break;
            }
        }
    });
}

void SoftwareRasterizer::Fill(Texture2D& target, Color color) const {
    if (target.pixels().empty()) return;
    FillRows(WholeTarget(target), color);
}

void SoftwareRasterizer::DrawQuad(const engine::DrawQuad& q, Texture2D& target) const {
    if (target.pixels().empty()) return;
    QuadInto(q, 1, WholeTarget(target));
}

void SoftwareRasterizer::DrawText(const DrawTextRun& run, Texture2D& target) const {
    TextPlan plan = PlanText(font_.get(), run, 1);
    if (!plan.mask || target.pixels().empty()) return;
    TextInto(run, *plan.mask, plan.lineHeight, 1, WholeTarget(target));
}

void SoftwareRasterizer::DrawLine(const engine::DrawLine& line, Texture2D& target) const {
    if (target.pixels().empty()) return;
    LineInto(line, 1, WholeTarget(target));
}

}  // namespace engine

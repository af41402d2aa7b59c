#pragma once
// A 2D affine map (rotation, scale, translation) used to carry a widget's local
// space to world, screen and drawing space in one multiply.
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

struct Affine2D {
    // x' = a*x + c*y + tx ; y' = b*x + d*y + ty
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D Identity() { return {}; }
    static Affine2D Translate(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2D RotateDegrees(float deg) {
        float r = deg * 3.14159265358979323846f / 180.0f;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Translate * Rotate * Scale, the order a transform applies its local values.
    static Affine2D TRS(Vector2 t, float deg, Vector2 s) {
        Affine2D m = RotateDegrees(deg);
        return {m.a * s.x, m.b * s.x, m.c * s.y, m.d * s.y, t.x, t.y};
    }

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // this ∘ o: applies o first.
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    float Determinant() const { return a * d - b * c; }
    // A degenerate map (zero scale) inverts to a map that sends everything to the origin.
    Affine2D Inverse() const {
        float det = Determinant();
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        float id = 1.0f / det;
        float na = d * id, nb = -b * id, nc = -c * id, nd = a * id;
        return {na, nb, nc, nd, -(na * tx + nc * ty), -(nb * tx + nd * ty)};
    }
    // Length of the mapped unit y vector: the scale text sizes follow.
    float ScaleY() const { return std::sqrt(c * c + d * d); }
    float ScaleX() const { return std::sqrt(a * a + b * b); }
};

}  // namespace engine

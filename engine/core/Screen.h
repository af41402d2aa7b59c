#pragma once
// The size of the drawing surface in pixels (the window, or a virtual phone
// screen headless) and the safe area inside it.
#include "engine/core/Math.h"

namespace engine {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetSize(int w, int h) {
        width_ = w > 0 ? w : 1;
        height_ = h > 0 ? h : 1;
        safeArea_ = Rect{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    }
    // In pixels, y from the bottom as the platform reports it.
    static Rect safeArea() { return safeArea_; }
    static void SetSafeArea(Rect r) { safeArea_ = r; }
    static float dpi() { return dpi_; }
    static void SetDpi(float d) { dpi_ = d; }

private:
    // Headless default: the reference portrait phone screen.
    static inline int width_ = 1080;
    static inline int height_ = 1920;
    static inline Rect safeArea_{0, 0, 1080, 1920};
    static inline float dpi_ = 160;
};

}  // namespace engine

/*
 * Opens a desktop window through SDL, shows software-drawn frames in it and turns SDL's events
 * into game input and application state changes. Draw rasterizes a draw list into a frame held in
 * memory, and EndFrame puts that frame on the window if it is new, drawing an empty list first
 * when no Draw came. PumpEvents feeds both real and synthetic events through one handler, which
 * may block there while the window lacks focus. The flag fresh_ links the two sides: it marks a
 * frame drawn but not yet shown, so an expose event knows whether to upload. A screenshot path has
 * to be set before Draw, since the picture for it is rendered there and saved in EndFrame.
 */
#include "engine/render/SdlWindowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/graphics/DrawList.h"
#include "engine/input/InputQueue.h"
#include "engine/render/FrameImage.h"
#include "engine/render/Letterbox.h"

namespace engine {
namespace {

// The range cases add an offset to the first code, so KeyCode must keep its letters, digits and F1
// to F12 in unbroken runs: SDLK_c is SDLK_a + 2 and becomes KeyCode::A + 2. Keys without a
// counterpart give None, which TranslateInput drops.
KeyCode KeyFromSdl(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        default:
            return KeyCode::None;
    }
}

// Held editing keys repeat; the back key and the rest act once per press.
bool Repeats(KeyCode k) {
    return k == KeyCode::Backspace || k == KeyCode::Delete || k == KeyCode::LeftArrow ||
           k == KeyCode::RightArrow;
}

}  // namespace

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::Create(std::shared_ptr<TtfFont> font, int width,
                                                           int height) {
    // A failure here returns before the object exists, so its destructor does not quit a subsystem
    // that never started.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Window: SDL video cannot start: ") + SDL_GetError());
        return nullptr;
    }
    // The constructor is private, out of make_unique's reach. From here on an early return runs
    // the destructor, which releases whatever has been created so far.
    std::unique_ptr<SdlWindowBackend> b(new SdlWindowBackend());
    b->window_ =
        SDL_CreateWindow("Halvoran", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, width),
                         std::max(1, height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!b->window_) {
        Log::Error(std::string("Window: cannot be opened: ") + SDL_GetError());
        return nullptr;  // the destructor quits the video subsystem
    }
    // Without a display there is no GPU to ask for; probing for one only loads and leaks GL drivers.
    const char* driver = SDL_GetCurrentVideoDriver();
    bool headlessDriver =
        driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    // The headless path leaves renderer_ null on purpose, so the software fallback below serves it
    // as well as a failed first attempt.
    if (headlessDriver)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    else
        b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!b->renderer_) b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!b->renderer_) {
        Log::Error(std::string("Window: no renderer: ") + SDL_GetError());
        return nullptr;
    }
    // SDL reads this hint when a texture is created, so it has to be set before Present makes one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The first image gets a copy of the font pointer and the second takes the pointer itself, so
    // the moving line must stay last.
    b->image_ = std::make_unique<FrameImage>(font);
    b->shot_ = std::make_unique<FrameImage>(std::move(font));
    return b;
}

// Released in reverse order of creation: destroying a renderer also frees its textures, so the
// texture has to go first. The members may still be null when Create gave up halfway.
SdlWindowBackend::~SdlWindowBackend() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// These are window coordinates, the unit of mouse events; on a high-DPI display the renderer's
// output size in pixels can be larger.
void SdlWindowBackend::WindowSize(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

void SdlWindowBackend::SetWindowSize(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
}

std::string SdlWindowBackend::title() const {
    return SDL_GetWindowTitle(window_);
}

bool SdlWindowBackend::resizable() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_RESIZABLE) != 0;
}

void SdlWindowBackend::PushMouseEvent(MouseAction action, int x, int y) {
    SDL_Event e{};
    if (action == MouseAction::Move) {
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(window_);
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.type = action == MouseAction::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = SDL_GetWindowID(window_);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = action == MouseAction::Down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

void SdlWindowBackend::PushKeyEvent(const std::string& key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = SDL_GetWindowID(window_);
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    // An unknown name yields SDLK_UNKNOWN, which KeyFromSdl maps to None, so such an event does
    // nothing. The repeat field stays zero, so each pushed press counts as a first one.
    e.key.keysym.sym = SDL_GetKeyFromName(key.c_str());
    SDL_PushEvent(&e);
}

void SdlWindowBackend::PushTextEvent(const std::string& utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = SDL_GetWindowID(window_);
    // The event holds its text in a small fixed array; longer text is cut to fit, so it has to be
    // pushed in pieces.
    SDL_strlcpy(e.text.text, utf8.c_str(), sizeof(e.text.text));
    SDL_PushEvent(&e);
}

void SdlWindowBackend::PushWindowEvent(WindowAction action) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    // HandleEvent ignores window events that carry another window's id.
    e.window.windowID = SDL_GetWindowID(window_);
    e.window.event = action == WindowAction::FocusGained ? SDL_WINDOWEVENT_FOCUS_GAINED
                     : action == WindowAction::FocusLost ? SDL_WINDOWEVENT_FOCUS_LOST
                                                         : SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&e);
}

// With a screenshot pending the list is rasterized twice, because the window's frame and the
// screenshot have different sizes.
void SdlWindowBackend::Draw(const DrawList& list) {
    DrawWindow(list);
    if (!pending_.empty()) shot_->Render(list);
    drawn_ = true;
}

void SdlWindowBackend::DrawWindow(const DrawList& list) {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    Letterbox fit(outW, outH, Screen::width(), Screen::height());
    Rect v = fit.viewport();
    // At least one pixel each way, so a tiny window never asks for an empty frame.
    int w = std::max(1, static_cast<int>(std::lround(v.width))),
        h = std::max(1, static_cast<int>(std::lround(v.height)));
    // The pixel size is part of the comparison, so a resize redraws even an unchanged list. On a
    // skip fresh_ is left alone, as an earlier frame may still be waiting to be shown.
    if (!change_.Changed(list, w, h)) return;
    image_->RenderAt(list, w, h, fit.scale());
    fresh_ = true;
    ++drawnFrames_;
}

const Texture2D& SdlWindowBackend::windowFrame() const {
    return image_->texture();
}

void SdlWindowBackend::EndFrame() {
    if (!drawn_) {
        // No Draw came this frame, so an empty list replaces the old picture. It passes through
        // the same change check, so a run of empty frames is drawn once.
        DrawList empty;
        DrawWindow(empty);
        if (!pending_.empty()) shot_->Render(empty);
    }
    drawn_ = false;
    // Present clears fresh_ only once it has a texture; if it gives up earlier, the next EndFrame
    // tries again.
    if (fresh_) Present();
    if (!pending_.empty()) {
        result_ = shot_->Save(pending_);
        // Clearing the path makes one request produce one save; the outcome stays in result_ until
        // it is taken.
        pending_.clear();
    }
}

// Hands over each outcome once. An empty optional means no screenshot has finished since the last
// call, which differs from one that finished with false.
std::optional<bool> SdlWindowBackend::TakeScreenshotResult() {
    auto r = result_;
    result_.reset();
    return r;
}

void SdlWindowBackend::Upload(const Texture2D& frame) {
    // The frame's bytes already match an RGBA32 texture, so they go over as they are, four bytes
    // per pixel and no padding between rows.
    if (!swapRedBlue_) {
        SDL_UpdateTexture(texture_, nullptr, frame.pixels().data(), frame.width() * 4);
        return;
    }
    // Locked memory is for writing only and need not hold the old picture, so every pixel is
    // written. Its rows may be padded, hence the step by pitch instead of by width.
    void* out = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &out, &pitch) != 0) return;
    const auto* src = reinterpret_cast<const uint32_t*>(frame.pixels().data());
    for (int y = 0; y < frame.height(); ++y) {
        auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out) + static_cast<size_t>(y) * pitch);
        const uint32_t* row = src + static_cast<size_t>(y) * frame.width();
        // Bytes R G B A read as one little-endian word, rewritten as A R G B.
        int x = 0;
#if defined(__SSE2__)
        const __m128i ag = _mm_set1_epi32(static_cast<int>(0xFF00FF00u)), low = _mm_set1_epi32(0xFF);
        // Four pixels per step, with unaligned loads and stores because a row may start at any
        // pixel address. A width of 541 takes 135 steps and leaves x at 540 for the loop below.
        for (; x + 4 <= frame.width(); x += 4) {
            __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            __m128i q =
                _mm_or_si128(_mm_and_si128(p, ag), _mm_or_si128(_mm_and_si128(_mm_srli_epi32(p, 16), low),
                                                                _mm_slli_epi32(_mm_and_si128(p, low), 16)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), q);
        }
#endif
        // Finishes the row, or does all of it without SSE2; both loops must compute the same
        // result.
        for (; x < frame.width(); ++x) {
            uint32_t p = row[x];
            // R=11, G=22, B=33, A=44 in hex reads as 0x44332211. The mask keeps 0x44002200, B
            // moves down to 0x33 and R up to 0x110000, giving 0x44112233.
            dst[x] = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
        }
    }
    SDL_UnlockTexture(texture_);
}

void SdlWindowBackend::Present(bool upload) {
    const Texture2D& frame = image_->texture();
    if (frame.width() <= 0 || frame.height() <= 0) return;
    if (!texture_ || textureWidth_ != frame.width() || textureHeight_ != frame.height()) {
        if (texture_) SDL_DestroyTexture(texture_);
        // In the window's own layout the copy to the window is a plain one; the frame's bytes are
        // swapped into it on upload.
        Uint32 windowFormat = SDL_GetWindowPixelFormat(window_);
        // Both formats keep blue in the lowest byte and red in the third; RGB888 merely ignores
        // the top byte.
        swapRedBlue_ = windowFormat == SDL_PIXELFORMAT_ARGB8888 || windowFormat == SDL_PIXELFORMAT_RGB888;
        texture_ = SDL_CreateTexture(
            renderer_, swapRedBlue_ ? windowFormat : static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32),
            SDL_TEXTUREACCESS_STREAMING, frame.width(), frame.height());
        if (!texture_) {
            Log::Error(std::string("Window: cannot make the frame texture: ") + SDL_GetError());
            return;
        }
        textureWidth_ = frame.width();
        textureHeight_ = frame.height();
        // A new texture has no picture yet, so it is filled even when the caller said the frame
        // had not changed.
        upload = true;
    }
    if (upload) Upload(frame);
    fresh_ = false;
    int outW = 0, outH = 0;
    // Measured again because the window may have been resized since the frame was drawn. Until the
    // next draw the old frame is placed at the new viewport's corner, unscaled.
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    Letterbox fit(outW, outH, Screen::width(), Screen::height());
    Rect v = fit.viewport();
    // The frame was drawn at the viewport's size, so it is copied one to one.
    SDL_Rect dst{static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y)), frame.width(),
                 frame.height()};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // SDL does not keep the back buffer after a present, so the bars are painted anew each time.
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
}

void SdlWindowBackend::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
}

void SdlWindowBackend::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            // Events of other windows must not close, pause or repaint this one.
            if (e.window.windowID != SDL_GetWindowID(window_)) break;
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    Application::Quit();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    // The checks here and below raise a change only when the state really differs,
                    // so repeated events do not notify twice.
                    if (!Application::isFocused()) Application::RaiseFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // Focus has to be dropped before the wait, which lasts only while the
                    // application is unfocused. The flag stops a second loss, handled inside that
                    // wait, from starting a nested one.
                    if (Application::isFocused()) Application::RaiseFocus(false);
                    if (!Application::runInBackground() && !waitingForFocus_) WaitForFocus();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    // The window needs repainting even though the frame may be the same; pixels
                    // already in the texture are not uploaded again.
                    Present(fresh_);
                    break;
                default:
                    break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            if (!Application::isPaused()) Application::RaisePause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            if (Application::isPaused()) Application::RaisePause(false);
            break;
        default:
            TranslateInput(e);
            break;
    }
}

void SdlWindowBackend::WaitForFocus() {
    // The game stands still while the window is in the background: no frames until focus returns.
    waitingForFocus_ = true;
    Application::RaisePause(true);
    SDL_Event e;
    // SDL_WaitEvent sleeps until something arrives and returns 0 on an error, which also ends the
    // wait. Events still go through HandleEvent, so regained focus ends the loop and exposes are
    // repainted.
    while (!Application::isFocused() && SDL_WaitEvent(&e)) {
        HandleEvent(e);
        // HandleEvent has already asked the application to quit; without this break the loop would
        // go on waiting for a focus that may never return.
        if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE))
            break;
    }
    Application::RaisePause(false);
    waitingForFocus_ = false;
}

void SdlWindowBackend::TranslateInput(const SDL_Event& e) {
    // Fits the screen into the window's size in window coordinates, not in pixels as drawing does,
    // because mouse positions arrive in those units.
    auto toScreen = [this](int x, int y, bool& inside) {
        int w = 0, h = 0;
        WindowSize(w, h);
        Letterbox fit(w, h, Screen::width(), Screen::height());
        Vector2 window{static_cast<float>(x), static_cast<float>(y)};
        inside = fit.InsideScreen(window);
        Vector2 p = fit.ToScreen(window);
        // On a screen 1920 high, a point 100 below the top becomes 1820.
        return Vector2{p.x, Screen::height() - p.y};  // the input queue counts y upwards
    };
    bool inside = false;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            {
                Vector2 p = toScreen(e.button.x, e.button.y, inside);
                // A press on the bars beside the screen touches nothing.
                if (!inside) break;
                pointerDown_ = true;
                InputQueue::PushPointerDown(p);
            }
            break;
        case SDL_MOUSEMOTION:
            // Moves are passed on with or without a press, and also over the bars.
            InputQueue::PushPointerMove(toScreen(e.motion.x, e.motion.y, inside));
            break;
        case SDL_MOUSEBUTTONUP:
            // Only a press that was accepted gets a release. It counts wherever the pointer is by
            // then, bars included, so a drag that leaves the screen still ends.
            if (e.button.button != SDL_BUTTON_LEFT || !pointerDown_) break;
            pointerDown_ = false;
            InputQueue::PushPointerUp(toScreen(e.button.x, e.button.y, inside));
            break;
        case SDL_KEYDOWN: {
            KeyCode k = KeyFromSdl(e.key.keysym.sym);
            // Holding a letter pushes one key press, while holding Backspace pushes one for each
            // repeat.
            if (k != KeyCode::None && (!e.key.repeat || Repeats(k))) InputQueue::PushKeyDown(k);
            break;
        }
        case SDL_KEYUP: {
            KeyCode k = KeyFromSdl(e.key.keysym.sym);
            if (k != KeyCode::None) InputQueue::PushKeyUp(k);
            break;
        }
        case SDL_TEXTINPUT:
            // Typed characters arrive apart from key presses, so a letter key can give both a
            // KeyCode and text.
            InputQueue::PushText(e.text.text);
            break;
        default:
            break;
    }
}

}  // namespace engine

#include "engine/render/SdlWindowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/graphics/DrawList.h"
#include "engine/input/InputQueue.h"
#include "engine/render/FrameImage.h"
#include "engine/render/Letterbox.h"

namespace engine {
namespace {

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
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Window: SDL video cannot start: ") + SDL_GetError());
        return nullptr;
    }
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
    if (headlessDriver)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    else
        b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!b->renderer_) b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!b->renderer_) {
        Log::Error(std::string("Window: no renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    b->image_ = std::make_unique<FrameImage>(std::move(font));
    return b;
}

SdlWindowBackend::~SdlWindowBackend() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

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
    e.key.keysym.sym = SDL_GetKeyFromName(key.c_str());
    SDL_PushEvent(&e);
}

void SdlWindowBackend::PushTextEvent(const std::string& utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = SDL_GetWindowID(window_);
    SDL_strlcpy(e.text.text, utf8.c_str(), sizeof(e.text.text));
    SDL_PushEvent(&e);
}

void SdlWindowBackend::PushWindowEvent(WindowAction action) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window_);
    e.window.event = action == WindowAction::FocusGained ? SDL_WINDOWEVENT_FOCUS_GAINED
                     : action == WindowAction::FocusLost ? SDL_WINDOWEVENT_FOCUS_LOST
                                                         : SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&e);
}

void SdlWindowBackend::Draw(const DrawList& list) {
    image_->Render(list);
    drawn_ = true;
}

void SdlWindowBackend::EndFrame() {
    if (!drawn_) image_->Render(DrawList());
    drawn_ = false;
    Present();
    if (!pending_.empty()) {
        result_ = image_->Save(pending_);
        pending_.clear();
    }
}

std::optional<bool> SdlWindowBackend::TakeScreenshotResult() {
    auto r = result_;
    result_.reset();
    return r;
}

void SdlWindowBackend::Present() {
    const Texture2D& frame = image_->texture();
    if (frame.width() <= 0 || frame.height() <= 0) return;
    if (!texture_ || textureWidth_ != frame.width() || textureHeight_ != frame.height()) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                     frame.width(), frame.height());
        if (!texture_) {
            Log::Error(std::string("Window: cannot make the frame texture: ") + SDL_GetError());
            return;
        }
        textureWidth_ = frame.width();
        textureHeight_ = frame.height();
    }
    SDL_UpdateTexture(texture_, nullptr, frame.pixels().data(), frame.width() * 4);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    Letterbox fit(outW, outH, frame.width(), frame.height());
    Rect v = fit.viewport();
    SDL_Rect dst{static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y)),
                 static_cast<int>(std::lround(v.width)), static_cast<int>(std::lround(v.height))};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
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
            if (e.window.windowID != SDL_GetWindowID(window_)) break;
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    Application::Quit();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (!Application::isFocused()) Application::RaiseFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (Application::isFocused()) Application::RaiseFocus(false);
                    if (!Application::runInBackground() && !waitingForFocus_) WaitForFocus();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    Present();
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
    while (!Application::isFocused() && SDL_WaitEvent(&e)) {
        HandleEvent(e);
        if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE))
            break;
    }
    Application::RaisePause(false);
    waitingForFocus_ = false;
}

void SdlWindowBackend::TranslateInput(const SDL_Event& e) {
    auto toScreen = [this](int x, int y, bool& inside) {
        int w = 0, h = 0;
        WindowSize(w, h);
        Letterbox fit(w, h, Screen::width(), Screen::height());
        Vector2 window{static_cast<float>(x), static_cast<float>(y)};
        inside = fit.InsideScreen(window);
        Vector2 p = fit.ToScreen(window);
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
            InputQueue::PushPointerMove(toScreen(e.motion.x, e.motion.y, inside));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || !pointerDown_) break;
            pointerDown_ = false;
            InputQueue::PushPointerUp(toScreen(e.button.x, e.button.y, inside));
            break;
        case SDL_KEYDOWN: {
            KeyCode k = KeyFromSdl(e.key.keysym.sym);
            if (k != KeyCode::None && (!e.key.repeat || Repeats(k))) InputQueue::PushKeyDown(k);
            break;
        }
        case SDL_KEYUP: {
            KeyCode k = KeyFromSdl(e.key.keysym.sym);
            if (k != KeyCode::None) InputQueue::PushKeyUp(k);
            break;
        }
        case SDL_TEXTINPUT:
            InputQueue::PushText(e.text.text);
            break;
        default:
            break;
    }
}

}  // namespace engine

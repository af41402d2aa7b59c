#pragma once
// The desktop window: resizable, 540x960 by default, titled "Halvoran". The
// logical screen (engine::Screen, 1080x1920 by default) is rasterized in
// software at the window's own pixel size, fitted with bars on the spare sides;
// a frame that draws the same as the one before is neither drawn nor shown
// again. Screenshots are drawn apart at the logical size. Mouse points are
// mapped back to logical screen pixels, so the game never sees the window size.
// Works under the offscreen video driver, so CI can take screenshots.
#include <memory>
#include <optional>
#include <string>

#include "engine/render/FrameChange.h"
#include "engine/render/RenderBackend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace engine {

class FrameImage;
class Texture2D;
class TtfFont;

class SdlWindowBackend : public RenderBackend {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    // Null, with the reason logged, when no window can be opened.
    static std::unique_ptr<SdlWindowBackend> Create(std::shared_ptr<TtfFont> font, int width = kDefaultWidth,
                                                    int height = kDefaultHeight);
    ~SdlWindowBackend() override;

    const char* name() const override { return "window"; }
    bool WantsFrame() const override { return true; }
    void BeginFrame() override { drawn_ = false; }
    void Draw(const DrawList& list) override;
    void EndFrame() override;
    void Screenshot(const std::string& path) override { pending_ = path; }
    std::optional<bool> TakeScreenshotResult() override;
    void PumpEvents() override;

    // What the window shows, drawn at its own pixel size; frames drawn so far (a frame like the last is not).
    const Texture2D& windowFrame() const;
    int drawnFrames() const { return drawnFrames_; }

    // Window size in window coordinates.
    void WindowSize(int& width, int& height) const;
    void SetWindowSize(int width, int height);
    std::string title() const;
    bool resizable() const;

    // Synthetic events pushed into SDL's own queue; PumpEvents translates them as it does real ones.
    enum class MouseAction { Down, Move, Up };
    enum class WindowAction { FocusGained, FocusLost, Close };
    void PushMouseEvent(MouseAction action, int x, int y);
    // `key` is SDL's key name ("Escape", "AC Back", "A").
    void PushKeyEvent(const std::string& key, bool down);
    void PushTextEvent(const std::string& utf8);
    void PushWindowEvent(WindowAction action);

private:
    SdlWindowBackend() = default;
    void HandleEvent(const SDL_Event& event);
    // Draws the list into the window's frame unless it draws what the frame shows already.
    void DrawWindow(const DrawList& list);
    // `upload`: the frame changed since it was last shown.
    void Present(bool upload = true);
    void Upload(const Texture2D& frame);
    void WaitForFocus();
    // Mouse, keys and text into the input queue.
    void TranslateInput(const SDL_Event& event);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0, textureHeight_ = 0;
    bool swapRedBlue_ = false;           // the texture is in the window's ARGB layout
    std::unique_ptr<FrameImage> image_;  // at the window's pixel size
    std::unique_ptr<FrameImage> shot_;   // at the logical size, for screenshots
    FrameChange change_;
    bool drawn_ = false;
    bool fresh_ = false;
    int drawnFrames_ = 0;  // the frame was drawn again and is not shown yet
    bool pointerDown_ = false;
    bool waitingForFocus_ = false;
    std::string pending_;
    std::optional<bool> result_;
};

}  // namespace engine

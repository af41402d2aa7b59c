#pragma once
// The full-screen weather background behind the main screen. When the weather changes it puts the new
// picture into the image behind and slides both pictures one screen to the right, so the new one comes
// in from the left while the old one leaves.
#include <any>
#include <functional>

#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class Image;
}

namespace Halvoran {

class EnvironmentWnd : public UIFormRoot {
public:
    static constexpr float kSlideDistance = 1080;
    static constexpr float kSlideSeconds = 0.5f;
    // Where the picture that has left waits for the next change.
    static constexpr float kWaitingX = -1080;
    static constexpr float kWaitingY = -1250;

    // Makes the form known by name to openers such as the start sequence.
    static void RegisterType();

    engine::Image* m_FirstBkgImage = nullptr;
    engine::Image* m_SecondBkgImage = nullptr;

    // True while the first image is the one in front.
    bool IsFirst() const { return isFirst; }
    // True while a slide runs.
    bool IsChange() const { return isChange; }

    void InstallField() override;
    void OnInit(const std::any& userData) override;

    // The picture goes into the image behind as it is now; the slide starts without waiting for it.
    void SetNextEnvBkg(int id);
    // Nothing while a slide runs.
    void EnvTransitionAni();

private:
    void OnSetNextEnvBkg(const int& id);
    // Loads the picture of weather id into the image; a picture that does not load leaves the old one.
    void LoadBkg(engine::Image* image, int id);

    bool isFirst = true;
    bool isChange = false;
};

}  // namespace Halvoran

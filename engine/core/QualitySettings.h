#pragma once
// Drawing and device settings the game asks for. The window backend honours
// what it can (vertical sync); the rest is kept so the settings read back.
namespace engine {

enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };

class QualitySettings {
public:
    static int antiAliasing() { return antiAliasing_; }
    static void SetAntiAliasing(int samples) { antiAliasing_ = samples; }
    static int vSyncCount() { return vSyncCount_; }
    static void SetVSyncCount(int count) { vSyncCount_ = count; }
    static ShadowQuality shadows() { return shadows_; }
    static void SetShadows(ShadowQuality q) { shadows_ = q; }
    // Screen sleep timeout: -1 never sleep, -2 the system setting.
    static int sleepTimeout() { return sleepTimeout_; }
    static void SetSleepTimeout(int t) { sleepTimeout_ = t; }

private:
    static inline int antiAliasing_ = 0;
    static inline int vSyncCount_ = 1;
    static inline ShadowQuality shadows_ = ShadowQuality::All;
    static inline int sleepTimeout_ = -2;
};

}  // namespace engine

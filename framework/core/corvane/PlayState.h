#pragma once
// Whether the application is playing. The game runs with it on; tests switch it off to stand for the
// editor outside play mode, where the maker's singletons must not make objects.

namespace CorvaneUtility::Runtime {

class PlayState {
public:
    static bool IsPlaying() { return s_Playing; }
    static void SetPlaying(bool playing) { s_Playing = playing; }

private:
    static inline bool s_Playing = true;
};

}  // namespace CorvaneUtility::Runtime

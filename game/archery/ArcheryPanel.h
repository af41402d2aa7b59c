#pragma once
// The archery game's state that other features read: whether a game runs, the targets hit and the mode.
// The shooting form itself is not built yet; the altitude form opens it by name.
namespace Halvoran {

class ArcheryPanel {
public:
    static inline int AimCount = 0;
    static inline bool IsInArchery = false;
    static inline bool IsRushJob = false;
    // Touches shoot only while a game runs and fewer than eight targets are hit.
    static bool ShootsOnTouch() { return IsInArchery && AimCount < 8; }
};

}  // namespace Halvoran

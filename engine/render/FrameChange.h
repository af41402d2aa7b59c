#pragma once
// Whether a frame would draw anything other than the frame before it: the same
// commands in the same order, the same pixels in the textures they sample, the
// same material settings and the same frame size draw the same picture, so the
// window keeps the one it has.
#include <cstdint>
#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"

namespace engine {

class FrameChange {
public:
    // True when the list differs from the one last given (or none was); remembers this one.
    bool Changed(const DrawList& list, int width, int height);
    // The next frame counts as changed.
    void Forget() { known_ = false; }

private:
    bool Same(const DrawList& list, int width, int height) const;

    bool known_ = false;
    int width_ = 0, height_ = 0;
    DrawList last_;
    // Per quad of the last list: its texture's version and its material's settings when it had one.
    std::vector<uint64_t> versions_;
    std::vector<Material> materials_;
};

}  // namespace engine

#pragma once
// A text effect: the glyphs of the text on the same object are drawn four more
// times under it in the effect colour, shifted by +-distance on both axes
// (canvas units), so the text stands out from any background.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Outline : public Component {
public:
    Color effectColor() const { return effectColor_; }
    void SetEffectColor(Color c) { effectColor_ = c; }
    Vector2 effectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vector2 d) { effectDistance_ = d; }
    // The outline fades with the text it surrounds.
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool on) { useGraphicAlpha_ = on; }

    // Outlines in existence: while there are none, texts skip looking for theirs.
    static int LiveCount();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Color effectColor_{0, 0, 0, 0.5f};
    Vector2 effectDistance_{1, -1};
    bool useGraphicAlpha_ = true;
};

}  // namespace engine

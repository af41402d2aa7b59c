#pragma once
// A recycling scroll list of note strings: only the cells in view exist, and they are reused as the
// list scrolls. Selection and the click of a cell go through the list's shared context.
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/ui/widgets/RecycleListView.h"

namespace Halvoran {

class NoteScrollView : public engine::RecycleListView<std::string> {
public:
    enum class Alignment : int { Upper = 0, Middle = 1, Lower = 2 };

    float PaddingTop() const { return paddingHead(); }
    void SetPaddingTop(float value);
    float PaddingBottom() const { return paddingTail(); }
    void SetPaddingBottom(float value);
    float Spacing() const { return spacing(); }
    void SetSpacing(float value);
    int DataCount() const { return static_cast<int>(items().size()); }

    void UpdateData(std::vector<std::string> items);
    void OnCellClicked(std::function<void(int)> callback);
    // Refreshes the cells in view when the selection changes.
    void UpdateSelection(int index);
    void ScrollTo(int index, float duration, engine::Ease easing, Alignment alignment);
    void JumpTo(int index, Alignment alignment);
    // To one past the last item.
    void ScrolToBottom(float duration, engine::Ease easing, Alignment alignment);
    // The place in the viewport: 0 upper, 1 lower, 0.5 middle (and anything else).
    static float GetAlignment(Alignment alignment);
};

}  // namespace Halvoran

#pragma once
// The game's recycling scroll lists: only the cells in view exist, and they are reused as the list
// scrolls. Selection and the click of a cell go through the list's shared context; padding and spacing
// changes lay the list out again.
#include <functional>
#include <utility>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/ui/widgets/RecycleListView.h"

namespace Halvoran {

enum class ScrollAlignment : int { Upper = 0, Middle = 1, Lower = 2 };

template <typename TItem, typename TContext = engine::ListViewContext>
class RecycleScrollView : public engine::RecycleListView<TItem, TContext> {
public:
    using Alignment = ScrollAlignment;

    float PaddingTop() const { return this->paddingHead(); }
    void SetPaddingTop(float value) {
        this->SetPaddingHead(value);
        this->Relayout();
    }
    float PaddingBottom() const { return this->paddingTail(); }
    void SetPaddingBottom(float value) {
        this->SetPaddingTail(value);
        this->Relayout();
    }
    float Spacing() const { return this->spacing(); }
    void SetSpacing(float value) {
        engine::RecycleListViewBase::SetSpacing(value);
        this->Relayout();
    }
    int DataCount() const { return static_cast<int>(this->items().size()); }

    void OnCellClicked(std::function<void(int)> callback) {
        this->context().OnCellClicked = std::move(callback);
    }
    // Refreshes the cells in view when the selection changes.
    void UpdateSelection(int index) {
        if (this->context().SelectedIndex == index) return;
        this->context().SelectedIndex = index;
        this->UpdateContents();
    }
    void ScrollTo(int index, float duration, engine::Ease easing, Alignment alignment) {
        UpdateSelection(index);
        engine::RecycleListViewBase::ScrollTo(index, duration, easing, GetAlignment(alignment));
    }
    void JumpTo(int index, Alignment alignment) {
        UpdateSelection(index);
        engine::RecycleListViewBase::JumpTo(index, GetAlignment(alignment));
    }
    // To one past the last item.
    void ScrolToBottom(float duration, engine::Ease easing, Alignment alignment) {
        ScrollTo(DataCount(), duration, easing, alignment);
    }
    // The place in the viewport: 0 upper, 1 lower, 0.5 middle (and anything else).
    static float GetAlignment(Alignment alignment) {
        switch (alignment) {
            case Alignment::Upper:
                return 0;
            case Alignment::Lower:
                return 1;
            default:
                return 0.5f;
        }
    }
};

}  // namespace Halvoran

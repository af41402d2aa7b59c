/*
 * Puts layout setters, selection and scrolling by index on top of the recycling list. The selected
 * index and the click callback live in the list's context, and scrolling or jumping to an index
 * selects it first.
 */
#include "game/mainui/NoteScrollView.h"

#include <utility>

namespace Halvoran {

void NoteScrollView::SetPaddingTop(float value) {
    SetPaddingHead(value);
    Relayout();
}

void NoteScrollView::SetPaddingBottom(float value) {
    SetPaddingTail(value);
    Relayout();
}

void NoteScrollView::SetSpacing(float value) {
    RecycleListViewBase::SetSpacing(value);
    Relayout();
}

void NoteScrollView::UpdateData(std::vector<std::string> items) {
    RecycleListView<std::string>::UpdateData(std::move(items));
}

void NoteScrollView::OnCellClicked(std::function<void(int)> callback) {
    context().OnCellClicked = std::move(callback);
}

// Selecting the current index again does nothing. A new index is stored before UpdateContents, so
// the refresh finds it in the context.
void NoteScrollView::UpdateSelection(int index) {
    if (context().SelectedIndex == index) return;
    context().SelectedIndex = index;
    UpdateContents();
}

void NoteScrollView::ScrollTo(int index, float duration, engine::Ease easing, Alignment alignment) {
    UpdateSelection(index);
    RecycleListViewBase::ScrollTo(index, duration, easing, GetAlignment(alignment));
}

void NoteScrollView::JumpTo(int index, Alignment alignment) {
    UpdateSelection(index);
    RecycleListViewBase::JumpTo(index, GetAlignment(alignment));
}

void NoteScrollView::ScrolToBottom(float duration, engine::Ease easing, Alignment alignment) {
    ScrollTo(DataCount(), duration, easing, alignment);
}

// Turns the alignment into the fraction the base list takes: Upper gives 0, Lower 1 and any other
// value 0.5.
float NoteScrollView::GetAlignment(Alignment alignment) {
    switch (alignment) {
        case Alignment::Upper:
            return 0;
        case Alignment::Lower:
            return 1;
        default:
            return 0.5f;
    }
}

}  // namespace Halvoran

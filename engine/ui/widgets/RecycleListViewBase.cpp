/*
 * Shows a long list with only as many cells as fit the viewport, by moving cells from one item
 * index to another. Scroll events, setters and the per-frame Update all end in UpdateCells, which
 * turns the scroll offset into a range of indices, pools the cells outside it and binds free or
 * new ones to the rest. Offsets are measured from the start of the content and grow as the list
 * scrolls forward. Changes of size, count or direction go through Relayout, which resizes the
 * content first.
 */
#include "engine/ui/widgets/RecycleListViewBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/ListViewCellBase.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace engine {

ScrollRect* RecycleListViewBase::scrollRect() const {
    return scrollRect_.Get();
}

void RecycleListViewBase::SetScrollRect(ScrollRect* s) {
    // Drops the listener on the old scroll rect before the reference is replaced.
    Unsubscribe();
    scrollRect_ = s;
    if (isActiveAndEnabled()) Subscribe();
    SetDirection(direction_);
}

void RecycleListViewBase::SetCellSize(float size) {
    // At least 1, so that the stride UpdateCellsOnce divides by stays positive. NaN fails the
    // comparison and becomes 1 as well.
    cellSize_ = size > 1 ? size : 1;
    Relayout();
}
void RecycleListViewBase::SetPaddingHead(float p) {
    paddingHead_ = p;
    Relayout();
}
void RecycleListViewBase::SetPaddingTail(float p) {
    paddingTail_ = p;
    Relayout();
}
void RecycleListViewBase::SetSpacing(float s) {
    spacing_ = s > 0 ? s : 0;
    Relayout();
}

void RecycleListViewBase::SetDirection(Direction d) {
    direction_ = d;
    if (auto* sr = scrollRect_.Get()) {
        sr->SetVertical(d == Direction::Vertical);
        sr->SetHorizontal(d == Direction::Horizontal);
    }
    Relayout();
}

void RecycleListViewBase::Awake() {
    if (!scrollRect_.Get()) SetScrollRect(gameObject()->GetComponent<ScrollRect>());
}

void RecycleListViewBase::OnEnable() {
    Subscribe();
    UpdateCells(false);
}

void RecycleListViewBase::OnDisable() {
    Unsubscribe();
    animating_ = false;
}

void RecycleListViewBase::Subscribe() {
    // Leaves a single listener however often this is called, since both OnEnable and SetScrollRect
    // subscribe.
    Unsubscribe();
    if (auto* sr = scrollRect_.Get()) {
        valueListener_ = sr->onValueChanged().AddListener([this](Vector2) { UpdateCells(false); });
        // Remembers which scroll rect holds the listener, because scrollRect_ may point elsewhere
        // by the time it is removed.
        subscribed_ = sr;
    }
}

void RecycleListViewBase::Unsubscribe() {
    if (auto* sr = subscribed_.Get()) sr->onValueChanged().RemoveListener(valueListener_);
    subscribed_.Reset();
    valueListener_ = 0;
}

RectTransform* RecycleListViewBase::Content() const {
    auto* sr = scrollRect_.Get();
    return sr ? sr->content() : nullptr;
}

RectTransform* RecycleListViewBase::View() const {
    auto* sr = scrollRect_.Get();
    return sr ? sr->viewRect() : nullptr;
}

float RecycleListViewBase::ViewLength() const {
    RectTransform* view = View();
    if (!view) return 0;
    Rect r = view->rect();
    return direction_ == Direction::Vertical ? r.height : r.width;
}

// Spacing lies only between cells: 3 cells of 100 with spacing 10 and padding 5 at each end give 5
// + 320 + 5 = 330.
float RecycleListViewBase::contentLength() const {
    float cells = itemCount_ * cellSize_ + std::max(0, itemCount_ - 1) * spacing_;
    return paddingHead_ + cells + paddingTail_;
}

float RecycleListViewBase::scrollOffset() const {
    RectTransform* content = Content();
    RectTransform* view = View();
    if (!content || !view) return 0;
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    Rect vr = view->rect();
    if (direction_ == Direction::Vertical) {
        // Top-left corner: how far the content's top edge sits above the viewport's.
        float top = view->InverseTransformPoint(corners[1]).y;
        return top - (vr.y + vr.height);
    }
    // Scrolling forward moves the content left: a viewport edge at -100 and a content edge at -130
    // give 30.
    float left = view->InverseTransformPoint(corners[0]).x;
    return vr.x - left;
}

void RecycleListViewBase::SetScrollOffset(float offset) {
    RectTransform* content = Content();
    if (!content) return;
    // Moves by the difference from the measured offset, so the result does not depend on how the
    // content is anchored. The offset is not clamped here; OffsetOf does that for jumps and
    // scrolls.
    float delta = offset - scrollOffset();
    if (delta == 0) return;
    Vector2 pos = content->anchoredPosition();
    if (direction_ == Direction::Vertical)
        pos.y += delta;
    else
        pos.x -= delta;
    content->SetAnchoredPosition(pos);
}

// Alignment 0 puts the cell at the start of the viewport, 1 at its end. With cells of 100, spacing
// 10, no padding and a view of 300, index 5 at 0.5 gives 550 - 0.5 * 200 = 450, if the content is
// long enough. An index equal to the item count is allowed and aims past the last cell.
float RecycleListViewBase::OffsetOf(int index, float alignment) const {
    float view = ViewLength();
    float maxOffset = std::max(0.0f, contentLength() - view);
    index = std::clamp(index, 0, itemCount_);
    float raw = paddingHead_ + index * (cellSize_ + spacing_) - Clamp01(alignment) * (view - cellSize_);
    return std::clamp(raw, 0.0f, maxOffset);
}

void RecycleListViewBase::JumpTo(int index, float alignment) {
    animating_ = false;
    if (auto* sr = scrollRect_.Get()) sr->StopMovement();
    SetScrollOffset(OffsetOf(index, alignment));
    // Binds the cells at once, so they are right when the call returns.
    UpdateCells(false);
}

void RecycleListViewBase::ScrollTo(int index, float duration, Ease ease, float alignment) {
    // Written as a negation so that NaN also jumps; the division by animDuration_ in Update needs
    // a positive value.
    if (!(duration > 0)) {
        JumpTo(index, alignment);
        return;
    }
    if (auto* sr = scrollRect_.Get()) sr->StopMovement();
    animFrom_ = scrollOffset();
    // The target is fixed here: items or sizes changed during the scroll do not move it.
    animTo_ = OffsetOf(index, alignment);
    animElapsed_ = 0;
    animDuration_ = duration;
    animEase_ = ease;
    animating_ = true;
}

void RecycleListViewBase::Update() {
    if (animating_) {
        ScrollRect* sr = scrollRect_.Get();
        if (sr && sr->dragging()) {
            animating_ = false;  // the player took over
        } else {
            // Unscaled time keeps the scroll going while game time is slowed or paused.
            animElapsed_ += Time::unscaledDeltaTime();
            float t = std::min(1.0f, animElapsed_ / animDuration_);
            SetScrollOffset(Lerp(animFrom_, animTo_, EvaluateEase(animEase_, t)));
            if (sr) sr->StopMovement();
            if (t >= 1) animating_ = false;
        }
    }
    // Polling catches moves and viewport resizes that raise no scroll event. UpdateCellsOnce
    // stores both values, so an unchanged list does no work here.
    if (ViewLength() != lastViewLength_)
        Relayout();
    else if (scrollOffset() != lastOffset_)
        UpdateCells(false);
}

void RecycleListViewBase::SetItemCount(int count) {
    itemCount_ = std::max(0, count);
    Relayout();
}

void RecycleListViewBase::Relayout() {
    RectTransform* content = Content();
    if (!content) return;
    // Resizing moves the content's edge when its pivot is not at the start: keep the place the player sees.
    float keep = scrollOffset();
    bool vertical = direction_ == Direction::Vertical;
    content->SetSizeWithCurrentAnchors(
        vertical ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal, contentLength());
    SetScrollOffset(keep);
    // Rebinds even the cells that stay visible, since their place, size or item may have changed.
    UpdateCells(true);
}

void RecycleListViewBase::UpdateContents() {
    UpdateCells(true);
}

std::vector<ListViewCellBase*> RecycleListViewBase::visibleCells() const {
    std::vector<std::pair<int, ListViewCellBase*>> bound;
    for (auto& s : cells_)
        if (auto* c = s.cell.Get(); c && s.index >= 0) bound.push_back({s.index, c});
    // Slots are in the order the cells were made, which recycling separates from the item order.
    std::sort(bound.begin(), bound.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<ListViewCellBase*> out;
    for (auto& b : bound) out.push_back(b.second);
    return out;
}

ListViewCellBase* RecycleListViewBase::MakeCell() {
    RectTransform* content = Content();
    // After a failure broken_ stops further attempts, which would otherwise log the same error at
    // each update.
    if (!content || broken_) return nullptr;
    GameObject* parent = content->gameObject();
    GameObject* go = nullptr;
    if (factory_)
        go = factory_(parent);
    else if (GameObject* templ = cellTemplate_.Get())
        go = ObjectTemplate::Clone(templ, parent);
    if (!go) {
        Log::Error("RecycleListView " + gameObject()->GetPath() +
                   ": no cell could be made (no template or factory)");
        broken_ = true;
        return nullptr;
    }
    // A factory may return an object that sits elsewhere; positions are measured from the
    // content's edge, so the cell must be its child.
    if (go->parent() != parent) go->SetParent(parent);
    RectTransform::Ensure(go);
    ListViewCellBase* cell = CellOf(go);
    if (!cell) {
        Log::Error("RecycleListView " + gameObject()->GetPath() + ": the cell \"" + go->name() +
                   "\" has no cell component of the view's type");
        GameObject::Destroy(go);
        broken_ = true;
        return nullptr;
    }
    // Attached first, so Initialize can already reach the view and its context.
    cell->Attach(this);
    go->SetActive(true);
    cell->Initialize();
    // Added as a free slot; the caller gives it an index. Growing the vector can move the slots,
    // so pointers taken earlier must not be used afterwards.
    cells_.push_back({cell, -1});
    return cell;
}

void RecycleListViewBase::UpdateCells(bool rebind) {
    // A cell's UpdateContent may change the list (new data, a selection): finish this pass, then run again.
    if (updating_) {
        again_ = true;
        againRebind_ = againRebind_ || rebind;
        return;
    }
    updating_ = true;
    UpdateCellsOnce(rebind);
    // The limit stops a cell that changes the list on every bind from looping forever.
    for (int guard = 0; again_ && guard < 8; ++guard) {
        bool r = againRebind_;
        // Cleared before the run, so a request made during it is seen by the loop condition.
        again_ = againRebind_ = false;
        UpdateCellsOnce(r);
    }
    again_ = againRebind_ = false;
    updating_ = false;
}

void RecycleListViewBase::UpdateCellsOnce(bool rebind) {
    RectTransform* content = Content();
    if (!content) return;
    float offset = scrollOffset();
    float view = ViewLength();
    lastOffset_ = offset;
    lastViewLength_ = view;
    // Removes slots whose cell was destroyed from outside; the loops below dereference the cell
    // unchecked.
    std::erase_if(cells_, [](const Slot& s) { return !s.cell.Get(); });

    float stride = cellSize_ + spacing_;
    // This empty range pools every cell when there are no items or the viewport has no length.
    int first = 0, last = -1;
    // With cells of 100, spacing 10, no padding, a view of 300 and offset 105, first is floor(5 /
    // 110) + 1 = 1 and last is ceil(405 / 110) - 1 = 3. Cell 0 ends at 100 and is out; cell 3
    // starts at 330 and is partly visible.
    if (itemCount_ > 0 && view > 0) {
        // A cell is shown when any of it lies inside the viewport.
        first = std::max(0, static_cast<int>(std::floor((offset - paddingHead_ - cellSize_) / stride)) + 1);
        last = std::min(itemCount_ - 1,
                        static_cast<int>(std::ceil((offset + view - paddingHead_) / stride)) - 1);
    }
    // Runs before the binding loop so that cells just scrolled out can be reused there instead of
    // new ones being made.
    for (auto& s : cells_) {
        if (s.index >= 0 && (s.index < first || s.index > last)) {
            s.index = -1;
            s.cell->index_ = -1;
            s.cell->gameObject()->SetActive(false);
        }
    }
    for (int i = first; i <= last; ++i) {
        Slot* slot = nullptr;
        for (auto& s : cells_)
            if (s.index == i) slot = &s;
        bool fresh = slot == nullptr;
        if (fresh) {
            for (auto& s : cells_)
                if (s.index < 0) {
                    slot = &s;
                    break;
                }
            if (!slot) {
                if (!MakeCell()) return;
                // Taken after MakeCell, which appends the new slot at the end.
                slot = &cells_.back();
            }
            slot->index = i;
            // Set before the cell is activated and bound, so its code already sees the right
            // index.
            slot->cell->index_ = i;
            slot->cell->gameObject()->SetActive(true);
        }
        // A cell that keeps its index needs no work on a plain scroll, because its place within
        // the content is fixed by that index.
        if (fresh || rebind) {
            ListViewCellBase* cell = slot->cell.Get();
            cell->UpdatePosition(paddingHead_ + i * stride);
            BindCell(*cell, i);
        }
    }
}

}  // namespace engine

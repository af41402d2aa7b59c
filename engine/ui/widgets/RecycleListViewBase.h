#pragma once
// The item-type-free part of a recycling list view. It sits beside a
// ScrollRect, sizes the scroll rect's content to the whole list (padding,
// cells, spacing) and keeps cells only for the items that overlap the
// viewport; as the content scrolls, cells that leave are parked and reused
// for the items that come in. Cells are copies of a cell template (or come
// from a factory).
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

class GameObject;
class ListViewCellBase;
class ListViewContext;
class RectTransform;
class ScrollRect;

class RecycleListViewBase : public Component {
public:
    enum class Direction { Vertical, Horizontal };
    using CellFactory = std::function<GameObject*(GameObject* parent)>;

    // Extent of one cell along the scroll axis.
    float cellSize() const { return cellSize_; }
    void SetCellSize(float size);
    // Space before the first cell (top or left) and after the last one.
    float paddingHead() const { return paddingHead_; }
    void SetPaddingHead(float p);
    float paddingTail() const { return paddingTail_; }
    void SetPaddingTail(float p);
    float spacing() const { return spacing_; }
    void SetSpacing(float s);
    Direction direction() const { return direction_; }
    // Also turns the scroll rect to scroll along that axis only.
    void SetDirection(Direction d);

    // An object (usually inactive) copied for each cell; it must carry the view's cell component.
    GameObject* cellTemplate() const { return cellTemplate_.Get(); }
    void SetCellTemplate(GameObject* templ) {
        cellTemplate_ = templ;
        broken_ = false;
    }
    // Makes cells in place of copying the template (cells built in code).
    void SetCellFactory(CellFactory factory) {
        factory_ = std::move(factory);
        broken_ = false;
    }

    // The scroll rect on the same object unless set.
    ScrollRect* scrollRect() const;
    void SetScrollRect(ScrollRect* s);

    int itemCount() const { return itemCount_; }
    // Length of the whole list along the scroll axis.
    float contentLength() const;
    // How far the content is scrolled from its start, in canvas units.
    float scrollOffset() const;
    // The offset that puts item `index` at `alignment` of the viewport (0 start, 0.5 centre, 1 end),
    // kept inside the list; an index past the end gives the end of the list.
    float OffsetOf(int index, float alignment) const;

    void JumpTo(int index, float alignment);
    // Scrolls there over `duration` seconds of real time; a drag or a jump stops it.
    void ScrollTo(int index, float duration, Ease ease = Ease::OutCubic, float alignment = 0.5f);
    bool isScrollAnimating() const { return animating_; }

    // Sizes the content again and rebinds every shown cell.
    void Relayout();
    // Rebinds every shown cell to its item (after a selection change, say).
    void UpdateContents();

    // Cells bound to items, in item order.
    std::vector<ListViewCellBase*> visibleCells() const;
    // Cells made so far, bound or parked.
    int createdCellCount() const { return static_cast<int>(cells_.size()); }

    ListViewContext* baseContext() const { return context_; }

protected:
    void SetContextPointer(ListViewContext* ctx) { context_ = ctx; }
    // Replaces the number of items and lays the list out again.
    void SetItemCount(int count);
    // The view's cell component on a made cell object, or null.
    virtual ListViewCellBase* CellOf(GameObject* go) const = 0;
    virtual void BindCell(ListViewCellBase& cell, int index) = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Slot {
        Ref<ListViewCellBase> cell;
        int index = -1;
    };
    RectTransform* Content() const;
    RectTransform* View() const;
    float ViewLength() const;
    void SetScrollOffset(float offset);
    // Binds cells to the items that overlap the viewport; `rebind` refreshes cells that stay too.
    void UpdateCells(bool rebind);
    void UpdateCellsOnce(bool rebind);
    ListViewCellBase* MakeCell();
    void Subscribe();
    void Unsubscribe();

    float cellSize_ = 100;
    float paddingHead_ = 0;
    float paddingTail_ = 0;
    float spacing_ = 0;
    Direction direction_ = Direction::Vertical;
    Ref<GameObject> cellTemplate_;
    CellFactory factory_;
    Ref<ScrollRect> scrollRect_;
    ListViewContext* context_ = nullptr;

    int itemCount_ = 0;
    std::vector<Slot> cells_;
    bool broken_ = false;  // the template gave no usable cell: logged once, no more attempts
    bool updating_ = false;
    bool again_ = false;  // a cell asked for an update while one ran
    bool againRebind_ = false;
    float lastOffset_ = 0;
    float lastViewLength_ = -1;
    int valueListener_ = 0;
    Ref<ScrollRect> subscribed_;

    bool animating_ = false;
    float animFrom_ = 0, animTo_ = 0, animElapsed_ = 0, animDuration_ = 0;
    Ease animEase_ = Ease::OutCubic;
};

}  // namespace engine

/*
 * Links a pooled cell to its list view. The view calls Attach once on making the cell and sets
 * index_ as it binds or pools it; clicks and positions are then resolved through the view
 * reference, and nothing happens once that is gone.
 */
#include "engine/ui/widgets/ListViewCellBase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/ListViewContext.h"
#include "engine/ui/widgets/RecycleListViewBase.h"

namespace engine {

RecycleListViewBase* ListViewCellBase::view() const {
    return view_.Get();
}

ListViewContext* ListViewCellBase::baseContext() const {
    auto* v = view_.Get();
    return v ? v->baseContext() : nullptr;
}

void ListViewCellBase::Attach(RecycleListViewBase* view) {
    view_ = view;
    if (auto* button = gameObject()->GetComponentInChildren<Button>(true)) {
        Ref<ListViewCellBase> self(this);
        // Captures a Ref instead of this, so a click that arrives after the cell is gone does
        // nothing.
        button->onClick().AddListener([self] {
            if (auto* cell = self.Get()) cell->Clicked();
        });
    }
}

void ListViewCellBase::Clicked() {
    ListViewContext* ctx = baseContext();
    // A pooled cell has index -1 and reports no click.
    if (ctx && ctx->OnCellClicked && index_ >= 0) ctx->OnCellClicked(index_);
}

void ListViewCellBase::UpdatePosition(float position) {
    auto* v = view_.Get();
    auto* rt = RectTransform::Of(gameObject());
    if (!v || !rt) return;
    bool vertical = v->direction() == RecycleListViewBase::Direction::Vertical;
    rt->SetInsetAndSizeFromParentEdge(vertical ? RectTransform::Edge::Top : RectTransform::Edge::Left,
                                      position, v->cellSize());
}

}  // namespace engine

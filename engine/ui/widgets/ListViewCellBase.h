#pragma once
// The part of a list cell that does not depend on the item type: its item
// index, its place along the list and the click of a button on it, which goes
// to the context's OnCellClicked with the index.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class ListViewContext;
class RecycleListViewBase;

class ListViewCellBase : public Component {
public:
    // Index of the item shown, -1 while the cell waits in the pool.
    int Index() const { return index_; }
    RecycleListViewBase* view() const;

    // Called once when the view has made the cell, before its first item.
    virtual void Initialize() {}
    // Places the cell `position` units from the start of the list (top or left edge of the content).
    virtual void UpdatePosition(float position);

protected:
    ListViewContext* baseContext() const;

private:
    friend class RecycleListViewBase;
    void Attach(RecycleListViewBase* view);
    void Clicked();

    int index_ = -1;
    Ref<RecycleListViewBase> view_;
};

}  // namespace engine

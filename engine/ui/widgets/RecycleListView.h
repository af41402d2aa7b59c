#pragma once
// A recycling list view over items of type TItem. Its cells derive from
// ListViewCell<TItem, TContext>; the view owns one TContext (derived from
// ListViewContext) that all its cells see.
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/widgets/ListViewCell.h"
#include "engine/ui/widgets/ListViewContext.h"
#include "engine/ui/widgets/RecycleListViewBase.h"

namespace engine {

template <typename TItem, typename TContext = ListViewContext>
class RecycleListView : public RecycleListViewBase {
    static_assert(std::is_base_of_v<ListViewContext, TContext>,
                  "the context must derive from ListViewContext");

public:
    using Cell = ListViewCell<TItem, TContext>;

    RecycleListView() { SetContextPointer(&context_); }

    // Replaces the items and lays the list out again.
    void UpdateData(std::vector<TItem> items) {
        items_ = std::move(items);
        SetItemCount(static_cast<int>(items_.size()));
    }
    const std::vector<TItem>& items() const { return items_; }
    TContext& context() { return context_; }
    const TContext& context() const { return context_; }

protected:
    ListViewCellBase* CellOf(GameObject* go) const override { return go->GetComponent<Cell>(); }
    void BindCell(ListViewCellBase& cell, int index) override {
        if (index >= 0 && index < static_cast<int>(items_.size()))
            static_cast<Cell&>(cell).UpdateContent(items_[index]);
    }

private:
    TContext context_;
    std::vector<TItem> items_;
};

}  // namespace engine

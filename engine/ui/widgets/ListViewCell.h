#pragma once
// A cell of a RecycleListView over items of type TItem sharing a TContext:
// the view hands it an item whenever it binds the cell to an index.
#include "engine/ui/widgets/ListViewCellBase.h"

namespace engine {

template <typename TItem, typename TContext>
class ListViewCell : public ListViewCellBase {
public:
    virtual void UpdateContent(const TItem& item) = 0;

    // The context of the view that made the cell (null before that).
    TContext* context() const { return static_cast<TContext*>(baseContext()); }
};

}  // namespace engine

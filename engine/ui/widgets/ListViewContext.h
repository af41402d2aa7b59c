#pragma once
// State a recycling list view shares with all of its cells: the selected item
// and what a click on a cell does. Lists with more shared state derive from it.
#include <functional>

namespace engine {

class ListViewContext {
public:
    virtual ~ListViewContext() = default;
    // -1: nothing selected.
    int SelectedIndex = -1;
    // Called with the item index of the clicked cell; may be empty.
    std::function<void(int)> OnCellClicked;
};

}  // namespace engine

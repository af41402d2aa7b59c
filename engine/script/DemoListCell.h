#pragma once
// A row of the demo's list: shows its item's text on the label below it and
// takes the name "Item<index>", so scripts can click a row by a stable path.
// The selected row is tinted.
#include <string>

#include "engine/ui/widgets/ListViewCell.h"
#include "engine/ui/widgets/ListViewContext.h"

namespace engine {

class DemoListCell : public ListViewCell<std::string, ListViewContext> {
public:
    void UpdateContent(const std::string& item) override;
};

}  // namespace engine

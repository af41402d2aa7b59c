#pragma once
// The demo's recycling list of plain texts.
#include <string>

#include "engine/script/DemoListCell.h"
#include "engine/ui/widgets/RecycleListView.h"

namespace engine {

class DemoListView : public RecycleListView<std::string> {};

}  // namespace engine

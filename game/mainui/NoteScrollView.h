#pragma once
// A recycling scroll list of note strings.
#include <string>

#include "game/mainui/RecycleScrollView.h"

namespace Halvoran {

class NoteScrollView : public RecycleScrollView<std::string> {};

}  // namespace Halvoran

#pragma once
// Hands a list of note strings to the note list under its child "Scroll View" and shows the newest.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Halvoran {

class NoteScrollView;

class ScrollCtrl : public engine::Component {
public:
    // Takes the note list of the child "Scroll View"; logs when there is none.
    void Init();
    // Fills the list and scrolls to its bottom in 0.3 s, linear, aligned to the middle.
    void GenerateCells(std::vector<std::string> notes);

    NoteScrollView* noteScrollView = nullptr;
};

}  // namespace Halvoran

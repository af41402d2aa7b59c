#pragma once
// One entry for the notes log of the navigation bar, posted as "ChangePanelMakeNotes": the text and
// whether the player's age goes before it.
#include <string>
#include <utility>

namespace Halvoran {

class NotePara {
public:
    std::string info;
    bool needYear = true;

    NotePara& SetInfo(std::string value) {
        info = std::move(value);
        return *this;
    }
    NotePara& SetNeedYear(bool value) {
        needYear = value;
        return *this;
    }
};

}  // namespace Halvoran

#pragma once
// The event part of `--check-content`: every asset labelled "Event" reads strictly
// (the databases, which carry a language label too, and the graphs), every database
// holds the start-up library keys, every entry names a graph whose GUID it carries, and the table ids
// graphs name exist (EventTableIdCheck), and every condition and result of the vocabulary is used by a
// graph (EventVocabularyUse).
#include <string>
#include <vector>

namespace Halvoran::NodeEditor {

class EventGraphCheck {
public:
    // The libraries the game registers by GUID at start-up, in order; the last repeats the eighth.
    static const std::vector<std::string>& StartUpLibraryKeys();
    // Adds the check to the content check. Idempotent.
    static void Install();
    static void Check(std::vector<std::string>& errors);
};

}  // namespace Halvoran::NodeEditor

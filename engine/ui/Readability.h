#pragma once
// Judges whether the screen as it stands reads, form by form (each canvas that
// sorts on its own is one form, judged against itself only):
//   - no two visible texts overlap (by the room their drawn lines take);
//   - no visible text needs more room than its rect gives, by the installed
//     font metrics, unless it is set to overflow that way or sits in a scroll view;
//   - nothing visible of a form's panel lies outside that panel. The panel is the
//     largest visible graphic among the form root's children that does not cover
//     the whole form; what belongs to it is what is drawn below it in the hierarchy,
//     and what is drawn after it and partly covers it.
// Objects under a MeantToOverlap are left out of the overlap and panel rules.
// The script driver's expect-readable and the form tests that take pictures share it.
#include <string>
#include <vector>

namespace engine {

class Readability {
public:
    // One line per fault, naming the objects at fault by their paths from a scene root.
    static std::vector<std::string> Faults();
};

}  // namespace engine

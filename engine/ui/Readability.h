#pragma once
// Judges whether the screen as it stands reads. Within each form (each canvas that
// sorts on its own):
//   - no two visible texts overlap, and nothing drawn after a text (but its own
//     children) covers it;
//   - no visible text needs more room than its rect gives, by the installed font
//     metrics, unless it is set to overflow that way or sits in a scroll view (a
//     rect lower than one line shows nothing and counts too); none is cut by a mask
//     outside a scroll view;
//   - no text shows a dictionary key, a number with more than two decimals, or a
//     line that starts with a closing mark; none, nor any word a colour tag paints,
//     is too close in colour to what is drawn under its middle, half-transparent
//     layers laid over the ground counted;
//   - every button (but a screen-wide backdrop) shows a label or a picture, one half
//     scrolled out some of its label, and no picture set to keep its aspect is a plain
//     box;
//   - nothing visible of a form's panel lies outside that panel. The panel is the
//     largest visible graphic among the form root's children that does not cover
//     the whole form; what belongs to it is what is drawn below it in the hierarchy,
//     and what is drawn after it and partly covers it.
// Across forms: what a later form draws covers no text and no button of an earlier
// one, unless a later form covers the whole screen (a dialog hides what is under it).
// Objects under a MeantToOverlap are left out of the overlap, cover and panel rules;
// a form whose root carries one (a guide, a transition) may cover the other forms.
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

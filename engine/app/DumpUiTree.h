#pragma once
// The tree of open canvases as text, for `--dump-ui` and the script driver:
// one line per object, indented two spaces a level, with its name, active
// state, screen rect (x and y of the lower-left corner with y up, as input
// positions are given, then width and height), the plain text of a Text on
// it, and the sort order of a canvas on it. Root canvases come bottom first.
#include <iosfwd>

namespace engine {

void DumpUiTree(std::ostream& out);

}  // namespace engine

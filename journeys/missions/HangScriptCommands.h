#pragma once
// Journey commands on the idle rewards: the idle years and what the player has gathered, the boxes on the
// lane and what the idle form shows against the model, and a note of the gathered rewards kept in the data
// folder so a later start can compare.

namespace Halvoran::HangScriptCommands {

// set-hang-time YEARS, expect-hang-years MIN [MAX], expect-hang-rewards MIN [MAX], expect-hang-item-pending,
// expect-hang-boxes MIN MOVED, mark-hang-boxes, expect-hang-boxes-unmoved, expect-hang-shown,
// note-bag-used, expect-bag-grown, note-hang-rewards, expect-hang-note
void Install();

}  // namespace Halvoran::HangScriptCommands

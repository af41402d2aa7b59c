#pragma once
// A reusable report of progress on a dragon-boat festival mission, handed out by the game manager's pool.
namespace Halvoran {

class FesDBMissionProcessPara {};

}  // namespace Halvoran

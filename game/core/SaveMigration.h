#pragma once
// The steps that bring a life stored by an older sub version of the save file up to date, one sub
// version at a time; some also mend the account record. A step that throws makes the whole read fail.
#include <functional>
#include <map>

namespace Halvoran {

class GeneralInfoLogic;
class PlayerLogic;

class SaveMigration {
public:
    // The highest sub version with a step.
    static constexpr int kLastStep = 21;

    using Step = std::function<void(PlayerLogic& player, GeneralInfoLogic& account)>;

    // Runs every step above `fromVersion` up to and including `toVersion`, in ascending order.
    static void Run(PlayerLogic& player, GeneralInfoLogic& account, int fromVersion, int toVersion);
    // Step number -> step; a number without an entry does nothing. Tests may swap a step for one that fails.
    static std::map<int, Step>& Steps();

    // Steps 18 and 21: a life without a profession gets a random one from the profession table.
    static void GiveMissingProfession(PlayerLogic& player);
};

}  // namespace Halvoran

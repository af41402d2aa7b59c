#pragma once
// A wild creature of the secret area while the player tames it: its tameness (never above what catching
// needs, no lower bound) and its chance to run off after each action, with a one-time change of that
// chance for the next check. It lives only in the find-pet form until caught.
#include <cstdint>
#include <functional>
#include <memory>

#include "game/home/MonsterLogic.h"

namespace Halvoran {

class PetLogic;

enum class FindPetOperate : int32_t { Feed = 0, Fight = 1, Change = 2, Abduct = 3, Catch = 4 };

class CatchPetLogic : public MonsterLogic {
public:
    static constexpr float kTameValue = 100;
    static constexpr float kLeaveRate = 0.2f;
    // Below this tameness the creature runs off whatever the roll.
    static constexpr float kFleeTame = -30;

    float TameValue() const { return tameValue; }
    void SetTameValue(float v) { tameValue = v; }
    float CurTameValue() const { return curTameValue; }
    // Capped at the larger of the tameness needed and 1; raises OnCurTameValue.
    void SetCurTameValue(float v);
    float LeaveRate() const { return leaveRate; }
    // Clamped to 0..1.
    void SetLeaveRate(float v);
    float LeaveExtra() const { return leaveExtra; }
    void SetLeaveExtra(float v) { leaveExtra = v; }

    // A creature of the pet row: full tameness at once for a player who tames directly, else none.
    // False (logged) when the table has no such row.
    bool Init(int32_t rowId);
    void AddTameValue(float v) { SetCurTameValue(curTameValue + v); }
    void AddLeaveExtra(float v) { leaveExtra += v; }
    // Whether the creature runs off now; the one-time change is spent by any check that rolls.
    bool JudgeLeave();
    // The owned pet it becomes: a new pet of its row, handed to the current player.
    std::shared_ptr<PetLogic> GetPet() const;

    std::function<void()> OnCurTameValue;

private:
    float tameValue = kTameValue;
    float curTameValue = 0;
    float leaveRate = kLeaveRate;
    float leaveExtra = 0;
};

}  // namespace Halvoran

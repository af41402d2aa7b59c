#pragma once
// What the survive form is opened with: who undergoes the tribulation and what its two endings do.
#include <functional>
#include <memory>

namespace Halvoran {

class CharacterLogic;

struct SurviveInfo {
    std::shared_ptr<CharacterLogic> curCharacter;
    std::function<void()> SuccessAction;
    std::function<void()> FailAction;

    const std::shared_ptr<CharacterLogic>& CurCharacter() const { return curCharacter; }
};

}  // namespace Halvoran

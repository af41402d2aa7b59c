#pragma once
// Hides its object a set time after the object is shown (a toast, a flash of
// text); disabling the helper hides the object at once.
#include "engine/core/Component.h"
#include "engine/tasks/Routine.h"
#include "framework/utilities/RuntimeUtilities/WaitFor.h"

namespace Halvoran {

class HideObjAutoHelper : public engine::Component {
public:
    CorvaneUtility::Runtime::RuntimeUtilities::WaitFor::WaitForSelector selector =
        CorvaneUtility::Runtime::RuntimeUtilities::WaitFor::WaitForSelector::Second_1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine HideLater();
};

}  // namespace Halvoran

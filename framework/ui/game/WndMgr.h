#pragma once
// Opens the main-screen forms once a life is loaded. The forms are named in
// the order they open; a form class not registered is skipped with a logged
// line, so the list fills in as the forms land (each registers its class with
// UIFormType::Register<T>() from its module's start-up).
#include "framework/core/MonoSingleton.h"

namespace Halvoran {

class WndMgr : public MonoSingleton<WndMgr> {
public:
    void InitMgr();
};

}  // namespace Halvoran

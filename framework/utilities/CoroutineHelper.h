#pragma once
// A component with no behaviour: the host that a named group of the utilities' routines runs on.
#include "engine/core/Component.h"

namespace CorvaneUtility::Runtime {

class CoroutineHelper : public engine::Component {};

}  // namespace CorvaneUtility::Runtime

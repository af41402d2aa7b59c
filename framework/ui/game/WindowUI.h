#pragma once
// A marker component of window objects; it does nothing.
#include "engine/core/Component.h"

class WindowUI : public engine::Component {};

#pragma once
// The main layer's sound and music component (library, volumes, playback).
#include "framework/core/CorvaneFrameworkComponent.h"

namespace Corvane::Framework::Runtime::Audio {

class AudioComponent : public CorvaneFrameworkComponent {};

}  // namespace Corvane::Framework::Runtime::Audio

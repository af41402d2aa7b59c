#pragma once
// The advertising component of the main layer. It registers when it wakes and
// its launch completes at once; the platform services give it its platform.
#include "framework/core/CorvaneFrameworkComponent.h"

namespace Corvane::Framework::Runtime::Ads {

class AdsComponent : public CorvaneFrameworkComponent {};

}  // namespace Corvane::Framework::Runtime::Ads

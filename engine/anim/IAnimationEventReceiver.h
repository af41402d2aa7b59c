#pragma once
// Implemented by components that take animation events. The animator offers
// each event to every component of its object that implements this.
#include <string>

namespace engine {

// The optional argument an animation event carries; the receiver reads the field it expects.
struct AnimationEventArg {
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
};

class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    // Returns whether this component has a method of that name (and ran it).
    virtual bool OnAnimationEvent(const std::string& function, const AnimationEventArg& arg) = 0;
};

}  // namespace engine

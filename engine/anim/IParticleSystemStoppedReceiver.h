#pragma once
// Implemented by components that want to hear that a particle system on their
// object has stopped, when the system's stop action is Callback.
namespace engine {

class IParticleSystemStoppedReceiver {
public:
    virtual ~IParticleSystemStoppedReceiver() = default;
    virtual void OnParticleSystemStopped() = 0;
};

}  // namespace engine

#pragma once
// Gives the button on its object a sound without code: each click plays the
// configured clip object. Without a button on the object it does nothing.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace Corvane::Framework::Runtime::Audio {

class AudioClipObject;

class AudioButtonClick : public engine::Component {
public:
    std::shared_ptr<AudioClipObject> m_AudioClipObject;

    void Call();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Button> button_;
    int listener_ = 0;
};

}  // namespace Corvane::Framework::Runtime::Audio

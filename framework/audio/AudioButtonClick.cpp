/*
 * Ties the clicks of a button to the sound player while the component is enabled: OnEnable adds
 * the listener and OnDisable takes it away again.
 */
#include "framework/audio/AudioButtonClick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/audio/AudioClipObject.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/CoreMain.h"

namespace Corvane::Framework::Runtime::Audio {

void AudioButtonClick::Call() {
    if (CoreMain::Audio) CoreMain::Audio->PlaySound(m_AudioClipObject, 0, 0);
}

void AudioButtonClick::OnEnable() {
    auto* button = gameObject()->GetComponent<engine::Button>();
    if (!button) return;
    button_ = button;
    listener_ = button->onClick().AddListener([this] { Call(); });
}

void AudioButtonClick::OnDisable() {
    // The button may have been destroyed first; the Ref then gives null and there is nothing to
    // remove.
    if (auto* button = button_.Get()) button->onClick().RemoveListener(listener_);
    button_.Reset();
    listener_ = 0;
}

}  // namespace Corvane::Framework::Runtime::Audio

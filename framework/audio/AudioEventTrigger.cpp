/*
 * Turns UI events on an object into a single sound or music request. The handlers each translate
 * their engine callback into an EventTriggerType and pass it to OnEvent, which drops kinds other
 * than the configured one and sends the clip object to the audio component. No state changes here,
 * so repeated events, such as Drag, make repeated requests.
 */
#include "framework/audio/AudioEventTrigger.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/audio/AudioClipObject.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/CoreMain.h"

namespace Corvane::Framework::Runtime::Audio {

// Both play calls pass zero for fade and delay. Without a registered audio component a matching
// event is silently ignored.
void AudioEventTrigger::OnEvent(EventTriggerType kind) {
    if (kind != m_EventTriggerType) return;
    AudioComponent* audio = CoreMain::Audio;
    switch (m_AudioGroupType) {
        case AudioGroupType::Music:
            if (audio) audio->PlayMusic(m_AudioClipObject, 0, 0);
            return;
        case AudioGroupType::Sound:
            if (audio) audio->PlaySound(m_AudioClipObject, 0, 0);
            return;
    }
    // Both enum values return above, so this is reached only when the field holds a number outside
    // the enum, such as 2.
    engine::Log::Error("AudioEventTrigger: audio group type " +
                       std::to_string(static_cast<int>(m_AudioGroupType)) + " is out of range");
}

void AudioEventTrigger::OnPointerEnter(engine::PointerEventData&) {
    OnEvent(EventTriggerType::PointerEnter);
}
void AudioEventTrigger::OnPointerExit(engine::PointerEventData&) {
    OnEvent(EventTriggerType::PointerExit);
}
void AudioEventTrigger::OnPointerDown(engine::PointerEventData&) {
    OnEvent(EventTriggerType::PointerDown);
}
void AudioEventTrigger::OnPointerUp(engine::PointerEventData&) {
    OnEvent(EventTriggerType::PointerUp);
}
void AudioEventTrigger::OnPointerClick(engine::PointerEventData&) {
    OnEvent(EventTriggerType::PointerClick);
}
void AudioEventTrigger::OnBeginDrag(engine::PointerEventData&) {
    OnEvent(EventTriggerType::BeginDrag);
}
void AudioEventTrigger::OnDrag(engine::PointerEventData&) {
    OnEvent(EventTriggerType::Drag);
}
void AudioEventTrigger::OnEndDrag(engine::PointerEventData&) {
    OnEvent(EventTriggerType::EndDrag);
}
void AudioEventTrigger::OnSelect() {
    OnEvent(EventTriggerType::Select);
}
void AudioEventTrigger::OnDeselect() {
    OnEvent(EventTriggerType::Deselect);
}

}  // namespace Corvane::Framework::Runtime::Audio

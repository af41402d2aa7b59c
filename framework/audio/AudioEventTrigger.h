#pragma once
// Plays a clip object, as a sound or as music, on one chosen kind of UI event
// of its object. It hears every event the engine's event system sends; the
// others (drop, scroll, move, submit, ...) reach it only through OnEvent.
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "framework/audio/AudioGroupType.h"
#include "framework/audio/EventTriggerType.h"

namespace Corvane::Framework::Runtime::Audio {

class AudioClipObject;

class AudioEventTrigger : public engine::Component,
                          public engine::IPointerEnterHandler,
                          public engine::IPointerExitHandler,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerClickHandler,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler,
                          public engine::ISelectHandler,
                          public engine::IDeselectHandler {
public:
    AudioGroupType m_AudioGroupType = AudioGroupType::Sound;
    EventTriggerType m_EventTriggerType = EventTriggerType::PointerClick;
    std::shared_ptr<AudioClipObject> m_AudioClipObject;

    // Plays the clip object when `kind` is the configured kind.
    void OnEvent(EventTriggerType kind);

    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
};

}  // namespace Corvane::Framework::Runtime::Audio

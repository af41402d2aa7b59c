/*
 * Moves a UI rectangle up by Strength and back at constant speed, in an endless loop. Start has
 * Init record the layout position once and then calls Ani, which needs that position because each
 * loop begins and ends there.
 */
#include "game/mainui/CloudAni.h"

#include "engine/io/Random.h"
#include "engine/templates/registrations/TemplateProperties.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"

namespace Halvoran {

void CloudAni::RegisterTemplate() {
    engine::TemplateRegistry::Register<CloudAni>("CloudAni");
    engine::TemplateProperties<CloudAni>("CloudAni").Float("Strength", [](CloudAni& c, float v) {
        c.Strength = v;
    });
}

void CloudAni::Start() {
    if (!initDone_) Init();
    Ani();
}

void CloudAni::Init() {
    const engine::Vector2 at = engine::RectTransform::Of(gameObject())->anchoredPosition();
    prePosition = {at.x, at.y, 0};
    initDone_ = true;
}

void CloudAni::Ani() {
    engine::RectTransform* rect = engine::RectTransform::Of(gameObject());
    // Stops a sequence left from an earlier call, which would otherwise keep writing the position
    // as well; SetTarget(rect) below is what lets this call find it.
    engine::DOKill(rect);
    const engine::Vector2 rest{prePosition.x, prePosition.y};
    rect->SetAnchoredPosition(rest);
    const float d = engine::Random::Range(1.4f, 1.7f);
    // The first leg is relative and the second absolute: from y = 100 with Strength 20 the cloud
    // goes to 120 and back to exactly 100, so no drift builds up.
    engine::Tween::Sequence()
        .Append(engine::DOAnchorPosY(rect, Strength, d).SetRelative().SetEase(engine::Ease::Linear))
        .Append(engine::DOAnchorPos(rect, rest, d).SetEase(engine::Ease::Linear))
        .SetLoops(-1)
        .SetTarget(rect);
}

}  // namespace Halvoran

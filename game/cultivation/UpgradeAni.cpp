#include "game/cultivation/UpgradeAni.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Halvoran {

void UpgradeAni::ShowAni() {
    engine::GameObject* go = gameObject();
    if (!go || go->activeSelf()) return;
    go->SetActive(true);
    // A blink left from an earlier show stops, so only one fades the image.
    blink_.Cancel();
    blink_ = engine::CancellationTokenSource();
    auto* image = go->GetComponent<engine::Image>();
    if (!image) return;
    SetSpriteAlpha(image, 1);
    BlinkAnim(image, blink_.Token(), kBlinkPeriod, -1).Forget();
}

void UpgradeAni::OnDestroy() {
    blink_.Cancel();
    UIRoot::OnDestroy();
}

}  // namespace Halvoran

#include "framework/utilities/motion/LianDong.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/graphics/Material.h"

void LianDong::OnEnable() {
    kaiguang = true;
    t = 0;
}

void LianDong::Update() {
    // The value shown lags one frame behind t: it is read before t moves on.
    float value = amc.Evaluate(t);
    if (kaiguang) {
        // No length means no time to play: straight to the end rather than a division by zero.
        t = time > 0 ? std::clamp(t + engine::Time::deltaTime() / time, 0.0f, 1.0f) : 1.0f;
        if (t >= 1) kaiguang = false;
    }
    if (mat) mat->SetFloat("_DissloveVluve", value);
}

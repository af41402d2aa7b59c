#pragma once
// The swordsman's blade light: two strokes at a random place, the second a moment after the first. When
// both strokes' animations have ended the effect tells its owner that the swing is over and that it can
// be taken back. The finished flags are shared by every effect: setting one up forgets the strokes of
// any effect still playing, so only the latest is tracked.
#include <string>

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class GameObject;
}

namespace Halvoran {

class CloudGameDaoGuangEffect : public UIRoot {
public:
    static constexpr const char* kStroke0 = "DaoGuang_0";
    static constexpr const char* kStroke1 = "DaoGuang_1";
    static constexpr const char* kSwingMessage = "MonsterFightPanelSetHuiDaoAction";
    static constexpr const char* kReturnMessage = "MonsterFightPanelReDGPoolToPool";
    static constexpr float kSecondStrokeDelay = 0.1f;
    static constexpr int kVariants = 3;

    int id = 0;
    engine::GameObject* daoGuang_0 = nullptr;
    engine::GameObject* daoGuang_1 = nullptr;
    bool isShow = false;
    static inline bool dg_0PlayOver = false;
    static inline bool dg_1PlayOver = false;

    // Binds the strokes, forgets every effect's finished strokes and places this one for the variant;
    // a variant past the table leaves the strokes as they are and never shows them.
    void Init(int variant);
    void Show();
    void Update() override;

private:
    void ShowStroke(engine::GameObject* stroke);
    engine::Sequence secondStroke_;
};

class CloudGameDaoGuangEffectPart : public UIRoot, public engine::IAnimationEventReceiver {
public:
    // Set in the editor; nothing reads them.
    engine::Vector3 debugVec3Rotation{};
    engine::Vector3 debugVec3Scale{};

    // The end of the stroke's animation: marks the stroke finished and hides it.
    void PlayOverCallBack();
    bool OnAnimationEvent(const std::string& function, const engine::AnimationEventArg& arg) override;
};

}  // namespace Halvoran

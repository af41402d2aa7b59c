#pragma once
// Tweens of the usual component properties, each with the component as its
// target: Tween::Kill(component) or DOKill stops them, and destroying the
// component's object ends them quietly. A null component logs an error and
// gives an empty handle.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/Tweener.h"

namespace engine {

class CanvasGroup;
class Component;
class Graphic;
class Image;
class Material;
class RectTransform;
class SpriteRenderer;
class Text;
class Transform;

// World position.
Tweener DOMove(Transform* t, Vector3 end, float duration);
Tweener DOMoveX(Transform* t, float end, float duration);
Tweener DOMoveY(Transform* t, float end, float duration);
Tweener DOLocalMove(Transform* t, Vector3 end, float duration);
Tweener DOLocalMoveX(Transform* t, float end, float duration);
Tweener DOLocalMoveY(Transform* t, float end, float duration);
// Local scale; the float form scales every axis alike.
Tweener DOScale(Transform* t, float end, float duration);
Tweener DOScale(Transform* t, Vector3 end, float duration);
// Rotation about z in degrees: world, and local.
Tweener DORotate(Transform* t, float endZ, float duration, RotateMode mode = RotateMode::Fast);
Tweener DOLocalRotate(Transform* t, float endZ, float duration, RotateMode mode = RotateMode::Fast);
// Shakes of local position (x and y), local z rotation (degrees) and local scale (x and y).
Tweener DOShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10,
                        float randomness = 90, bool fadeOut = true);
Tweener DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                        float randomness = 90, bool fadeOut = true);
Tweener DOShakeRotation(Transform* t, float duration, float strength = 90, int vibrato = 10,
                        float randomness = 90, bool fadeOut = true);
Tweener DOShakeScale(Transform* t, float duration, float strength = 1, int vibrato = 10,
                     float randomness = 90, bool fadeOut = true);
Tweener DOShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                     bool fadeOut = true);

Tweener DOAnchorPos(RectTransform* t, Vector2 end, float duration);
Tweener DOAnchorPosX(RectTransform* t, float end, float duration);
Tweener DOAnchorPosY(RectTransform* t, float end, float duration);
Tweener DOSizeDelta(RectTransform* t, Vector2 end, float duration);

// Images and texts.
Tweener DOColor(Graphic* g, Color end, float duration);
Tweener DOFade(Graphic* g, float endAlpha, float duration);
Tweener DOFillAmount(Image* image, float end, float duration);
// Types `end` in character by character; with rich text, tags appear whole.
Tweener DOText(Text* text, std::string end, float duration, bool richText = true);

Tweener DOFade(CanvasGroup* group, float endAlpha, float duration);

Tweener DOColor(SpriteRenderer* r, Color end, float duration);
Tweener DOFade(SpriteRenderer* r, float endAlpha, float duration);

// A float property of a material; ends when the material is released.
Tweener DOFloat(const std::shared_ptr<Material>& material, const std::string& property, float end,
                float duration);

// Kills the component's tweens; returns how many.
int DOKill(const Component* c, bool complete = false);

}  // namespace engine

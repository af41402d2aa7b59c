/*
 * Builds tweens of component and material properties. A shortcut checks its object with Present,
 * wraps the property in a getter and a setter, passes them to Tween with the end value and
 * duration, and ties the result to the object with SetTarget. The component lambdas hold a plain
 * pointer and make no check of their own: they depend on that target, which TweenRunner tests
 * before it advances a tween. Setters for a single axis read the whole value again on each call,
 * so tweens of different axes can run together.
 */
#include "engine/tween/TweenShortcuts.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Material.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world2d/SpriteRenderer.h"

namespace engine {
namespace {

// A template so that one check serves component pointers and the raw pointer of a shared material.
// The shortcut's name goes into the log to show which call had no object; on false the caller
// returns {}, an empty handle on which further calls do nothing.
template <typename C>
bool Present(const C* c, const char* shortcut) {
    if (c) return true;
    Log::Error(std::string(shortcut) + ": no target");
    return false;
}

// Common path of the position, rotation and scale shakes, which differ only in the get and set
// functions. Callers build those lambdas before the null check here, which is harmless since
// creating them only copies the pointer. The name is used for the error message alone.
Tweener ShakeOf(Transform* t, const char* name, float duration, Vector3 strength, int vibrato,
                float randomness, bool fadeOut, std::function<Vector3()> get,
                std::function<void(Vector3)> set) {
    if (!Present(t, name)) return {};
    return Tween::Shake(std::move(get), std::move(set), duration, strength, vibrato, randomness, fadeOut)
        .SetTarget(t);
}

}  // namespace

// Writes all three components on each update, so it overrides a DOMoveX or DOMoveY running on the
// same transform, or is overridden by it, depending on which is advanced last in the frame.
Tweener DOMove(Transform* t, Vector3 end, float duration) {
    if (!Present(t, "DOMove")) return {};
    return Tween::To([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, duration)
        .SetTarget(t);
}

Tweener DOMoveX(Transform* t, float end, float duration) {
    if (!Present(t, "DOMoveX")) return {};
    return Tween::To([t] { return t->position().x; },
                     [t](float x) {
                         // Read afresh rather than captured once, so changes to y and z made
                         // during the tween survive: at (2, 7, 0), writing x = 3 gives (3, 7, 0)
                         // even if y was 5 when the tween began.
                         Vector3 p = t->position();
                         p.x = x;
                         t->SetPosition(p);
                     },
                     end, duration)
        .SetTarget(t);
}

Tweener DOMoveY(Transform* t, float end, float duration) {
    if (!Present(t, "DOMoveY")) return {};
    return Tween::To([t] { return t->position().y; },
                     [t](float y) {
                         // Same approach as DOMoveX with y as the driven axis; x and z keep
                         // whatever they hold at this moment.
                         Vector3 p = t->position();
                         p.y = y;
                         t->SetPosition(p);
                     },
                     end, duration)
        .SetTarget(t);
}

// Works relative to the parent, so the object still follows a parent that moves during the tween,
// whereas DOMove steers it to a fixed world point.
Tweener DOLocalMove(Transform* t, Vector3 end, float duration) {
    if (!Present(t, "DOLocalMove")) return {};
    return Tween::To([t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end,
                     duration)
        .SetTarget(t);
}

Tweener DOLocalMoveX(Transform* t, float end, float duration) {
    if (!Present(t, "DOLocalMoveX")) return {};
    return Tween::To([t] { return t->localPosition().x; },
                     [t](float x) {
                         // The read and the write must both use local space; mixing in the world
                         // position would shift the object by its parent's offset on each update.
                         Vector3 p = t->localPosition();
                         p.x = x;
                         t->SetLocalPosition(p);
                     },
                     end, duration)
        .SetTarget(t);
}

Tweener DOLocalMoveY(Transform* t, float end, float duration) {
    if (!Present(t, "DOLocalMoveY")) return {};
    return Tween::To([t] { return t->localPosition().y; },
                     [t](float y) {
                         // Keeps the current local x and z, so this can run beside DOLocalMoveX.
                         Vector3 p = t->localPosition();
                         p.y = y;
                         t->SetLocalPosition(p);
                     },
                     end, duration)
        .SetTarget(t);
}

// Spreads one factor over the three axes, z included: 2 becomes {2, 2, 2}. The null check is left
// to the vector form, so a missing transform is logged once.
Tweener DOScale(Transform* t, float end, float duration) {
    return DOScale(t, Vector3{end, end, end}, duration);
}

Tweener DOScale(Transform* t, Vector3 end, float duration) {
    if (!Present(t, "DOScale")) return {};
    return Tween::To([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end, duration)
        .SetTarget(t);
}

// Goes through Tween::ToAngle instead of Tween::To so that the rotate mode can be passed along
// with the angle. Only the z angle is read and written.
Tweener DORotate(Transform* t, float endZ, float duration, RotateMode mode) {
    if (!Present(t, "DORotate")) return {};
    return Tween::ToAngle([t] { return t->eulerZ(); }, [t](float z) { t->SetEulerZ(z); }, endZ, duration,
                          mode)
        .SetTarget(t);
}

// The local counterpart of DORotate: endZ is measured against the parent, so a turning parent
// still turns the object.
Tweener DOLocalRotate(Transform* t, float endZ, float duration, RotateMode mode) {
    if (!Present(t, "DOLocalRotate")) return {};
    return Tween::ToAngle([t] { return t->localEulerZ(); }, [t](float z) { t->SetLocalEulerZ(z); }, endZ,
                          duration, mode)
        .SetTarget(t);
}

// A single strength acts on x and y only; z gets 0 so that the shake leaves depth alone. A
// strength of 3 becomes {3, 3, 0}.
Tweener DOShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                        bool fadeOut) {
    return DOShakePosition(t, duration, Vector3{strength, strength, 0}, vibrato, randomness, fadeOut);
}

// Shakes the local position, so a parent may move at the same time without the shake pulling the
// object back. Another tween of the local position on this transform would compete with it, as
// both write the full vector.
Tweener DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                        bool fadeOut) {
    return ShakeOf(
        t, "DOShakePosition", duration, strength, vibrato, randomness, fadeOut,
        [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); });
}

// Shake works on three components, so the angle travels in z: the strength is {0, 0, strength},
// the getter fills x and y with 0 and the setter reads only z.
Tweener DOShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness,
                        bool fadeOut) {
    return ShakeOf(
        t, "DOShakeRotation", duration, Vector3{0, 0, strength}, vibrato, randomness, fadeOut,
        [t] {
            return Vector3{0, 0, t->localEulerZ()};
        },
        [t](Vector3 v) { t->SetLocalEulerZ(v.z); });
}

Tweener DOShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness,
                     bool fadeOut) {
    // Unlike the float form of DOScale, this leaves z out: the strength is {strength, strength,
    // 0}.
    return DOShakeScale(t, duration, Vector3{strength, strength, 0}, vibrato, randomness, fadeOut);
}

Tweener DOShakeScale(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                     bool fadeOut) {
    return ShakeOf(
        t, "DOShakeScale", duration, strength, vibrato, randomness, fadeOut, [t] { return t->localScale(); },
        [t](Vector3 v) { t->SetLocalScale(v); });
}

Tweener DOAnchorPos(RectTransform* t, Vector2 end, float duration) {
    if (!Present(t, "DOAnchorPos")) return {};
    return Tween::To([t] { return t->anchoredPosition(); }, [t](Vector2 v) { t->SetAnchoredPosition(v); },
                     end, duration)
        .SetTarget(t);
}

Tweener DOAnchorPosX(RectTransform* t, float end, float duration) {
    if (!Present(t, "DOAnchorPosX")) return {};
    return Tween::To([t] { return t->anchoredPosition().x; },
                     [t](float x) {
                         // The y is read at the moment of writing, so DOAnchorPosY can run on the
                         // same widget without either undoing the other.
                         t->SetAnchoredPosition({x, t->anchoredPosition().y});
                     },
                     end, duration)
        .SetTarget(t);
}

Tweener DOAnchorPosY(RectTransform* t, float end, float duration) {
    if (!Present(t, "DOAnchorPosY")) return {};
    return Tween::To([t] { return t->anchoredPosition().y; },
                     [t](float y) {
                         // Mirror of the x form: the current x is passed back unchanged.
                         t->SetAnchoredPosition({t->anchoredPosition().x, y});
                     },
                     end, duration)
        .SetTarget(t);
}

Tweener DOSizeDelta(RectTransform* t, Vector2 end, float duration) {
    if (!Present(t, "DOSizeDelta")) return {};
    return Tween::To([t] { return t->sizeDelta(); }, [t](Vector2 v) { t->SetSizeDelta(v); }, end, duration)
        .SetTarget(t);
}

Tweener DOColor(Graphic* g, Color end, float duration) {
    if (!Present(g, "DOColor")) return {};
    return Tween::To([g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, end, duration)
        .SetTarget(g);
}

Tweener DOFade(Graphic* g, float endAlpha, float duration) {
    if (!Present(g, "DOFade")) return {};
    return Tween::To([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, endAlpha, duration)
        .SetTarget(g);
}

Tweener DOFillAmount(Image* image, float end, float duration) {
    if (!Present(image, "DOFillAmount")) return {};
    return Tween::To([image] { return image->fillAmount(); }, [image](float f) { image->SetFillAmount(f); },
                     end, duration)
        .SetTarget(image);
}

// The target string is taken by value and moved into the tween, so the caller's string need not
// outlive the call.
Tweener DOText(Text* text, std::string end, float duration, bool richText) {
    if (!Present(text, "DOText")) return {};
    return Tween::ToText([text] { return text->text(); },
                         [text](std::string s) { text->SetText(std::move(s)); }, std::move(end), duration,
                         richText)
        .SetTarget(text);
}

Tweener DOFade(CanvasGroup* group, float endAlpha, float duration) {
    if (!Present(group, "DOFade")) return {};
    return Tween::To([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, endAlpha,
                     duration)
        .SetTarget(group);
}

// Drives alpha together with red, green and blue. When a DOFade runs on the same renderer, both
// write alpha and the one advanced later in the frame stands.
Tweener DOColor(SpriteRenderer* r, Color end, float duration) {
    if (!Present(r, "DOColor")) return {};
    return Tween::To([r] { return r->color(); }, [r](Color c) { r->SetColor(c); }, end, duration)
        .SetTarget(r);
}

Tweener DOFade(SpriteRenderer* r, float endAlpha, float duration) {
    if (!Present(r, "DOFade")) return {};
    return Tween::To([r] { return r->color().a; },
                     [r](float a) {
                         // Only alpha is replaced in the current colour, so a tint set while the
                         // fade runs is kept.
                         Color c = r->color();
                         c.a = a;
                         r->SetColor(c);
                     },
                     endAlpha, duration)
        .SetTarget(r);
}

// The material is shared, not a component, so its lifetime is followed by a weak pointer.
// Capturing the shared pointer in the lambdas would keep the material alive, and the target's
// expiry check could then never end the tween. The property name is copied into both lambdas
// because they outlive this call.
Tweener DOFloat(const std::shared_ptr<Material>& material, const std::string& property, float end,
                float duration) {
    if (!Present(material.get(), "DOFloat")) return {};
    std::weak_ptr<Material> weak = material;
    return Tween::To(
               [weak, property] {
                   auto m = weak.lock();
                   // The getter has to return something even when the material is already
                   // released; 0 is only a filler, since the setter then writes nothing.
                   return m ? m->GetFloat(property) : 0.0f;
               },
               [weak, property](float v) {
                   if (auto m = weak.lock()) m->SetFloat(property, v);
               },
               end, duration)
        .SetTarget(material);
}

// A pointer to the base class is enough to find tweens made through a derived type, because
// TweenTarget::KeyOf reduces both to the address of the whole object.
int DOKill(const Component* c, bool complete) {
    return Tween::Kill(c, complete);
}

}  // namespace engine

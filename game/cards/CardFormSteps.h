#pragma once
// Steps the card forms share: filling a list with copies of a loaded template, and the back-key entry a
// form (or one of its pages) pushes when it opens and takes off when it closes.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/IGameMgr.h"

namespace Halvoran {

// A shown copy of `templ` under `parent`, named `name` and carrying a new `Widget`, scaled when a scale
// is given (the template's own otherwise); nothing without a template or a parent. The caller inits it.
template <typename Widget>
Widget* CloneInto(engine::GameObject* templ, engine::RectTransform* parent, const std::string& name,
                  std::optional<float> scale = std::nullopt) {
    if (!templ || !parent) return nullptr;
    engine::GameObject* copy = engine::ObjectTemplate::Clone(templ, parent->gameObject());
    if (!copy) return nullptr;
    copy->SetName(name);
    copy->SetActive(true);
    if (scale) engine::RectTransform::Of(copy)->SetLocalScale({*scale, *scale, 1});
    return copy->AddComponent<Widget>();
}

// Destroys the object of every widget still alive in `list`, `before` run on each first, and empties it.
template <typename Widget, typename Before>
void DestroyAll(std::vector<engine::Ref<Widget>>& list, Before before) {
    for (auto& ref : list)
        if (Widget* widget = ref.Get()) {
            before(*widget);
            engine::GameObject::Destroy(widget->gameObject());
        }
    list.clear();
}

template <typename Widget>
void DestroyAll(std::vector<engine::Ref<Widget>>& list) {
    DestroyAll(list, [](Widget&) {});
}

// A form's back-key entry. The key pops the entry it runs; any other way out takes it off in Pop, once.
// Kept by the form it serves: the entry runs only while that form lives.
class FormBackKey {
public:
    // Takes off an entry still pushed, then pushes one that runs `action(form)` on the key.
    template <typename Form, typename Action>
    void Push(Form& form, Action action) {
        Pop();
        PushBackKey(form, [this, action = std::move(action)](Form& f) {
            byKey_ = true;
            action(f);
        });
        pushed_ = true;
    }

    void Pop() {
        if (pushed_ && !byKey_) IGameMgr::Current().ResetPreCanExitGameState(true, false);
        pushed_ = false;
        byKey_ = false;
    }

    bool Pushed() const { return pushed_; }

private:
    bool pushed_ = false;
    bool byKey_ = false;
};

}  // namespace Halvoran

#pragma once
// A form's back-key entry, pushed when it opens. The stack may run the entry after the form's object is
// gone (a form outlives its openings, not its release), so the entry holds the form weakly and does
// nothing once the form is destroyed.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/ui/Button.h"
#include "framework/ui/game/UIFormRoot.h"

namespace Halvoran {

// How the back key reaches a button: as a tap (nothing while the button is not interactable) or straight
// to its click listeners, whatever the button's state.
enum class BackKeyClick { Tap, Listeners };

// Pushes an entry that runs `action` on the form while the form is open. Run after the form has closed or
// gone, the entry does nothing and says so through TakeStaleBackKeyEntry.
void PushBackKeyAction(UIFormRoot& form, std::function<void(UIFormRoot&)> action);

// Whether an entry ran since the last call for a form no longer open; clears the answer. The back key then
// goes on to the entry below, so that a press is never lost on a closed form.
bool TakeStaleBackKeyEntry();

// The back key clicks the form's button (read when the key is pressed; a missing one is skipped).
template <typename Form, typename Owner>
void PushBackKey(Form& form, engine::Button* Owner::*button, BackKeyClick click = BackKeyClick::Tap) {
    static_assert(std::is_base_of_v<UIFormRoot, Form> && std::is_base_of_v<Owner, Form>);
    PushBackKeyAction(form, [button, click](UIFormRoot& f) {
        engine::Button* target = static_cast<Form&>(f).*button;
        if (!target) return;
        if (click == BackKeyClick::Tap)
            target->Press();
        else
            target->onClick().Invoke();
    });
}

// The back key runs one of the form's own methods.
template <typename Form, typename Owner>
void PushBackKey(Form& form, void (Owner::*method)()) {
    static_assert(std::is_base_of_v<UIFormRoot, Form> && std::is_base_of_v<Owner, Form>);
    PushBackKeyAction(form, [method](UIFormRoot& f) { (static_cast<Form&>(f).*method)(); });
}

// The back key runs `action(form)`, for entries that check more than the form's existence first.
template <
    typename Form, typename Action,
    typename = std::enable_if_t<!std::is_member_pointer_v<Action> && std::is_invocable_v<Action, Form&>>>
void PushBackKey(Form& form, Action action) {
    static_assert(std::is_base_of_v<UIFormRoot, Form>);
    PushBackKeyAction(form, [action = std::move(action)](UIFormRoot& f) { action(static_cast<Form&>(f)); });
}

}  // namespace Halvoran

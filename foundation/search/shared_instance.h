#pragma once
// The shared dialog instances that live from the library's start to LibExit:
// each is a form owned by the object that creates it (the application at the
// library's start) and stored in its global variable.
#include "platform/core/component.h"
#include "platform/ui/form.h"

namespace quelm::foundation {

// Creates the form F owned by owner, stores it in variable and returns it.
// A form already held by variable is freed first.
template <class F>
F& CreateSharedInstance(Component& owner, F*& variable) {
    if (variable) {
        F* previous = variable;
        variable = nullptr;
        previous->destroying();
        if (Component* holder = previous->owner()) holder->free(*previous);
    }
    variable = &ui::createForm<F>(owner);
    return *variable;
}

// Clears variable, then frees the form it held (OnDestroy first); nothing
// when it holds none.
template <class F>
void FreeSharedInstance(F*& variable) {
    F* form = variable;
    variable = nullptr;
    if (!form) return;
    form->destroying();
    if (Component* holder = form->owner()) holder->free(*form);
}

}  // namespace quelm::foundation

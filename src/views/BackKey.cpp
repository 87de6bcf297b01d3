/*
 * Filters key events so that only the back key is consumed.
 */
#include "views/BackKey.h"

bool BackKey::take(platform::KeyboardEvent& event) {
    if (event.keyCode != platform::Keyboard::BACK)
        return false;
    event.preventDefault();
    event.stopImmediatePropagation();
    return true;
}

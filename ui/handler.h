// The handler of a button or list row from a screen's method, as every
// screen builds its buttons: `H(&HomeScene::tapPlay)`.
#pragma once

#include "engine/control.h"

template <class T>
kv::Control::Handler H(void (T::*fn)(kv::Ref*, kv::Control::EventType)) {
    return kv::controlHandler(fn);
}

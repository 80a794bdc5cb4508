/*
 * Binds a reference to an object's id, taken through gameObject() when T is a part.
 */
#pragma once

#include <type_traits>

#include "platform/game_object.h"

namespace ballast {

template <class T>
void Ref<T>::reset(T* p) {
  ptr_ = p;
  if (!p) {
    id_ = {};
  } else if constexpr (std::is_same_v<T, GameObject>) {
    id_ = p->id();
  } else {
    id_ = p->gameObject().id();
  }
}

}  // namespace ballast

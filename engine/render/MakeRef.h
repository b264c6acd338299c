#pragma once
// A new reference-counted object held by a RefPtr that owns its only reference.

#include <utility>

#include "engine/base/Ref.h"

namespace engine {

template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
  RefPtr<T> held(new T(std::forward<Args>(args)...));
  held->release();
  return held;
}

}  // namespace engine

#pragma once
// GetComponent<T>() on one object, kept between calls for code that asks every frame.
// Components are only ever appended, so while the first T found lives it is still the
// first T its object carries; once it is gone (or another object is asked about), look again.
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace engine {

template <class T>
class FirstComponent {
 public:
  T* Of(const SceneObject& object) {
    if (object_ == &object) {
      if (T* kept = found_.Get()) return kept;
    }
    T* found = object.GetComponent<T>();
    object_ = &object;
    found_ = found;
    return found;
  }

 private:
  const SceneObject* object_ = nullptr;
  WeakRef<T> found_;
};

}  // namespace engine

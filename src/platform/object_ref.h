#pragma once

#include <cstdint>

namespace ballast {

class GameObject;

// A slot number and generation that name one object for as long as it lives.
struct ObjectId {
  uint32_t slot = 0;
  uint32_t generation = 0;
  bool operator==(const ObjectId&) const = default;
};

// The table of living objects behind every reference; a destroyed object's id stops resolving.
class ObjectTable {
 public:
  // Gives a new object its id.
  static ObjectId acquire(GameObject* o);
  // Retires an id when its object is freed.
  static void release(ObjectId id);
  // The living object of an id, or null.
  static GameObject* resolve(ObjectId id);
};

// Untyped part of a reference, so the registry can name the object it holds.
class RefBase {
 public:
  // The referenced object while it lives, else null.
  GameObject* object() const { return ObjectTable::resolve(id_); }
  // Forgets the object.
  void clear() { id_ = {}; }

 protected:
  ObjectId id_;
};

// A reference to an object or one of its parts that reads null once the object is destroyed.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(T* p) { reset(p); }  // NOLINT: references are assigned like pointers
  Ref& operator=(T* p) {
    reset(p);
    return *this;
  }
  // The part while its object lives, else null.
  T* get() const { return ptr_ && ObjectTable::resolve(id_) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }

 private:
  void reset(T* p);
  T* ptr_ = nullptr;
};

}  // namespace ballast

#include "platform/object_ref_impl.h"

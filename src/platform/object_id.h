// object_id.h: handles to scene objects.
//
// Behaviours never hold raw pointers to other objects: an id stays safe to
// keep after its object is destroyed (the world then resolves it to nothing).
#pragma once

#include <cstdint>

namespace gs {

struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 means "no object"

  bool valid() const { return generation != 0; }
  friend bool operator==(ObjectId, ObjectId) = default;
};

// What a reference field expects its object to carry; the scene loader checks it.
enum class RefKind { Object, Template, Sound, Label };

// A typed reference field: an object, a template to copy, or the object that
// carries a sound source or a text label.
template <RefKind K>
struct Ref {
  ObjectId id;
  bool valid() const { return id.valid(); }
  friend bool operator==(Ref, Ref) = default;
};

using ObjectRef = Ref<RefKind::Object>;
using TemplateRef = Ref<RefKind::Template>;
using SoundRef = Ref<RefKind::Sound>;
using LabelRef = Ref<RefKind::Label>;

}  // namespace gs

// reflection.h: the names by which scenes, buttons, delayed calls and the
// headless runner reach behaviours.
//
// Every behaviour class describes itself once: its instance fields (which a
// scene may set), its class-wide fields (the colony state, reached by the
// runner) and its public operations. Example:
//
//   static void describe(ClassBuilder<Spin>& c) { c.field("speed", &Spin::speed); }
//   registry.add<Spin>("Spin");
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/behaviour.h"
#include "platform/object_id.h"
#include "platform/vec3.h"

namespace gs {

class Behaviour;

// The value types a field can hold, each bound to one C++ type (fieldKindOf).
enum class FieldKind {
  Int, Float, Bool, String, Vector,
  IntArray, FloatArray, StringArray,
  Object, Template, Sound, Label,
  ObjectArray, TemplateArray, SoundArray, LabelArray,
};

const char* fieldKindName(FieldKind kind);
bool isReferenceKind(FieldKind kind);

template <class F>
constexpr FieldKind fieldKindOf() {
  if constexpr (std::is_same_v<F, int>) return FieldKind::Int;
  else if constexpr (std::is_same_v<F, float>) return FieldKind::Float;
  else if constexpr (std::is_same_v<F, bool>) return FieldKind::Bool;
  else if constexpr (std::is_same_v<F, std::string>) return FieldKind::String;
  else if constexpr (std::is_same_v<F, Vec3>) return FieldKind::Vector;
  else if constexpr (std::is_same_v<F, std::vector<int>>) return FieldKind::IntArray;
  else if constexpr (std::is_same_v<F, std::vector<float>>) return FieldKind::FloatArray;
  else if constexpr (std::is_same_v<F, std::vector<std::string>>) return FieldKind::StringArray;
  else if constexpr (std::is_same_v<F, ObjectRef>) return FieldKind::Object;
  else if constexpr (std::is_same_v<F, TemplateRef>) return FieldKind::Template;
  else if constexpr (std::is_same_v<F, SoundRef>) return FieldKind::Sound;
  else if constexpr (std::is_same_v<F, LabelRef>) return FieldKind::Label;
  else if constexpr (std::is_same_v<F, std::vector<ObjectRef>>) return FieldKind::ObjectArray;
  else if constexpr (std::is_same_v<F, std::vector<TemplateRef>>) return FieldKind::TemplateArray;
  else if constexpr (std::is_same_v<F, std::vector<SoundRef>>) return FieldKind::SoundArray;
  else if constexpr (std::is_same_v<F, std::vector<LabelRef>>) return FieldKind::LabelArray;
  else static_assert(!sizeof(F), "unsupported field type");
}

struct FieldInfo {
  std::string name;
  FieldKind kind = FieldKind::Int;
  bool sceneSettable = true;   // false for private fields: readable by the runner only
  std::size_t minLength = 0;   // arrays the code indexes by fixed slots
  std::function<void*(Behaviour&)> address;  // instance fields
  void* staticAddress = nullptr;             // class-wide fields
  bool isStatic() const { return staticAddress != nullptr; }
};

struct OperationInfo {
  std::string name;
  bool takesInt = false;
  std::function<void(Behaviour&, int)> call;
  bool changesScene = false;  // run as a delayed call, it loads a scene (a journey, a landing, a reset)
};

struct ClassInfo {
  std::string name;
  std::vector<FieldInfo> fields;        // instance fields, declaration order
  std::vector<FieldInfo> staticFields;  // class-wide fields, declaration order
  std::vector<OperationInfo> operations;
  std::function<std::unique_ptr<Behaviour>()> create;
  std::function<std::unique_ptr<Behaviour>(const Behaviour&)> clone;
  bool createsWithObject = false;  // its creation step runs as soon as its object exists (the save manager)
  bool stepsEachFrame = false;     // it has a frame step of its own (the world steps no other)
  const void* key = nullptr;       // classKey of the registered class

  const FieldInfo* field(std::string_view name) const;
  const FieldInfo* staticField(std::string_view name) const;
  const OperationInfo* operation(std::string_view name) const;
};

// Fluent description of one behaviour class.
template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  // A field the scene may set (a member of T or of a base class of T).
  template <class F, class C>
  ClassBuilder& field(const char* name, F C::*member, std::size_t minLength = 0) {
    add(name, member, true, minLength);
    return *this;
  }
  // A field the scene may set, reached through `get` (one per row of a table, say).
  template <class Get>
  ClassBuilder& fieldOf(std::string name, Get get, std::size_t minLength = 0) {
    using F = std::remove_reference_t<std::invoke_result_t<Get, T&>>;
    FieldInfo f;
    f.name = std::move(name);
    f.kind = fieldKindOf<F>();
    f.minLength = minLength;
    f.address = [get](Behaviour& b) -> void* { return &get(static_cast<T&>(b)); };
    info_.fields.push_back(std::move(f));
    return *this;
  }
  // A field that only the code sets; the runner can still read it.
  template <class F, class C>
  ClassBuilder& privateField(const char* name, F C::*member) {
    add(name, member, false, 0);
    return *this;
  }
  ClassBuilder& op(const char* name, void (T::*fn)()) {
    info_.operations.push_back({name, false, [fn](Behaviour& b, int) { (static_cast<T&>(b).*fn)(); }});
    return *this;
  }
  // An operation given as a function of the behaviour (one per row of a table, say).
  ClassBuilder& op(const char* name, std::function<void(T&)> fn) {
    info_.operations.push_back({name, false, [fn = std::move(fn)](Behaviour& b, int) { fn(static_cast<T&>(b)); }});
    return *this;
  }
  ClassBuilder& opInt(const char* name, void (T::*fn)(int)) {
    info_.operations.push_back({name, true, [fn](Behaviour& b, int v) { (static_cast<T&>(b).*fn)(v); }});
    return *this;
  }
  // Marks the operation named last as one that loads a scene when it runs; while
  // one is pending as a delayed call, nothing may save on the player's leaving.
  ClassBuilder& changesScene() {
    info_.operations.back().changesScene = true;
    return *this;
  }
  ClassBuilder& createsWithObject() {
    info_.createsWithObject = true;
    return *this;
  }

 private:
  template <class F, class C>
  void add(const char* name, F C::*member, bool settable, std::size_t minLength) {
    static_assert(std::is_base_of_v<C, T>, "a field of the class or of one of its bases");
    FieldInfo f;
    f.name = name;
    f.kind = fieldKindOf<F>();
    f.sceneSettable = settable;
    f.minLength = minLength;
    f.address = [member](Behaviour& b) -> void* { return &(static_cast<T&>(b).*member); };
    info_.fields.push_back(std::move(f));
  }
  ClassInfo& info_;
};

// All behaviour classes and class-wide fields of the game, by class name.
class ClassRegistry {
 public:
  // Registers behaviour class T under `name`; T provides static describe(ClassBuilder<T>&).
  template <class T>
  ClassInfo& add(const std::string& name) {
    ClassInfo& info = getOrCreate(name);
    info.key = classKey<T>();
    info.create = [] { return std::unique_ptr<Behaviour>(new T()); };
    info.clone = [](const Behaviour& b) { return std::unique_ptr<Behaviour>(new T(static_cast<const T&>(b))); };
    info.stepsEachFrame = !std::is_same_v<decltype(&T::onFrame), void (Behaviour::*)()>;
    ClassBuilder<T> builder(info);
    T::describe(builder);
    return info;
  }

  // Registers a class-wide field of class `owner`, stored at `address`; arrays name the slots the game indexes.
  template <class F>
  void addStatic(const std::string& owner, const char* name, F* address, std::size_t minLength = 0) {
    FieldInfo f;
    f.name = name;
    f.kind = fieldKindOf<F>();
    f.sceneSettable = false;
    f.minLength = minLength;
    f.staticAddress = address;
    getOrCreate(owner).staticFields.push_back(std::move(f));
  }

  const ClassInfo* find(std::string_view name) const;
  const std::vector<const ClassInfo*>& classes() const { return order_; }

 private:
  ClassInfo& getOrCreate(const std::string& name);
  std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> byName_;
  std::vector<const ClassInfo*> order_;
};

}  // namespace gs

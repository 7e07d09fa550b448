// soak_checks.cpp: the soak's checks of the colony, the objects and the save file.
#include "runner/soak_checks.h"

#include <cmath>
#include <filesystem>

#include "platform/file_io.h"
#include "platform/reflection.h"
#include "platform/world.h"
#include "state/game_manager.h"
#include "state/save_stream.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC defines a macro for the sanitizer while Clang answers through __has_feature; that test sits
// in its own nested #if because a compiler without __has_feature could not parse the call.
#define GS_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GS_SOAK_ASAN 1
#endif
#endif
#ifdef GS_SOAK_ASAN
// The sanitizer runtime's count of bytes in use (its header is not always installed).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace gs {
namespace {

// Elements in an array field of any element type.
std::size_t arraySize(const FieldInfo& f) {
  // The address carries no type, so the kind picks the vector to read it as. Anything but the two
  // number arrays is read as strings, so callers must pass array fields only.
  const void* p = f.staticAddress;
  if (f.kind == FieldKind::IntArray) return static_cast<const std::vector<int>*>(p)->size();
  if (f.kind == FieldKind::FloatArray) return static_cast<const std::vector<float>*>(p)->size();
  return static_cast<const std::vector<std::string>*>(p)->size();
}

}  // namespace

// Keeps pointers to the registry's FieldInfo entries, so the registry must outlive this object.
// The lengths measured here stay the lower bound for every later colony() call.
SoakChecks::SoakChecks(const ClassRegistry& classes, std::string savePath, FaultSink fault)
    : savePath_(std::move(savePath)), fault_(std::move(fault)) {
  for (const ClassInfo* cls : classes.classes()) {
    for (const FieldInfo& f : cls->staticFields) {
      const std::string name = cls->name + "." + f.name;
      // A float array goes into both lists: its values are checked here, its length through
      // arrays_.
      if (f.kind == FieldKind::Float || f.kind == FieldKind::FloatArray) floats_.emplace_back(name, &f);
      if (f.kind == FieldKind::IntArray || f.kind == FieldKind::FloatArray || f.kind == FieldKind::StringArray)
        arrays_.emplace_back(name, &f, arraySize(f));
    }
  }
}

void SoakChecks::colony() {
  for (const auto& [name, f] : floats_) {
    if (f->kind == FieldKind::Float) {
      const float v = *static_cast<const float*>(f->staticAddress);
      if (!std::isfinite(v)) fault_(name + " is " + std::to_string(v));
      continue;
    }
    const auto& values = *static_cast<const std::vector<float>*>(f->staticAddress);
    for (std::size_t i = 0; i < values.size(); ++i)
      if (!std::isfinite(values[i])) fault_(name + "[" + std::to_string(i) + "] is " + std::to_string(values[i]));
  }
  for (const auto& [name, f, slots] : arrays_) {
    const std::size_t size = arraySize(*f);
    // Growth is accepted and does not raise the bound: an array noted with 6 slots may go to 8 and
    // back to 6, but 5 is a fault.
    if (size < slots) fault_(name + " has " + std::to_string(size) + " slots, fewer than " + std::to_string(slots));
  }
}

void SoakChecks::objects(const World& world) {
  for (ObjectId id : world.objects()) {
    const GameObject* o = world.get(id);
    if (!o) continue;
    const Vec3& p = o->localPosition;
    const Vec3& s = o->localScale;
    const float values[] = {p.x, p.y, p.z, o->localRotation, s.x, s.y, s.z};
    for (float v : values)
      if (!std::isfinite(v)) {
        fault_("object '" + o->name + "' has a non-finite position, rotation or scale");
        // One fault per object is enough, however many of its seven values are bad.
        break;
      }
  }
}

// An unchanged file (same inode, size and time) is not read again.
void SoakChecks::saveFile() {
  struct stat st {};
  if (::stat(savePath_.c_str(), &st) != 0) {
    // A missing file counts as a fault only after one has been read back successfully.
    if (saveSeen_) fault_("the save file has gone");
    return;
  }
  if (saveSeen_ && st.st_ino == lastSave_.st_ino && st.st_size == lastSave_.st_size &&
      st.st_mtim.tv_sec == lastSave_.st_mtim.tv_sec && st.st_mtim.tv_nsec == lastSave_.st_mtim.tv_nsec)
    return;
  std::string reason;
  if (!readWholeFile(savePath_, kMaxSaveFileBytes, saveBytes_, reason) ||
      !readSaveStream(saveBytes_, saveRecord_, reason)) {
    // lastSave_ stays as it was, so a bad file is read and reported again on the next call.
    fault_("the save file does not read back: " + reason);
    return;
  }
  saveSeen_ = true;
  lastSave_ = st;
}

// Clearing saveSeen_ lets saveFile() accept the absence and makes it read the next file whatever
// its stamp. The error_code form does not throw on a failed removal.
void SoakChecks::removeSave() {
  std::error_code ec;
  std::filesystem::remove(savePath_, ec);
  saveSeen_ = false;
}

std::size_t heapBytes() {
#if defined(GS_SOAK_ASAN)
  return __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
  return mallinfo2().uordblks;
#else
  return static_cast<std::size_t>(mallinfo().uordblks);
#endif
}

}  // namespace gs

// compact_scene.h: a checked scene in a compact binary form, written when the
// scenes are generated (./dev scenes) and read by the game without parsing or
// checking JSON again. assets/scenes/README.md describes the form.
//
// The form is the checked description itself, member by member, behind a
// header that names the form and holds a checksum of the rest:
//   "GSSCENE1"   8 bytes: the form and its version
//   u64          FNV-1a of the body
//   u32          length of the body in bytes
//   body         the scene's objects (compact_scene.cpp: one list of members per part)
// Numbers are little-endian, floats their IEEE 754 bits; a string or a list is
// its length (u32) and its items; an optional part a byte 0 or 1 and the part.
// Behaviour classes and fields are named, so a file read by a build whose
// classes lack one is refused. A file that does not read back whole is refused
// with a SceneError naming it; nothing half-read is used.
//
//   const std::string bytes = compactScene(readSceneFile("Rigel", "Rigel.json", classes));
//   SceneDesc scene = readCompactScene("Rigel", "Rigel.scene", bytes, classes);
#pragma once

#include <string>
#include <string_view>

#include "platform/reflection.h"
#include "platform/scene_file.h"

namespace gs {

// The file name ending of the compact form, beside the JSON's ".json".
inline constexpr std::string_view kCompactSceneExtension = ".scene";

// The compact form of a checked scene.
std::string compactScene(const SceneDesc& scene);

// Reads the compact form; `file` names it in the errors.
SceneDesc readCompactScene(const std::string& name, const std::string& file, std::string_view bytes,
                           const ClassRegistry& classes);

// Reads a file in the compact form.
SceneDesc readCompactSceneFile(const std::string& name, const std::string& file, const ClassRegistry& classes);

}  // namespace gs

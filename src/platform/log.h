// log.h: the game's one way to tell about a fault: one line on standard error
// that starts with "generation-ship: ".
//
// The rule, for every part of the game:
//  - A fault while loading what the game needs (a scene file, the texts, the
//    atlas, the data directory, a script) stops the game. It is thrown as an
//    exception whose message names the file (SceneError, or LoadError for the
//    rest), caught once at the program's top (or the window's frame loop: a
//    scene other than the start one is read when first loaded), logged there,
//    and the program exits with status 2.
//  - A fault during play (a save that cannot be written, a damaged save file,
//    a scene name that names no scene, an image or sound clip that is missing,
//    no audio device) is logged once, by the code that met it, and play goes
//    on without what failed. Code that can fail during play returns false with
//    a reason and never throws.
// The headless runner's own diagnostics ("FILE:LINE: ...") are its output, not
// faults of the game, and keep their form.
//
//   if (!writeFileAtomically(path, bytes, reason)) logFault("cannot save " + path + ": " + reason);
#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string_view>

namespace gs {

// A fault while loading something the game needs to start; the message names the file.
struct LoadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Writes "generation-ship: MESSAGE" and a line break to standard error.
void logFault(std::string_view message);

// The same line for news that is no fault but that a person at a terminal should have:
// what leaving did to the save file.
void logNote(std::string_view message);

// The fault's line on another stream (the headless run's error stream).
void logFault(std::ostream& out, std::string_view message);

}  // namespace gs

// text_store.h: where a small text of the player's is kept beside the save
// file: the settings (settings.h) and the logbook (logbook.h). On the desktop
// each is a file in the data directory, replaced whole and crash-safe
// (file_io.h); the browser page keeps each in its local storage.
//
//   TextFile store(dataDirectory, "logbook.json", 64 * 1024);
//   std::string problem;
//   if (std::optional<std::string> text = store.read(problem)) ...
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/file_io.h"

namespace gs {

// Replaces the file at `path` with `text`, crash-safe (file_io.h); false with `reason` on failure.
bool writeTextFile(const std::string& path, const std::string& text, std::string& reason, const WriteDesc& desc = {});

class TextStore {
 public:
  virtual ~TextStore() = default;
  // The stored text, or nullopt: nothing stored yet (`problem` left empty) or unreadable (`problem` says why).
  virtual std::optional<std::string> read(std::string& problem) = 0;
  // Replaces the stored text; false with `reason` on failure.
  virtual bool write(const std::string& text, std::string& reason) = 0;
  // Names the place in messages ("/home/me/.local/share/generation-ship/settings.json").
  virtual std::string where() const = 0;
  // Moves a stored text that could not be read out of the way, so that writing the store keeps it;
  // the place it went in `where`, false when this store cannot.
  virtual bool setAside(std::string& where);
};

// A text file of the game's data directory, read up to a size; written in turn with the save (file_io.h).
class TextFile : public TextStore {
 public:
  TextFile(const std::string& directory, const std::string& name, std::size_t maxBytes);
  std::optional<std::string> read(std::string& problem) override;
  bool write(const std::string& text, std::string& reason) override;
  std::string where() const override { return path_; }
  // Copied to NAME.damaged beside it, which its next write leaves alone.
  bool setAside(std::string& where) override;

 private:
  std::string path_;
  std::size_t maxBytes_;
};

}  // namespace gs

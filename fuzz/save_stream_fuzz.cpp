// save_stream_fuzz.cpp: feeds arbitrary bytes to the save-file reader. Any
// input must be read or refused with a reason, never crash; whatever is read
// must write back to a stream that reads again to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "state/save_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gs::PlayerData record;
  std::string reason;
  if (!gs::readSaveStream(std::span<const std::uint8_t>(data, size), record, reason)) {
    if (reason.empty()) std::abort();  // a refusal must say why
    return 0;
  }
  const std::vector<std::uint8_t> again = gs::writeSaveStream(record);
  gs::PlayerData reread;
  if (!gs::readSaveStream(again, reread, reason)) std::abort();
  if (gs::writeSaveStream(reread) != again) std::abort();
  return 0;
}

// save_stream.h: the save record as one binary object stream, the format of
// "playerInfo.dat", written and read by our own code.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "state/player_data.h"

namespace gs {

// Encodes the record as a complete stream: header, library, class record with
// its member values, the arrays in id order and the end record. Strings that
// are equal share one string object; a string without a value is written as
// a null object.
std::vector<std::uint8_t> writeSaveStream(const PlayerData& data);

// Decodes a whole stream into `out`. On failure returns false, leaves `out`
// untouched and sets `reason` to a short phrase. Refuses anything that is not
// exactly one stream (bytes after the end record too), unknown record types,
// a root that is not a complete PlayerData, missing arrays, arrays shorter than
// their fixed slots (a price array may be shorter: applyPlayerData completes
// it), missing strings and invalid UTF-8. Members are found by name; unknown extra members
// of the supported types are ignored.
bool readSaveStream(std::span<const std::uint8_t> bytes, PlayerData& out, std::string& reason);

}  // namespace gs

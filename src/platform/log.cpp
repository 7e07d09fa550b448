// log.cpp: the one fault line.
#include "platform/log.h"

#include <cstdio>
#include <ostream>
#include <string>

namespace gs {

namespace {

constexpr std::string_view kPrefix = "generation-ship: ";

// One whole line on standard error, written at once.
void writeLine(std::string_view message) {
  std::string line;
  line.reserve(kPrefix.size() + message.size() + 1);
  line.append(kPrefix).append(message).push_back('\n');
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
}

}  // namespace

void logFault(std::string_view message) { writeLine(message); }

void logNote(std::string_view message) { writeLine(message); }

void logFault(std::ostream& out, std::string_view message) { out << kPrefix << message << '\n'; }

}  // namespace gs

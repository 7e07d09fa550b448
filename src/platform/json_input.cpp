// json_input.cpp: the nesting limit, the parse and where a fault stands.
#include "platform/json_input.h"

#include <algorithm>
#include <vector>

#include "platform/file_io.h"

namespace gs {

namespace {

constexpr std::size_t kNowhere = std::string_view::npos;

// The line, counted from 1, of the byte at `offset`.
std::size_t lineAt(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// The offset of the first bracket that opens a level past kMaxJsonDepth, or
// kNowhere. Brackets inside strings do not count; the text need not be valid
// JSON, the parser tells that afterwards.
std::size_t tooDeepAt(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return i;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return kNowhere;
}

// Listens to a parse only for its fault: where it stopped and why.
template <class Json>
class FaultFinder : public Json::json_sax_t {
 public:
  using Sax = typename Json::json_sax_t;
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(typename Sax::number_integer_t) override { return true; }
  bool number_unsigned(typename Sax::number_unsigned_t) override { return true; }
  bool number_float(typename Sax::number_float_t, const typename Sax::string_t&) override { return true; }
  bool string(typename Sax::string_t&) override { return true; }
  bool binary(typename Sax::binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(typename Sax::string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
    position_ = position;
    what_ = e.what();
    return false;
  }
  std::size_t position() const { return position_; }
  // The parser's message without its "[json.exception...]" tag and its own count of lines and columns.
  std::string message() const {
    std::string m = what_;
    if (!m.empty() && m.front() == '[') m.erase(0, std::min(m.size(), m.find("] ") + 2));
    if (m.rfind("parse error at line ", 0) == 0) m.erase(0, std::min(m.size(), m.find(": ") + 2));
    return m;
  }

 private:
  std::size_t position_ = 0;
  std::string what_ = "[] unknown fault";
};

template <class Json>
bool parse(std::string_view text, Json& out, JsonFault& fault) {
  if (const std::size_t at = tooDeepAt(text); at != kNowhere) {
    fault = {lineAt(text, at), "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels"};
    return false;
  }
  Json value = Json::parse(text.begin(), text.end(), nullptr, false);
  if (!value.is_discarded()) {
    out = std::move(value);
    return true;
  }
  // Parsed once more only to learn where and why it failed.
  FaultFinder<Json> finder;
  Json::sax_parse(text.begin(), text.end(), &finder);
  // The parser counts the byte it stopped on as read.
  fault = {lineAt(text, finder.position() > 0 ? finder.position() - 1 : 0), "not valid JSON (" + finder.message() + ")"};
  return false;
}

}  // namespace

bool parseJsonInput(std::string_view text, nlohmann::json& out, JsonFault& fault) { return parse(text, out, fault); }

bool parseJsonInput(std::string_view text, nlohmann::ordered_json& out, JsonFault& fault) {
  return parse(text, out, fault);
}

bool readJsonFile(const std::string& path, nlohmann::json& out, JsonFault& fault) {
  std::vector<std::uint8_t> bytes;
  std::string reason;
  if (!readWholeFile(path, kMaxJsonFileBytes, bytes, reason)) {
    fault = {0, reason};
    return false;
  }
  return parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), out, fault);
}

std::string describeFault(const std::string& path, const JsonFault& fault) {
  return path + (fault.line > 0 ? ":" + std::to_string(fault.line) : std::string()) + ": " + fault.what;
}

bool takeBool(const nlohmann::json& j, const char* key, bool& out, std::string& problem) {
  if (!j.contains(key)) return true;
  if (!j[key].is_boolean()) {
    problem = std::string("'") + key + "' is not true or false";
    return false;
  }
  out = j[key].get<bool>();
  return true;
}

}  // namespace gs

// logbook.cpp: the logbook's text.
#include "platform/logbook.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>

#include "platform/json_input.h"

namespace gs {

namespace {

using Json = nlohmann::json;

// A fault at `key`; always false, so a taker can return it.
bool fault(std::string& problem, const char* key, const char* what) {
  problem = std::string("'") + key + "' " + what;
  return false;
}

// Takes a count when present: a whole number from 0 up.
bool takeCount(const Json& j, const char* key, int& out, std::string& problem) {
  // A missing key is no fault: `out` keeps the value it came with.
  if (!j.contains(key)) return true;
  const Json& v = j[key];
  // The range is tested before narrowing to int, so 2147483648 is refused rather than wrapped. A
  // value written as 3.0 is stored as a float and refused too.
  if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > INT_MAX)
    return fault(problem, key, "is not a whole number from 0 up");
  out = static_cast<int>(v.get<long long>());
  return true;
}

// Takes an amount when present: a finite number from 0 up.
bool takeAmount(const Json& j, const char* key, double& out, std::string& problem) {
  if (!j.contains(key)) return true;
  const Json& v = j[key];
  // Whole numbers pass as well as fractions. The type test must come first, because get<double>()
  // throws on a string.
  if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0)
    return fault(problem, key, "is not a number from 0 up");
  out = v.get<double>();
  return true;
}

// The names of the stars reached: a short list of short names.
bool takeStars(const Json& j, std::vector<std::string>& out, std::string& problem) {
  constexpr std::size_t kMostStars = 64, kLongestName = 64;
  if (!j.contains("stars")) return true;
  const Json& v = j["stars"];
  // Exactly 64 entries still pass; the length is tested before any name is copied.
  if (!v.is_array() || v.size() > kMostStars) return fault(problem, "stars", "is not a list of star names");
  for (const Json& name : v) {
    // The length is in bytes, so a letter outside ASCII uses up more than one of the 64.
    if (!name.is_string() || name.get<std::string>().size() > kLongestName)
      return fault(problem, "stars", "is not a list of star names");
    // Names are appended in order and duplicates stay, so `out` has to arrive empty.
    out.push_back(name.get<std::string>());
  }
  return true;
}

bool takeVoyage(const Json& j, VoyageRecord& v, std::string& problem) {
  // Without this test a bare number or string would pass as a voyage with every key missing, since
  // contains() is false for anything but an object.
  if (!j.is_object()) {
    problem = "a voyage is not a JSON object";
    return false;
  }
  // Stops at the first bad key, so `problem` names that one. Keys before it are already stored in
  // `v` by then, which is harmless because parseLogbook drops the whole book.
  return takeAmount(j, "seconds", v.seconds, problem) && takeStars(j, v.stars, problem) &&
         takeCount(j, "landings", v.landings, problem) && takeAmount(j, "materials", v.materials, problem) &&
         takeAmount(j, "science", v.science, problem) && takeCount(j, "riots", v.riots, problem) &&
         takeAmount(j, "riotSeconds", v.riotSeconds, problem) &&
         takeAmount(j, "colonistsLost", v.colonistsLost, problem) && takeCount(j, "deaths", v.deaths, problem) &&
         takeBool(j, "ended", v.ended, problem);
}

// The keys must match those takeVoyage reads: a misspelt one would load as missing, without a
// fault. The ordered type writes them in the order set here.
nlohmann::ordered_json voyageJson(const VoyageRecord& v) {
  nlohmann::ordered_json j;
  j["seconds"] = v.seconds;
  j["stars"] = v.stars;
  j["landings"] = v.landings;
  j["materials"] = v.materials;
  j["science"] = v.science;
  j["riots"] = v.riots;
  j["riotSeconds"] = v.riotSeconds;
  j["colonistsLost"] = v.colonistsLost;
  j["deaths"] = v.deaths;
  j["ended"] = v.ended;
  return j;
}

}  // namespace

std::optional<Logbook> parseLogbook(const std::string& text, std::string& problem) {
  // The last argument turns exceptions off, so broken text comes back as a discarded value.
  const Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    problem = "not a JSON object";
    return std::nullopt;
  }
  Logbook book;
  if (j.contains("voyage") && !takeVoyage(j["voyage"], book.voyage, problem)) return std::nullopt;
  // An absent key and a null both leave lostColony empty; null is what logbookText writes for
  // none.
  if (j.contains("lostColony") && !j["lostColony"].is_null()) {
    VoyageRecord lost;
    if (!takeVoyage(j["lostColony"], lost, problem)) return std::nullopt;
    book.lostColony = lost;
  }
  return book;
}

std::string logbookText(const Logbook& book) {
  nlohmann::ordered_json j;
  j["voyage"] = voyageJson(book.voyage);
  // A default-constructed JSON value is null, so the key is written even when no colony was lost.
  j["lostColony"] = book.lostColony ? voyageJson(*book.lostColony) : nlohmann::ordered_json();
  return j.dump() + "\n";
}

}  // namespace gs

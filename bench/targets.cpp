// targets.cpp: the table of figures and targets.
#include "targets.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace gs::bench {

// Keeps one process-wide table of figures, keyed by name: the two record functions fill it and
// printFigures lists it in the order the names were first recorded.
double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Sorts its own copy, so the caller's order stays as it was.
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  // {4, 1, 3, 2} sorts to 1, 2, 3, 4; index 4 / 2 = 2 gives 3.
  return v.empty() ? 0 : v[v.size() / 2];
}

namespace {

struct Figure {
  std::string name, unit, where;
  double measured, target;
};

std::vector<Figure>& figures() {
  static std::vector<Figure> f;
  return f;
}

// The pointer goes into the vector, so use it before the next push_back, which may move the rows.
Figure* find(const std::string& name) {
  for (Figure& f : figures())
    if (f.name == name) return &f;
  return nullptr;
}

}  // namespace

void recordFigure(const std::string& name, double measured, const std::string& unit, double target) {
  // Replaces the whole row, clearing any place recordWorst had noted.
  if (Figure* f = find(name)) *f = {name, unit, "", measured, target};
  else figures().push_back({name, unit, "", measured, target});
}

void recordWorst(const std::string& name, double measured, const std::string& unit, double target,
                 const std::string& where) {
  Figure* f = find(name);
  // A tie keeps the earlier place, unit and target: 3, 5, then 4 leaves the row of 5.
  if (!f) figures().push_back({name, unit, where, measured, target});
  else if (measured > f->measured) *f = {name, unit, where, measured, target};
}

void printFigures() {
  if (figures().empty()) return;
  std::printf("\nfigures beside their targets:\n");
  for (const Figure& f : figures()) {
    const std::string what = f.where.empty() ? f.name : f.name + " (" + f.where + ")";
    // A NaN measurement fails the comparison and prints as MISSED.
    std::printf("  %-58s %10.2f %-3s target <= %-8g %s\n", what.c_str(), f.measured, f.unit.c_str(), f.target,
                f.measured <= f.target ? "met" : "MISSED");
  }
}

}  // namespace gs::bench

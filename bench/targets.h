// targets.h: the figures the benchmarks measure against a target, printed
// together after the run, each beside its target, and the two measures they
// share.
#pragma once

#include <string>
#include <vector>

namespace gs::bench {

// CPU seconds of the calling thread so far: what a piece of work cost, whoever else runs.
double threadSeconds();
// The middle value (the upper one of an even count); 0 for none.
double median(std::vector<double> values);

// Records a figure; a later record of the same name replaces it (the last run counts).
void recordFigure(const std::string& name, double measured, const std::string& unit, double target);
// Records the largest value seen under `name`, with what it was measured on.
void recordWorst(const std::string& name, double measured, const std::string& unit, double target,
                 const std::string& where);
// Prints every recorded figure with its target and whether it is met (measured <= target).
void printFigures();

}  // namespace gs::bench

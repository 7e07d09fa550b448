// alloc_count.h: counts the heap allocations of the benchmark program, so each
// benchmark can say how many its steady loop makes (the aim is none).
#pragma once

#include <cstdint>

namespace gs::bench {

// Allocations made through operator new since the program started.
std::uint64_t allocationCount();

}  // namespace gs::bench

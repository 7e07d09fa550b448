// render_bench.h: registers the drawn-frame benchmarks of the busiest views.
#pragma once

namespace gs::bench {

void registerDrawnFrames();

}  // namespace gs::bench

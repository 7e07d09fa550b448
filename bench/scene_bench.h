// scene_bench.h: registers a load benchmark for every shipped scene.
#pragma once

namespace gs::bench {

void registerSceneLoads();

}  // namespace gs::bench

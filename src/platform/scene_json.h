// scene_json.h: the scene checker on a JSON document already parsed: the
// reader's last step, and the tests' way to check documents built in memory.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/scene_file.h"

namespace gs {

SceneDesc checkScene(const std::string& name, const std::string& file, const nlohmann::json& doc,
                     const ClassRegistry& classes);

}  // namespace gs

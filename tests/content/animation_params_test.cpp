// animation_params_test.cpp: the look reactions of the shipped scenes read
// only parameters the behaviours set, and every parameter a behaviour sets is
// read by some look. A misspelt parameter would simply never react.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "content/shipped_scenes.h"
#include "state/shared_names.h"

namespace gs::test {
namespace {

TEST(AnimationParams, EveryReactionReadsAParameterABehaviourSetsAndEveryOneIsRead) {
  std::set<std::string> read;
  for (const std::string& name : shippedSceneNames()) {
    walkObjects(shippedScene(name), [&](const ObjectDesc& o, const std::vector<const ObjectDesc*>&) {
      if (!o.look) return;
      for (const LookReaction& r : o.look->reactions) {
        read.insert(r.param);
        const bool set = std::find(kAnimationParams.begin(), kAnimationParams.end(), r.param) != kAnimationParams.end();
        EXPECT_TRUE(set || r.param == kSteadyParam) << name << ": " << o.name << " reacts to '" << r.param
                                                    << "', which no behaviour sets";
      }
    });
  }
  for (std::string_view param : kAnimationParams)
    EXPECT_TRUE(read.count(std::string(param))) << "no shipped look reacts to '" << param << "'";
  EXPECT_TRUE(read.count(std::string(kSteadyParam)));
}

}  // namespace
}  // namespace gs::test

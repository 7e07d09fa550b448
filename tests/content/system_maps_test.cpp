// system_maps_test.cpp: each system map on the ship offers exactly the bodies
// its star-system scene holds, so no body button lands the astronaut on nothing.
#include <gtest/gtest.h>

#include <set>

#include "content/shipped_scenes.h"

namespace gs::test {
namespace {

class SystemMap : public ::testing::TestWithParam<std::string> {};

TEST_P(SystemMap, OffersOneButtonPerBodyOfTheSystem) {
  const std::string star = GetParam();
  const std::size_t bodies = bodyCount(shippedScene(star));
  ASSERT_GE(bodies, 2u);
  std::set<int> offered;
  walkObjects(shippedScene("GenerationShip"), [&](const ObjectDesc& o, const std::vector<const ObjectDesc*>& up) {
    if (!o.button || o.button->click != "SelecionarCorpoCeleste") return;
    for (const ObjectDesc* a : up)
      if (a->name == "SystemMap" + star) offered.insert(o.button->arg.value_or(0));
  });
  std::set<int> expected;
  for (std::size_t n = 1; n <= bodies; ++n) expected.insert(static_cast<int>(n));
  EXPECT_EQ(offered, expected);
}

INSTANTIATE_TEST_SUITE_P(Stars, SystemMap, ::testing::ValuesIn(starNames()));

}  // namespace
}  // namespace gs::test

// Pictures that a page places without any logic behind them draw nothing,
// so that nothing on the page looks as if it could be pulled, turned or
// pressed: the drawer and the turntable of the choose-and-place page and of
// the lily-pad page.
#include <gtest/gtest.h>

#include <algorithm>

#include "package/screen_file.h"
#include "scene/pictures.h"
#include "support/app_fixture.h"
#include "tables/lesson_runs.h"

namespace pelmora::test {

namespace {

struct IdleCase {
  int run;
  const char* screen;
  std::vector<std::string> names;
};

void PrintTo(const IdleCase& c, std::ostream* os) { *os << "run " << c.run << " " << c.screen; }

class IdlePicturesTest : public ::testing::TestWithParam<IdleCase> {};

TEST_P(IdlePicturesTest, ArePlacedAndDrawNothing) {
  const IdleCase& c = GetParam();
  const package::ScreenFile sf = readScreenFile(screenPath(c.run, c.screen));
  for (const auto& name : c.names) {
    auto it = std::find_if(sf.root.placements.begin(), sf.root.placements.end(), [&](const auto& p) { return p.name == name; });
    ASSERT_NE(it, sf.root.placements.end()) << name << " is not placed";
    const package::Symbol* s = sf.symbol(it->symbol);
    ASSERT_NE(s, nullptr) << name;
    EXPECT_TRUE(s->placements.empty()) << name;
    for (const auto& f : s->frames) EXPECT_TRUE(picturesBounds(f.pictures).empty) << name << " draws something";
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, IdlePicturesTest,
                         ::testing::Values(IdleCase{13, "renzhi2", {"zhuanpan", "chouti", "jiaoju", "bashou"}},
                                           IdleCase{14, "renzhi2", {"chouti", "bashou", "zhuanpan"}}),
                         [](const auto& info) { return "run" + std::to_string(info.param.run) + "_" + info.param.screen; });

}  // namespace

}  // namespace pelmora::test

// The snowfall on a small screen of its own, with the random draws given
// by the test: each flake takes seven, in order kind, x, depth, scale,
// depth scale, alpha, speed.
#include <gtest/gtest.h>

#include <deque>

#include "scenes/snowfall.h"
#include "support/temp_app.h"

namespace pelmora::test {

namespace {

// Runs a snowfall on a small booted screen and checks when flakes appear, how the draws shape
// them, how they fall and when they are taken away. The tests fill `draws` with Flake values,
// boot() hands the runtime a random source that reads them, and SnowHost starts the effect over
// pictures, a button and a slot. Draws must be set before the first flake is made at 100 ms, and
// snow() works only after boot() has set `host`. Time moves by rt->advance() alone, so frame and
// timer counts are exact.
struct Flake {
  double kind = 0.5, x = 0.5, scale = 0.5, alpha = 0.5, speed = 0.5;
};

// Answers the draws of the flakes in turn; later flakes fall at speed 1.
class Draws {
 public:
  // Lays a flake out as its seven draws; the two depth draws are fixed at 0, since no case here
  // varies them.
  Draws(std::initializer_list<Flake> flakes) {
    for (const Flake& f : flakes)
      for (double u : {f.kind, f.x, 0.0, f.scale, 0.0, f.alpha, f.speed}) queue_.push_back(u);
  }
  // An empty queue gives 0 for all seven draws: kind m1, x 0, scale 0, alpha 0 and speed 1. Such
  // slow flakes stay behind the scripted ones in the list.
  double next() {
    if (queue_.empty()) return 0.0;
    double u = queue_.front();
    queue_.pop_front();
    return u;
  }

 private:
  std::deque<double> queue_;
};

class SnowHost : public ScreenLogic {
 public:
  SnowHost(Screen& s, std::optional<size_t> at) : ScreenLogic(s), snow(*this), at_(at) {}
  void start() override {
    // What stood on the screen before the effect: a slot last, as a page's next slot.
    slot = makeSlot();
    slot->setName("ld");
    root().addChild(slot);
    need("button").on(PointerKind::Click, lambda<const PointerEvent&>(scope(), [this](const PointerEvent&) { ++clicks; }));
    // Started after the slot is added, so that the layer's position is measured against a full
    // screen.
    snow.start(root(), at_);
  }
  Snowfall snow;
  SlotRef slot;
  int clicks = 0;

 private:
  std::optional<size_t> at_;
};

class SnowfallTest : public ::testing::Test {
 protected:
  // A screen of twelve placed pictures, a button among them, and the five flake symbols.
  void boot(std::optional<size_t> at = std::nullopt, int frameMs = 40) {
    std::vector<package::Symbol> symbols = {shape("pic"), shape("btn", 120, 120)};
    for (int k = 1; k <= 5; ++k) symbols.push_back(shape("m" + std::to_string(k), 200, 200));
    std::vector<package::Placement> placed_;
    for (int i = 1; i <= 12; ++i) placed_.push_back(placed("p" + std::to_string(i), "pic", 100.0 * i, 100));
    placed_.push_back(placed("button", "btn", 960, 540));
    app.write("snowy", screenWith(symbols, placed_));
    RuntimeOptions o;
    o.appDir = app.dir();
    o.frameMs = frameMs;
    // The screen owns the logic; `host` is a plain pointer to it and is good only while that
    // screen lives.
    o.logicFor = [at, this](Screen& s) -> std::unique_ptr<ScreenLogic> {
      auto logic = std::make_unique<SnowHost>(s, at);
      host = logic.get();
      return logic;
    };
    rt = std::make_unique<Runtime>(std::move(o));
    // The lambda reads the fixture's `draws` at the time of the call, so a test may assign them
    // before boot().
    rt->setRandom([this] { return draws.next(); });
    rt->boot("snowy");
    ASSERT_NE(host, nullptr);
  }
  Snowfall& snow() { return host->snow; }

  TempApp app;
  std::unique_ptr<Runtime> rt;
  SnowHost* host = nullptr;
  Draws draws{};
};

TEST_F(SnowfallTest, NoFlakeBefore100msThenOneEvery100ms) {
  boot();
  rt->advance(99);
  EXPECT_TRUE(snow().flakes().empty());
  EXPECT_EQ(snow().layer()->numChildren(), 0u);
  rt->advance(1);
  EXPECT_EQ(snow().flakes().size(), 1u);
  rt->advance(400);
  EXPECT_EQ(snow().flakes().size(), 5u);
  EXPECT_EQ(snow().speeds().size(), 5u);
  EXPECT_EQ(snow().layer()->numChildren(), 5u);
  // Oldest first, in the layer as in the list.
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(snow().layer()->childAt(i), snow().flakes()[i].get());
}

struct KindCase {
  double u;
  const char* symbol;
};

class FlakeKinds : public SnowfallTest, public ::testing::WithParamInterface<KindCase> {};

// The kind is 4u rounded, plus 1: 0.124 gives 0.496, so m1, while 0.125 gives 0.5, so m2. The
// outer kinds m1 and m5 therefore cover an eighth of the range, the inner three a quarter.
TEST_P(FlakeKinds, KindIsTheDrawToTheNearestQuarter) {
  draws = Draws{{.kind = GetParam().u}};
  boot();
  rt->advance(100);
  ASSERT_EQ(snow().flakes().size(), 1u);
  EXPECT_EQ(snow().flakes()[0]->className(), GetParam().symbol);
}

INSTANTIATE_TEST_SUITE_P(Draws, FlakeKinds,
                         ::testing::Values(KindCase{0.0, "m1"}, KindCase{0.124, "m1"}, KindCase{0.125, "m2"},
                                           KindCase{0.5, "m3"}, KindCase{0.874, "m4"}, KindCase{0.875, "m5"},
                                           KindCase{0.9999, "m5"}));

// Draws and the look they must give: x is 1920u rounded (0.9998 gives 1919.6, so 1920), scale is
// 0.3u, alpha is u itself, and speed is 15u rounded up but at least 1 (0.07 gives 1.05, so 2).
struct LookCase {
  Flake draws;
  double x, scale, alpha;
  int speed;
};

class FlakeLooks : public SnowfallTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(FlakeLooks, PlaceScaleAlphaAndSpeedComeFromTheirDraws) {
  const LookCase& c = GetParam();
  draws = Draws{c.draws};
  boot();
  // Frames come at 80 and 120 ms, so at 100 ms the flake exists but has not yet moved or turned.
  rt->advance(100);
  ASSERT_EQ(snow().flakes().size(), 1u);
  const Clip& f = *snow().flakes()[0];
  EXPECT_EQ(f.x(), c.x);
  EXPECT_EQ(f.y(), -30);
  EXPECT_DOUBLE_EQ(f.scaleX(), c.scale);
  EXPECT_DOUBLE_EQ(f.scaleY(), c.scale);
  EXPECT_DOUBLE_EQ(f.alpha(), c.alpha);
  EXPECT_EQ(f.rotation(), 0);
  EXPECT_EQ(snow().speeds()[0], c.speed);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, FlakeLooks,
    ::testing::Values(LookCase{{.x = 0, .scale = 0, .alpha = 0, .speed = 0.99}, 0, 0, 0, 15},
                      LookCase{{.x = 0.5, .scale = 0.5, .alpha = 0.25, .speed = 0.06}, 960, 0.15, 0.25, 1},
                      LookCase{{.x = 0.9998, .scale = 0.9, .alpha = 0.9, .speed = 0.07}, 1920, 0.27, 0.9, 2},
                      // ceil(15u) would give 0 here: a flake that never falls.
                      LookCase{{.x = 0.25, .scale = 0.5, .alpha = 0.5, .speed = 0}, 480, 0.15, 0.5, 1}));

TEST_F(SnowfallTest, FlakesFallByTheirSpeedAndTurn3DegreesAFrame) {
  draws = Draws{{.speed = 0.99}};
  boot();
  rt->advance(100);   // made between frames
  ClipRef f = snow().flakes().at(0);
  rt->advance(20);    // its first frame
  EXPECT_EQ(f->y(), -30 + 15);
  EXPECT_EQ(f->rotation(), 3);
  rt->advance(40 * 9);
  EXPECT_EQ(f->y(), -30 + 15 * 10);
  EXPECT_EQ(f->rotation(), 30);
  EXPECT_EQ(f->x(), 960) << "no sideways drift";
}

TEST_F(SnowfallTest, FastestFlakeIsThereAfter68FramesAndGoneAfter69) {
  draws = Draws{{.speed = 0.99}};
  boot();
  rt->advance(100);
  ClipRef f = snow().flakes().at(0);
  // The first frame comes after 20 ms and 67 more follow: -30 + 15 * 68 = 990. One more step would
  // reach 1005, past the point where flakes are removed.
  rt->advance(20 + 40 * 67);
  EXPECT_EQ(f->y(), 990);
  EXPECT_EQ(snow().flakes().front(), f);
  rt->advance(40);
  EXPECT_NE(snow().flakes().front(), f);
  EXPECT_EQ(f->parent(), nullptr);
  EXPECT_EQ(snow().flakes().size(), snow().speeds().size());
  EXPECT_EQ(snow().flakes().size(), snow().layer()->numChildren());
}

TEST_F(SnowfallTest, FlakeOfScaleZeroFallsAndGoesLikeTheOthers) {
  // Every draw 0: scale 0, and the speed that would have been 0 is 1.
  boot();
  rt->advance(100);
  ClipRef f = snow().flakes().at(0);
  EXPECT_EQ(f->scaleX(), 0);
  // 1029 frames at speed 1 give -30 + 1029 = 999, still there; the next frame reaches 1000 and the
  // flake goes. This pins the limit to the pixel.
  rt->advance(20 + 40 * 1028);
  EXPECT_EQ(f->y(), 999);
  EXPECT_EQ(snow().flakes().front(), f);
  rt->advance(40);
  EXPECT_EQ(f->parent(), nullptr);
}

TEST_F(SnowfallTest, TwoFlakesDownOnTheSameFrameAreBothTakenAway) {
  // Frames every 250 ms: the flakes of 100 and 200 ms fall together; the one of 300 ms is slow.
  draws = Draws{{.speed = 0.99}, {.speed = 0.99}, {.speed = 0.0}};
  // The first frame at 250 ms moves both fast flakes, so they reach the bottom together. Taking
  // one out of the list shifts the next into its place, where a loop that simply stepped on would
  // miss it.
  boot(std::nullopt, 250);
  rt->advance(300);
  ASSERT_EQ(snow().flakes().size(), 3u);
  ClipRef slow = snow().flakes()[2];
  rt->advance(250 * 68 - 300);   // their 68th frame
  ASSERT_GE(snow().flakes().size(), 3u);
  EXPECT_EQ(snow().flakes()[0]->y(), 990);
  EXPECT_EQ(snow().flakes()[1]->y(), 990);
  const size_t before = snow().flakes().size();
  rt->advance(250);
  EXPECT_EQ(snow().flakes().front(), slow);
  // Two taken away, two made meanwhile at 17100 and 17200 ms.
  EXPECT_EQ(snow().flakes().size(), before);
  // Speeds are matched to flakes by index; a 15 left here would mean that the two lists had
  // slipped apart.
  EXPECT_EQ(snow().speeds().front(), 1);
  EXPECT_EQ(snow().layer()->childAt(0), slow.get());
}

TEST_F(SnowfallTest, LayerOnTopOrAtPosition10BelowWhatStoodThere) {
  boot();
  Clip& root = rt->liveScreens().back()->root();
  EXPECT_EQ(root.childIndex(*snow().layer()), static_cast<int>(root.numChildren()) - 1);

  // Cleared because it points into the runtime about to be destroyed; boot() then proves that the
  // new screen has set it again.
  host = nullptr;
  rt.reset();
  boot(size_t{10});
  Clip& paged = rt->liveScreens().back()->root();
  // Indices 0 to 9 hold p1 to p10, so the layer at 10 pushes p11, p12, the button and the slot up
  // by one.
  EXPECT_EQ(paged.childIndex(*snow().layer()), 10);
  EXPECT_GT(paged.childIndex(*host->slot), 10) << "the next slot stays above the flakes";
  EXPECT_EQ(paged.childAt(9)->name(), "p10");
}

TEST_F(SnowfallTest, FlakesLetThePointerThrough) {
  draws = Draws{{.x = 0.5}};
  boot();
  rt->advance(100);
  ClipRef f = snow().flakes().at(0);
  f->setScale(1);
  f->setY(540);
  // Shows that the enlarged flake really covers the button's centre; otherwise the click could
  // arrive just because the flake was elsewhere.
  ASSERT_TRUE(f->hitTestPoint({960, 540}));
  rt->press({960, 540});
  rt->release({960, 540});
  EXPECT_EQ(host->clicks, 1);
}

TEST_F(SnowfallTest, UnloadEndsTheTimerAndTheFrameHandler) {
  boot();
  rt->advance(1000);
  // Without a running timer and frame handler first, the zeros after unloading would prove
  // nothing.
  ASSERT_GT(rt->counters().timers, 0u);
  ASSERT_GT(rt->counters().ticks, 0u);
  rt->rootSlot().unload();
  rt->advance(0);
  EXPECT_EQ(rt->counters().timers, 0u);
  EXPECT_EQ(rt->counters().ticks, 0u);
}

}  // namespace

}  // namespace pelmora::test

/*
 * Feeds scripted pointer input and hand-advanced time to a Runtime and checks which handlers run,
 * and in what order. The fixtures write a small screen into a temporary app, boot it and attach
 * handlers that append strings to a shared vector, which a test then compares with an exact list.
 * Handlers must be attached before the input is sent. Later tests arm callbacks of several kinds
 * through one pair of helpers, and the last two check that random numbers and whole sessions
 * repeat.
 */
#include "scene/runtime.h"

#include <gtest/gtest.h>

#include "support/temp_app.h"

namespace pelmora::test {
namespace {

const char* kindName(PointerKind k) {
  switch (k) {
    case PointerKind::Press: return "press";
    case PointerKind::Release: return "release";
    case PointerKind::Move: return "move";
    case PointerKind::Click: return "click";
    case PointerKind::DoubleClick: return "double";
  }
  return "?";
}

// A ring: a stroke with nothing inside, so that what lies beneath shows through its middle.
package::Symbol ring() {
  package::Symbol s;
  s.name = "ring";
  package::Frame f;
  package::Picture p;
  p.kind = package::PictureKind::Ellipse;
  p.x = p.y = -50;
  p.w = p.h = 100;
  p.stroke = package::Colour{0x000000, 1};
  p.lineWidth = 10;
  f.pictures.push_back(p);
  s.frames.push_back(f);
  return s;
}

// A piece that draws nothing itself and is made of a left and a right half.
std::vector<package::Symbol> halves() {
  package::Symbol half;
  half.name = "half";
  package::Frame f;
  f.pictures.push_back(square(-25, -50, 50, 100));
  half.frames.push_back(f);
  package::Symbol piece;
  piece.name = "piece";
  piece.frames.push_back(package::Frame{});
  // Each half is 50 wide about its own origin, so at -25 and 25 they cover -50..0 and 0..50 and
  // meet without overlapping.
  piece.placements = {placed("left", "half", -25, 0), placed("right", "half", 25, 0)};
  return {half, piece};
}

class PointerTest : public RuntimeTest {
 protected:
  // Some tests call this again for each case of a loop, so it empties the record and points `l` at
  // the logic of the screen just booted. Fetch objects through at() again after such a call.
  void SetUp() override {
    seen.clear();
    auto symbols = halves();
    symbols.push_back(shape("btn"));
    symbols.push_back(ring());
    // Later placements lie above earlier ones: "over" covers "under" at the same spot, and "ring"
    // covers "behind". A btn reaches 50 units from its position, so "lone" spans x 750 to 850.
    app.write("p", screenWith(symbols, {placed("under", "btn", 200, 200), placed("over", "btn", 200, 200),
                                        placed("behind", "btn", 500, 200), placed("ring", "ring", 500, 200),
                                        placed("lone", "btn", 800, 200), placed("piece", "piece", 200, 500)}));
    boot("p");
    l = &logic("p");
  }
  DisplayObject& at(const std::string& name) { return l->need(name); }
  // Records every event of `kind` that reaches `o`, as "<object> <kind>".
  void record(DisplayObject& o, PointerKind kind) {
    // The stage is recognised by its address and gets a fixed label, whatever name it carries.
    std::string who = &o == &rt->stage() ? "stage" : o.name();
    o.on(kind, lambda<const PointerEvent&>(l->scope(), [this, who, kind](const PointerEvent&) {
      seen.push_back(who + " " + kindName(kind));
    }));
  }
  void recordAll(DisplayObject& o) {
    for (auto k : {PointerKind::Press, PointerKind::Release, PointerKind::Click, PointerKind::DoubleClick})
      record(o, k);
  }

  TestLogic* l = nullptr;
  std::vector<std::string> seen;
};

using Seen = std::vector<std::string>;

TEST_F(PointerTest, AClickNeedsThePressAndTheReleaseOnTheSameObject) {
  recordAll(at("over"));
  recordAll(at("lone"));
  clickAt({200, 200});
  EXPECT_EQ(seen, (Seen{"over press", "over release", "over click"}));
  seen.clear();
  rt->press({200, 200});
  rt->release({800, 200});
  EXPECT_EQ(seen, (Seen{"over press", "lone release"}));
}

TEST_F(PointerTest, TheStageHearsEveryPressReleaseAndMoveWhereverTheyLand) {
  for (auto k : {PointerKind::Press, PointerKind::Release, PointerKind::Move}) record(rt->stage(), k);
  for (Point p : {Point{200, 200}, Point{1500, 900}, Point{-30, -30}}) {
    rt->move(p);
    rt->press(p);
    rt->release(p);
  }
  Seen once{"stage move", "stage press", "stage release"};
  Seen all;
  for (int i = 0; i < 3; ++i) all.insert(all.end(), once.begin(), once.end());
  EXPECT_EQ(seen, all);
}

TEST_F(PointerTest, AnObjectHearsOnlyTheMovesOverIt) {
  record(at("lone"), PointerKind::Move);
  // The first two points are 0 and 40 units off the centre of "lone" on both axes and count; the
  // third is 200 off, and the fourth lies on other pictures.
  for (Point p : {Point{800, 200}, Point{840, 240}, Point{1000, 200}, Point{200, 200}}) rt->move(p);
  EXPECT_EQ(seen, (Seen{"lone move", "lone move"}));
}

TEST_F(PointerTest, ThePressGoesToTheTopmostPictureUnderThePointer) {
  struct Case {
    const char* what;
    std::function<void(TestLogic&)> change;
    const char* taker;
  };
  // Switched off, hidden or scaled to 0, the top picture lets the press through; with alpha 0 it
  // still takes it.
  for (const Case& c : {
           Case{"as placed", [](TestLogic&) {}, "over"},
           Case{"top switched off", [](TestLogic& t) { t.need("over").setPointerEnabled(false); }, "under"},
           Case{"top hidden", [](TestLogic& t) { t.need("over").setVisible(false); }, "under"},
           Case{"top transparent", [](TestLogic& t) { t.need("over").setAlpha(0); }, "over"},
           Case{"top shrunk to nothing", [](TestLogic& t) { t.need("over").setScale(0); }, "under"},
           Case{"under raised", [](TestLogic& t) { t.root().raiseToTop(t.need("under")); }, "under"},
       }) {
    // A fresh screen per case keeps one case's change from carrying over into the next.
    SetUp();
    record(at("under"), PointerKind::Press);
    record(at("over"), PointerKind::Press);
    c.change(*l);
    seen.clear();
    rt->press({230, 230});
    rt->release({230, 230});
    EXPECT_EQ(seen, (Seen{std::string(c.taker) + " press"})) << c.what;
  }
}

TEST_F(PointerTest, AnObjectShrunkToNothingTakesNoPressAnywhere) {
  at("lone").setScale(0);
  record(at("lone"), PointerKind::Press);
  // Scale 0 leaves the transform without an inverse, so no stage point maps back into the shape,
  // not even the object's own position.
  for (Point p : {Point{800, 200}, Point{1500, 900}, Point{0, 0}}) rt->press(p);
  EXPECT_TRUE(seen.empty());
}

TEST_F(PointerTest, ASwitchedOffObjectKeepsItsHandlers) {
  record(at("over"), PointerKind::Press);
  at("over").setPointerEnabled(false);
  rt->press({200, 200});
  at("over").setPointerEnabled(true);
  rt->press({200, 200});
  EXPECT_EQ(seen, (Seen{"over press"}));
}

TEST_F(PointerTest, APressInTheHoleOfAPictureReachesWhatLiesBeneath) {
  record(at("ring"), PointerKind::Press);
  record(at("behind"), PointerKind::Press);
  // The ring's line is 10 wide and runs at radius 50 around (500, 200). This press is at distance
  // 0, the next at 47, only 3 short of that radius.
  rt->press({500, 200});   // the ring's empty middle
  rt->press({500, 153});   // on its stroke
  EXPECT_EQ(seen, (Seen{"behind press", "ring press"}));
}

TEST_F(PointerTest, ClicksBubbleFromThePartToThePiece) {
  auto& piece = at("piece");
  piece.on(PointerKind::Click, lambda<const PointerEvent&>(l->scope(), [&](const PointerEvent& e) {
    seen.push_back(e.target->name() + " in " + e.currentTarget->name());
  }));
  clickAt({175, 500});
  // Pressed on one half and released on the other: a click on the piece.
  rt->press({175, 500});
  rt->release({225, 500});
  // The second click has the piece itself as its target: the nearest object that holds both the
  // pressed and the released half.
  EXPECT_EQ(seen, (Seen{"left in piece", "piece in piece"}));
}

TEST_F(PointerTest, ADoubleClickComesAfterTheSecondReleaseOnObjectsThatEnableIt) {
  auto& lone = at("lone");
  recordAll(lone);
  clickAt({800, 200});
  clickAt({800, 200});
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "lone double"), 0) << "not enabled";
  seen.clear();
  lone.setDoubleClickEnabled(true);
  clickAt({800, 200});
  // A gap of 300 ms is still short enough. The double click follows the second click instead of
  // replacing it and uses up the pair, so the third click brings no other.
  rt->advance(300);
  clickAt({800, 200});
  clickAt({800, 200});   // a third click starts afresh
  EXPECT_EQ(seen, (Seen{"lone press", "lone release", "lone click", "lone press", "lone release", "lone click",
                        "lone double", "lone press", "lone release", "lone click"}));
  seen.clear();
  // Lets the third click above grow too old to pair with the next one, which would otherwise spoil
  // the count.
  rt->advance(1000);
  clickAt({800, 200});
  rt->advance(Runtime::kDoubleClickMs + 1);
  clickAt({800, 200});
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "lone double"), 0) << "too slow";
}

TEST_F(PointerTest, ADoubleClickOnAPieceCountsWhicheverPartsItLandsOn) {
  auto& piece = at("piece");
  piece.setDoubleClickEnabled(true);
  record(piece, PointerKind::DoubleClick);
  clickAt({175, 500});
  clickAt({225, 500});
  EXPECT_EQ(seen, (Seen{"piece double"}));
}

// Gives bind an object and a method that off can name again later. Its scope is its own, apart
// from the screen's.
struct Owner {
  Scope scope() const { return s; }
  void handle(const PointerEvent&) { ++calls; }
  Scope s = makeScope("owner");
  int calls = 0;
};

TEST_F(PointerTest, AHandlerAttachedManyTimesRunsOnceAndOneRemovalEndsIt) {
  Owner o;
  // Same object and same method, so the second and third calls add nothing: one click makes one
  // call, and a single off leaves no handler.
  for (int i = 0; i < 3; ++i) at("lone").on(PointerKind::Click, bind(&o, &Owner::handle));
  clickAt({800, 200});
  EXPECT_EQ(o.calls, 1);
  at("lone").off(PointerKind::Click, &o, &Owner::handle);
  clickAt({800, 200});
  EXPECT_EQ(o.calls, 1);
}

TEST_F(PointerTest, AHandlerThatRemovesAnotherMidDispatchStopsItAndSkipsNoNeighbour) {
  auto& lone = at("lone");
  Owner second, stageOne;
  lone.on(PointerKind::Click, lambda<const PointerEvent&>(l->scope(), [&](const PointerEvent&) {
    seen.push_back("first");
    // One victim is next in the list being run; the other waits on the stage, which the click
    // reaches later by bubbling. Whether a handler is still attached has to be checked when its
    // turn comes, not when the dispatch begins.
    lone.off(PointerKind::Click, &second, &Owner::handle);
    rt->stage().off(PointerKind::Click, &stageOne, &Owner::handle);
  }));
  lone.on(PointerKind::Click, bind(&second, &Owner::handle));
  lone.on(PointerKind::Click, lambda<const PointerEvent&>(l->scope(), [&](const PointerEvent&) { seen.push_back("third"); }));
  rt->stage().on(PointerKind::Click, bind(&stageOne, &Owner::handle));
  record(rt->stage(), PointerKind::Click);
  clickAt({800, 200});
  EXPECT_EQ(seen, (Seen{"first", "third", "stage click"}));
  EXPECT_EQ(second.calls, 0);
  EXPECT_EQ(stageOne.calls, 0);
}

// Makes "over" draggable: a press starts the drag, and its own release handler logs the place and
// stops it. Unless something else calls stopDrag, the drag lasts until a release is delivered to
// "over".
class DragTest : public PointerTest {
 protected:
  void SetUp() override {
    PointerTest::SetUp();
    auto& over = at("over");
    over.on(PointerKind::Press, lambda<const PointerEvent&>(l->scope(), [&](const PointerEvent&) { rt->startDrag(over); }));
    over.on(PointerKind::Release, lambda<const PointerEvent&>(l->scope(), [&](const PointerEvent& e) {
      seen.push_back("over released at " + std::to_string(int(e.stage.x)) + "," + std::to_string(int(e.stage.y)));
      rt->stopDrag();
    }));
  }
};

TEST_F(DragTest, ADragKeepsTheOffsetToThePointerAndDoesNotRaise) {
  auto& over = at("over");
  int index = l->root().childIndex(over);
  // The press is 10 right of and 10 above the centre (200, 200), so the object stays at (-10, +10)
  // from the pointer: (410, 290) gives (400, 300), and (-90, 1990) gives (-100, 2000).
  rt->press({210, 190});
  rt->move({410, 290});
  EXPECT_EQ(over.position(), (Point{400, 300}));
  rt->move({-90, 1990});   // no bounds
  EXPECT_EQ(over.position(), (Point{-100, 2000}));
  EXPECT_EQ(l->root().childIndex(over), index);
  EXPECT_EQ(rt->dragging(), &over);
}

TEST_F(DragTest, TheDraggedObjectHearsTheReleaseWhereverItHappens) {
  struct Case {
    const char* what;
    Point at;
  };
  for (const Case& c : {Case{"over itself", {260, 260}}, Case{"over another picture", {800, 200}},
                        Case{"outside the window", {-40, 5000}}}) {
    SetUp();
    record(at("lone"), PointerKind::Release);
    rt->press({200, 200});
    rt->move(c.at);   // "lone" lies above the dragged piece and takes what lands on it
    rt->release(c.at);
    std::string heard = "over released at " + std::to_string(int(c.at.x)) + "," + std::to_string(int(c.at.y));
    // Exactly one: when the release lands on "over" itself, the normal delivery and the one owed
    // to the dragged object must not both arrive.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), heard), 1) << c.what;
    EXPECT_EQ(rt->dragging(), nullptr) << c.what;
    if (std::string(c.what) == "over another picture") {
      EXPECT_EQ(seen.front(), "lone release");
    }
  }
}

TEST_F(DragTest, TheDraggedObjectHearsTheReleaseEvenWhenAnEarlierListenerStoppedTheDrag) {
  rt->stage().on(PointerKind::Release, lambda<const PointerEvent&>(l->scope(), [&](const PointerEvent&) {
    seen.push_back("stage stops the drag");
    rt->stopDrag();
  }));
  rt->press({200, 200});
  rt->move({800, 200});
  // The release lands on "lone" and bubbles to the stage, whose listener ends the drag before
  // "over" is told. dragging() is null by then, so the object to notify has to be remembered from
  // before the dispatch.
  rt->release({800, 200});
  EXPECT_EQ(seen, (Seen{"stage stops the drag", "over released at 800,200"}));
}

TEST_F(DragTest, StoppingADragLeavesTheObjectWhereItIs) {
  rt->press({200, 200});
  rt->move({300, 300});
  rt->release({300, 300});
  rt->move({600, 600});
  EXPECT_EQ(at("over").position(), (Point{300, 300}));
}

class TurnTest : public RuntimeTest {};

TEST_F(TurnTest, AtOneMomentASoundEndComesBeforeATimerAndATimerBeforeAFrame) {
  app.write("t", screenWith({}, {}, {beep("s", 120)}));
  std::vector<std::string> order;
  app.onStart("t", [&](TestLogic& l) {
    // The timer, the sound's end and the third frame, at 40 ms a frame, all fall due at 120. The
    // timer is booked before the sound starts, yet the sound's end comes first: the kind decides,
    // not the order of booking.
    l.setTimeout(120, [&] { order.push_back("timer"); });
    l.sound("s").play()->onComplete([&] { order.push_back("sound"); });
    rt->ticker().add(l.root(), lambda<>(l.scope(), [&] {
      if (rt->now() == 120) order.push_back("frame");
    }));
  });
  boot("t");
  rt->advance(119);
  EXPECT_TRUE(order.empty());
  rt->advance(1);
  EXPECT_EQ(order, (std::vector<std::string>{"sound", "timer", "frame"}));
  EXPECT_EQ(rt->now(), 120);
  EXPECT_EQ(rt->frameCount(), 3u);
}

// dispatchName uses these values as indexes into its table, so the order here and there must
// match.
enum class Dispatch { Timer, Frame, StagePress, StageEvent, SoundEnd };

// Registers `fn` as a handler of one kind of dispatch, under the scope of `l`.
void arm(Dispatch kind, TestLogic& l, std::function<void()> fn) {
  Runtime& rt = l.rt();
  switch (kind) {
    // The delay equals the 100 ms that trigger advances, as does the length of the beep in the
    // test's screens; change them together.
    case Dispatch::Timer: l.setTimeout(100, fn); break;
    case Dispatch::Frame: rt.ticker().add(l.root(), lambda<>(l.scope(), fn)); break;
    case Dispatch::StagePress:
      rt.stage().on(PointerKind::Press, lambda<const PointerEvent&>(l.scope(), [fn](const PointerEvent&) { fn(); }));
      break;
    case Dispatch::StageEvent: rt.bus().listen("evt", lambda<>(l.scope(), fn)); break;
    case Dispatch::SoundEnd: l.sound("s").play()->onComplete(fn); break;
  }
}

std::string dispatchName(Dispatch kind) {
  const char* names[] = {"Timer", "Frame", "StagePress", "StageEvent", "SoundEnd"};
  return names[static_cast<int>(kind)];
}

void trigger(Dispatch kind, Runtime& rt) {
  if (kind == Dispatch::StagePress) rt.press({1, 1});
  if (kind == Dispatch::StageEvent) rt.send("evt");
  // Frame handlers get just one frame's time: 100 ms would hold two frames, at 40 and 80, and
  // "root" would be heard twice.
  rt.advance(kind == Dispatch::Frame ? rt.frameMs() : 100);
}

class SnapshotTest : public TurnTest, public ::testing::WithParamInterface<Dispatch> {};

TEST_P(SnapshotTest, AScreenUnloadedMidDispatchIsNotReachedAndItsNeighbourIs) {
  // "x" and "y" sit in two slots of "root"; x's handler unloads y, whose
  // handler of the same dispatch comes next; root's comes after both.
  for (const char* p : {"root", "x", "y"}) app.write(p, screenWith({}, {}, {beep("s", 100)}));
  SlotRef forX, forY;
  std::vector<std::string> heard;
  app.onStart("root", [&](TestLogic& l) {
    forX = l.makeSlot();
    forY = l.makeSlot();
    l.root().addChild(forX);
    l.root().addChild(forY);
    forX->load("x");
  });
  app.onStart("x", [&](TestLogic& l) {
    // x arms its handler before it loads y, so y's is registered second, and root's is armed only
    // after boot returns. That order makes y next in line at the moment x unloads it.
    arm(GetParam(), l, [&] {
      if (!forY->shown()) return;
      heard.push_back("x");
      forY->unload();
    });
    forY->load("y");
  });
  app.onStart("y", [&](TestLogic& l) { arm(GetParam(), l, [&] { heard.push_back("y"); }); });
  boot("root");
  arm(GetParam(), logic("root"), [&] { heard.push_back("root"); });
  trigger(GetParam(), *rt);
  EXPECT_EQ(heard, (std::vector<std::string>{"x", "root"}));
  EXPECT_EQ(screen("y"), nullptr);
}

// GoogleTest takes the test name suffixes from this lambda; they must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Dispatches, SnapshotTest,
                         ::testing::Values(Dispatch::Timer, Dispatch::Frame, Dispatch::StagePress, Dispatch::StageEvent,
                                           Dispatch::SoundEnd),
                         [](const auto& info) { return dispatchName(info.param); });

TEST(RandomTest, TheSourceIsInjectableAndTheDefaultIsSeeded) {
  TempApp app;
  auto a = app.runtime(nullptr, 7);
  auto b = app.runtime(nullptr, 7);
  auto c = app.runtime(nullptr, 8);
  std::vector<double> fromA, fromB, fromC;
  for (int i = 0; i < 100; ++i) {
    fromA.push_back(a->random());
    fromB.push_back(b->random());
    fromC.push_back(c->random());
    EXPECT_GE(fromA.back(), 0);
    EXPECT_LT(fromA.back(), 1);
  }
  EXPECT_EQ(fromA, fromB);
  EXPECT_NE(fromA, fromC);
  std::vector<double> script{0.0, 0.5, 0.999};
  size_t next = 0;
  // Replaces the seeded source after it has been drawn from. The index wraps, so extra draws would
  // repeat the script instead of running past its end.
  a->setRandom([&] { return script[next++ % script.size()]; });
  for (double u : script) EXPECT_EQ(a->random(), u);
}

TEST(DeterminismTest, TheSameInputsGiveTheSameResults) {
  auto session = [] {
    TempApp app;
    app.write("d", screenWith({shape("btn")}, {placed("b", "btn", 100, 100)}, {beep("s", 90)}));
    std::vector<std::string> trace;
    Runtime* rt = nullptr;
    app.onStart("d", [&](TestLogic& l) {
      l.setInterval(70, [&] { trace.push_back("tick " + std::to_string(rt->now()) + " " + std::to_string(rt->random())); });
      l.need("b").on(PointerKind::Click, lambda<const PointerEvent&>(l.scope(), [&, s = l.sound("s")](const PointerEvent&) {
        s.play()->onComplete([&] { trace.push_back("sound end " + std::to_string(rt->now())); });
      }));
    });
    auto owned = app.scriptedRuntime(42);
    // Must be set before boot, since the callbacks made by the start function read this pointer
    // when they fire.
    rt = owned.get();
    rt->boot("d");
    for (int i = 0; i < 5; ++i) {
      rt->advance(33 * i);
      rt->press({100, 100});
      rt->release({100, 100});
    }
    rt->advance(500);
    return trace;
  };
  auto first = session();
  // The session lasts 0 + 33 + 66 + 99 + 132 + 500 = 830 ms, so the 70 ms interval fires 11 times,
  // the last at 770. The check keeps two empty traces from passing as equal.
  EXPECT_GT(first.size(), 10u);
  EXPECT_EQ(first, session());
}

}  // namespace
}  // namespace pelmora::test

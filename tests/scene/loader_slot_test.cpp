/*
 * Checks the life of a screen in a loader slot: a load is queued, read on a later turn, started
 * and shown, and everything the screen began ends when it is replaced or unloaded. Tests write
 * screens into a temporary application folder, register start functions by path, boot "root", then
 * drive the slot and `rt->advance`. `baseline` holds the counters with the slot still empty, and
 * `trace` records which handlers ran. Later tests cover how paths resolve, files that cannot be
 * read, and handlers that ask for names the file lacks.
 */
#include "scene/loader_slot.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "scene/screen.h"
#include "support/temp_app.h"

namespace pelmora::test {
namespace {

using Trace = std::vector<std::string>;

// Every kind of thing a screen can leave running, each writing to `trace`
// when it runs; `next`, when given, is loaded into a slot of the screen's own.
void startEverything(TestLogic& l, Trace& trace, const std::string& next) {
  std::string me = l.screen().path();
  // The path and the label are copied into each handler, but `trace` is held by reference and must
  // outlive them all; callers pass the fixture's.
  auto note = [&trace, me](const std::string& what) { return [&trace, me, what] { trace.push_back(me + " " + what); }; };
  // One call adds two timers, one tick and one sound channel, plus a stage and a bus listener,
  // which the unload test expects together under `stageListeners`.
  l.setTimeout(500, note("timeout"));
  l.setInterval(100, note("interval"));
  l.rt().ticker().add(l.root(), lambda<>(l.scope(), note("frame")));
  l.rt().stage().on(PointerKind::Press, lambda<const PointerEvent&>(l.scope(), [n = note("stage press")](const PointerEvent&) { n(); }));
  l.rt().bus().listen("xiezai", lambda<>(l.scope(), note("xiezai")));
  l.sound("long").play()->onComplete(note("sound end"));
  // "busy" passes "inner" here and "inner" passes an empty string, which ends the nesting at two
  // screens.
  if (!next.empty()) {
    SlotRef slot = l.makeSlot();
    slot->setName("ld");
    l.root().addChild(slot);
    slot->load(next);
  }
}

class LoaderSlotTest : public RuntimeTest {
 protected:
  void SetUp() override {
    auto btn = shape("btn");
    std::vector<package::SoundDef> sounds{beep("long", 10000)};
    // The button sits at 100 on root, 500 on the loadable screens and 900 on "inner", so the
    // position of a click picks the screen that hears it.
    app.write("root", screenWith({btn}, {placed("b", "btn", 100, 100)}, sounds));
    for (const char* p : {"a", "b", "busy", "Fenlo/lession3/caidan", "Fenlo/lession3/game1", "Fenlo/dui1"})
      app.write(p, screenWith({btn}, {placed("b", "btn", 500, 500)}, sounds));
    app.write("inner", screenWith({btn}, {placed("b", "btn", 900, 900)}, sounds));
    // This runs at each boot of "root" and replaces `slot`, so tests that boot once per case work
    // on the current one.
    app.onStart("root", [this](TestLogic& l) {
      slot = l.makeSlot();
      slot->setName("ld");
      l.root().addChild(slot);
      l.need("b").on(PointerKind::Click, lambda<const PointerEvent&>(l.scope(), [this](const PointerEvent&) {
        trace.push_back("root clicked");
      }));
    });
    // Registering a start for the same path again replaces this one: tests that do so for "a" get
    // no second "start a" in the trace.
    for (const char* p : {"a", "b"})
      app.onStart(p, [this, p](TestLogic&) { trace.push_back(std::string("start ") + p); });
    app.onStart("busy", [this](TestLogic& l) { startEverything(l, trace, "inner"); });
    app.onStart("inner", [this](TestLogic& l) { startEverything(l, trace, ""); });
  }
  void bootRoot() {
    boot("root");
    // Taken after root has its slot and click listener, so a later match means that nothing of a
    // loaded screen is left.
    baseline = rt->counters();
  }

  SlotRef slot;
  Trace trace;
  Counters baseline;
};

TEST_F(LoaderSlotTest, ALoadIsReadOnALaterTurnAndThenShown) {
  bootRoot();
  slot->load("a");
  EXPECT_EQ(slot->state(), LoaderSlot::State::Reading);
  EXPECT_EQ(slot->shown(), nullptr);
  EXPECT_EQ(slot->content(), nullptr);
  EXPECT_TRUE(trace.empty());
  // No time has to pass: the read waits for the next turn, not for the clock.
  rt->advance(0);
  EXPECT_EQ(slot->state(), LoaderSlot::State::Showing);
  ASSERT_NE(screen("a"), nullptr);
  EXPECT_EQ(slot->shown(), screen("a"));
  EXPECT_EQ(slot->content(), &screen("a")->root());
  EXPECT_EQ(slot->numChildren(), 1u);
  EXPECT_EQ(trace, (Trace{"start a"}));
  EXPECT_EQ(screen("a")->opener(), screen("root"));
}

TEST_F(LoaderSlotTest, ALoadAskedForInAHandlerIsStillReadingWhenTheCallReturns) {
  bootRoot();
  // Added after root's own click handler on the same button, so "root clicked" comes before
  // "reading".
  logic("root").need("b").on(PointerKind::Click, lambda<const PointerEvent&>(logic("root").scope(), [this](const PointerEvent&) {
    slot->load("a");
    trace.push_back(slot->state() == LoaderSlot::State::Reading ? "reading" : "not reading");
  }));
  clickAt({100, 100});
  EXPECT_EQ(trace, (Trace{"root clicked", "reading"}));
  rt->advance(0);
  EXPECT_EQ(trace, (Trace{"root clicked", "reading", "start a"}));
}

TEST_F(LoaderSlotTest, ALoadedScreenTakesThePointerOnlyWhereItShowsAPicture) {
  app.onStart("a", [this](TestLogic& l) {
    l.need("b").on(PointerKind::Click, lambda<const PointerEvent&>(l.scope(), [this](const PointerEvent&) {
      trace.push_back("a clicked");
    }));
  });
  bootRoot();
  slot->load("a");
  rt->advance(0);
  clickAt({100, 100});   // the opener's button, where the loaded screen shows nothing
  clickAt({500, 500});
  clickAt({300, 300});   // neither
  EXPECT_EQ(trace, (Trace{"root clicked", "a clicked"}));
}

TEST_F(LoaderSlotTest, AHeldLoadWaitsUntilReleased) {
  bootRoot();
  rt->holdLoads(true);
  slot->load("a");
  // Time alone does not start a held load, however much of it passes.
  rt->advance(5000);
  EXPECT_EQ(slot->state(), LoaderSlot::State::Reading);
  EXPECT_EQ(rt->pendingLoads(), 1u);
  rt->holdLoads(false);
  rt->advance(0);
  EXPECT_EQ(slot->state(), LoaderSlot::State::Showing);
  EXPECT_EQ(rt->pendingLoads(), 0u);
}

TEST_F(LoaderSlotTest, ALoadDiscardsWhatTheSlotShowedAtOnce) {
  bootRoot();
  slot->load("busy");
  rt->advance(0);
  Screen* old = screen("busy");
  ASSERT_NE(old, nullptr);
  // Keeps the scope token so that it can be asked about after the close, when `old` must not be
  // used.
  Scope oldScope = old->scope();
  // With loads held, "a" cannot arrive, so the discard checked below is the work of the `load`
  // call itself. The pending read does not show in the counters either.
  rt->holdLoads(true);
  slot->load("a");
  EXPECT_FALSE(alive(oldScope));
  EXPECT_EQ(slot->numChildren(), 0u);
  EXPECT_EQ(rt->counters(), baseline);
}

TEST_F(LoaderSlotTest, ALaterLoadOrAnUnloadCancelsAPendingRead) {
  struct Case {
    const char* what;
    std::function<void(LoaderSlot&)> then;
    Trace started;
    LoaderSlot::State state;
  };
  for (const Case& c : {Case{"later load", [](LoaderSlot& s) { s.load("b"); }, {"start b"}, LoaderSlot::State::Showing},
                        Case{"unload", [](LoaderSlot& s) { s.unload(); }, {}, LoaderSlot::State::Empty}}) {
    trace.clear();
    bootRoot();
    rt->holdLoads(true);
    slot->load("a");
    c.then(*slot);
    // The expected starts also give the number of reads left: one after a later load, which takes
    // the place of "a", and none after an unload.
    EXPECT_EQ(rt->pendingLoads(), c.started.size()) << c.what;
    rt->holdLoads(false);
    rt->advance(0);
    EXPECT_EQ(trace, c.started) << c.what;
    EXPECT_EQ(slot->state(), c.state) << c.what;
    EXPECT_EQ(screen("a"), nullptr) << c.what;
  }
}

TEST_F(LoaderSlotTest, LoadingTheSamePathAgainLoadsItAfresh) {
  bootRoot();
  slot->load("a");
  rt->advance(0);
  Scope first = screen("a")->scope();
  slot->load("a");
  rt->advance(0);
  EXPECT_FALSE(alive(first));
  EXPECT_NE(screen("a"), nullptr);
  EXPECT_EQ(trace, (Trace{"start a", "start a"}));
}

TEST_F(LoaderSlotTest, TheCompletionEventComesOncePerLoadAfterTheScreenHasStarted) {
  bootRoot();
  TestLogic& root = logic("root");
  for (int i = 0; i < 2; ++i) slot->onComplete(lambda<>(root.scope(), [this] { trace.push_back("complete"); }));
  struct Handler {
    Scope scope() const { return s; }
    void done() { ++calls; }
    Scope s;
    int calls = 0;
  } h;
  h.s = root.scope();
  // The same object and method three times make one handler, so `calls` is 1 after one completed
  // load.
  for (int i = 0; i < 3; ++i) slot->onComplete(bind(&h, &Handler::done));
  slot->load("a");
  rt->advance(0);
  // Holding the loads keeps "b" unread until the unload, so neither its start nor a completion may
  // show up in the trace.
  rt->holdLoads(true);
  slot->load("b");
  slot->unload();   // cancelled: no completion
  rt->holdLoads(false);
  rt->advance(100);
  EXPECT_EQ(trace, (Trace{"start a", "complete", "complete"}));   // two lambdas are two handlers
  EXPECT_EQ(h.calls, 1);
}

TEST_F(LoaderSlotTest, UnloadingEndsEverythingTheUnloadedScreensStartedAtAnyDepth) {
  bootRoot();
  RecordingSink sink;
  rt->setAudioSink(&sink);
  slot->load("busy");
  // One turn is enough for both levels: "busy" starts and asks for "inner", which is read as well.
  rt->advance(0);
  ASSERT_NE(screen("inner"), nullptr);
  Counters running = rt->counters();
  EXPECT_EQ(running.screens, baseline.screens + 2);
  EXPECT_EQ(running.timers, baseline.timers + 4);
  EXPECT_EQ(running.ticks, baseline.ticks + 2);
  EXPECT_EQ(running.stageListeners, baseline.stageListeners + 4);
  EXPECT_EQ(running.channels, baseline.channels + 2);
  // Lets the 100 intervals run, which proves the handlers were live before their silence is
  // checked. The 500 timeout and the 10000 sound are still waiting, so the unload has them to
  // cancel.
  rt->advance(250);
  EXPECT_FALSE(trace.empty());
  trace.clear();

  slot->unload();
  EXPECT_EQ(rt->counters(), baseline);
  // One stop for the long sound of each of the two screens.
  EXPECT_EQ(sink.stops.size(), 2u);
  EXPECT_EQ(slot->state(), LoaderSlot::State::Empty);
  // Goes far past the timeout and the end of the sound; the click and the send then try the press
  // and bus listeners.
  rt->advance(20000);
  clickAt({700, 700});
  rt->send("xiezai");
  // The message is evaluated only on failure, when the trace has a front to read.
  EXPECT_TRUE(trace.empty()) << trace.front();
  slot->unload();   // an empty slot: nothing happens
  slot->load("a");  // and it can load again
  rt->advance(0);
  EXPECT_NE(screen("a"), nullptr);
}

TEST_F(LoaderSlotTest, ListenersOnTheOpenersPicturesEndWithTheUnloadAndAreCounted) {
  app.onStart("a", [this](TestLogic& l) {
    Clip& mine = l.need("b");
    // A listener on the screen's own picture is not among the `otherListeners`; only the two
    // below, on root's button and on the slot that holds "a", make up the + 2.
    mine.on(PointerKind::Click, lambda<const PointerEvent&>(l.scope(), [](const PointerEvent&) {}));
    DisplayObject& theirs = *l.screen().opener()->root().find("b");
    theirs.on(PointerKind::Click, lambda<const PointerEvent&>(l.scope(), [this](const PointerEvent&) { trace.push_back("a heard"); }));
    l.screen().holder()->onComplete(lambda<>(l.scope(), [this] { trace.push_back("a saw a load"); }));
  });
  bootRoot();
  DisplayObject& theirs = *logic("root").root().find("b");
  const size_t listening = theirs.listenerCount();
  slot->load("a");
  rt->advance(0);
  // A weak reference, since a `Scope` held here would itself keep the token alive and spoil the
  // expiry check.
  std::weak_ptr<ScopeToken> a = screen("a")->scope();
  EXPECT_EQ(rt->counters().otherListeners, baseline.otherListeners + 2);
  EXPECT_EQ(theirs.listenerCount(), listening + 1);

  slot->unload();
  EXPECT_EQ(rt->counters(), baseline);
  EXPECT_EQ(theirs.listenerCount(), listening);
  EXPECT_EQ(slot->completeListeners(), 0u);
  // The listeners must be gone as soon as `unload` returns, but the memory is only expected to be
  // released after another turn.
  rt->advance(0);
  EXPECT_TRUE(a.expired()) << "nothing holds the closed screen";
  trace.clear();
  clickAt({100, 100});
  slot->load("b");
  rt->advance(0);
  EXPECT_EQ(trace, (Trace{"root clicked", "start b"}));
}

TEST_F(LoaderSlotTest, AHandlerMayUnloadItsOwnScreenAndReturnSafely) {
  Trace handler;
  app.onStart("busy", [this, &handler](TestLogic& l) {
    startEverything(l, trace, "inner");
    l.need("b").on(PointerKind::Click, lambda<const PointerEvent&>(l.scope(), [this, &l, &handler](const PointerEvent&) {
      // The screen closes in the middle of its own click handler, so `l` and this lambda's
      // captures have to last until the handler returns.
      l.screen().holder()->unload();
      // Gone in meaning, its memory still there: all of this is safe and starts nothing.
      l.trace.push_back("still here");
      // Results go to a trace local to the test, apart from the fixture's `trace`, which must show
      // that nothing of the screen runs later.
      handler.push_back(l.trace.back());
      handler.push_back(l.screen().alive() ? "alive" : "dead");
      // Playing on a closed screen still returns an object that can be asked; it is just not
      // playing.
      handler.push_back(l.sound("long").play()->playing() ? "sounding" : "silent");
      // Compares counts around the call to show that a handler with a dead scope is not attached.
      size_t listening = slot->completeListeners();
      slot->onComplete(lambda<>(l.scope(), [this] { trace.push_back("busy heard a load"); }));
      handler.push_back(slot->completeListeners() == listening ? "not listening" : "listening");
      // Asks for everything once more, with "a" as the nested load. The counters back at baseline
      // and the missing screen "a" show that none of it took hold.
      startEverything(l, trace, "a");
      l.need("b").setX(1);
      l.rt().send("xiezai");
    }));
  });
  bootRoot();
  slot->load("busy");
  rt->advance(0);
  clickAt({500, 500});
  EXPECT_EQ(handler, (Trace{"still here", "dead", "silent", "not listening"}));
  EXPECT_EQ(screen("busy"), nullptr);
  EXPECT_EQ(rt->counters(), baseline);
  trace.clear();
  rt->advance(20000);
  clickAt({700, 700});
  rt->send("xiezai");
  slot->load("b");
  rt->advance(0);
  EXPECT_EQ(trace, Trace{"start b"}) << "nothing of it runs again";
  EXPECT_EQ(screen("a"), nullptr);
}

TEST_F(LoaderSlotTest, AHandlerMayUnloadAnAncestorOfItsScreenAndReturnSafely) {
  // "menu" holds "act", which holds "busy"; a click on "busy" sends the stage
  // event, on which "menu" unloads "act" with "busy" inside it.
  app.write("menu", screenWith({shape("btn")}, {}, {beep("long", 10000)}));
  app.write("act", screenWith({shape("btn")}, {}, {beep("long", 10000)}));
  SlotRef menuSlot;
  Trace handler;
  app.onStart("menu", [&](TestLogic& l) {
    menuSlot = l.makeSlot();
    l.root().addChild(menuSlot);
    // The listener belongs to "menu", which stays loaded, so it outlives the unload it performs.
    l.rt().bus().listen("xiezai", lambda<>(l.scope(), [&] { menuSlot->unload(); }));
  });
  app.onStart("act", [this](TestLogic& l) { startEverything(l, trace, "busy"); });
  // Replaces the fixture's start for "busy", which would load "inner"; here the nesting has to
  // stop at "busy".
  app.onStart("busy", [this, &handler](TestLogic& l) {
    startEverything(l, trace, "");
    l.need("b").on(PointerKind::Click, lambda<const PointerEvent&>(l.scope(), [&l, &handler](const PointerEvent&) {
      // The bus calls menu's listener before `send` returns, so "act" and "busy" are already
      // closed on the next line.
      l.rt().send("xiezai");
      l.trace.push_back(l.screen().alive() ? "alive" : "gone");
      handler.push_back(l.trace.back());
      // An interval asked for by a closed screen is not started, as the counters equal to
      // `menuOnly` show.
      l.setInterval(10, [&l] { l.trace.push_back("never"); });
    }));
  });
  bootRoot();
  slot->load("menu");
  rt->advance(0);
  // "menu" stays loaded throughout, so the state to return to is this one and not `baseline`.
  Counters menuOnly = rt->counters();
  menuSlot->load("act");
  rt->advance(0);
  ASSERT_NE(screen("busy"), nullptr);
  clickAt({500, 500});
  EXPECT_EQ(handler, Trace{"gone"});
  EXPECT_EQ(screen("act"), nullptr);
  EXPECT_EQ(screen("busy"), nullptr);
  EXPECT_NE(screen("menu"), nullptr);
  EXPECT_EQ(rt->counters(), menuOnly);
  trace.clear();
  rt->advance(20000);
  EXPECT_TRUE(trace.empty()) << trace.front();
}

TEST_F(LoaderSlotTest, APathWithoutAFolderIsTheLoadersFolderAndOneWithAFolderTheApplicationsFolder) {
  std::vector<std::string> loaded;
  SlotRef menuSlot;
  app.onStart("Fenlo/lession3/caidan", [&](TestLogic& l) {
    menuSlot = l.makeSlot();
    l.root().addChild(menuSlot);
  });
  bootRoot();
  slot->load("Fenlo/lession3/caidan");
  rt->advance(0);
  ASSERT_NE(menuSlot, nullptr);
  // "game1" has no folder and is looked for beside "Fenlo/lession3/caidan". "Fenlo/dui1" has one
  // and counts from the application folder, so it does not become "Fenlo/lession3/Fenlo/dui1".
  for (const char* request : {"game1", "Fenlo/dui1"}) {
    menuSlot->load(request);
    rt->advance(0);
    ASSERT_NE(menuSlot->shown(), nullptr) << request;
    loaded.push_back(menuSlot->shown()->path());
  }
  EXPECT_EQ(loaded, (std::vector<std::string>{"Fenlo/lession3/game1", "Fenlo/dui1"}));
}

TEST_F(LoaderSlotTest, APathCanNeverLeaveTheApplicationFolder) {
  struct Case {
    const char* folder;
    const char* path;
    const char* resolved;   // null when refused
  };
  bootRoot();
  // Names are written without an extension, so "main.json" is refused, as are an empty path, an
  // absolute one, a backslash and any step to a parent folder.
  for (const Case& c : {Case{"", "main", "main"}, Case{"Fenlo/lession3", "game1", "Fenlo/lession3/game1"},
                        Case{"Fenlo/lession3", "Fenlo/dui1", "Fenlo/dui1"}, Case{"", "Fenlo/lession3/caidan", "Fenlo/lession3/caidan"},
                        Case{"Fenlo/lession3", "..", nullptr}, Case{"", "../main", nullptr},
                        Case{"Fenlo", "Fenlo/../../etc/passwd", nullptr}, Case{"", "/etc/passwd", nullptr},
                        Case{"", "main.json", nullptr}, Case{"", "", nullptr}, Case{"", "a\\..\\b", nullptr}}) {
    auto r = rt->resolve(c.folder, c.path);
    if (c.resolved) {
      EXPECT_EQ(r, std::optional<std::string>(c.resolved)) << c.folder << " + " << c.path;
    } else {
      EXPECT_EQ(r, std::nullopt) << c.folder << " + " << c.path;
    }
  }
  slot->load("../root");
  rt->advance(0);
  // A refused request leaves the slot Empty rather than Reading, with a single log line.
  EXPECT_EQ(slot->state(), LoaderSlot::State::Empty);
  EXPECT_EQ(logged("load refused: '../root'"), 1u);
}

TEST_F(LoaderSlotTest, AScreenReachedThroughALinkOutOfTheFolderIsRefusedAsAPathOutIs) {
  TempApp elsewhere;
  const std::string good = package::serialize(screenWith({}, {}));
  elsewhere.writeText("x.json", good);
  elsewhere.writeText("sub/y.json", good);
  // The text of the path "x" is harmless in form; it is where the link leads that decides. The
  // link "in", which stays within the folder, loads.
  std::filesystem::create_symlink(elsewhere.dir() / "x.json", app.dir() / "x.json");
  std::filesystem::create_directory_symlink(elsewhere.dir() / "sub", app.dir() / "out");
  std::filesystem::create_symlink(app.dir() / "a.json", app.dir() / "in.json");
  // Opening a pipe for reading normally blocks until a writer comes, so this case must end in a
  // logged fault instead of a hang.
  ASSERT_EQ(::mkfifo((app.dir() / "pipe.json").c_str(), 0600), 0);
  struct Case {
    const char* path;
    std::string fault;   // empty: it loads
  };
  for (const Case& c : {
           Case{"x", "load refused: 'x' is not a screen inside the application folder"},
           Case{"out/y", "load refused: 'out/y' is not a screen inside the application folder"},
           Case{"pipe", "cannot read " + (app.dir() / "pipe.json").string() + ": not a regular file"},
           Case{"in", ""},
       }) {
    SCOPED_TRACE(c.path);
    bootRoot();
    slot->load(c.path);
    rt->advance(0);
    EXPECT_EQ(slot->state(), c.fault.empty() ? LoaderSlot::State::Showing : LoaderSlot::State::Empty);
    if (!c.fault.empty()) {
      // Expecting exactly one fault in each case relies on every boot starting with an empty fault
      // log.
      ASSERT_EQ(rt->log().faults().size(), 1u);
      EXPECT_EQ(rt->log().faults()[0], c.fault);
    }
  }
}

TEST_F(LoaderSlotTest, ABadScreenFileLeavesTheSlotEmptyWithOneLogLineAndTheApplicationGoesOn) {
  struct Case {
    const char* what;
    std::function<void(TempApp&)> make;
    const char* fault;
  };
  const std::string good = package::serialize(screenWith({}, {}));
  for (const Case& c : {
           Case{"missing", [](TempApp&) {}, "cannot read"},
           Case{"a folder", [](TempApp& a) { std::filesystem::create_directories(a.dir() / "bad.json"); }, "cannot read"},
           Case{"empty", [](TempApp& a) { a.writeText("bad.json", ""); }, "is malformed: not valid JSON"},
           Case{"truncated", [&](TempApp& a) { a.writeText("bad.json", good.substr(0, good.size() / 2)); },
                "is malformed: not valid JSON"},
           Case{"another format", [](TempApp& a) { a.writeText("bad.json", R"({"format": "x", "root": {}})"); },
                "is malformed: document: unknown format 'x'"},
       }) {
    // Removes a file, a whole folder or nothing alike, so the folder left by one case does not
    // stand in the way of the next.
    std::filesystem::remove_all(app.dir() / "bad.json");
    c.make(app);
    trace.clear();
    bootRoot();
    // Counted after the boot, so lines the boot itself may write do not matter.
    size_t before = rt->log().lines().size();
    slot->load("bad");
    rt->advance(0);
    EXPECT_EQ(slot->state(), LoaderSlot::State::Empty) << c.what;
    EXPECT_EQ(slot->numChildren(), 0u) << c.what;
    ASSERT_EQ(rt->log().lines().size(), before + 1) << c.what;
    const std::string& line = rt->log().lines().back();
    EXPECT_NE(line.find((app.dir() / "bad.json").string()), std::string::npos) << line;
    EXPECT_NE(line.find(c.fault), std::string::npos) << line;
    EXPECT_EQ(rt->counters(), baseline) << c.what;
    // Root's button still answers, which shows that the application goes on after the bad load.
    clickAt({100, 100});
    EXPECT_EQ(trace, Trace{"root clicked"}) << c.what;
  }
}

TEST(EssentialScreenTest, OneThatCannotBeReadEndsTheApplicationWithWhyAndAnyOtherDoesNot) {
  struct Case {
    const char* path;
    bool ends;
  };
  // Both files hold the same broken text; only "home" is listed as essential, so the listing alone
  // decides.
  for (const Case& c : {Case{"home", true}, Case{"other", false}}) {
    SCOPED_TRACE(c.path);
    TempApp app;
    app.writeText("home.json", "{");
    app.writeText("other.json", "{");
    RuntimeOptions o;
    o.appDir = app.dir();
    o.essential = {"home"};
    Runtime rt(std::move(o));
    rt.boot(c.path);
    EXPECT_EQ(rt.quitRequested(), c.ends);
    if (c.ends) {
      ASSERT_TRUE(rt.fatal());
      // The reason given for ending is the same text as the first fault in the log.
      EXPECT_EQ(*rt.fatal(), rt.log().faults().at(0));
      EXPECT_NE(rt.fatal()->find((app.dir() / "home.json").string()), std::string::npos) << *rt.fatal();
    } else {
      EXPECT_FALSE(rt.fatal());
    }
  }
}

TEST_F(LoaderSlotTest, AskingForWhatTheFileLacksEndsTheHandlerWithALogLineNamingScreenAndName) {
  struct Case {
    const char* what;
    std::function<void(TestLogic&)> ask;
    const char* line;
  };
  for (const Case& c : {
           Case{"instance", [](TestLogic& l) { l.need("nope"); }, "root: missing instance 'nope'"},
           Case{"instance inside", [](TestLogic& l) { l.need(l.need("b"), "deep"); }, "root: missing instance 'deep' in 'b'"},
           Case{"symbol", [](TestLogic& l) { l.screen().createInstance("mc9"); }, "root: missing symbol 'mc9'"},
           Case{"sound", [](TestLogic& l) { l.sound("s_zz"); }, "root: missing sound 's_zz'"},
           Case{"label", [](TestLogic& l) { l.need("b").gotoAndStop("dui"); }, "root: missing frame label 'dui' of btn"},
       }) {
    trace.clear();
    bootRoot();
    TestLogic& root = logic("root");
    // Captures `c` and `root` by reference, which holds because both clicks come within this pass
    // of the loop.
    root.need("b").on(PointerKind::Click, lambda<const PointerEvent&>(root.scope(), [&](const PointerEvent&) {
      trace.push_back("asks");
      c.ask(root);
      trace.push_back("went on");
    }));
    clickAt({100, 100});
    clickAt({100, 100});
    // "went on" is absent because the failed request leaves the handler at once. The second click
    // gives the same pair again, so the handler stays attached and the fault is logged twice.
    EXPECT_EQ(trace, (Trace{"root clicked", "asks", "root clicked", "asks"})) << c.what;
    EXPECT_EQ(logged(c.line), 2u) << c.what;
  }
}

TEST_F(LoaderSlotTest, AStartThatAsksForWhatTheFileLacksEndsThereAndTheScreenStillShows) {
  app.onStart("a", [this](TestLogic& l) {
    trace.push_back("start a");
    l.need("absent");
    trace.push_back("never");
  });
  bootRoot();
  TestLogic& root = logic("root");
  slot->onComplete(lambda<>(root.scope(), [this] { trace.push_back("complete"); }));
  slot->load("a");
  rt->advance(0);
  // The completion follows even though the start broke off at the missing name.
  EXPECT_EQ(trace, (Trace{"start a", "complete"}));
  EXPECT_EQ(logged("a: missing instance 'absent'"), 1u);
  EXPECT_EQ(slot->state(), LoaderSlot::State::Showing);
}

}  // namespace
}  // namespace pelmora::test

// The sounds' cost: making a screen's sounds ready for the window's mixer,
// the longest stall of the window's loop at a screen's load and at a
// sound's first play, the longest frame when the speaker is pressed while
// its narration is still being made, and the peak memory over a tour of all
// 216 lesson screens with sound on. Each is quoted beside a floor measured in the
// same run: a bare clear and copy of the stage image for the times, the
// same tour with sound off for the memory.
#ifdef PELMORA_HAVE_WINDOW

#include <benchmark/benchmark.h>

#include <sched.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "backends/script.h"
#include "bench_support.h"
#include "rendering/renderer.h"
#include "window/mixer_sink.h"

namespace pelmora::bench {

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// The window's mixer, on SDL's dummy driver: no sound device needed.
MixerSink& speakers() {
  static MixerSink* sink = [] {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_AUDIO) != 0) std::exit(2);
    auto* s = new MixerSink;
    if (!s->open(48000, 2)) std::exit(2);
    return s;
  }();
  return *sink;
}

// The floor: what one frame of the window costs at the least.
double floorMs() {
  static double ms = [] {
    std::vector<uint32_t> stage(1920 * 1080), shown(1920 * 1080);
    const int rounds = 200;
    auto t = Clock::now();
    for (int i = 0; i < rounds; ++i) {
      std::memset(stage.data(), i, stage.size() * 4);
      std::memcpy(shown.data(), stage.data(), stage.size() * 4);
      benchmark::DoNotOptimize(shown.data());
    }
    return msSince(t) / rounds;
  }();
  return ms;
}

void BM_Floor_StageClearAndCopy(benchmark::State& state) {
  std::vector<uint32_t> stage(1920 * 1080), shown(1920 * 1080);
  int i = 0;
  for (auto _ : state) {
    std::memset(stage.data(), ++i, stage.size() * 4);
    std::memcpy(shown.data(), stage.data(), stage.size() * 4);
    benchmark::DoNotOptimize(shown.data());
  }
}
BENCHMARK(BM_Floor_StageClearAndCopy)->Unit(benchmark::kMillisecond);

std::shared_ptr<Assets> readAssets(const std::string& path) {
  std::ifstream in(appDir() / (path + ".json"));
  std::stringstream text;
  text << in.rdbuf();
  auto a = std::make_shared<Assets>();
  a->file = std::get<package::ScreenFile>(package::parse(text.str()));
  a->path = path;
  a->dir = appDir() / path.substr(0, path.rfind('/'));
  a->root = appDir();
  return a;
}

// All of one screen's sounds made for the mixer, from nothing: spoken, synthesized, converted.
void BM_MakeScreenSoundsReady(benchmark::State& state, const std::string& path) {
  auto assets = readAssets(path);
  MixerSink& sink = speakers();
  size_t bytes = 0;
  for (auto _ : state) {
    SoundBank bank;
    bank.setSink(&sink);
    std::vector<PreparedRef> held;
    for (const auto& [name, def] : assets->file.sounds) held.push_back(bank.prepare(*assets, def));
    bytes = bank.liveBytes();
    bank.setSink(nullptr);
  }
  state.counters["sounds"] = static_cast<double>(assets->file.sounds.size());
  state.counters["MB"] = static_cast<double>(bytes) / (1 << 20);
  state.counters["floor_ms"] = floorMs();
}
BENCHMARK_CAPTURE(BM_MakeScreenSoundsReady, lesson_menu, std::string("Fenlo/lession5/caidan"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakeScreenSoundsReady, scene, std::string("Fenlo/lession1/qingjing"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakeScreenSoundsReady, spoken_words, std::string("Fenlo/lession12/renzhi1"))->Unit(benchmark::kMillisecond);

// Every lesson screen, reached as a child reaches it, as tools/contact-sheet does.
std::string tourScript() {
  std::ostringstream s;
  s << "wait 2100\n";
  for (int lesson = 1; lesson <= 24; ++lesson) {
    s << (lesson <= 12 ? "click @window/ld/a1\n" : "click @window/ld/a2\n") << "wait 50\n";
    s << "click @window/ld/ld/a" << lesson << "\nwait 1200\n";
    s << "click @window/ld/ld/ld/a1\nwait 1500\nclick @yindao\nwait 500\nclick @back\nwait 100\n";
    s << "click @window/ld/ld/ld/a2\nwait 1500\nclick @_next\nwait 500\nclick @back\nwait 100\n";
    s << "click @window/ld/ld/ld/a3\nwait 1500\n";
    for (int g = 2; g <= 4; ++g) s << "click @_next\nwait 500\nclick @yindao\nwait 200\n";
    s << "click @back\nwait 100\nclick @window/ld/ld/ld/a4\nwait 1500\nclick @back\nwait 100\n";
    s << "click @window/ld/ld/ld/back\nwait 100\n";
  }
  return s.str();
}

size_t peakRssKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stoul(line.substr(6));
  return 0;
}
void resetPeakRss() { std::ofstream("/proc/self/clear_refs") << "5"; }

struct Tour {
  double loadStallMs = 0;   // the longest frame that loaded a screen
  double playStallMs = 0;   // the longest frame that started a sound and loaded none
  double peakMb = 0;
  size_t screens = 0;
};

// The tour as the window runs it: frame by frame in real time, drawing each step's end.
Tour tour(bool sound) {
  auto steps = std::get<std::vector<ScriptStep>>(parseScript(tourScript()));
  resetPeakRss();
  Tour t;
  {
    auto rt = makeRuntime(appDir(), 1);
    Renderer renderer(rt->stage().width(), rt->stage().height());
    std::unique_ptr<AttachedSink> attached;
    if (sound) {
      attached = std::make_unique<AttachedSink>(*rt, &speakers());
      rt->sounds().makeInBackground();
    }
    std::set<std::string> seen;
    std::set<uint64_t> heard;
    auto frame = [&](const std::function<void()>& work) {
      auto start = Clock::now();
      work();
      const double ms = msSince(start);
      bool loaded = false, played = false;
      for (Screen* s : rt->liveScreens()) loaded = seen.insert(s->path()).second || loaded;
      for (const auto& c : rt->mixer().playing()) played = heard.insert(c->id()).second || played;
      if (loaded) t.loadStallMs = std::max(t.loadStallMs, ms);
      else if (played) t.playStallMs = std::max(t.playStallMs, ms);
    };
    frame([&] { rt->boot(kRootScreen); });
    std::ostringstream err;
    for (const auto& step : steps) {
      if (step.kind == ScriptStep::Kind::Wait) {
        for (int64_t left = step.ms; left > 0; left -= rt->frameMs()) {
          auto due = Clock::now() + std::chrono::milliseconds(rt->frameMs());
          frame([&] { rt->advance(std::min<int64_t>(left, rt->frameMs())); });
          // Real time, as the window gives the worker, while it has sounds to make; else on at once.
          if (sound && rt->sounds().busy()) std::this_thread::sleep_until(due);
        }
        renderer.render(rt->stage());
      } else {
        frame([&] { runScript(*rt, renderer, {step}, err); });
      }
    }
    for (const auto& p : seen) t.screens += p.rfind("Fenlo/lession", 0) == 0;
  }
  t.peakMb = static_cast<double>(peakRssKb()) / 1024;
  return t;
}

void BM_TourOfEveryScreen(benchmark::State& state) {
  Tour quiet, heard;
  for (auto _ : state) {
    quiet = tour(false);
    heard = tour(true);
  }
  const double floor = floorMs();
  state.counters["screens"] = static_cast<double>(heard.screens);
  state.counters["floor_ms"] = floor;
  state.counters["load_stall_ms"] = heard.loadStallMs;
  state.counters["load_stall_x_floor"] = heard.loadStallMs / floor;
  state.counters["play_stall_ms"] = heard.playStallMs;
  state.counters["play_stall_x_floor"] = heard.playStallMs / floor;
  state.counters["peak_MB_sound_off"] = quiet.peakMb;
  state.counters["peak_MB_sound_on"] = heard.peakMb;
  state.counters["peak_x_sound_off"] = heard.peakMb / quiet.peakMb;
}
BENCHMARK(BM_TourOfEveryScreen)->Unit(benchmark::kSecond)->Iterations(1);

// The first game whose narration is longest: flite takes the longest to speak it.
int lessonOfLongestNarration() {
  int best = 1;
  size_t longest = 0;
  for (int lesson = 1; lesson <= 24; ++lesson) {
    auto a = readAssets("Fenlo/lession" + std::to_string(lesson) + "/game1");
    const size_t n = a->file.sounds.at("s_g1").say.size();
    if (n > longest) longest = n, best = lesson;
  }
  return best;
}

// The window's loop on one core, shared with the bank's worker: the child
// opens a first game and presses the speaker before its narration is made.
// Without the voice folder flite speaks it, which takes longest; with it
// the file is read. The longest frame from the press until the narration
// is heard, and how long that took.
struct Press {
  double longestFrameMs = 0;
  double untilHeardMs = 0;
  bool waited = false;   // the narration was still being made at the press
};

Press pressBeforeTheNarrationIsMade(bool voiceFolder, int lesson) {
  cpu_set_t all, one;
  sched_getaffinity(0, sizeof all, &all);
  CPU_ZERO(&one);
  for (int c = 0; c < CPU_SETSIZE; ++c)
    if (CPU_ISSET(c, &all)) {
      CPU_SET(c, &one);
      break;
    }
  sched_setaffinity(0, sizeof one, &one);   // the worker, made below, inherits it
  Press p;
  {
    auto rt = makeRuntime(appDir(), 1);
    if (!voiceFolder) rt->sounds().setVoiceFolder({});
    Renderer renderer(rt->stage().width(), rt->stage().height());
    AttachedSink attached(*rt, &speakers());
    rt->sounds().makeInBackground();
    std::ostringstream err;
    auto run = [&](const std::string& script) {
      auto steps = std::get<std::vector<ScriptStep>>(parseScript(script));
      runScript(*rt, renderer, steps, err);
    };
    rt->boot(kRootScreen);
    run("wait 2100\n" + std::string(lesson <= 12 ? "click @window/ld/a1" : "click @window/ld/a2") +
        "\nwait 50\nclick @window/ld/ld/a" + std::to_string(lesson) + "\nwait 1200\n");
    while (rt->sounds().busy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    run("click @window/ld/ld/ld/a3\nwait 40\n");
    const auto pressed = Clock::now();
    auto start = Clock::now();
    run("click @yindao\n");
    p.longestFrameMs = msSince(start);
    auto narration = [&]() -> ChannelRef {
      for (const auto& c : rt->mixer().playing())
        if (c->symbol() == "s_g1") return c;
      return nullptr;
    };
    p.waited = narration() && narration()->waiting();
    while (narration() && narration()->waiting()) {
      auto due = Clock::now() + std::chrono::milliseconds(rt->frameMs());
      start = Clock::now();
      rt->advance(rt->frameMs());
      renderer.render(rt->stage());
      p.longestFrameMs = std::max(p.longestFrameMs, msSince(start));
      std::this_thread::sleep_until(due);
    }
    p.untilHeardMs = msSince(pressed);
    // The sink outlives this runtime: what it left playing would play on into the next run.
    for (const auto& c : std::vector<ChannelRef>(rt->mixer().playing())) c->stop();
  }
  sched_setaffinity(0, sizeof all, &all);
  return p;
}

void BM_SpeakerPressedWhileItsNarrationIsMade(benchmark::State& state) {
  const int lesson = lessonOfLongestNarration();
  Press spoken, read;
  for (auto _ : state) {
    spoken = pressBeforeTheNarrationIsMade(false, lesson);
    read = pressBeforeTheNarrationIsMade(true, lesson);
  }
  const double floor = floorMs();
  state.counters["lesson"] = lesson;
  state.counters["floor_ms"] = floor;
  state.counters["flite_waited"] = spoken.waited;
  state.counters["flite_longest_frame_ms"] = spoken.longestFrameMs;
  state.counters["flite_longest_frame_x_floor"] = spoken.longestFrameMs / floor;
  state.counters["flite_heard_after_ms"] = spoken.untilHeardMs;
  state.counters["file_waited"] = read.waited;
  state.counters["file_longest_frame_ms"] = read.longestFrameMs;
  state.counters["file_longest_frame_x_floor"] = read.longestFrameMs / floor;
  state.counters["file_heard_after_ms"] = read.untilHeardMs;
}
BENCHMARK(BM_SpeakerPressedWhileItsNarrationIsMade)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

}  // namespace pelmora::bench

#endif

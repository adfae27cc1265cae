// Frame costs over every screen, reached as a child reaches it: a full
// redraw at rest, and frames during each kind of motion (a drag, a feedback
// animation, the screens that animate for ever, a painted stroke). Each
// figure is printed with its ratio to the floor measured in the same run,
// and a summary per kind ends the run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <vector>

#include <cairo.h>

#include "bench_support.h"
#include "rendering/renderer.h"
#include "tour.h"

namespace pelmora::bench {

namespace {

using Clock = std::chrono::steady_clock;

double floorMs = 0;
// kind -> screen -> ms per frame, from the last run of each benchmark
std::map<std::string, std::map<std::string, double>> results;

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// The least a frame can cost: clear the stage image and copy it out, as the
// window hands a frame over.
struct FloorFrame {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1920, 1080);
  std::vector<unsigned char> out = std::vector<unsigned char>(size_t(cairo_image_surface_get_stride(surface)) * 1080);
  ~FloorFrame() { cairo_surface_destroy(surface); }
  void run() {
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    std::memcpy(out.data(), cairo_image_surface_get_data(surface), out.size());
    benchmark::DoNotOptimize(out.data());
  }
};

double measureFloor() {
  FloorFrame f;
  std::vector<double> t;
  for (int i = 0; i < 200; ++i) {
    auto t0 = Clock::now();
    f.run();
    t.push_back(msSince(t0));
  }
  std::nth_element(t.begin(), t.begin() + t.size() / 2, t.end());
  return t[t.size() / 2];
}

void BM_Floor(benchmark::State& state) {
  FloorFrame f;
  for (auto _ : state) f.run();
}

// Runs `frame` once per iteration and records its mean cost.
template <class F>
void timeFrames(benchmark::State& state, const std::string& kind, const std::string& name, F&& frame) {
  auto t0 = Clock::now();
  for (auto _ : state) frame();
  double ms = msSince(t0) / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["ms"] = ms;
  state.counters["x_floor"] = ms / floorMs;
  results[kind][name] = ms;
}

struct Prepared {
  tour::Visit visit;
  std::unique_ptr<Renderer> renderer;
};

Prepared prepare(const std::string& stop, int settleMs = 1500) {
  Prepared p{tour::visit(appDir(), stop, settleMs), nullptr};
  if (p.visit.screen) {
    p.renderer = std::make_unique<Renderer>(p.visit.rt->stage().width(), p.visit.rt->stage().height());
    p.renderer->render(p.visit.rt->stage(), true);   // pictures are read on the first drawing
  }
  return p;
}

void restFrame(benchmark::State& state, const std::string& stop) {
  Prepared p = prepare(stop);
  if (!p.visit.screen) return state.SkipWithError("cannot reach the screen");
  Runtime& rt = *p.visit.rt;
  timeFrames(state, "rest", stop, [&] {
    p.renderer->render(rt.stage(), true);
    benchmark::DoNotOptimize(p.renderer->pixel(960, 540));
  });
}

void dragFrame(benchmark::State& state, const std::string& stop) {
  Prepared p = prepare(stop);
  if (!p.visit.screen) return state.SkipWithError("cannot reach the screen");
  Runtime& rt = *p.visit.rt;
  auto held = tour::grab(rt, *p.visit.screen);
  if (!held) return state.SkipWithError("nothing drags");
  p.renderer->render(rt.stage());
  int k = 0;
  timeFrames(state, "drag", stop, [&] {
    // Back and forth across 200 px, 10 px a frame, as a hand moves a piece.
    int phase = k++ % 40;
    double dx = phase < 20 ? phase * 10 : (40 - phase) * 10;
    rt.move({held->x + dx, held->y + dx / 2});
    rt.advance(rt.frameMs());
    p.renderer->render(rt.stage());
  });
}

void feedbackFrame(benchmark::State& state, const std::string& stop) {
  Prepared p = prepare(stop, 0);
  if (!p.visit.screen) return state.SkipWithError("cannot reach the screen");
  Runtime& rt = *p.visit.rt;
  Clip* anim = &p.visit.screen->root();
  timeFrames(state, "feedback", stop, [&] {
    // From its last frame it starts again, so that every frame is timed alike.
    if (anim->currentFrame() == anim->totalFrames()) anim->gotoAndPlay(2);
    rt.advance(rt.frameMs());
    p.renderer->render(rt.stage());
  });
}

void animationFrame(benchmark::State& state, const std::string& stop) {
  Prepared p = prepare(stop, 8000);
  if (!p.visit.screen) return state.SkipWithError("cannot reach the screen");
  Runtime& rt = *p.visit.rt;
  timeFrames(state, "animation", stop, [&] {
    rt.advance(rt.frameMs());
    p.renderer->render(rt.stage());
  });
}

void paintFrame(benchmark::State& state, const std::string& stop) {
  Prepared p = prepare(stop);
  if (!p.visit.screen) return state.SkipWithError("cannot reach the screen");
  Runtime& rt = *p.visit.rt;
  auto at = tour::startPainting(rt, *p.visit.screen);
  if (!at) return state.SkipWithError("no paper to paint on");
  p.renderer->render(rt.stage());
  int k = 0;
  // One long stroke: a zigzag across the paper, a move and a frame at a time.
  timeFrames(state, "paint", stop, [&] {
    ++k;
    double x = 300 + (k * 7) % 1300, y = 250 + ((k * 7) / 1300 % 2 ? 1 : 0) * 30 + (k % 50) * 12;
    rt.move({x, y});
    rt.advance(rt.frameMs());
    p.renderer->render(rt.stage());
  });
  state.counters["moves"] = k;
}

double percentile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(q * double(v.size() - 1) + 0.5))];
}

void summary(double floorAfter) {
  std::cout << std::fixed << std::setprecision(2) << "\nfloor (clear and copy of the 1920x1080 stage image): " << floorMs
            << " ms at the start, " << floorAfter << " ms at the end\n";
  for (const auto& [kind, byScreen] : results) {
    std::vector<double> ms;
    std::vector<std::pair<double, std::string>> costliest;
    for (const auto& [name, t] : byScreen) {
      ms.push_back(t);
      costliest.push_back({t, name});
    }
    std::sort(costliest.rbegin(), costliest.rend());
    auto both = [](double t) {
      std::ostringstream o;
      o << std::fixed << std::setprecision(2) << t << " ms (" << std::setprecision(1) << t / floorMs << "x)";
      return o.str();
    };
    std::cout << kind << " (" << ms.size() << " screens): median " << both(percentile(ms, 0.5)) << ", p90 "
              << both(percentile(ms, 0.9)) << ", max " << both(percentile(ms, 1.0)) << "\n  costliest:";
    for (size_t i = 0; i < std::min<size_t>(5, costliest.size()); ++i)
      std::cout << (i ? ", " : " ") << costliest[i].second << " " << both(costliest[i].first);
    std::cout << "\n";
  }
}

void registerAll() {
  benchmark::RegisterBenchmark("Frame/floor", BM_Floor)->Unit(benchmark::kMillisecond);
  for (const std::string& stop : tour::stops()) {
    auto add = [&](const char* kind, void (*fn)(benchmark::State&, const std::string&)) {
      benchmark::RegisterBenchmark((std::string("Frame/") + kind + "/" + stop).c_str(),
                                   [fn, stop](benchmark::State& s) { fn(s, stop); })
          ->Unit(benchmark::kMillisecond)
          ->MinTime(0.1);
    };
    add("rest", restFrame);
    if (tour::isFeedback(stop)) {
      add("feedback", feedbackFrame);
      continue;
    }
    // Which motions a screen has is found by trying them, once, before any timing.
    tour::Visit v = tour::visit(appDir(), stop);
    if (!v.screen) continue;
    if (tour::startPainting(*v.rt, *v.screen)) add("paint", paintFrame);
    v = tour::visit(appDir(), stop);
    if (tour::grab(*v.rt, *v.screen)) add("drag", dragFrame);
    v = tour::visit(appDir(), stop);
    if (tour::animates(*v.rt)) add("animation", animationFrame);
  }
}

}  // namespace

}  // namespace pelmora::bench

int main(int argc, char** argv) {
  // Memory is measured as the program uses it.
  pelmora::returnLargeBlocks();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  pelmora::bench::floorMs = pelmora::bench::measureFloor();
  pelmora::bench::registerAll();
  benchmark::RunSpecifiedBenchmarks();
  if (!pelmora::bench::results.empty()) pelmora::bench::summary(pelmora::bench::measureFloor());
  benchmark::Shutdown();
  return 0;
}

#include <benchmark/benchmark.h>

#include "backends/script.h"
#include "bench_support.h"
#include "rendering/renderer.h"

namespace pelmora::bench {

// One whole frame of the home screen with the first picker, at the stage's size.
static void BM_RenderHomeFrame(benchmark::State& state) {
  auto rt = atHome();
  Renderer renderer(rt->stage().width(), rt->stage().height());
  renderer.render(rt->stage(), true);   // pictures are read on the first drawing
  for (auto _ : state) {
    renderer.render(rt->stage(), true);
    benchmark::DoNotOptimize(renderer.pixel(960, 540));
  }
  state.SetLabel(std::to_string(renderer.width()) + "x" + std::to_string(renderer.height()));
}
BENCHMARK(BM_RenderHomeFrame)->Unit(benchmark::kMillisecond);

// The same with one item marked by a red glow, as a selection game marks its pick.
static void BM_RenderHomeFrameWithGlow(benchmark::State& state) {
  auto rt = atHome();
  DisplayObject* item = findInstance(*rt, "a5");
  if (!item) {
    state.SkipWithError("no instance a5");
    return;
  }
  item->setFilters({Glow{}});
  Renderer renderer(rt->stage().width(), rt->stage().height());
  renderer.render(rt->stage(), true);
  for (auto _ : state) {
    renderer.render(rt->stage(), true);
    benchmark::DoNotOptimize(renderer.pixel(960, 540));
  }
}
BENCHMARK(BM_RenderHomeFrameWithGlow)->Unit(benchmark::kMillisecond);

// A frame in which nothing changed costs nothing.
static void BM_RenderStillFrame(benchmark::State& state) {
  auto rt = atHome();
  Renderer renderer(rt->stage().width(), rt->stage().height());
  renderer.render(rt->stage());
  for (auto _ : state) benchmark::DoNotOptimize(renderer.render(rt->stage()));
}
BENCHMARK(BM_RenderStillFrame);

}  // namespace pelmora::bench

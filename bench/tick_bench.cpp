#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace pelmora::bench {

// One frame of the clock at the home screen, with this many per-frame
// handlers, each moving an object of its own as animation code does.
static void BM_FrameTick(benchmark::State& state) {
  auto rt = atHome();
  const int handlers = static_cast<int>(state.range(0));
  Scope scope = makeScope("bench");
  std::vector<ObjectRef> movers;
  for (int i = 0; i < handlers; ++i) {
    auto mover = std::make_shared<Container>();
    rt->stage().addChild(mover);
    movers.push_back(mover);
    rt->ticker().add(*mover, lambda(scope, [m = mover.get()] { m->moveBy(1, 0); }));
  }
  for (auto _ : state) rt->advance(rt->frameMs());
  if (rt->ticker().count() != size_t(handlers)) state.SkipWithError("handlers were lost");
  state.counters["handlers"] = handlers;
}
BENCHMARK(BM_FrameTick)->Arg(0)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace pelmora::bench

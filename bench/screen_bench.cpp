#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>

#include "backends/script.h"
#include "bench_support.h"
#include "package/screen_file.h"

namespace pelmora::bench {

// Reading the picker's screen file: what its first load costs on top of a later one.
static void BM_ParsePickerFile(benchmark::State& state) {
  std::ifstream in(appDir() / "menu1.json", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (auto _ : state) {
    auto parsed = package::parse(text);
    if (!std::holds_alternative<package::ScreenFile>(parsed)) state.SkipWithError("menu1.json does not parse");
    benchmark::DoNotOptimize(parsed);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_ParsePickerFile)->Unit(benchmark::kMicrosecond);

// The home screen's slot loads the picker, the picker starts, and the slot
// unloads it again; its file is already read, as on every visit after the first.
static void BM_LoadStartUnloadPicker(benchmark::State& state) {
  auto rt = atHome();
  auto* slot = dynamic_cast<LoaderSlot*>(findInstance(*rt, "window/ld/ld"));
  if (!slot) {
    state.SkipWithError("no slot window/ld/ld");
    return;
  }
  slot->unload();
  rt->advance(0);
  const Counters baseline = rt->counters();
  for (auto _ : state) {
    slot->load("menu1");
    rt->advance(0);
    if (!slot->shown()) state.SkipWithError("menu1 did not load");
    slot->unload();
    rt->advance(0);
  }
  if (rt->counters() != baseline) state.SkipWithError("unloading left something running");
}
BENCHMARK(BM_LoadStartUnloadPicker)->Unit(benchmark::kMicrosecond);

// The same from a fresh runtime, with the file read from disk and parsed.
static void BM_FirstLoadOfPicker(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto rt = makeRuntime(appDir(), 1);
    state.ResumeTiming();
    rt->rootSlot().load("menu1");
    rt->advance(0);
    if (!rt->rootSlot().shown()) state.SkipWithError("menu1 did not load");
    rt->rootSlot().unload();
    rt->advance(0);
    state.PauseTiming();
    rt.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstLoadOfPicker)->Unit(benchmark::kMicrosecond);

}  // namespace pelmora::bench

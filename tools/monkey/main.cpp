// pelmora_monkey: walks the application from seeds as a restless child
// would and reports what it breaks, each with a script that replays it.
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "app/app.h"
#include "monkey.h"
#include "shell/registry.h"
#include "tables/lesson_runs.h"

using namespace pelmora;

namespace {

const char* kUsage =
    "usage: pelmora_monkey [--assets DIR] [--seeds A-B | --seed N] [--events N] [--lessons L,L,...]\n"
    "                      [--out DIR] [--every-screen]\n"
    "       pelmora_monkey [--assets DIR] --seed N --replay FILE\n"
    "\n"
    "  --seeds A-B     one walk for each seed from A to B (default 1-1)\n"
    "  --events N      pointer actions of each walk (default 10000)\n"
    "  --lessons L,..  visit these lessons in this order (default all 24, shuffled by the seed)\n"
    "  --out DIR       where the scripts of faults go (default the current folder)\n"
    "  --every-screen  fail unless the walks together opened every lesson screen\n"
    "  --replay FILE   run a script written by a walk with the same checks\n";

// The whole string must be a number: from_chars stops at the first character that is no digit, so
// "12x" leaves end short of the string's end and is refused. An empty string, a minus sign and a
// value past 64 bits are refused through ec.
std::optional<uint64_t> number(const std::string& s) {
  uint64_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// Whole seconds only, with the hours left out below one hour: 3725000 ms gives "1h 2m 5s", 59999
// ms gives "0m 59s".
std::string duration(int64_t ms) {
  int64_t s = ms / 1000;
  std::ostringstream o;
  if (s >= 3600) o << s / 3600 << "h ";
  o << (s / 60) % 60 << "m " << s % 60 << "s";
  return o.str();
}

// The line counts from 1 in the walk's script or the replayed file; it is the last line run when
// the fault was found.
void printFaults(const std::vector<monkey::Fault>& faults) {
  for (const auto& f : faults)
    std::cout << "  FAULT (" << monkey::nameOf(f.kind) << ") after script line " << f.line << ": " << f.message << "\n";
}

}  // namespace

// Returns 2 for bad arguments, an application folder not found or a script that cannot be read; 1
// when a fault was found, a script did not parse or --every-screen was not met; 0 otherwise.
// Options are read from left to right, so a later --seed or --seeds replaces an earlier range.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::optional<std::filesystem::path> assets;
  uint64_t first = 1, last = 1, events = 10000;
  std::vector<int> lessons;
  std::filesystem::path out = ".";
  std::optional<std::string> replayFile;
  bool everyScreen = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Taking the value moves i on, so the loop does not read it as an option. An option at the end
    // of the line gets an empty string, which number() then refuses.
    auto value = [&]() -> std::string { return i + 1 < args.size() ? args[++i] : std::string(); };
    auto bad = [&](const std::string& why) {
      std::cerr << "pelmora_monkey: " << why << "\n\n" << kUsage;
      return 2;
    };
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (a == "--assets") {
      assets = value();
    } else if (a == "--seed") {
      auto n = number(value());
      if (!n) return bad("--seed needs a whole number");
      first = last = *n;
    } else if (a == "--seeds") {
      std::string v = value();
      auto dash = v.find('-');
      // Without a dash one number is both ends: "5" walks seed 5 alone, "3-7" walks five seeds,
      // and "7-3" is refused.
      auto x = number(v.substr(0, dash)), y = dash == std::string::npos ? x : number(v.substr(dash + 1));
      if (!x || !y || *y < *x) return bad("--seeds needs A-B");
      first = *x;
      last = *y;
    } else if (a == "--events") {
      auto n = number(value());
      if (!n) return bad("--events needs a whole number");
      events = *n;
    } else if (a == "--lessons") {
      std::istringstream in(value());
      for (std::string part; std::getline(in, part, ',');) {
        // The order given and any repeats are kept, and an empty part, as in "3,,5", is refused.
        // With no number at all the list stays empty, which Monkey takes as all lessons.
        auto n = number(part);
        if (!n || *n < 1 || *n > kLessons) return bad("--lessons needs lesson numbers from 1 to 24");
        lessons.push_back(static_cast<int>(*n));
      }
    } else if (a == "--out") {
      out = value();
    } else if (a == "--replay") {
      replayFile = value();
    } else if (a == "--every-screen") {
      everyScreen = true;
    } else {
      return bad("unknown argument '" + a + "'");
    }
  }
  auto appDir = findAppDir(assets, argv[0]);
  if (!appDir) {
    std::cerr << "pelmora_monkey: cannot find the application folder; give it with --assets DIR\n";
    return 2;
  }

  if (replayFile) {
    std::ifstream in(*replayFile);
    if (!in) {
      std::cerr << "pelmora_monkey: cannot read " << *replayFile << "\n";
      return 2;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Only a comment in the script names its seed, so --seed has to repeat it here; without it the
    // seed is 1.
    auto rt = makeRuntime(*appDir, first);
    std::string error;
    monkey::Report r = monkey::replay(*rt, text, &error);
    if (!error.empty()) std::cerr << "pelmora_monkey: " << error << "\n";
    std::cout << "replay of " << *replayFile << " (seed " << first << "): " << r.events << " events, "
              << r.faults.size() << " faults\n";
    printFaults(r.faults);
    return r.faults.empty() && error.empty() ? 0 : 1;
  }

  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  uint64_t totalEvents = 0, totalOpened = 0, totalFaults = 0, totalChecked = 0, totalTotals = 0;
  std::map<std::string, uint64_t> opened;
  std::map<int, uint64_t> inLesson;
  Counters atEnd, atStart;
  bool endsMatch = true;
  for (uint64_t seed = first; seed <= last; ++seed) {
    // Each seed gets a runtime of its own, so that nothing one walk leaves running counts in the
    // next.
    auto rt = makeRuntime(*appDir, seed);
    monkey::Options o;
    o.seed = seed;
    o.events = events;
    o.lessons = lessons;
    o.journal = (out / ("monkey-seed" + std::to_string(seed) + "-walk.script")).string();
    monkey::Monkey m(*rt, o);
    monkey::Report r = m.walk();
    // The walk lived to its end: its faults have scripts of their own.
    std::filesystem::remove(o.journal, ec);

    std::cout << "seed " << seed << ": " << r.events << " events (" << r.pointerCalls << " presses, releases and moves; "
              << r.waits << " waits; " << duration(r.virtualMs) << " of virtual time), " << r.screensOpened
              << " screens opened (" << r.opened.size() << " distinct), " << r.scopesChecked << " closings checked, "
              << r.totalsChecked << " compared with their baseline, " << r.drags << " drags, exit passed over " << r.exitSkipped << " times, " << r.faults.size() << " faults\n";
    printFaults(r.faults);
    int k = 0;
    for (const auto& f : r.faults) {
      // k counts from 1 within a seed: the second fault of seed 3 goes to
      // monkey-seed3-fault2.script.
      auto file = out / ("monkey-seed" + std::to_string(seed) + "-fault" + std::to_string(++k) + ".script");
      std::ofstream(file) << m.scriptFor(f);
      std::cout << "    replay: pelmora --headless --seed " << seed << " --script " << file.string() << "\n";
    }
    totalEvents += r.events;
    totalOpened += r.screensOpened;
    totalFaults += r.faults.size();
    totalChecked += r.scopesChecked;
    totalTotals += r.totalsChecked;
    for (const auto& [p, n] : r.opened) opened[p] += n;
    for (const auto& [l, n] : r.eventsInLesson) inLesson[l] += n;
    if (seed == first) atStart = r.atStart;
    atEnd = r.atEnd;
    // One walk that does not come to rest at its end, or rests at other totals than it began with,
    // makes this false for the whole run, though the counters printed are those of the last seed.
    endsMatch = endsMatch && r.endQuiet && r.atEnd == r.atStart;
  }

  std::vector<std::string> missing;
  for (int run = 1; run <= kLessons; ++run)
    for (auto name : kLessonScreens)
      if (!opened.count(screenPath(run, name))) missing.push_back(screenPath(run, name));
  int lessonsSeen = 0;
  uint64_t fewest = UINT64_MAX;
  for (int l = 1; l <= kLessons; ++l) {
    if (inLesson.count(l)) ++lessonsSeen;
    // A lesson no walk entered counts as 0, so one unvisited lesson is enough to bring the figure
    // down to 0.
    fewest = std::min(fewest, inLesson.count(l) ? inLesson[l] : 0);
  }
  std::cout << "monkey: seeds " << first << "-" << last << ", " << totalEvents << " events, " << totalOpened
            << " screens opened (" << opened.size() << " distinct; " << (216 - missing.size())
            << " of the 216 lesson screens), " << lessonsSeen << " lessons (the fewest events in one: " << fewest << "), "
            << totalChecked << " closings checked, " << totalTotals << " compared with their baseline, " << totalFaults
            << " faults\n";
  std::cout << "counters at the end: " << describe(atEnd) << (endsMatch ? " (as at the start)" : "") << "\n";
  // Without --every-screen the missing screens show only in the count above and do not change the
  // exit code.
  if (everyScreen && !missing.empty()) {
    std::cout << "not reached:";
    for (const auto& p : missing) std::cout << " " << p;
    std::cout << "\n";
    return 1;
  }
  return totalFaults == 0 ? 0 : 1;
}

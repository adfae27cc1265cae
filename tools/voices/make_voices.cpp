// Makes the voice folder at build time: every text the screen files speak,
// in festival's HTS voice, one Ogg Vorbis file a text, named by its key.
// That voice is far clearer to a listener than flite's, and far too heavy
// to run inside the program.
//
// A calm pace comes from pauses, not from slower sounds (stretching made
// the words harder to understand): the text is spoken whole, as festival
// phrases it, and then each pause after a sentence is made at least
// kSentencePauseMs long and each after a comma, colon or semicolon at least
// kPhrasePauseMs, also where festival made none. Speaking each sentence or phrase on its own
// would add more pauses, but the words were then harder to understand.
//
// Only the missing files are made; a change of how they are made (this
// tool's settings, recorded in the folder) makes them all again, and a file
// of a text no screen speaks any more goes.
//   pelmora_make_voices FESTIVAL APPDIR OUTDIR [JOBS]
#include <sndfile.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "audio/sound_file.h"
#include "audio/voices.h"

extern char** environ;

namespace {

using pelmora::Pcm;
namespace fs = std::filesystem;

constexpr const char* kFestivalVoice = "voice_cmu_us_slt_arctic_hts";
// Longer pauses (450 and 220 ms were tried) made the words no calmer to
// hear but harder to understand.
constexpr int kSentencePauseMs = 300;
constexpr int kPhrasePauseMs = 150;
constexpr int kQuiet = 200;
constexpr int kOpenedPauseFadeMs = 5;
constexpr double kVorbisQuality = 0.3;
// What the files depend on besides the text: changing any of it makes every file again.
std::string settings() {
  std::ostringstream s;
  s << kFestivalVoice << ' ' << kSentencePauseMs << ' ' << kPhrasePauseMs << " whole, by punctuation, opened " << kOpenedPauseFadeMs << ' ' << kQuiet
    << ' ' << pelmora::kVoiceLeadMs << ' ' << pelmora::kVoiceTailMs << ' ' << kVorbisQuality << '\n';
  return s.str();
}

std::string schemeString(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

bool run(const std::vector<std::string>& argv, pid_t* pid) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  return posix_spawnp(pid, args[0], nullptr, nullptr, args.data(), environ) == 0;
}

bool loud(const Pcm& p, int64_t f) { return std::abs(p.samples[size_t(f)]) > kQuiet; }

// The pauses of a spoken text, in seconds, from festival's segments
// (utt.save.segs), each with the length it should have by the punctuation
// of the word before it (pelmora_words below); 0: as festival made it. A
// comma festival spoke through ("One, two." as one breath) gets a pause of
// no length at its word's end: a count run together is lost on a child.
struct Pause {
  double from, to;
  int wantMs = 0;
};
int wantedPauseMs(const std::string& punc) {
  if (punc.find_first_of(".!?") != std::string::npos) return kSentencePauseMs;
  if (punc.find_first_of(",:;") != std::string::npos) return kPhrasePauseMs;
  return 0;
}
std::vector<Pause> pausesOf(const fs::path& segs) {
  std::ifstream in(segs);
  std::vector<Pause> out;
  std::string line;
  while (std::getline(in, line) && line != "#") {
  }
  double before = 0, end = 0;
  std::string name;
  int colour = 0;
  while (in >> end >> colour >> name) {
    if (name == "pau") out.push_back({before, end});
    before = end;
  }
  std::ifstream words(fs::path(segs).replace_extension(".words"));
  double wend;
  std::string punc;
  std::vector<Pause> unspoken;
  while (words >> wend >> punc) {
    const int want = wantedPauseMs(punc);
    if (want == 0) continue;
    auto after = std::find_if(out.begin(), out.end(), [&](const Pause& p) { return std::abs(p.from - wend) < 0.003; });
    if (after != out.end()) after->wantMs = want;
    else unspoken.push_back({wend, wend, want});
  }
  out.insert(out.end(), unspoken.begin(), unspoken.end());
  return out;
}

// Where to open a pause festival did not make: the quietest few
// milliseconds near the word's end (a stop's closure, a nasal's fall).
int64_t quietestNear(const Pcm& p, int64_t at) {
  const int64_t reach = p.rate * 25 / 1000, window = p.rate * 5 / 1000;
  int64_t best = at;
  double bestEnergy = -1;
  for (int64_t c = std::max<int64_t>(window, at - reach); c <= std::min<int64_t>(p.frames() - window, at + reach); ++c) {
    double e = 0;
    for (int64_t f = c - window; f < c + window; ++f) e += double(p.samples[size_t(f)]) * p.samples[size_t(f)];
    if (bestEnergy < 0 || e < bestEnergy) bestEnergy = e, best = c;
  }
  return best;
}

// A text as festival spoke it, without its quiet ends and with each pause
// inside it as long as it should be; mono.
Pcm shapeSpeech(const Pcm& spoken, const std::vector<Pause>& pauses) {
  Pcm out;
  out.rate = spoken.rate;
  Pcm faded = spoken;
  const int64_t n = spoken.frames();
  int64_t first = 0, last = n - 1;
  while (first < n && !loud(spoken, first)) ++first;
  while (last > first && !loud(spoken, last)) --last;
  // Where to add quiet, and how much: in the middle of each inner pause;
  // where there was none, with the speech faded out and in around it.
  std::map<int64_t, int64_t> more;
  const int64_t fade = spoken.rate * kOpenedPauseFadeMs / 1000;
  for (const Pause& p : pauses) {
    int64_t from = std::llround(p.from * spoken.rate), to = std::llround(p.to * spoken.rate);
    if (from <= first || to >= last) continue;   // the text's own start and end
    const int64_t want = int64_t(spoken.rate) * p.wantMs / 1000;
    if (to - from >= want) continue;
    if (from == to) {
      from = to = quietestNear(spoken, from);
      for (int64_t k = 0; k < fade && from - 1 - k >= 0 && to + k < n; ++k) {
        const double g = double(k) / double(fade);
        faded.samples[size_t(from - 1 - k)] = int16_t(std::lround(faded.samples[size_t(from - 1 - k)] * g));
        faded.samples[size_t(to + k)] = int16_t(std::lround(faded.samples[size_t(to + k)] * g));
      }
    }
    more[(from + to) / 2] = want - (to - from);
  }
  for (int64_t f = first; f <= last; ++f) {
    if (auto it = more.find(f); it != more.end()) out.samples.insert(out.samples.end(), size_t(it->second), 0);
    out.samples.push_back(faded.samples[size_t(f)]);
  }
  return out;
}

bool writeVorbis(const fs::path& file, const Pcm& pcm) {
  SF_INFO info{};
  info.samplerate = pcm.rate;
  info.channels = 1;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* f = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!f) return false;
  double quality = kVorbisQuality;
  sf_command(f, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  const bool ok = sf_writef_short(f, pcm.samples.data(), pcm.frames()) == pcm.frames();
  return sf_close(f) == 0 && ok;
}

// Text `text`, as festival spoke it into `wav`, shaped and written to the
// voice folder `out`. Returns what went wrong, or nothing.
std::string finishVoice(const fs::path& wav, const std::string& text, const fs::path& out) {
  auto decoded = pelmora::decodeSoundFile(wav.parent_path(), wav);
  auto* spoken = std::get_if<Pcm>(&decoded);
  if (!spoken || spoken->channels != 1) return "festival gave no speech for \"" + text + "\"";
  Pcm voice = shapeSpeech(*spoken, pausesOf(fs::path(wav).replace_extension(".segs")));
  voice.samples.insert(voice.samples.begin(), size_t(voice.rate) * pelmora::kVoiceLeadMs / 1000, 0);
  voice.samples.insert(voice.samples.end(), size_t(voice.rate) * pelmora::kVoiceTailMs / 1000, 0);
  const fs::path file = out / (pelmora::voiceKey(text) + pelmora::kBuiltVoiceEnding);
  const fs::path part = fs::path(file).concat(".part");
  if (!writeVorbis(part, voice)) return "cannot write " + part.string();
  fs::rename(part, file);
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::cerr << "usage: pelmora_make_voices FESTIVAL APPDIR OUTDIR [JOBS]\n";
    return 2;
  }
  const std::string festival = argv[1];
  const fs::path appDir = argv[2], out = argv[3];
  const int jobs = argc == 5 ? std::max(1, std::atoi(argv[4])) : 6;
  fs::create_directories(out);

  const fs::path stamp = out / "made-with";
  std::string before;
  {
    std::ifstream in(stamp);
    std::stringstream s;
    s << in.rdbuf();
    before = s.str();
  }
  const bool remake = before != settings();
  const std::vector<std::string> texts = pelmora::spokenTexts(appDir);
  std::set<std::string> keys;
  for (const auto& t : texts) keys.insert(pelmora::voiceKey(t));
  for (const auto& e : fs::directory_iterator(out))
    if (e.path().extension() == pelmora::kBuiltVoiceEnding && (remake || !keys.count(e.path().stem().string())))
      fs::remove(e.path());

  std::vector<std::string> todo;
  for (const auto& t : texts)
    if (!fs::exists(out / (pelmora::voiceKey(t) + pelmora::kBuiltVoiceEnding))) todo.push_back(t);

  // Festival loads its voice once a process: a few processes, each a share of the texts.
  const fs::path work = out / "festival";
  fs::remove_all(work);
  fs::create_directories(work);
  std::vector<std::ofstream> scripts;
  for (int j = 0; j < jobs; ++j) {
    scripts.emplace_back(work / ("part" + std::to_string(j) + ".scm"));
    scripts.back() << '(' << kFestivalVoice << ")\n"
                   << "(define (pelmora_words u file) (let ((fd (fopen file \"w\")))"
                   << " (mapcar (lambda (w) (format fd \"%f %s\\n\" (item.feat w \"word_end\")"
                   << " (item.feat w \"R:Token.parent.punc\"))) (utt.relation.items u 'Word)) (fclose fd)))\n";
  }
  // Text k of `todo` is spoken into k.wav, with its segments and words beside it.
  for (size_t k = 0; k < todo.size(); ++k) {
    const fs::path wav = work / (std::to_string(k) + ".wav");
    scripts[k % size_t(jobs)] << "(set! u (SynthText " << schemeString(todo[k]) << "))\n(utt.save.wave u "
                              << schemeString(wav.string()) << " 'riff)\n(utt.save.segs u "
                              << schemeString(fs::path(wav).replace_extension(".segs").string()) << ")\n(pelmora_words u "
                              << schemeString(fs::path(wav).replace_extension(".words").string()) << ")\n";
  }
  const size_t n = todo.size();
  std::vector<pid_t> running;
  for (int j = 0; j < jobs && size_t(j) < n; ++j) {
    scripts[size_t(j)].close();
    pid_t pid;
    if (!run({festival, "-b", (work / ("part" + std::to_string(j) + ".scm")).string()}, &pid)) {
      std::cerr << "pelmora_make_voices: cannot run " << festival << '\n';
      return 1;
    }
    running.push_back(pid);
  }
  bool failed = false;
  for (pid_t pid : running) {
    int status = 0;
    waitpid(pid, &status, 0);
    failed |= !WIFEXITED(status) || WEXITSTATUS(status) != 0;
  }
  if (failed) {
    std::cerr << "pelmora_make_voices: festival failed (is festvox-us-slt-hts installed?)\n";
    return 1;
  }

  // Shaping and encoding take as long as speaking: the same share of the texts a thread.
  std::vector<std::string> problems(static_cast<size_t>(jobs));
  std::vector<std::thread> encoders;
  for (size_t j = 0; j < size_t(jobs); ++j)
    encoders.emplace_back([&, j] {
      for (size_t k = j; k < n && problems[j].empty(); k += size_t(jobs))
        problems[j] = finishVoice(work / (std::to_string(k) + ".wav"), todo[k], out);
    });
  for (auto& e : encoders) e.join();
  for (const auto& problem : problems)
    if (!problem.empty()) {
      std::cerr << "pelmora_make_voices: " << problem << '\n';
      return 1;
    }
  fs::remove_all(work);
  std::ofstream(stamp) << settings();
  std::cout << "pelmora_make_voices: " << todo.size() << " of " << texts.size() << " voices made\n";
  return 0;
}

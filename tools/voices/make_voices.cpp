// Makes the voice folder at build time: every text the screen files speak,
// in festival's HTS voice, one Ogg Vorbis file a text, named by its key.
// That voice is far clearer to a listener than flite's, and far too heavy
// to run inside the program.
//
// A calm pace comes from pauses, not from slower sounds (stretching made
// the words harder to understand): each sentence is spoken on its own and
// the sentences are joined by a pause, and the short breaks festival leaves
// at a comma are lengthened to a phrase's pause.
//
// Only the missing files are made; a change of how they are made (this
// tool's settings, recorded in the folder) makes them all again, and a file
// of a text no screen speaks any more goes.
//   pelmora_make_voices FESTIVAL APPDIR OUTDIR [JOBS]
#include <sndfile.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "runtime/sound_file.h"
#include "runtime/voices.h"

extern char** environ;

namespace {

using pelmora::Pcm;
namespace fs = std::filesystem;

constexpr const char* kFestivalVoice = "voice_cmu_us_slt_arctic_hts";
constexpr int kSentencePauseMs = 450;
constexpr int kPhrasePauseMs = 220;
// A quiet run inside a sentence at least this long is festival's phrase
// break; shorter ones are the closures of stops, part of a word.
constexpr int kPhraseBreakMs = 90;
constexpr int kQuiet = 200;
constexpr double kVorbisQuality = 0.3;
// What the files depend on besides the text: changing any of it makes every file again.
std::string settings() {
  std::ostringstream s;
  s << kFestivalVoice << ' ' << kSentencePauseMs << ' ' << kPhrasePauseMs << ' ' << kPhraseBreakMs << ' ' << kQuiet
    << ' ' << pelmora::kVoiceEdgeMs << ' ' << kVorbisQuality << '\n';
  return s.str();
}

// The text's sentences, each with its closing mark.
std::vector<std::string> sentences(const std::string& text) {
  std::vector<std::string> out;
  std::string cur;
  for (size_t i = 0; i < text.size(); ++i) {
    cur += text[i];
    const bool mark = text[i] == '.' || text[i] == '!' || text[i] == '?';
    if (mark && (i + 1 == text.size() || text[i + 1] == ' ')) {
      out.push_back(cur);
      cur.clear();
      while (i + 1 < text.size() && text[i + 1] == ' ') ++i;
    }
  }
  if (cur.find_first_not_of(' ') != std::string::npos) out.push_back(cur);
  return out;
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

// One sentence as festival spoke it, without its quiet ends and with its
// phrase breaks lengthened; mono.
Pcm shapeSentence(const Pcm& spoken) {
  Pcm out;
  out.rate = spoken.rate;
  const int64_t n = spoken.frames();
  int64_t first = 0, last = n - 1;
  while (first < n && !loud(spoken, first)) ++first;
  while (last > first && !loud(spoken, last)) --last;
  const int64_t minBreak = int64_t(spoken.rate) * kPhraseBreakMs / 1000;
  const int64_t pause = int64_t(spoken.rate) * kPhrasePauseMs / 1000;
  int64_t quietFrom = -1;
  for (int64_t f = first; f <= last; ++f) {
    if (!loud(spoken, f)) {
      if (quietFrom < 0) quietFrom = f;
      continue;
    }
    if (quietFrom >= 0) {
      const int64_t len = f - quietFrom;
      out.samples.insert(out.samples.end(), spoken.samples.begin() + quietFrom, spoken.samples.begin() + f);
      if (len >= minBreak && len < pause) out.samples.insert(out.samples.end(), size_t(pause - len), 0);
      quietFrom = -1;
    }
    out.samples.push_back(spoken.samples[size_t(f)]);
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

  // Festival loads its voice once a process: a few processes, each a share of the sentences.
  const fs::path work = out / "festival";
  fs::remove_all(work);
  fs::create_directories(work);
  std::vector<std::ofstream> scripts;
  for (int j = 0; j < jobs; ++j) {
    scripts.emplace_back(work / ("part" + std::to_string(j) + ".scm"));
    scripts.back() << '(' << kFestivalVoice << ")\n";
  }
  std::map<std::string, std::vector<fs::path>> pieces;
  size_t n = 0;
  for (const auto& t : todo)
    for (const auto& s : sentences(t)) {
      fs::path wav = work / (std::to_string(n) + ".wav");
      scripts[n % size_t(jobs)] << "(utt.save.wave (SynthText " << schemeString(s) << ") " << schemeString(wav.string())
                                << " 'riff)\n";
      pieces[t].push_back(wav);
      ++n;
    }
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

  for (const auto& t : todo) {
    Pcm voice;
    for (const auto& wav : pieces[t]) {
      auto decoded = pelmora::decodeSoundFile(work, wav);
      auto* spoken = std::get_if<Pcm>(&decoded);
      if (!spoken || spoken->channels != 1) {
        std::cerr << "pelmora_make_voices: festival gave no speech for \"" << t << "\"\n";
        return 1;
      }
      Pcm sentence = shapeSentence(*spoken);
      if (voice.rate == 0) {
        voice.rate = sentence.rate;
        voice.samples.assign(size_t(voice.rate) * pelmora::kVoiceEdgeMs / 1000, 0);
      } else {
        voice.samples.insert(voice.samples.end(), size_t(voice.rate) * kSentencePauseMs / 1000, 0);
      }
      voice.samples.insert(voice.samples.end(), sentence.samples.begin(), sentence.samples.end());
    }
    voice.samples.insert(voice.samples.end(), size_t(voice.rate) * pelmora::kVoiceEdgeMs / 1000, 0);
    const fs::path file = out / (pelmora::voiceKey(t) + pelmora::kBuiltVoiceEnding);
    const fs::path part = fs::path(file).concat(".part");
    if (!writeVorbis(part, voice)) {
      std::cerr << "pelmora_make_voices: cannot write " << part.string() << '\n';
      return 1;
    }
    fs::rename(part, file);
  }
  fs::remove_all(work);
  std::ofstream(stamp) << settings();
  std::cout << "pelmora_make_voices: " << todo.size() << " of " << texts.size() << " voices made\n";
  return 0;
}

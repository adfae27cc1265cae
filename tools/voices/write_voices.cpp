// Writes every distinct text the screens speak exactly as the program plays
// it (its file from the voice folder, or spoken by flite), as a 16-bit WAV
// at its own rate, and OUTDIR/voices.tsv with one FILE<TAB>TEXT line each.
// A file is named by the text's key, the name a recording takes in the
// voice folder.
//   pelmora_voices [--assets DIR] OUTDIR
#include <sndfile.h>

#include <fstream>
#include <iostream>

#include "app/app.h"
#include "audio/voices.h"

int main(int argc, char** argv) {
  std::optional<std::filesystem::path> given;
  std::vector<std::string> rest;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--assets" && i + 1 < argc) given = argv[++i];
    else rest.push_back(a);
  }
  if (rest.size() != 1 || rest[0].starts_with("-")) {
    std::cerr << "usage: pelmora_voices [--assets DIR] OUTDIR\n";
    return 2;
  }
  auto appDir = pelmora::findAppDir(given, argv[0]);
  if (!appDir) {
    std::cerr << "pelmora_voices: no application folder found\n";
    return 1;
  }
  const std::filesystem::path out = rest[0], voices = pelmora::voiceFolderFor(*appDir);
  std::filesystem::create_directories(out);
  std::ofstream list(out / "voices.tsv");
  int faults = 0;
  for (const auto& text : pelmora::spokenTexts(*appDir)) {
    pelmora::Voice v = pelmora::makeVoice(voices, text);
    if (!v.fault.empty()) {
      std::cerr << "pelmora_voices: " << v.fault << "; flite speaks it\n";
      ++faults;
    }
    const std::string name = pelmora::voiceKey(text) + ".wav";
    SF_INFO info{};
    info.samplerate = v.pcm.rate > 0 ? v.pcm.rate : 16000;
    info.channels = v.pcm.channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open((out / name).c_str(), SFM_WRITE, &info);
    if (!f || sf_writef_short(f, v.pcm.samples.data(), v.pcm.frames()) != v.pcm.frames() || sf_close(f) != 0) {
      std::cerr << "pelmora_voices: cannot write " << (out / name).string() << '\n';
      return 1;
    }
    list << name << '\t' << text << '\n';
  }
  std::cout << "pelmora_voices: wrote " << out.string() << (faults ? ", some spoken by flite" : "") << '\n';
  return 0;
}

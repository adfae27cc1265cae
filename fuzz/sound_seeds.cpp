// Writes the sound decoder's first corpus: a short tone in each format it
// reads, and broken files made from them (cut short, a wrong header, empty,
// a size far beyond what the file holds).
#include <fstream>
#include <iostream>
#include <iterator>

#include "support/sound_fixtures.h"

using namespace pelmora::test;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: sound_seeds DIR\n";
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  auto put = [&](const std::string& name, const std::string& bytes) { std::ofstream(dir / name, std::ios::binary) << bytes; };
  for (const SoundFixture& f : soundFixtures()) {
    const auto file = dir / (std::string("seed-") + f.name);
    if (!writeTone(file, f, 60)) {
      std::cerr << "cannot write " << file << '\n';
      return 1;
    }
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    put(std::string("seed-cut-") + f.name, bytes.substr(0, bytes.size() / 2));
    put(std::string("seed-header-") + f.name, "XXXX" + bytes.substr(4));
  }
  put("seed-empty", "");
  put("seed-huge.wav", wavBytes(8000, 160, 0xFFFFFF00u));
  return 0;
}

// The samples of the screens' sounds. They are made when a screen loads, not
// when a sound first plays; a sound that several live screens have (the
// same notes, the same words to speak, the same file) is made once and
// shared; and its samples go with the last screen that has it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "audio/pcm.h"
#include "package/assets.h"

namespace pelmora {

class AudioSink;

// Fault lines met on any thread, taken on the runtime's.
class FaultLines {
 public:
  void add(std::string line);
  std::vector<std::string> take();

 private:
  std::mutex lock_;
  std::vector<std::string> lines_;
};

// One sound made ready, or still being made on the bank's worker.
class PreparedSound {
 public:
  // A number of its own, never given to another sound of the same bank.
  uint64_t id() const { return id_; }
  // In milliseconds, as long as its samples; 0 for a sound that could not be
  // made. Waits while the worker is still making it, but not past the bank's
  // wait limit: a sound not made by then stays silent, with one fault line.
  int lengthMs() const;
  // The samples as the sink asked for them; empty without such a sink, or when silent.
  const std::vector<uint8_t>& bytes() const;
  bool ready() const;

 private:
  friend class SoundBank;
  void finish(int lengthMs, std::vector<uint8_t> bytes);
  void waitReady() const;
  uint64_t id_ = 0;
  mutable std::mutex lock_;
  mutable std::condition_variable done_;
  mutable bool ready_ = false;
  int lengthMs_ = 0;
  std::vector<uint8_t> bytes_;
  // Set by the bank when the worker makes it: how long to wait, and where to say it came too late.
  std::chrono::milliseconds waitLimit_{0};
  std::shared_ptr<FaultLines> faults_;
  std::string lateLine_;
};

using PreparedRef = std::shared_ptr<const PreparedSound>;

// Notes as soft tones with a short rise and fall, so that they never click:
// mono, at `rate`, at full volume (a channel's volume scales it).
Pcm synthesizeNotes(const std::vector<package::Note>& notes, int rate);
inline constexpr int kToneRate = 48000;

class SoundBank {
 public:
  SoundBank() = default;
  ~SoundBank();
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;

  // The sound `def` of a screen: shared with a live screen that has the same
  // sound, else made now (or, in the background, queued).
  PreparedRef prepare(const Assets& assets, const package::SoundDef& def);
  // From now on sounds are made on a worker thread, so that loading a screen
  // never waits for speech; a length asked for before then waits instead.
  void makeInBackground();
  // Whose form of the samples to make; none: lengths only.
  void setSink(AudioSink* sink);
  // Where the files of the spoken texts are (see voices.h); "": flite speaks every text.
  void setVoiceFolder(std::filesystem::path folder);
  // The length of `text` as `voiceFolder` plays it, measured elsewhere the
  // way a bank makes it, for every bank of the process: one without a sink
  // for samples then makes that voice no more. Test processes are told the
  // lengths of the build's voices so that each need not decode them again.
  static void rememberSpokenLength(const std::filesystem::path& voiceFolder, const std::string& text, int ms);
  // How long a length or the samples asked for may wait for the worker.
  void setWaitLimit(std::chrono::milliseconds limit);
  static constexpr std::chrono::milliseconds kWaitLimit{2000};
  // The faults met since the last call, one line each: a file that cannot be
  // read, a text that gives no speech, a sound that failed or came too late.
  std::vector<std::string> takeFaults();

  // True while the worker has sounds still to make.
  bool busy() const;
  // The sounds that live screens hold now, and the bytes of their samples.
  size_t liveSounds() const;
  size_t liveBytes() const;

 private:
  struct Job {
    std::weak_ptr<PreparedSound> sound;
    package::SoundDef def;
    std::filesystem::path file;   // a file sound's path on disk
    std::filesystem::path folder; // the application folder it must lie in
    std::string key;
    std::string owner;            // the screen that asked first, for the fault line
  };
  void make(const Job& job);
  // make(), and a sound that fails in it is finished silent with a fault line.
  void makeOrSilence(const Job& job);
  static std::string speechFault(const Job& job);
  static std::string voiceFault(const Job& job, const std::string& why);
  void work();

  mutable std::mutex lock_;
  std::map<std::string, std::weak_ptr<PreparedSound>> live_;
  std::shared_ptr<FaultLines> faults_ = std::make_shared<FaultLines>();
  uint64_t nextId_ = 0;
  std::chrono::milliseconds waitLimit_ = kWaitLimit;
  std::filesystem::path voiceFolder_;   // set before the first sound, read by the worker

  std::mutex sinkLock_;           // held while the worker converts for the sink
  AudioSink* sink_ = nullptr;

  std::deque<Job> queue_;
  std::condition_variable wake_;
  bool stopping_ = false;
  bool working_ = false;
  std::thread worker_;
};

}  // namespace pelmora

/*
 * Turns sound definitions into lengths and, if the sink wants them, converted samples. prepare()
 * looks for a live sound with the same key, else creates one and has it made, on the calling
 * thread or through the queue that work() empties. Both ways go through makeOrSilence(), and
 * finish() publishes the result to threads waiting in waitReady(). The bank holds only weak
 * references, so the callers decide how long a sound lives. lock_ guards the queue and the live
 * map, sinkLock_ the sink, and each sound has a lock of its own.
 */
#include "audio/sound_bank.h"

#include <cmath>
#include <optional>
#include <sstream>

#include "audio/channel.h"
#include "audio/sound_file.h"
#include "audio/voices.h"

namespace pelmora {

void FaultLines::add(std::string line) {
  std::lock_guard<std::mutex> hold(lock_);
  lines_.push_back(std::move(line));
}

std::vector<std::string> FaultLines::take() {
  std::lock_guard<std::mutex> hold(lock_);
  return std::exchange(lines_, {});
}

void PreparedSound::waitReady() const {
  std::unique_lock<std::mutex> hold(lock_);
  // Returns at once if the sound is ready. The wait releases the lock, so finish() can get in
  // meanwhile.
  if (done_.wait_for(hold, waitLimit_, [&] { return ready_; })) return;
  // Given up: silent from now on, whatever the worker makes of it later.
  // A window that waited longer would stop answering the child.
  ready_ = true;
  // Told once per sound, since later calls find ready_ set.
  if (faults_) faults_->add(lateLine_);
}

int PreparedSound::lengthMs() const {
  waitReady();
  std::lock_guard<std::mutex> hold(lock_);
  return lengthMs_;
}

const std::vector<uint8_t>& PreparedSound::bytes() const {
  waitReady();
  return bytes_;   // never changed once ready
}

bool PreparedSound::ready() const {
  std::lock_guard<std::mutex> hold(lock_);
  return ready_;
}

// Whichever comes first, this or a wait that gave up, settles the sound for good. That is why
// bytes() can return a reference that is read without the lock.
void PreparedSound::finish(int lengthMs, std::vector<uint8_t> bytes) {
  {
    std::lock_guard<std::mutex> hold(lock_);
    if (ready_) return;   // given up on already
    lengthMs_ = lengthMs;
    bytes_ = std::move(bytes);
    ready_ = true;
  }
  done_.notify_all();
}

Pcm synthesizeNotes(const std::vector<package::Note>& notes, int rate) {
  Pcm pcm;
  pcm.rate = rate;
  pcm.channels = 1;
  for (const auto& note : notes) {
    // A note of 250 ms at 48000 gives 12000 samples. The product is taken in 64 bits so that long
    // notes do not overflow.
    const int n = static_cast<int>(int64_t(note.ms) * rate / 1000);
    // The ramp is 10 ms, here 480 samples, but at most half the note, so that rise and fall do not
    // overlap. With a ramp of 0 neither division below is reached.
    const int ramp = std::min(n / 2, rate / 100);
    for (int i = 0; i < n; ++i) {
      double env = 1.0;
      if (i < ramp) env = double(i) / ramp;
      if (n - i < ramp) env = double(n - i) / ramp;
      const double t = double(i) / rate;
      // The weights add up to 1, so the value times 24000 stays within 16 bits. A note with no
      // positive frequency is a rest: silence of its full length.
      const double v = note.hz > 0 ? 0.8 * std::sin(2 * M_PI * note.hz * t) + 0.2 * std::sin(4 * M_PI * note.hz * t) : 0;
      pcm.samples.push_back(static_cast<int16_t>(std::lround(v * env * 24000)));
    }
  }
  return pcm;
}

namespace {

// What makes two sounds the same: the notes, the words, or the file on disk.
// The volume is not part of it: a channel applies it.
std::string keyOf(const package::SoundDef& def, const std::filesystem::path& file, const std::filesystem::path& voices) {
  // The prefix keeps the kinds apart, and the order of the tests must match make(). The voice
  // folder is part of a spoken key because another folder may voice the same words differently.
  if (!def.file.empty()) return "file:" + file.string();
  if (!def.say.empty()) return "say:" + voices.string() + '\n' + def.say;
  std::ostringstream k;
  k << "notes:";
  for (const auto& n : def.notes) k << n.hz << '/' << n.ms << ' ';
  return k.str();
}

// The lengths of the sounds that depend on nothing but their definition
// (notes, words and the voice folder), kept for the whole process after
// their samples went: without a sink that wants samples, making them again
// would tell nothing new. A voice's fault is kept with it, to be told again.
struct Known {
  int ms = 0;
  std::string voiceFault;
};
// Has its own lock because the workers of several banks may use it at once. find() returns a copy,
// so nothing points into the map after the lock is released.
class Lengths {
 public:
  std::optional<Known> find(const std::string& key) {
    std::lock_guard<std::mutex> hold(lock_);
    auto it = known_.find(key);
    return it == known_.end() ? std::nullopt : std::optional<Known>(it->second);
  }
  void keep(const std::string& key, Known k) {
    std::lock_guard<std::mutex> hold(lock_);
    known_[key] = std::move(k);
  }

 private:
  std::mutex lock_;
  std::map<std::string, Known> known_;
};

Lengths& lengths() {
  static Lengths all;
  return all;
}

}  // namespace

void SoundBank::rememberSpokenLength(const std::filesystem::path& voiceFolder, const std::string& text, int ms) {
  package::SoundDef def;
  def.say = text;
  // The key is built from the path's text, so the folder must be spelled as it is given to
  // setVoiceFolder(). A length of 0 is later reported as a text that gives no speech.
  lengths().keep(keyOf(def, {}, voiceFolder), {ms, ""});
}

SoundBank::~SoundBank() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    // Set under the lock, so that the worker cannot miss the wake-up between testing the condition
    // and going to sleep.
    stopping_ = true;
  }
  wake_.notify_all();
  // A sound being made is completed first. After the join no worker is left, so the queue below is
  // read without the lock.
  if (worker_.joinable()) worker_.join();
  // Whatever was still queued is finished silent, so that no one waits for it.
  for (auto& job : queue_)
    if (auto s = job.sound.lock()) s->finish(0, {});
}

PreparedRef SoundBank::prepare(const Assets& assets, const package::SoundDef& def) {
  // Normalized so that "a/../b.wav" and "b.wav" lead to one key and are made once.
  std::filesystem::path file = def.file.empty() ? std::filesystem::path() : (assets.dir / def.file).lexically_normal();
  Job job{{}, def, file, assets.root, keyOf(def, file, voiceFolder_), assets.path};
  std::shared_ptr<PreparedSound> sound;
  {
    std::lock_guard<std::mutex> hold(lock_);
    // Removes the entries of sounds no one holds any more, which would otherwise pile up in the
    // map.
    std::erase_if(live_, [](const auto& e) { return e.second.expired(); });
    // The last holder may let go between the sweep and here: then it is made anew.
    if (auto it = live_.find(job.key); it != live_.end())
      if (auto shared = it->second.lock()) return shared;
    sound = std::make_shared<PreparedSound>();
    sound->id_ = ++nextId_;
    live_[job.key] = sound;
    job.sound = sound;
    // A running worker means makeInBackground() was called. The wait settings are filled in before
    // the job is queued, and only here: in the other case the sound is finished before it is
    // returned.
    if (worker_.joinable()) {
      sound->waitLimit_ = waitLimit_;
      sound->faults_ = faults_;
      sound->lateLine_ = "sound '" + def.name + "' of " + assets.path + " was not made in time; it stays silent";
      queue_.push_back(std::move(job));
      wake_.notify_one();
      return sound;
    }
  }
  // Made after lock_ is released, so that slow decoding or speech does not block other users of
  // the bank.
  makeOrSilence(job);
  return sound;
}

// An exception leaving the worker's thread function would end the process. Finishing the sound
// with length 0 also frees those waiting for it.
void SoundBank::makeOrSilence(const Job& job) {
  std::string why;
  try {
    make(job);
    return;
  } catch (const std::exception& e) {
    why = e.what();
  } catch (...) {
    why = "an unknown error";
  }
  faults_->add("sound '" + job.def.name + "' of " + job.owner + " could not be made (" + why + "); it stays silent");
  if (auto s = job.sound.lock()) s->finish(0, {});
}

std::string SoundBank::voiceFault(const Job& job, const std::string& why) {
  return "sound '" + job.def.name + "' of " + job.owner + ": " + why + "; flite speaks it";
}

std::string SoundBank::speechFault(const Job& job) {
  return "sound '" + job.def.name + "' of " + job.owner + " gives no speech; it stays silent";
}

void SoundBank::make(const Job& job) {
  // Holds the sound for the whole making, even if its last user lets go meanwhile.
  std::shared_ptr<PreparedSound> sound = job.sound.lock();
  if (!sound) return;   // its screens went before it was made
  bool samples = false;
  {
    std::lock_guard<std::mutex> hold(sinkLock_);
    samples = sink_ && sink_->wantsSamples();
  }
  // A file's contents can change on disk, so only notes and words have their lengths remembered.
  const bool pure = job.def.file.empty();
  if (!samples && pure) {
    if (auto known = lengths().find(job.key)) {
      if (!known->voiceFault.empty()) faults_->add(voiceFault(job, known->voiceFault));
      // A remembered length of 0 for words means no speech came, so that fault is told again for
      // this sound.
      if (known->ms == 0 && !job.def.say.empty()) faults_->add(speechFault(job));
      sound->finish(known->ms, {});
      return;
    }
  }
  Pcm pcm;
  int length = 0;
  std::string fault, voiceFaultWhy;
  if (!job.def.file.empty()) {
    auto decoded = decodeSoundFile(job.folder, job.file);
    if (auto* p = std::get_if<Pcm>(&decoded)) {
      pcm = std::move(*p);
      length = pcm.lengthMs();
    } else {
      fault = "sound file " + job.file.string() + " of " + job.owner + " cannot be played (" +
              std::get<std::string>(decoded) + "); it stays silent";
    }
  } else if (!job.def.say.empty()) {
    Voice voice = makeVoice(voiceFolder_, job.def.say);
    pcm = std::move(voice.pcm);
    length = pcm.lengthMs();
    voiceFaultWhy = std::move(voice.fault);
    if (!voiceFaultWhy.empty()) faults_->add(voiceFault(job, voiceFaultWhy));
    if (length == 0) fault = speechFault(job);
  } else {
    pcm = synthesizeNotes(job.def.notes, kToneRate);
    // The length of notes comes from their definition, not from the samples counted.
    length = job.def.lengthMs;
  }
  if (!fault.empty()) pcm = Pcm{};
  std::vector<uint8_t> bytes;
  if (samples && !pcm.samples.empty()) {
    // The sink is looked at again, as it may have been replaced since the first check. Converting
    // under this lock makes setSink() wait, so the worker no longer uses the former sink once that
    // call returns.
    std::lock_guard<std::mutex> hold(sinkLock_);
    if (sink_) bytes = sink_->convert(pcm);
  }
  if (pure) lengths().keep(job.key, {length, std::move(voiceFaultWhy)});
  // Faults are added before finish(), so a thread woken by it already finds them.
  if (!fault.empty()) faults_->add(std::move(fault));
  sound->finish(length, std::move(bytes));
}

void SoundBank::work() {
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> hold(lock_);
      wake_.wait(hold, [&] { return stopping_ || !queue_.empty(); });
      // Stopping wins over queued jobs; the destructor finishes those as silent.
      if (stopping_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
      // Set under the same lock as the removal, so that busy() never reports false between taking
      // the last job and making it.
      working_ = true;
    }
    makeOrSilence(job);
    std::lock_guard<std::mutex> hold(lock_);
    working_ = false;
  }
}

void SoundBank::makeInBackground() {
  std::lock_guard<std::mutex> hold(lock_);
  // A second call changes nothing, as there is only one worker.
  if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
}

void SoundBank::setSink(AudioSink* sink) {
  std::lock_guard<std::mutex> hold(sinkLock_);
  sink_ = sink;
}

void SoundBank::setVoiceFolder(std::filesystem::path folder) {
  std::lock_guard<std::mutex> hold(lock_);
  voiceFolder_ = std::move(folder);
}

void SoundBank::setWaitLimit(std::chrono::milliseconds limit) {
  std::lock_guard<std::mutex> hold(lock_);
  // Applies to sounds queued from now on; those already queued keep the limit they were given.
  waitLimit_ = limit;
}

std::vector<std::string> SoundBank::takeFaults() { return faults_->take(); }

bool SoundBank::busy() const {
  std::lock_guard<std::mutex> hold(lock_);
  return working_ || !queue_.empty();
}

size_t SoundBank::liveSounds() const {
  std::lock_guard<std::mutex> hold(lock_);
  size_t n = 0;
  for (const auto& [key, weak] : live_) n += !weak.expired();
  return n;
}

size_t SoundBank::liveBytes() const {
  // Strong references are gathered under the lock and measured after it, so the sounds cannot
  // vanish while their bytes are counted.
  std::vector<PreparedRef> held;
  {
    std::lock_guard<std::mutex> hold(lock_);
    for (const auto& [key, weak] : live_)
      if (auto s = weak.lock()) held.push_back(s);
  }
  size_t n = 0;
  for (const auto& s : held)
    if (s->ready()) n += s->bytes().size();
  return n;
}

}  // namespace pelmora

#include <cmath>
#include <cstring>
#include <iostream>
#include <map>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "app/icon.h"
#include "backend/backend.h"
#include "runtime/renderer.h"

namespace pelmora {

namespace {

constexpr int kRate = 44100;

// Plays the runtime's channels through SDL_mixer. The runtime keeps time;
// this only makes it heard, and halts a mixer channel whenever the
// runtime ends or stops its channel.
class MixerSink : public AudioSink {
 public:
  bool open() {
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
      std::cerr << "pelmora: no sound (" << Mix_GetError() << ")\n";
      return false;
    }
    Mix_AllocateChannels(allocated_ = 32);
    open_ = true;
    return true;
  }
  ~MixerSink() override {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [id, chunk] : offsets_) Mix_FreeChunk(chunk);
    for (auto& [def, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
  }

  void start(uint64_t channel, const Assets& assets, const package::SoundDef& sound, int fromMs) override {
    if (!open_) return;
    Mix_Chunk* chunk = chunkFor(assets, sound);
    if (!chunk) return;
    int mix = freeChannel();
    Mix_Chunk* play = chunk;
    if (fromMs > 0) {
      Uint32 offset = static_cast<Uint32>(uint64_t(fromMs) * kRate / 1000) * 4;
      if (offset >= chunk->alen) return;
      play = Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset);
      offsets_[channel] = play;
    }
    if (Mix_PlayChannel(mix, play, 0) >= 0) playing_[channel] = mix;
  }

  void stop(uint64_t channel) override {
    if (auto it = playing_.find(channel); it != playing_.end()) {
      Mix_HaltChannel(it->second);
      playing_.erase(it);
    }
    if (auto it = offsets_.find(channel); it != offsets_.end()) {
      Mix_FreeChunk(it->second);
      offsets_.erase(it);
    }
  }

 private:
  int freeChannel() {
    for (int i = 0; i < allocated_; ++i)
      if (!Mix_Playing(i)) return i;
    // Any number of sounds may overlap: grow rather than cut one off.
    Mix_AllocateChannels(allocated_ *= 2);
    return allocated_ / 2;
  }

  Mix_Chunk* chunkFor(const Assets& assets, const package::SoundDef& sound) {
    auto it = chunks_.find(&sound);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (!sound.file.empty()) {
      chunk = Mix_LoadWAV((assets.dir / sound.file).string().c_str());
    } else {
      chunk = synthesize(sound);
    }
    chunks_[&sound] = chunk;
    return chunk;
  }

  // Notes as soft tones with a short rise and fall, so that they never click.
  static Mix_Chunk* synthesize(const package::SoundDef& sound) {
    std::vector<Sint16> pcm;
    for (const auto& note : sound.notes) {
      int n = static_cast<int>(int64_t(note.ms) * kRate / 1000);
      int ramp = std::min(n / 2, kRate / 100);
      for (int i = 0; i < n; ++i) {
        double env = 1.0;
        if (i < ramp) env = double(i) / ramp;
        if (n - i < ramp) env = double(n - i) / ramp;
        double t = double(i) / kRate;
        double v = note.hz > 0 ? (0.8 * std::sin(2 * M_PI * note.hz * t) + 0.2 * std::sin(4 * M_PI * note.hz * t)) : 0;
        auto s = static_cast<Sint16>(std::lround(v * env * sound.volume * 24000));
        pcm.push_back(s);
        pcm.push_back(s);
      }
    }
    size_t bytes = pcm.size() * sizeof(Sint16);
    auto* buf = static_cast<Uint8*>(SDL_malloc(bytes ? bytes : 4));
    if (bytes) std::memcpy(buf, pcm.data(), bytes);
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(buf, static_cast<Uint32>(bytes));
    if (chunk) chunk->allocated = 1;   // the buffer goes with the chunk
    return chunk;
  }

  bool open_ = false;
  int allocated_ = 0;
  std::map<const package::SoundDef*, Mix_Chunk*> chunks_;
  std::map<uint64_t, int> playing_;
  std::map<uint64_t, Mix_Chunk*> offsets_;
};

class WindowBackend : public Backend {
 public:
  explicit WindowBackend(const AppOptions& options) : options_(options) {}
  ~WindowBackend() override {
    sink_.reset();
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  bool open() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      std::cerr << "pelmora: cannot open a window (" << SDL_GetError() << ")\n";
      return false;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("pelmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.windowWidth,
                               options_.windowHeight, flags);
    if (!window_) {
      std::cerr << "pelmora: cannot open a window (" << SDL_GetError() << ")\n";
      return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      std::cerr << "pelmora: cannot draw in the window (" << SDL_GetError() << ")\n";
      return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      sink_ = std::make_unique<MixerSink>();
      if (!sink_->open()) sink_.reset();
    } else {
      std::cerr << "pelmora: no sound (" << SDL_GetError() << ")\n";
    }
    return true;
  }

  int run(Runtime& rt) override {
    const int sw = rt.stage().width(), sh = rt.stage().height();
    Renderer drawing(sw, sh);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, sw, sh);
    if (!texture_) {
      std::cerr << "pelmora: cannot draw in the window (" << SDL_GetError() << ")\n";
      return 1;
    }
    showIcon(rt.appDir());
    AttachedSink speakers(rt, sink_.get());
    rt.log().setEcho([](const std::string& line) { std::cout << line << std::endl; });
    rt.boot(kRootScreen);

    const Uint64 started = SDL_GetTicks64();
    Uint64 last = started;
    present_ = true;
    while (!rt.quitRequested()) {
      if (options_.quitAfterMs >= 0 && SDL_GetTicks64() - started >= static_cast<Uint64>(options_.quitAfterMs)) break;
      SDL_Event ev;
      while (SDL_PollEvent(&ev)) {
        if (!handle(rt, ev)) return 0;
        if (rt.quitRequested()) break;
      }
      if (rt.quitRequested()) break;
      Uint64 nowTicks = SDL_GetTicks64();
      // A long stall (a dragged window, a suspended laptop) must not fire a burst of catch-up work.
      rt.advance(static_cast<int64_t>(std::min<Uint64>(nowTicks - last, 100)));
      last = nowTicks;
      if (rt.quitRequested()) break;
      if (drawing.render(rt.stage()) || present_) {
        SDL_UpdateTexture(texture_, nullptr, drawing.pixels(), drawing.stride());
        present_ = true;
      }
      if (present_) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_Rect dst = viewport(sw, sh);
        SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
        SDL_RenderPresent(renderer_);
        present_ = false;
      } else {
        SDL_WaitEventTimeout(nullptr, rt.frameMs() / 2);
      }
    }
    return 0;
  }

 private:
  // The desktop's icon for the program, in its task bar and window list.
  void showIcon(const std::filesystem::path& appDir) {
    std::string error;
    auto icon = drawIcon(appDir, 64, &error);
    if (!icon) {
      std::cerr << "pelmora: no window icon (" << error << ")\n";
      return;
    }
    std::vector<uint32_t> pixels = icon->straight();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon->size, icon->size, 32, icon->size * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    SDL_SetWindowIcon(window_, surface);   // keeps a copy
    SDL_FreeSurface(surface);
  }

  // The stage keeps its aspect inside the window, with bars around it.
  SDL_Rect viewport(int sw, int sh) const {
    int ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &ww, &wh);
    double scale = std::min(double(ww) / sw, double(wh) / sh);
    int w = static_cast<int>(sw * scale), h = static_cast<int>(sh * scale);
    return {(ww - w) / 2, (wh - h) / 2, w, h};
  }

  Point toStage(Runtime& rt, int wx, int wy) const {
    // Pointer events come in window points; the viewport is in output pixels.
    int winW = 0, winH = 0, outW = 0, outH = 0;
    SDL_GetWindowSize(window_, &winW, &winH);
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    double px = winW > 0 ? double(wx) * outW / winW : wx, py = winH > 0 ? double(wy) * outH / winH : wy;
    SDL_Rect v = viewport(rt.stage().width(), rt.stage().height());
    return {(px - v.x) * rt.stage().width() / std::max(v.w, 1), (py - v.y) * rt.stage().height() / std::max(v.h, 1)};
  }

  bool handle(Runtime& rt, const SDL_Event& ev) {
    switch (ev.type) {
      case SDL_QUIT: return false;
      case SDL_MOUSEMOTION:
        rt.move(toStage(rt, ev.motion.x, ev.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (ev.button.button != SDL_BUTTON_LEFT || rt.pointerDown()) break;
        // Keep hearing the pointer outside the window until the release.
        SDL_CaptureMouse(SDL_TRUE);
        rt.press(toStage(rt, ev.button.x, ev.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (ev.button.button != SDL_BUTTON_LEFT || !rt.pointerDown()) break;
        SDL_CaptureMouse(SDL_FALSE);
        rt.release(toStage(rt, ev.button.x, ev.button.y));
        break;
      case SDL_WINDOWEVENT:
        // A release the window never saw (focus taken mid-drag) still ends the press.
        if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST && rt.pointerDown()) rt.release(rt.pointer());
        present_ = true;
        break;
      default: break;
    }
    return true;
  }

  AppOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::unique_ptr<MixerSink> sink_;
  bool present_ = true;
};

}  // namespace

std::unique_ptr<Backend> makeWindowBackend(const AppOptions& options) {
  auto b = std::make_unique<WindowBackend>(options);
  if (!b->open()) return nullptr;
  return b;
}

}  // namespace pelmora

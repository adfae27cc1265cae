/*
 * Runs the application in an SDL window in real time. open() sets up window, renderer and, if it
 * can, sound; run() then loops: drain the events into the runtime, advance it by the time passed,
 * redraw what changed, and sleep when nothing did. The runtime draws at the stage's own size into
 * one texture, which viewport() scales into the window, and toStage() undoes that scaling for the
 * pointer. The flag present_ ties the parts together: an event or a new picture raises it, and
 * showing a frame clears it.
 */
#include <cmath>
#include <cstring>
#include <iostream>
#include <map>
#include <vector>

#include <SDL.h>

#include "app/icon.h"
#include "backend/backend.h"
#include "backend/mixer_sink.h"
#include "runtime/renderer.h"

namespace pelmora {

namespace {

class WindowBackend : public Backend {
 public:
  explicit WindowBackend(const AppOptions& options) : options_(options) {}
  // Undoes open() and run() in reverse order: the sink goes while SDL's audio is still up, then
  // the texture before its renderer and the renderer before its window. The pointers are tested
  // because open() may have stopped halfway.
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
    // Without an accelerated renderer the program still runs, drawn by the processor and without
    // the vsync request.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      std::cerr << "pelmora: cannot draw in the window (" << SDL_GetError() << ")\n";
      return false;
    }
    // SDL reads this hint when a texture is created, so it has to be set before run() makes one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Audio is started apart from video so that a machine without sound still gets its window;
    // sink_ is then null.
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
    // A local of run(), so it is gone before the destructor resets the sink it was given.
    AttachedSink speakers(rt, sink_.get());
    // Speech takes longer than a frame to make: a load must not wait for it.
    rt.sounds().makeInBackground();
    rt.log().setEcho([](const std::string& line) { std::cout << line << std::endl; });
    rt.boot(kRootScreen);

    const Uint64 started = SDL_GetTicks64();
    Uint64 last = started;
    present_ = true;
    while (!rt.quitRequested()) {
      // Measured in real time from the end of the boot, not in the runtime's time; a negative
      // value turns it off.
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
      // Set to the real time even when the step was capped, so the excess is dropped and not made
      // up later: after a 3000 ms stall the runtime advances by 100 ms and the other 2900 are
      // forgotten.
      last = nowTicks;
      if (rt.quitRequested()) break;
      // render() stands first so that it runs on every pass, also when present_ is already set.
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
        // With a null event SDL leaves what arrives in the queue for the poll above. Waiting half
        // a frame at most keeps the runtime advancing on time while the screen is still.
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
    // The surface made below uses this memory without copying it, so the vector has to live until
    // the surface is freed.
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
    // The smaller ratio makes both sides fit. A 1280x720 stage in 1920x1200 output pixels gets
    // 1.5, hence 1920x1080 at (0, 60).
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
    // Continuing that case with a window of 960x600 points: (480, 300) is output pixel (960, 600)
    // and stage point (640, 360). A point on the bars falls outside the stage's range. The lower
    // bound of 1 avoids dividing by zero in a tiny window.
    return {(px - v.x) * rt.stage().width() / std::max(v.w, 1), (py - v.y) * rt.stage().height() / std::max(v.h, 1)};
  }

  // False only when the window system asks the program to quit; run() then returns at once.
  bool handle(Runtime& rt, const SDL_Event& ev) {
    switch (ev.type) {
      case SDL_QUIT: return false;
      case SDL_MOUSEMOTION:
        rt.move(toStage(rt, ev.motion.x, ev.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
        // One press at a time: while the pointer is down, a further left press is ignored.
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
        // Window events include exposure and resizing, so the picture is shown again even if the
        // stage did not change.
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

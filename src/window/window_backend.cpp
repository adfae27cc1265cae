#include "window/window_backend.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include <SDL.h>
#include <cairo.h>

#include "backends/icon.h"
#include "rendering/renderer.h"
#include "scene/runtime.h"
#include "window/letterbox.h"
#include "window/mixer_sink.h"

namespace pelmora {

namespace {

// Shows the stage image in the window's own surface, scaled to keep its
// aspect with bars around it, and sends the display only the parts that
// changed: a frame in which a piece moves costs about the piece's size.
class WindowPicture {
 public:
  explicit WindowPicture(SDL_Window* window) : window_(window) {}
  ~WindowPicture() { release(); }
  WindowPicture(const WindowPicture&) = delete;
  WindowPicture& operator=(const WindowPicture&) = delete;

  // The window was resized, uncovered or shown afresh: all of it is drawn next.
  void invalidate() {
    release();
    whole_ = true;
  }
  bool wanted() const { return whole_; }

  // Shows the given regions of the stage image (stage pixels), or all of it
  // when the window needs it; false when the window has no surface to draw on.
  bool show(cairo_surface_t* stage, const std::vector<PixelRect>& regions) {
    if (!target_ && !acquire()) return false;
    const int sw = cairo_image_surface_get_width(stage), sh = cairo_image_surface_get_height(stage);
    const Letterbox v = viewport(sw, sh);
    std::vector<SDL_Rect> sent;
    cairo_t* cr = cairo_create(target_);
    if (whole_) {
      cairo_set_source_rgb(cr, 0, 0, 0);
      cairo_paint(cr);
      sent.push_back({0, 0, width_, height_});
    } else {
      // A window pixel samples the stage pixels about it: the margin takes
      // in every pixel whose samples a changed stage pixel enters.
      const int margin = static_cast<int>(std::ceil(double(v.w) / sw)) + 1;
      for (const auto& r : regions) {
        PixelRect w = PixelRect::around(Rect{v.x + r.x * double(v.w) / sw, v.y + r.y * double(v.h) / sh,
                                             r.w * double(v.w) / sw, r.h * double(v.h) / sh, false},
                                        margin)
                          .intersect({v.x, v.y, v.w, v.h});
        if (!w.empty()) sent.push_back({w.x, w.y, w.w, w.h});
      }
      if (sent.empty()) {
        cairo_destroy(cr);
        return true;
      }
      for (const auto& w : sent) cairo_rectangle(cr, w.x, w.y, w.w, w.h);
      cairo_clip(cr);
    }
    drawLetterboxed(cr, stage, v);
    cairo_destroy(cr);
    cairo_surface_flush(target_);
    if (shadow_)
      for (SDL_Rect w : sent) SDL_BlitSurface(shadow_, &w, surface_, &w);
    whole_ = false;
    if (SDL_UpdateWindowSurfaceRects(window_, sent.data(), static_cast<int>(sent.size())) != 0) {
      invalidate();
      return false;
    }
    return true;
  }

  // Where the stage shows in the window, in its pixels.
  Letterbox viewport(int sw, int sh) const { return letterbox(sw, sh, width_, height_); }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  bool acquire() {
    surface_ = SDL_GetWindowSurface(window_);
    if (!surface_) return false;
    width_ = surface_->w;
    height_ = surface_->h;
    const Uint32 format = surface_->format->format;
    // Cairo draws 32-bit pixels, blue first in memory; anything else goes through a copy SDL converts.
    if ((format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) && !SDL_MUSTLOCK(surface_)) {
      target_ = cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface_->pixels), CAIRO_FORMAT_RGB24,
                                                    width_, height_, surface_->pitch);
    } else {
      shadow_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGB888);
      if (!shadow_) return false;
      target_ = cairo_image_surface_create_for_data(static_cast<unsigned char*>(shadow_->pixels), CAIRO_FORMAT_RGB24,
                                                    width_, height_, shadow_->pitch);
    }
    if (cairo_surface_status(target_) != CAIRO_STATUS_SUCCESS) {
      release();
      return false;
    }
    whole_ = true;
    return true;
  }
  void release() {
    if (target_) cairo_surface_destroy(target_);
    if (shadow_) SDL_FreeSurface(shadow_);
    target_ = nullptr;
    shadow_ = nullptr;
    surface_ = nullptr;   // the window's own, freed with it
  }

  SDL_Window* window_;
  SDL_Surface* surface_ = nullptr;
  SDL_Surface* shadow_ = nullptr;
  cairo_surface_t* target_ = nullptr;
  int width_ = 0, height_ = 0;
  bool whole_ = true;
};

class WindowBackend : public Backend {
 public:
  explicit WindowBackend(const AppOptions& options) : options_(options) {}
  ~WindowBackend() override {
    sink_.reset();
    picture_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  bool open() {
    std::string why;
    if (SDL_Init(SDL_INIT_EVENTS) != 0 || !openDisplay(&why)) {
      std::cerr << "pelmora: no display (" << (why.empty() ? SDL_GetError() : why) << ")\n";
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
    // The window's own surface, sent to the display a region at a time; a
    // 3D renderer behind it would send the whole window for every change.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(window_)) {
      // Some displays (Wayland's own) offer no plain surface: SDL then makes one on a renderer.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
      if (!SDL_GetWindowSurface(window_)) {
        std::cerr << "pelmora: cannot draw in the window (" << SDL_GetError() << ")\n";
        return false;
      }
    }
    picture_ = std::make_unique<WindowPicture>(window_);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      sink_ = std::make_unique<MixerSink>();
      if (!sink_->open()) sink_.reset();
    } else {
      std::cerr << "pelmora: no sound (" << SDL_GetError() << ")\n";
    }
    return true;
  }

  // Without a display SDL falls back to drawing off screen, and the window
  // would run unseen: only a driver that shows something counts, unless
  // one was asked for by name.
  static bool openDisplay(std::string* why) {
    if (SDL_getenv("SDL_VIDEODRIVER")) return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
      const std::string name = SDL_GetVideoDriver(i);
      if (name == "offscreen" || name == "dummy" || name == "evdev") continue;
      SDL_SetHint(SDL_HINT_VIDEODRIVER, name.c_str());
      if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
      *why += (why->empty() ? "" : ", ") + std::string(SDL_GetError());
    }
    return false;
  }

  int run(Runtime& rt) override {
    Renderer drawing(rt.stage().width(), rt.stage().height());
    showIcon(rt.appDir());
    AttachedSink speakers(rt, sink_.get());
    // Speech takes longer than a frame to make: a load must not wait for it.
    rt.sounds().makeInBackground();
    // A child's terminal stays quiet; testers and the window's tests ask for the log.
    if (options_.log) rt.log().setEcho([](const std::string& line) { std::cout << line << std::endl; });
    rt.boot(kRootScreen);

    const Uint64 started = SDL_GetTicks64();
    Uint64 last = started;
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
      if (picture_->wanted()) {
        drawing.render(rt.stage());
        picture_->show(drawing.surface(), {});
      } else if (drawing.render(rt.stage())) {
        picture_->show(drawing.surface(), drawing.drawnRegions());
      }
      // Asleep until the clock has work or the pointer moves.
      int64_t wait = rt.msUntilDue() - static_cast<int64_t>(SDL_GetTicks64() - last);
      if (wait > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<int64_t>(wait, rt.frameMs())));
    }
    if (rt.fatal()) {
      std::cerr << "pelmora: " << *rt.fatal() << '\n';
      return 1;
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

  Point toStage(Runtime& rt, int wx, int wy) const {
    // Pointer events come in window points; the picture is in the surface's pixels.
    int winW = 0, winH = 0;
    SDL_GetWindowSize(window_, &winW, &winH);
    const int outW = picture_->width(), outH = picture_->height();
    double px = winW > 0 && outW > 0 ? double(wx) * outW / winW : wx;
    double py = winH > 0 && outH > 0 ? double(wy) * outH / winH : wy;
    Letterbox v = picture_->viewport(rt.stage().width(), rt.stage().height());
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
        if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || ev.window.event == SDL_WINDOWEVENT_EXPOSED ||
            ev.window.event == SDL_WINDOWEVENT_SHOWN || ev.window.event == SDL_WINDOWEVENT_RESTORED)
          picture_->invalidate();
        break;
      default: break;
    }
    return true;
  }

  AppOptions options_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<WindowPicture> picture_;
  std::unique_ptr<MixerSink> sink_;
};

}  // namespace

std::unique_ptr<Backend> makeWindowBackend(const AppOptions& options) {
  auto b = std::make_unique<WindowBackend>(options);
  if (!b->open()) return nullptr;
  return b;
}

}  // namespace pelmora
